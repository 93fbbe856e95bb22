/*
 * Starts, stops and queries services through the manager in use, after turning the program's
 * service name into a unit name. The public calls resolve the name first and give up when it comes
 * back empty, and a change is asked for only after the current state has been read.
 */
#include "platform/os/Servicos.h"

#include "platform/os/ConfigInstalacao.h"
#include "platform/os/Relogio.h"
#include "platform/os/TServicosSystemd.h"

#include <QRegularExpression>

namespace {

constexpr int kEstadoParado = 1;
constexpr int kEstadoIniciando = 2;
constexpr int kEstadoParando = 3;
constexpr int kEstadoRodando = 4;
// systemd gives no wait hints: the state is asked once a second, for at most two minutes.
constexpr int kIntervaloMs = 1000;
constexpr int kMaximoEsperas = 120;

TGerenciadorServicos* gGerenciador = nullptr;

// Asks for the change and waits while the service stays in the pending state; the final state.
int MudaEstado(const QString& unidade, bool iniciar)
{
    TGerenciadorServicos& gerenciador = GerenciadorServicos();
    // A refusal still returns the state read afterwards, so the callers' comparison decides: a
    // refused stop of a unit that reads as stopped by then counts as success.
    if (!(iniciar ? gerenciador.Inicia(unidade) : gerenciador.Para(unidade)))
        return gerenciador.Estado(unidade);
    const int pendente = iniciar ? kEstadoIniciando : kEstadoParando;
    int estado = gerenciador.Estado(unidade);
    // Any state but the matching pending one ends the loop, -1 included. A start that reads 2, 2,
    // 4 waits twice and returns 4; after 120 waits the pending state itself is returned, which
    // callers take as failure.
    for (int espera = 0; estado == pendente && espera < kMaximoEsperas; ++espera) {
        EsperaProcessando(kIntervaloMs);
        estado = gerenciador.Estado(unidade);
    }
    return estado;
}

} // namespace

TGerenciadorServicos& GerenciadorServicos()
{
    if (gGerenciador)
        return *gGerenciador;
    static TServicosSystemd systemd;
    return systemd;
}

void DefineGerenciadorServicos(TGerenciadorServicos* gerenciador)
{
    gGerenciador = gerenciador;
}

QString UnidadeServico(const QString& servico)
{
    // Without an entry the service name itself is the candidate: "NorvaSat" fits the pattern,
    // while "MSSQL$NORVA" fails on its "$" and needs a mapping.
    const QString unidade = ValorInstalacao(QStringLiteral("SERVICOS"), servico, servico).trimmed();
    // The characters of systemd unit names; never an option or a path.
    static const QRegularExpression valida(QStringLiteral("^[A-Za-z0-9_@:][A-Za-z0-9_@:.\\-]{0,254}$"));
    return valida.match(unidade).hasMatch() ? unidade : QString();
}

bool IniciaServico(const QString& servico)
{
    const QString unidade = UnidadeServico(servico);
    if (unidade.isEmpty() || GerenciadorServicos().Estado(unidade) != kEstadoParado)
        return false;
    return MudaEstado(unidade, true) == kEstadoRodando;
}

bool ParaServico(const QString& servico)
{
    const QString unidade = UnidadeServico(servico);
    if (unidade.isEmpty())
        return false;
    const int estado = GerenciadorServicos().Estado(unidade);
    // States 5 to 7 pass this test, so a paused service can be stopped too.
    if (estado == -1 || estado == kEstadoParado || estado == kEstadoParando)
        return false;
    return MudaEstado(unidade, false) == kEstadoParado;
}

int ServicoAtivo(const QString& servico)
{
    const QString unidade = UnidadeServico(servico);
    if (unidade.isEmpty())
        return -1;
    const int estado = GerenciadorServicos().Estado(unidade);
    return estado >= 1 && estado <= 7 ? estado : -1;
}
