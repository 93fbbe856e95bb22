/*
 * Launches the supervisor's and the customer's dialogs and reports whether they ended in mrYes.
 * The launchers fill the global EstadoAutorizacao, build the dialog and pass it to Mostra; who
 * authorized comes back in the same state. As that state is shared, a result has to be taken from
 * it before the next launch.
 */
#include "core/Autorizacao.h"

#include "core/SessaoVenda.h"
#include "core/TfmAutoriza.h"
#include "core/TfmAutorizaCli.h"
#include "platform/ui/InterfaceOperador.h"

#include <QLabel>

TEstadoAutorizacao EstadoAutorizacao;

namespace {

// Shows the dialog modally through the operator seam; an answer of the seam is played on it.
bool Mostra(TfmAutorizacao& fm, const QString& janela)
{
    TPedidoOperador pedido;
    pedido.Janela = janela;
    pedido.Titulo = fm.windowTitle();
    pedido.Texto = fm.lbTitulo->text();
    if (EstadoAutorizacao.CodigoEsperado > 0)
        pedido.Valor = QString::number(EstadoAutorizacao.CodigoEsperado);
    // Tells whether the seam called back to show the dialog; if it did not, its answer is played
    // through Roteiro, and that result counts.
    bool mostrou = false;
    const TRespostaOperador resposta = PerguntaOperador(pedido, [&](const TPedidoOperador&) {
        mostrou = true;
        return TRespostaOperador { fm.exec(), QString() };
    });
    const int resultado = mostrou ? resposta.Resultado : fm.Roteiro(resposta);
    return resultado == mrYes;
}

bool Supervisor(const QString& modo, const QString& permissao, int esperado)
{
    EstadoAutorizacao.Modo = modo;
    EstadoAutorizacao.Permissao = permissao;
    EstadoAutorizacao.CodigoEsperado = esperado;
    TfmAutoriza fm;
    // Cleared before the dialog runs, so that a cancelled one does not leave the previous
    // authorizer behind.
    EstadoAutorizacao.CodigoAutorizador = 0;
    return Mostra(fm, QStringLiteral("TfmAutoriza"));
}

} // namespace

bool AutorizaValor(int usuario)
{
    return Supervisor(QStringLiteral("VL"), QString(), usuario);
}

bool AutorizaPermissao(const QString& permissao)
{
    return Supervisor(QStringLiteral("PR"), permissao, 0);
}

bool AutorizaEspecial(const QString& permissao, int& codigo)
{
    const bool autorizado = Supervisor(QStringLiteral("ES"), permissao, 0);
    // Copied after a refusal as well, so the return value has to be tested first.
    codigo = EstadoAutorizacao.CodigoAutorizador;
    return autorizado;
}

bool AutorizaOperacao(const QString& permissao, const QString& modo, int, int item, int venda, double valor)
{
    // Set ahead of Supervisor, which runs the dialog before it returns.
    EstadoAutorizacao.Item = item;
    EstadoAutorizacao.Venda = venda;
    EstadoAutorizacao.Valor = valor;
    const bool autorizado = Supervisor(modo, permissao, 0);
    SessaoVenda.Codigo_Autorizacao = EstadoAutorizacao.CodigoAutorizador;
    return autorizado;
}

bool AutorizaCliente(int cliente)
{
    EstadoAutorizacao.CodigoEsperado = cliente;
    TfmAutorizaCli fm;
    EstadoAutorizacao.CodigoAutorizador = 0;
    return Mostra(fm, QStringLiteral("TfmAutorizaCli"));
}
