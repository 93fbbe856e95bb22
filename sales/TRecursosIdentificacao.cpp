/*
 * Supplies the answers of a till without these resources and holds the one pointer that selects
 * the object in use. A null pointer selects the default object, so callers always get a valid
 * reference.
 */
#include "sales/TRecursosIdentificacao.h"

namespace {

TRecursosIdentificacao padrao;
TRecursosIdentificacao* emUso = nullptr;

} // namespace

bool TRecursosIdentificacao::Ativo() const
{
    return false;
}

void TRecursosIdentificacao::AbreLeitor() { }

void TRecursosIdentificacao::DefineRespostasLeitor(std::function<void(int, int)>, std::function<void(const QString&)>)
{
}

void TRecursosIdentificacao::FechaLeitor() { }

void TRecursosIdentificacao::GravaDigital() { }

bool TRecursosIdentificacao::AchaConsumidor(int, QString&, QString&, QString&)
{
    // The three output strings are left as the caller passed them.
    return false;
}

bool TRecursosIdentificacao::GravaTmpConsumidor(const QString&, const QString&, const QString&)
{
    return false;
}

void TRecursosIdentificacao::AtualizaConsumidor(int, const QString&, const QString&, const QString&) { }

QString TRecursosIdentificacao::CapturaCpfPinpad(const QString&)
{
    return QString();
}

void TRecursosIdentificacao::DesiniciaTefInterativo() { }

TRecursosIdentificacao& RecursosIdentificacao()
{
    // Chosen at each call: a reference kept from before a change still refers to the earlier
    // object.
    return emUso ? *emUso : padrao;
}

void DefineRecursosIdentificacao(TRecursosIdentificacao* recursos)
{
    // Only the address is stored, so the object must stay alive until another one or nullptr is
    // put in its place.
    emUso = recursos;
}
