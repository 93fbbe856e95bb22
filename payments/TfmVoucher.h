#pragma once
// "Voucher": a voucher of the store's voucher service typed or scanned and used in the open sale as
// payment (kind 1) or as discount (kind 2), on the main page; or, on the courtesy page, a discount
// voucher issued to the customer when the store's automatic-voucher rule grants one. The outcome is
// the global Voucher record (Confirmado, GerarVoucher, Valor).

#include <QDialog>

class QLineEdit;
class QPushButton;
class QStackedWidget;

class TfmVoucher : public QDialog {
    Q_OBJECT
public:
    explicit TfmVoucher(QWidget* parent = nullptr);

    // The kind accepted (1 payment, 2 discount) and the purchase, on the main page.
    void AbrePrincipal(int tipo, double total);
    // The courtesy page for the purchase and the courtesy value.
    void AbreCortesia(double total, double valor);

    void btConsultaClick();
    void btPagClick();
    void btGerarClick();
    void btCancelarClick();

    int TipoVoucher = 1;

    QStackedWidget* pcPaginas = nullptr;
    QWidget* tsPrincipal = nullptr;
    QWidget* tsCortesia = nullptr;
    QStackedWidget* pcPrincipal = nullptr;
    QWidget* tsAguarde = nullptr; // "Sistema Voucher"
    QWidget* tsPagamento = nullptr; // "Pagamento"
    QLineEdit* edVoucher = nullptr;
    QPushButton* btConsulta = nullptr;
    QLineEdit* edDoc = nullptr;
    QLineEdit* edNome = nullptr;
    QLineEdit* edValidade = nullptr;
    QLineEdit* edTotal = nullptr;
    QLineEdit* edValor = nullptr;
    QPushButton* btPag = nullptr; // "Usar o voucher"
    QLineEdit* EdCpfAvulso = nullptr;
    QLineEdit* edRg = nullptr;
    QLineEdit* edNomAvulso = nullptr;
    QLineEdit* edValorAvulso = nullptr;
    QLineEdit* edVoucherAvulso = nullptr;
    QPushButton* btGerar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void IniciaServidor();
    void Recusa(const QString& mensagem, const QString& resposta);
    void VoltaAguarde();

    double total_ = 0.0;
    double cortesia_ = 0.0;
};
