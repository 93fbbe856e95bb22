/*
 * Runs a modal window through the operator seam and returns its result, whether the window was
 * shown or the answer was scripted.
 */
#include "sales/JanelaModal.h"

#include "platform/ui/InterfaceOperador.h"

#include <QDialog>

int MostraJanelaModal(QDialog* janela)
{
    auto* roteirizada = dynamic_cast<TJanelaRoteirizada*>(janela);
    TPedidoOperador pedido;
    pedido.Janela = QLatin1Char('T') + janela->objectName();
    pedido.Titulo = janela->windowTitle();
    if (roteirizada) {
        pedido.Texto = roteirizada->TextoProposto();
        pedido.Valor = roteirizada->ValorProposto();
    }
    // Set only when the real window ran; its exec result is then final, and Roteiro must not apply
    // the answer again.
    bool mostrou = false;
    const TRespostaOperador resposta = PerguntaOperador(pedido, [&](const TPedidoOperador&) {
        mostrou = true;
        return TRespostaOperador { janela->exec(), QString() };
    });
    if (mostrou)
        return resposta.Resultado;
    return roteirizada ? roteirizada->Roteiro(resposta) : resposta.Resultado;
}
