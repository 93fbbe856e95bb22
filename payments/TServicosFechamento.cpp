#include "payments/TServicosFechamento.h"

#include "core/RegistrosPagamento.h"

namespace {

TServicosFechamento padrao;
TServicosFechamento* emUso = nullptr;

} // namespace

bool TServicosFechamento::Ativo() const
{
    return false;
}

double TServicosFechamento::DescontoPrepago()
{
    return 0.0;
}

double TServicosFechamento::DescontoItemPrepago(int)
{
    return 0.0;
}

QString TServicosFechamento::DebitoPrePago(const QString&, double, int, int, const QString&)
{
    return QStringLiteral("Cartão pré-pago não disponível!");
}

void TServicosFechamento::GravaMovimentoPrePago(
    const QString&, const QString&, const QString&, const QString&, const QDateTime&, double, int, int, int)
{
}

void TServicosFechamento::GeraReciboCompra() { }

void TServicosFechamento::MostraTrocoSolidario()
{
    TrocoSolidario.ValorDoado = 0.0;
}

void TServicosFechamento::MostraPix(double)
{
    CobrancaPix.Confirmado = false;
}

bool TServicosFechamento::BaixarVoucher(const QString&, int)
{
    return false;
}

bool TServicosFechamento::BaixaVoucherFidelidade(const QString&)
{
    return false;
}

QString TServicosFechamento::GerarVoucher(
    int, int, double, const QDateTime&, const QString&, const QString&, const QString&)
{
    return QStringLiteral("-777 Voucher não disponível");
}

void TServicosFechamento::LeRespostaVoucher(const QString&) { }

void TServicosFechamento::ImprimeVoucher() { }

double TServicosFechamento::ValorVoucherAuto()
{
    return 0.0;
}

void TServicosFechamento::MostraVoucherAvulso(double, double) { }

TServicosFechamento& ServicosFechamento()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosFechamento(TServicosFechamento* servicos)
{
    emUso = servicos;
}
