#include "payments/TVisorCliente.h"

namespace {

TVisorCliente padrao;
TVisorCliente* emUso = nullptr;

} // namespace

bool TVisorCliente::Ativo() const
{
    return false;
}

void TVisorCliente::MostraImagem(const QImage&, const QString&) { }

TVisorCliente& VisorCliente()
{
    return emUso ? *emUso : padrao;
}

void DefineVisorCliente(TVisorCliente* visor)
{
    emUso = visor;
}
