#pragma once
// "Recebimento de convênio": a payment against the debt of a customer with an account. The
// operator picks the customer, sees what is open up to a date (through the maker's credit-sales
// library), takes the payment in cash or by card through the TEF manager, settles the debts and
// prints a receipt.
//
// A card payment is confirmed only after the settlement: when the settlement fails the card is
// undone, so the customer is never charged for a debt that stays open. Each card payment has a
// document number of its own (ProximoDocumentoTefAvulso).

#include <QDate>
#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TfmRecPrazo : public QDialog {
    Q_OBJECT
public:
    explicit TfmRecPrazo(QWidget* parent = nullptr);

    QLineEdit* edCliente = nullptr;
    QLabel* lbNome = nullptr;
    QDateEdit* edData = nullptr; // the date limit of the open receipts
    QLabel* lbFatura = nullptr; // "Fatura em aberto:" or "Fatura <due date>: "
    QLabel* lbValorFatura = nullptr;
    QLabel* lbCupons = nullptr; // "Cupons em aberto:"
    QLabel* lbValorCupons = nullptr;
    QLabel* lbJuros = nullptr; // "Total de Juros:"
    QLabel* lbSaldo = nullptr; // "Saldo devedor:"
    QLabel* lbMinimo = nullptr; // "Pagamento Mínimo:"
    QLineEdit* edValor = nullptr; // "Valor Pagamento:"
    QComboBox* cbForma = nullptr; // "DINHEIRO", "TEF"
    QProgressBar* pbProgresso = nullptr;
    QLabel* pnInfo = nullptr;
    QLabel* lbStatus = nullptr;
    QPushButton* btPagar = nullptr;
    QPushButton* btCancelar = nullptr;
    QPushButton* btImprimir = nullptr;

    // The customer found (0 without one) and the values read for it.
    int Cliente = 0;
    QString NomeCliente;
    double ValorFatura = 0.0, JurosFatura = 0.0, ValorCupons = 0.0, JurosCupons = 0.0;
    double ValorMinimo = 0.0;
    QDate VencimentoFatura;

    // Customer field left: the lookup ("0"), the customer and its debts.
    void edClienteExit();
    void btPagarClick();
    void btImprimirClick();
    // Every value back to zero, the buttons disabled.
    void LimpaTela();
    double ValorPagamento() const;
    void SetValorPagamento(double valor);
    bool PagaComTef() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MostraInfo(const QString& texto);
    void EscondeInfo();
    void MostraValores();
    void Progresso();
    bool Liquida(double valor);
    void ImprimeRecibo(double valor, bool cartao);
    bool TeclaAtalho(int tecla);
};
