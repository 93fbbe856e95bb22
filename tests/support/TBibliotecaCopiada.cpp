/*
 * Copies a shared object, holds a dlopen handle to the copy until destruction and resolves names
 * through it. A failed copy or load leaves the handle null, which makes each lookup raise.
 */
#include "tests/support/TBibliotecaCopiada.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>
#include <stdexcept>

TBibliotecaCopiada::TBibliotecaCopiada(const QString& origem, const QString& pasta, const QString& nome)
{
    const QString destino = QDir(pasta).filePath(nome);
    // QFile::copy does not overwrite an existing file.
    QFile::remove(destino);
    if (QFile::copy(origem, destino))
        biblioteca_ = dlopen(QFile::encodeName(destino).constData(), RTLD_NOW | RTLD_LOCAL);
}

TBibliotecaCopiada::~TBibliotecaCopiada()
{
    if (biblioteca_)
        dlclose(biblioteca_);
}

void* TBibliotecaCopiada::Endereco(const char* nome) const
{
    void* funcao = biblioteca_ ? dlsym(biblioteca_, nome) : nullptr;
    if (!funcao)
        throw std::runtime_error(std::string("stand-in library without ") + nome);
    return funcao;
}
