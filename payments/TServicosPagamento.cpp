#include "payments/TServicosPagamento.h"

namespace {

TServicosPagamento padrao;
TServicosPagamento* emUso = nullptr;

} // namespace

bool TServicosPagamento::Ativo() const
{
    return false;
}

bool TServicosPagamento::PagaPrePago(int, const QString&, double, double)
{
    return false;
}

bool TServicosPagamento::ConsultaVoucher(double)
{
    return false;
}

bool TServicosPagamento::ConsultaVoucherFidelidade()
{
    return false;
}

bool TServicosPagamento::VoucherDesconto(double)
{
    return false;
}

TServicosPagamento& ServicosPagamento()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosPagamento(TServicosPagamento* servicos)
{
    emUso = servicos;
}
