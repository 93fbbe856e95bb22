#include "platform/ui/InterfaceOperador.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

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
    if (!janelaReal)
        return interfaceAtual->Atende(pedido, janelaReal);
    // Without a window manager nothing gives the keyboard back to the window that was active before
    // the real window (the cash window under the pre-closing or under a message): it takes it again
    // once the real window is gone, so that its keys still reach it.
    const TJanelaOperador devolveTeclado = [&janelaReal](const TPedidoOperador& p) {
        const QPointer<QWidget> anterior = QApplication::activeWindow();
        TRespostaOperador resposta = janelaReal(p);
        if (anterior && anterior->isVisible() && QApplication::activeWindow() != anterior)
            anterior->activateWindow();
        return resposta;
    };
    return interfaceAtual->Atende(pedido, devolveTeclado);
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
