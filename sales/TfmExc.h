#pragma once
// The sale cancellation window ("Cancelamento de Cupom"): it cancels a finished sale with its fiscal
// document (an authorised NFC-e by the cancellation event, a CF-e through the SAT hand-off, or only
// the sale when the authority already has the NFC-e cancelled), records the cancellation, cancels
// the purchase at the discount partner, offers to reopen the sale's comandas and refunds its bank
// Pix charge. The caller opens TDMVendas::qrNotEx on the sale (AbreNotaExclusao) before making it;
// F3 loads another sale. A cancellation needs a supervisor's authorisation with the right to cancel
// sales, always through the authorisation dialog.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class TfmExc : public QDialog {
public:
    // What the cancel button does for the loaded sale.
    enum TAcaoCancelamento { acEvento = 0, acSat = 2, acSoVenda = 3 };

    explicit TfmExc(QWidget* parent = nullptr);
    ~TfmExc() override;

    QLineEdit *edCupom = nullptr, *edNumero = nullptr, *edTipo = nullptr, *edData = nullptr, *edValor = nullptr,
              *edChave = nullptr;
    QLabel* pnCancelado = nullptr; // "Cupom Cancelado"
    QLabel* lbAguarde = nullptr; // the wait panel's status text
    QLabel* lbSituacao = nullptr; // the document's situation at the authority: status and reason
    QPushButton* btPix = nullptr;
    QPlainTextEdit* mmResposta = nullptr; // the authority's raw answer
    QPlainTextEdit* mmEvento = nullptr; // the codes of a refused event
    QPushButton* btCancelamento = nullptr;
    QTimer* tmInicia = nullptr;
    TAcaoCancelamento Acao = acEvento;

    void tmIniciaTimer();
    void CarregaDados();
    void MostraErro(const QString& Text);
    void btCancelamentoClick();
    // F3: another sale by number (below 1000000, of the terminal's series) or by sale code.
    void CarregaNotaEspecifica();
    // F8: the refund of the sale's bank Pix charge.
    void DevolvePix();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    int Cupom() const;
    bool CarregaDocumento();
    bool CancelaEvento();
    bool CancelaSat();
    bool CancelaSoVenda();
    void RegistraCancelamento(int modelo, const QString& chave, const QString& xml, const QString& protocolo);
    void PerguntaComandas(bool isComanda);
    void ImprimeEvento();
    void MostraAguarde(const QString& texto);

    QString protocoloCancelado_, chaveCancelada_, xmlCancelado_; // of an answer 101
    bool comanda_ = false; // the cancelled sale held comanda items
};

// The sales screen's F6: the cancellation window on that sale, shown modally.
void MostraCancelamentoVenda(int cupom);
