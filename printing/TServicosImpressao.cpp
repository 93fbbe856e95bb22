#include "printing/TServicosImpressao.h"

#include "platform/maker/NorvaFls.h"

namespace {

TServicosImpressao padrao;
TServicosImpressao* emUso = nullptr;

} // namespace

bool TServicosImpressao::Ativo() const
{
    return false;
}

void TServicosImpressao::GravaStatusImpressao(int, const QString&)
{
    GravaLog(QStringLiteral("Fechamento: GravaStatusImpressao não disponível"));
}

void TServicosImpressao::ImprimeResumoItensSenha(int)
{
    GravaLog(QStringLiteral("Fechamento: ImprimeResumoItensSenha não disponível"));
}

bool TServicosImpressao::GeraDanfeNfcPdf()
{
    GravaLog(QStringLiteral("Fechamento: GeraDanfeNfcPdf não disponível"));
    return false;
}

bool TServicosImpressao::StatusGaveta()
{
    return false;
}

TServicosImpressao& ServicosImpressao()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosImpressao(TServicosImpressao* servicos)
{
    emUso = servicos;
}
