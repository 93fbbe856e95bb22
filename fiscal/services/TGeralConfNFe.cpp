#include "fiscal/services/TGeralConfNFe.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/services/IniConfiguracao.h"
#include "fiscal/services/TConfiguracoes.h"

namespace {
const QString kSecaoNFe = QStringLiteral("NFe");
} // namespace

TGeralConfNFe::TGeralConfNFe(TConfiguracoes& AConfiguracoes)
    : TGeralConf(AConfiguracoes)
{
}

TGeralConfNFe::~TGeralConfNFe()
{
    fCSC.fill('\0');
}

void TGeralConfNFe::SetModeloDF(TnfModeloDF valor)
{
    fModeloDF = valor;
    fModeloDFCodigo = ModeloDFToStr(valor).toInt();
}

void TGeralConfNFe::SetIdCSC(const QString& valor)
{
    if (valor == fIdCSC)
        return;
    bool ok = false;
    const qlonglong numero = valor.trimmed().toLongLong(&ok);
    fIdCSC = QStringLiteral("%1").arg(ok ? numero : 0, 6, 10, QChar(u'0'));
}

void TGeralConfNFe::SetCSC(const QString& valor)
{
    if (valor == fCSC)
        return;
    fCSC = valor.trimmed();
}

void TGeralConfNFe::Assign(const TGeralConf& DeGeralConf)
{
    TGeralConf::Assign(DeGeralConf);
    const auto* de = dynamic_cast<const TGeralConfNFe*>(&DeGeralConf);
    if (!de)
        return;
    SetModeloDF(de->ModeloDF());
    VersaoDF = de->VersaoDF;
    AtualizarXMLCancelado = de->AtualizarXMLCancelado;
    fIdCSC = de->fIdCSC;
    fCSC = de->fCSC;
    VersaoQRCode = de->VersaoQRCode;
    CamposFatObrigatorios = de->CamposFatObrigatorios;
    ForcarGerarTagRejeicao938 = de->ForcarGerarTagRejeicao938;
    ForcarGerarTagRejeicao906 = de->ForcarGerarTagRejeicao906;
}

void TGeralConfNFe::GravarIni(TIniFile& AIni) const
{
    TGeralConf::GravarIni(AIni);
    AIni.WriteString(kSecaoNFe, QStringLiteral("IdCSC"), fIdCSC);
    fpConfiguracoes.GravarSegredoIni(AIni, kSecaoNFe, QStringLiteral("CSC"), fCSC.toUtf8());
    GravaEnumIni(AIni, kSecaoNFe, QStringLiteral("ModeloDF"), fModeloDF);
    GravaEnumIni(AIni, kSecaoNFe, QStringLiteral("VersaoDF"), VersaoDF);
    GravaBoolIni(AIni, kSecaoNFe, QStringLiteral("AtualizarXMLCancelado"), AtualizarXMLCancelado);
    GravaEnumIni(AIni, kSecaoNFe, QStringLiteral("VersaoQRCode"), VersaoQRCode);
    GravaBoolIni(AIni, kSecaoNFe, QStringLiteral("CamposFatObrigatorios"), CamposFatObrigatorios);
    GravaEnumIni(AIni, kSecaoNFe, QStringLiteral("TagNT2018005"), ForcarGerarTagRejeicao938);
    GravaEnumIni(AIni, kSecaoNFe, QStringLiteral("ForcarGerarTagRejeicao906"), ForcarGerarTagRejeicao906);
}

void TGeralConfNFe::LerIni(const TIniFile& AIni)
{
    TGeralConf::LerIni(AIni);
    SetIdCSC(AIni.ReadString(kSecaoNFe, QStringLiteral("IdCSC"), fIdCSC));
    QByteArray segredo;
    if (fpConfiguracoes.LerSegredoIni(AIni, kSecaoNFe, QStringLiteral("CSC"), segredo))
        SetCSC(QString::fromUtf8(segredo));
    SetModeloDF(LeEnumIni(AIni, kSecaoNFe, QStringLiteral("ModeloDF"), fModeloDF, TnfModeloDF::moNFCe));
    VersaoDF = LeEnumIni(AIni, kSecaoNFe, QStringLiteral("VersaoDF"), VersaoDF, TnfVersaoDF::ve400);
    AtualizarXMLCancelado = LeBoolIni(AIni, kSecaoNFe, QStringLiteral("AtualizarXMLCancelado"), AtualizarXMLCancelado);
    VersaoQRCode = LeEnumIni(AIni, kSecaoNFe, QStringLiteral("VersaoQRCode"), VersaoQRCode, TnfVersaoQrCode::veqr200);
    CamposFatObrigatorios = LeBoolIni(AIni, kSecaoNFe, QStringLiteral("CamposFatObrigatorios"), CamposFatObrigatorios);
    ForcarGerarTagRejeicao938 = LeEnumIni(
        AIni, kSecaoNFe, QStringLiteral("TagNT2018005"), ForcarGerarTagRejeicao938, TForcarGeracaoTag::fgtSempre);
    ForcarGerarTagRejeicao906 = LeEnumIni(AIni, kSecaoNFe, QStringLiteral("ForcarGerarTagRejeicao906"),
        ForcarGerarTagRejeicao906, TForcarGeracaoTag::fgtSempre);
}
