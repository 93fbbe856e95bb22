#pragma once
// "Informações do POS": the receipt data of an amount received outside a sale and paid on a
// stand-alone terminal (terminal, card kind, amount, brand and NSU), kept in DadosCartaoPos. The
// amount must be the one being received (SessaoPrePago.ValorCredito, set by the caller). A Status
// other than "C" afterwards means that the operator cancelled.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
struct TRespostaOperador;

class TfmDadosPos : public QDialog {
    Q_OBJECT
public:
    explicit TfmDadosPos(QWidget* parent = nullptr);

    QComboBox* cbPos = nullptr; // "POS/Terminal:"
    QComboBox* cbForma = nullptr; // "Forma Pagamento:"
    QLineEdit* edValor = nullptr; // "Valor:"
    QComboBox* cbBandeira = nullptr; // "Bandeira:"
    QLineEdit* edNsu = nullptr; // "NSU:"
    QPushButton* btConfirmar = nullptr;
    QPushButton* btCancelar = nullptr;

    // Empties the five fields of DadosCartaoPos.
    void LimpaPos();
    void CarregaListas(const QStringList& terminais, const QStringList& bandeiras);
    // Checks brand, kind, amount and NSU in this order (the first failure shown, the window kept
    // open); then fills DadosCartaoPos with Status "C" and closes.
    void btConfirmarClick();
    // Plays an answer of the operator seam: mrCancel is the cancel button, otherwise the value is
    // "terminal;kind;amount;brand;NSU", typed and confirmed.
    void Roteiro(const TRespostaOperador& resposta);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// Creates the window, empties DadosCartaoPos, fills the lists with the active terminals and the card
// brands of the payments data (CarregaPOS, CarregaBandeiras), shows it modally and frees it.
void MostraDadosPos();
