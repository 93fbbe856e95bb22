#include "payments/TServicosCartao.h"

#include "core/RegistrosPagamento.h"
#include "platform/maker/NorvaFls.h"

namespace {

TServicosCartao padrao;
TServicosCartao* emUso = nullptr;

} // namespace

bool TServicosCartao::Ativo() const
{
    return false;
}

bool TServicosCartao::GravaTEF(int Cupom, int, double, const QString&, const QString&, const QString&, const QString&,
    const QString&, const QString&, const QString&, const QString&, int)
{
    GravaLog(QStringLiteral("Registro de cartão não disponível: venda ") + QString::number(Cupom));
    return false;
}

bool TServicosCartao::TefConfigurado()
{
    return false;
}

bool TServicosCartao::GeraTEF(int, const QString&, double, QString&, QString&)
{
    return false;
}

void TServicosCartao::MostraDadosPos()
{
    DadosCartaoPos = TDadosCartaoPos();
}

TServicosCartao& ServicosCartao()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosCartao(TServicosCartao* servicos)
{
    emUso = servicos;
}
