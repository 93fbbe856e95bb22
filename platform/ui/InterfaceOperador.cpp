#include "platform/ui/InterfaceOperador.h"

#include <QApplication>
#include <QMessageBox>

namespace {
TInterfaceOperador interfaceReal;
TInterfaceOperador* interfaceAtual = &interfaceReal;
}

TRespostaOperador TInterfaceOperador::Atende(const TPedidoOperador& pedido, const TJanelaOperador& janelaReal)
{
    if (!janelaReal)
        return {};
    return janelaReal(pedido);
}

TRespostaOperador PerguntaOperador(const TPedidoOperador& pedido, const TJanelaOperador& janelaReal)
{
    return interfaceAtual->Atende(pedido, janelaReal);
}

void DefineInterfaceOperador(TInterfaceOperador* interfaceOperador)
{
    interfaceAtual = interfaceOperador ? interfaceOperador : &interfaceReal;
}

void CaixaMensagem(const QString& texto, const QString& titulo)
{
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("CaixaMensagem");
    pedido.Titulo = titulo;
    pedido.Texto = texto;
    pedido.Botoes = { QStringLiteral("OK") };
    PerguntaOperador(pedido, [](const TPedidoOperador& p) {
        QMessageBox::information(QApplication::activeWindow(), p.Titulo, p.Texto);
        return TRespostaOperador { mrOk, {} };
    });
}
