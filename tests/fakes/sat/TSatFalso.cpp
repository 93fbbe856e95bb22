#include "tests/fakes/sat/TSatFalso.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>
#include <stdexcept>

namespace {

template <typename F> F Funcao(void* biblioteca, const char* nome)
{
    void* f = dlsym(biblioteca, nome);
    if (!f)
        throw std::runtime_error(std::string("fake SAT lacks ") + nome);
    return reinterpret_cast<F>(f);
}

} // namespace

TSatFalso::TSatFalso(const QString& pasta)
{
    const QString destino = QDir(pasta).filePath(Nome());
    QFile::remove(destino);
    if (!QFile::copy(QStringLiteral(NORVA_FAKE_SAT), destino))
        throw std::runtime_error("fake SAT not copied");
    biblioteca_ = dlopen(QFile::encodeName(destino).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca_)
        throw std::runtime_error(dlerror());
    Funcao<void (*)()>(biblioteca_, "FalsoSat_Limpa")();
}

TSatFalso::~TSatFalso()
{
    Funcao<void (*)()>(biblioteca_, "FalsoSat_Limpa")();
    dlclose(biblioteca_);
}

QString TSatFalso::Nome()
{
    return QStringLiteral("libsatfalso.so");
}

void TSatFalso::Roteiro(const char* funcao, const QString& linha)
{
    Funcao<void (*)(const char*, const char*)>(biblioteca_, "FalsoSat_Roteiro")(funcao, linha.toUtf8().constData());
}

QString TSatFalso::UltimaChamada() const
{
    return QString::fromUtf8(Funcao<const char* (*)()>(biblioteca_, "FalsoSat_UltimaChamada")());
}
