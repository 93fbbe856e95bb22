/*
 * Default interaction services and the selection of the object in use. Without a replacement,
 * making the interaction is silent and asking for the QR code only writes a log line.
 */
#include "sales/TServicosInteracao.h"

#include "platform/maker/NorvaFls.h"

#include <QString>

namespace {

TServicosInteracao padrao;
TServicosInteracao* emUso = nullptr;

} // namespace

bool TServicosInteracao::Ativo() const
{
    return false;
}

void TServicosInteracao::CriaInteracao() { }

void TServicosInteracao::ExibeQrCode(int)
{
    GravaLog(QStringLiteral("Fechamento: ExibeQrCode não disponível"));
}

TServicosInteracao& ServicosInteracao()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosInteracao(TServicosInteracao* servicos)
{
    emUso = servicos;
}
