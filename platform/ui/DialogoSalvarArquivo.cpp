/*
 * Sends the save dialog through the operator interface and turns its answer into a path. The
 * filter travels in the request's Titulo and is converted only when the real dialog opens.
 */
#include "platform/ui/DialogoSalvarArquivo.h"

#include "platform/ui/InterfaceOperador.h"

#include <QFileDialog>
#include <QStringList>

namespace {

// "Descrição|*.ext" becomes Qt's "Descrição (*.ext)".
QString FiltroQt(const QString& filtro)
{
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        filtros << partes[i] + QStringLiteral(" (") + partes[i + 1] + QLatin1Char(')');
    return filtros.join(QStringLiteral(";;"));
}

} // namespace

QString PerguntaArquivoSalvar(const QString& janela, const QString& filtro, const QString& nomeProposto)
{
    TPedidoOperador pedido;
    pedido.Janela = janela;
    pedido.Titulo = filtro;
    pedido.Valor = nomeProposto;
    const TRespostaOperador resposta = PerguntaOperador(pedido, [](const TPedidoOperador& p) {
        TRespostaOperador r;
        r.Valor = QFileDialog::getSaveFileName(nullptr, QString(), p.Valor, FiltroQt(p.Titulo));
        r.Resultado = r.Valor.isEmpty() ? mrCancel : mrOk;
        return r;
    });
    return resposta.Resultado == mrOk ? resposta.Valor.trimmed() : QString();
}
