#pragma once
// "Dados da entrega": the customer's CPF or CNPJ, name and address of an order handed to the sale
// without them. An order with a delivery fee must name the customer and a complete address.

#include "restaurant/FormaPagamento.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

struct TRComplemento {
    TFormaPagamento FormaPagDelivery = fpDin;
    int RetirarLoja = 0;
    bool SemIdentificacao = false;
    QString CPF;
    int CodCli = 0;
};

class TfmPedidoDeliveryComplemento final : public QDialog {
public:
    explicit TfmPedidoDeliveryComplemento(QWidget* parent = nullptr);

    TRComplemento RComplemento;
    QLineEdit *edCpf = nullptr, *edNome = nullptr, *edCep = nullptr, *edNum = nullptr, *edComp = nullptr,
              *edLogra = nullptr, *edBai = nullptr, *edCid = nullptr, *edUf = nullptr;
    QPushButton* btOk = nullptr;

    // True when the order is collected at the store, or the CEP has 8 digits and street, number,
    // district, city and state are filled.
    bool VerificaEndereco() const;
    // The address of the CEP typed; a failing lookup changes nothing.
    void btCepClick();
    // The confirmation rule; the dialog's result (QDialog::Accepted or Rejected).
    int btOkClick();
    // Shows the dialog through the operator seam (a test answers Yes with the edits as
    // "cpf|nome|cep|numero|complemento|logradouro|bairro|cidade|uf"); true when confirmed.
    bool Executa();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};
