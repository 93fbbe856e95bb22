#include "payments/TServicosFidelidade.h"

namespace {

TServicosFidelidade padrao;
TServicosFidelidade* emUso = nullptr;

} // namespace

bool TServicosFidelidade::Ativo() const
{
    return false;
}

bool TServicosFidelidade::ConsultaDescontoCresce(int, const QString&)
{
    return false;
}

double TServicosFidelidade::SubtotalDescontoCresce()
{
    return 0.0;
}

int TServicosFidelidade::RegistraCompraCresce(int, const QString&)
{
    return 0;
}

int TServicosFidelidade::CancelaCompraCresce(int)
{
    return 0;
}

bool TServicosFidelidade::Max_PontuaConsumidor(const QString&, int, double, int&, QString&, double&)
{
    return false;
}

TServicosFidelidade& ServicosFidelidade()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosFidelidade(TServicosFidelidade* servicos)
{
    emUso = servicos;
}
