#include "payments/JanelaPagamento.h"

#include "platform/ui/InterfaceOperador.h"

#include <QDialog>

int MostraJanelaPagamento(QDialog* janela)
{
    TPedidoOperador pedido;
    pedido.Janela = QLatin1Char('T') + janela->objectName();
    pedido.Titulo = janela->windowTitle();
    return PerguntaOperador(pedido, [janela](const TPedidoOperador&) {
        return TRespostaOperador { janela->exec(), QString() };
    }).Resultado;
}
