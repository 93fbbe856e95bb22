/*
 * The object owns one dlopen handle, taken by Carrega and given back by Descarrega or the
 * destructor. Addresses obtained from Funcao must not be used after that.
 */
#include "platform/devices/TBibliotecaDinamica.h"

#include "platform/os/PastaTerminal.h"

#include <QFileInfo>

#include <dlfcn.h>

TBibliotecaDinamica::~TBibliotecaDinamica()
{
    Descarrega();
}

bool TBibliotecaDinamica::ExisteNaPastaTerminal(const QString& nome)
{
    return !nome.contains(QLatin1Char('/')) && QFileInfo(PastaTerminal() + nome).isFile();
}

bool TBibliotecaDinamica::Carrega(const QString& nome)
{
    // Once a library is loaded, `nome` is not looked at; another one needs Descarrega first.
    if (handle_)
        return true;
    // A bare file name only: a name with a path is refused rather than loaded from elsewhere.
    if (nome.isEmpty() || nome.contains(QLatin1Char('/'))) {
        erro_ = QStringLiteral("nome de biblioteca inválido");
        return false;
    }
    const QString caminho = ExisteNaPastaTerminal(nome) ? PastaTerminal() + nome : nome;
    // RTLD_NOW makes a library with missing functions fail here instead of at a later call, and
    // RTLD_LOCAL keeps its symbols from later libraries.
    handle_ = dlopen(caminho.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* erro = dlerror();
        erro_ = erro ? QString::fromLocal8Bit(erro) : QString();
        return false;
    }
    return true;
}

void TBibliotecaDinamica::Descarrega()
{
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
}

void* TBibliotecaDinamica::Funcao(const char* nome) const
{
    return handle_ ? dlsym(handle_, nome) : nullptr;
}
