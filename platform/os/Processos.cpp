#include "platform/os/Processos.h"

#include "platform/os/TProcessosProc.h"

#include <QFileInfo>
#include <QProcess>

namespace {

TGerenciadorProcessos* gGerenciador = nullptr;

bool MesmoNome(const QString& nome, const QString& procurado)
{
    if (nome.compare(procurado, Qt::CaseInsensitive) == 0)
        return true;
    // The Windows name of a program that has no extension here.
    static const QString exe = QStringLiteral(".exe");
    return procurado.endsWith(exe, Qt::CaseInsensitive) && !nome.isEmpty()
        && nome.compare(procurado.chopped(exe.size()), Qt::CaseInsensitive) == 0;
}

} // namespace

TGerenciadorProcessos& GerenciadorProcessos()
{
    if (gGerenciador)
        return *gGerenciador;
    static TProcessosProc proc;
    return proc;
}

void DefineGerenciadorProcessos(TGerenciadorProcessos* gerenciador)
{
    gGerenciador = gerenciador;
}

bool ProcessoAtivo(const QString& executavel)
{
    if (executavel.isEmpty())
        return false;
    for (const TProcessoSistema& processo : GerenciadorProcessos().Processos())
        if (MesmoNome(processo.Nome, executavel))
            return true;
    return false;
}

int EncerraProcesso(const QString& executavel)
{
    if (executavel.isEmpty())
        return 0;
    TGerenciadorProcessos& gerenciador = GerenciadorProcessos();
    int resultado = 0;
    for (const TProcessoSistema& processo : gerenciador.Processos())
        if (MesmoNome(processo.Nome, executavel) || MesmoNome(processo.Caminho, executavel))
            resultado = gerenciador.Encerra(processo.Pid) ? 1 : 0;
    return resultado;
}

bool TGerenciadorProcessos::Inicia(const QString& programa, const QStringList& argumentos)
{
    return QProcess::startDetached(programa, argumentos);
}

bool IniciaPrograma(const QString& programa, const QStringList& argumentos)
{
    if (programa.isEmpty() || !QFileInfo(programa).isFile())
        return false;
    return GerenciadorProcessos().Inicia(programa, argumentos);
}
