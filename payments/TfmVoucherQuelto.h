#pragma once
// "Quelto Voucher": a voucher of the maker's fidelity service, queried at the service and accepted
// as payment of the open sale when its value fits what remains to pay and its reward product is in
// the sale. The outcome is the global Voucher record (Id, Valor, Recompensa, Confirmado).

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfmVoucherQuelto : public QDialog {
    Q_OBJECT
public:
    explicit TfmVoucherQuelto(QWidget* parent = nullptr);

    // The open sale and what remains to pay of it.
    void Abre(int cupom, double valorPagar);

    void btConsultaClick();
    void btUsarClick();

    QLineEdit* edVoucher = nullptr;
    QPushButton* btConsulta = nullptr;
    QLineEdit* edNome = nullptr;
    QLineEdit* edValidade = nullptr;
    QLineEdit* edValorPag = nullptr;
    QLineEdit* edValor = nullptr;
    QLabel* LabelProduto = nullptr;
    QPushButton* btUsar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void LimpaDados();

    int cupom_ = 0;
    double valorPagar_ = 0.0;
    double valor_ = 0.0;
    int recompensa_ = 0;
};
