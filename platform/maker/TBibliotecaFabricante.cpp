#include "platform/maker/TBibliotecaFabricante.h"

#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/PastaTerminal.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

TBibliotecaFabricante::~TBibliotecaFabricante()
{
    Descarrega();
}

void TBibliotecaFabricante::Descarrega()
{
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
    funcoes_.clear();
}

bool TBibliotecaFabricante::Carrega(
    const QString& secao, const QString& descricao, std::initializer_list<const char*> funcoes)
{
    Descarrega();
    const QString nome = ValorInstalacao(secao, QStringLiteral("Biblioteca")).trimmed();
    if (nome.isEmpty())
        return false;
    const QString caminho = CaminhoTerminal(nome);
    if (!QFileInfo(caminho).isFile()) {
        GravaLog(descricao + QStringLiteral(" não encontrada: ") + caminho);
        return false;
    }
    handle_ = dlopen(QFile::encodeName(caminho).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* erro = dlerror();
        GravaLog(descricao + QStringLiteral(" não carregada: ") + QString::fromLocal8Bit(erro ? erro : ""));
        return false;
    }
    for (const char* funcao : funcoes) {
        void* endereco = dlsym(handle_, funcao);
        if (!endereco) {
            GravaLog(
                descricao + QStringLiteral(" sem a função ") + QLatin1String(funcao) + QStringLiteral(": ") + caminho);
            Descarrega();
            return false;
        }
        funcoes_.push_back(endereco);
    }
    GravaLog(descricao + QStringLiteral(" carregada: ") + caminho);
    return true;
}
