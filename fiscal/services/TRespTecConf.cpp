#include "fiscal/services/TRespTecConf.h"

#include "fiscal/services/TConfiguracoes.h"
#include "platform/os/TIniFile.h"

TRespTecConf::TRespTecConf(TConfiguracoes& AConfiguracoes)
    : fpConfiguracoes(AConfiguracoes)
{
}

TRespTecConf::~TRespTecConf()
{
    CSRT.fill('\0');
}

void TRespTecConf::Assign(const TRespTecConf& DeRespTecConf)
{
    IdCSRT = DeRespTecConf.IdCSRT;
    CSRT = DeRespTecConf.CSRT;
}

void TRespTecConf::GravarIni(TIniFile& AIni) const
{
    const QString secao = fpConfiguracoes.SessaoIni();
    if (secao.isEmpty())
        return;
    AIni.WriteInteger(secao, QStringLiteral("IdCSRT"), IdCSRT);
    fpConfiguracoes.GravarSegredoIni(AIni, secao, QStringLiteral("CSRT"), CSRT.toUtf8());
}

void TRespTecConf::LerIni(const TIniFile& AIni)
{
    const QString secao = fpConfiguracoes.SessaoIni();
    if (secao.isEmpty())
        return;
    IdCSRT = AIni.ReadInteger(secao, QStringLiteral("IdCSRT"), IdCSRT);
    QByteArray segredo;
    if (fpConfiguracoes.LerSegredoIni(AIni, secao, QStringLiteral("CSRT"), segredo))
        CSRT = QString::fromUtf8(segredo);
}
