#pragma once
// "Pedido Delivery": the operator types a delivery order number, sees the order as the service
// holds it and hands it to the open sale. The window issues no document itself.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// Shows the window modally (a test answers with the order number as the value: the order is looked
// up and, when it can be imported, handed off); true when the operator handed the order to the till
// (it stays in PedidoDelivery).
bool MostraPedidoDelivery();

class TfmPedidoDelivery final : public QDialog {
public:
    explicit TfmPedidoDelivery(QWidget* parent = nullptr);

    bool FinalizarPeloCaixa = false;
    int UltimaNotaVenda = 0; // the sale code of the last order looked up that a sale settled

    QLineEdit *edPedido = nullptr, *edCpf = nullptr, *Edit_data = nullptr, *Edit_hora = nullptr,
              *Edit_valor_total_pedido = nullptr, *edit_Taxa = nullptr, *EditSinal = nullptr,
              *Edit_previsao_entrega = nullptr, *Edit_nome = nullptr, *Edit_telefone = nullptr,
              *Edit_retirar_local = nullptr, *Edit_tipo_pagamento = nullptr, *Edit_valor_troco = nullptr,
              *Edit_logradouro = nullptr, *Edit_numero = nullptr, *Edit_complemento = nullptr, *Edit_bairro = nullptr,
              *Edit_cep = nullptr, *Edit_municipio = nullptr, *Edit_ponto_referencia = nullptr, *edIbge = nullptr,
              *Edit_obs_entrega = nullptr;
    QPushButton* btConsulta = nullptr;
    QPushButton* btImportar = nullptr;
    QTableWidget* gridItens = nullptr; // the rows of cdsDelivery
    QWidget* pnInfo = nullptr;
    QLabel* lbInfo = nullptr;

    void btConsultaClick();
    bool OFF_CarregaDadosCarrinho(int pedido, bool delivery);
    void btImportarClick();
    void IniciaTela();
    void MostraMensagem(const QString& texto);
    static QString ValorFormatado(double centavos);
    // F4: the print window of the document of UltimaNotaVenda. True when the key was handled.
    bool FormKeyDown(int tecla);
    void MostraImprimirDanfe();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};
