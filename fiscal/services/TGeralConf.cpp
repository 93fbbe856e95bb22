#include "fiscal/services/TGeralConf.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/services/IniConfiguracao.h"
#include "fiscal/services/TConfiguracoes.h"
#include "platform/security/TDFeSSL.h"

namespace {

const QString kFormatoAlertaPadrao = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");

struct TConjuntoSSL {
    TSSLLib Lib;
    TSSLCryptLib Crypt;
    TSSLHttpLib Http;
    TSSLXmlSignLib XmlSign;
};

// In the order in which a bundle is recognised from its three libraries.
constexpr TConjuntoSSL kConjuntos[] = {
    { TSSLLib::libOpenSSL, TSSLCryptLib::cryOpenSSL, TSSLHttpLib::httpOpenSSL, TSSLXmlSignLib::xsLibXml2 },
    { TSSLLib::libNone, TSSLCryptLib::cryNone, TSSLHttpLib::httpNone, TSSLXmlSignLib::xsNone },
    { TSSLLib::libCapicom, TSSLCryptLib::cryCapicom, TSSLHttpLib::httpWinINet, TSSLXmlSignLib::xsMsXmlCapicom },
    { TSSLLib::libCapicomDelphiSoap, TSSLCryptLib::cryCapicom, TSSLHttpLib::httpIndy, TSSLXmlSignLib::xsMsXmlCapicom },
    { TSSLLib::libWinCrypt, TSSLCryptLib::cryWinCrypt, TSSLHttpLib::httpWinHttp, TSSLXmlSignLib::xsLibXml2 },
};

const QString kSecaoDFe = QStringLiteral("DFe");

} // namespace

TGeralConf::TGeralConf(TConfiguracoes& AConfiguracoes)
    : fpConfiguracoes(AConfiguracoes)
{
}

void TGeralConf::SetSSLLib(TSSLLib valor)
{
    for (const TConjuntoSSL& conjunto : kConjuntos) {
        if (conjunto.Lib == valor) {
            GuardaCryptLib(conjunto.Crypt);
            GuardaHttpLib(conjunto.Http);
            GuardaXmlSignLib(conjunto.XmlSign);
        }
    }
    fSSLLib = valor;
}

void TGeralConf::SetSSLCryptLib(TSSLCryptLib valor)
{
    GuardaCryptLib(valor);
    CalculaSSLLib();
}

void TGeralConf::SetSSLHttpLib(TSSLHttpLib valor)
{
    GuardaHttpLib(valor);
    CalculaSSLLib();
}

void TGeralConf::SetSSLXmlSignLib(TSSLXmlSignLib valor)
{
    GuardaXmlSignLib(valor);
    CalculaSSLLib();
}

void TGeralConf::GuardaCryptLib(TSSLCryptLib valor)
{
    if (TDFeSSL* ssl = fpConfiguracoes.SSL())
        ssl->SSLCryptLib = valor;
    fSSLCryptLib = valor;
}

void TGeralConf::GuardaHttpLib(TSSLHttpLib valor)
{
    if (TDFeSSL* ssl = fpConfiguracoes.SSL())
        ssl->SSLHttpLib = valor;
    fSSLHttpLib = valor;
}

void TGeralConf::GuardaXmlSignLib(TSSLXmlSignLib valor)
{
    if (TDFeSSL* ssl = fpConfiguracoes.SSL())
        ssl->SSLXmlSignLib = valor;
    fSSLXmlSignLib = valor;
}

void TGeralConf::CalculaSSLLib()
{
    for (const TConjuntoSSL& conjunto : kConjuntos) {
        if (conjunto.Crypt == fSSLCryptLib && conjunto.Http == fSSLHttpLib && conjunto.XmlSign == fSSLXmlSignLib) {
            fSSLLib = conjunto.Lib;
            return;
        }
    }
    fSSLLib = TSSLLib::libCustom;
}

int TGeralConf::FormaEmissaoCodigo() const
{
    return TipoEmissaoToStr(FormaEmissao).toInt();
}

QString TGeralConf::FormatoAlerta() const
{
    static const char* const marcadores[] = { "%TAGNIVEL%", "%TAG%", "%ID%", "%MSG%", "%DESCRICAO%" };
    for (const char* marcador : marcadores) {
        if (fFormatoAlerta.contains(QLatin1String(marcador)))
            return fFormatoAlerta;
    }
    return kFormatoAlertaPadrao;
}

void TGeralConf::Assign(const TGeralConf& DeGeralConf)
{
    SetSSLLib(DeGeralConf.SSLLib());
    SetSSLCryptLib(DeGeralConf.SSLCryptLib());
    SetSSLHttpLib(DeGeralConf.SSLHttpLib());
    SetSSLXmlSignLib(DeGeralConf.SSLXmlSignLib());
    FormaEmissao = DeGeralConf.FormaEmissao;
    Salvar = DeGeralConf.Salvar;
    ExibirErroSchema = DeGeralConf.ExibirErroSchema;
    fFormatoAlerta = DeGeralConf.fFormatoAlerta;
    RetirarAcentos = DeGeralConf.RetirarAcentos;
    RetirarEspacos = DeGeralConf.RetirarEspacos;
    IdentarXML = DeGeralConf.IdentarXML;
    ValidarDigest = DeGeralConf.ValidarDigest;
}

void TGeralConf::GravarIni(TIniFile& AIni) const
{
    GravaEnumIni(AIni, kSecaoDFe, QStringLiteral("SSLCryptLib"), fSSLCryptLib);
    GravaEnumIni(AIni, kSecaoDFe, QStringLiteral("SSLHttpLib"), fSSLHttpLib);
    GravaEnumIni(AIni, kSecaoDFe, QStringLiteral("SSLXmlSignLib"), fSSLXmlSignLib);
    const QString secao = fpConfiguracoes.SessaoIni();
    if (secao.isEmpty())
        return;
    GravaEnumIni(AIni, secao, QStringLiteral("FormaEmissao"), FormaEmissao);
    GravaBoolIni(AIni, secao, QStringLiteral("SalvarGer"), Salvar);
    GravaBoolIni(AIni, secao, QStringLiteral("ExibirErroSchema"), ExibirErroSchema);
    AIni.WriteString(secao, QStringLiteral("FormatoAlerta"), FormatoAlerta());
    GravaBoolIni(AIni, secao, QStringLiteral("RetirarAcentos"), RetirarAcentos);
    GravaBoolIni(AIni, secao, QStringLiteral("RetirarEspacos"), RetirarEspacos);
    GravaBoolIni(AIni, secao, QStringLiteral("IdentarXML"), IdentarXML);
    GravaBoolIni(AIni, secao, QStringLiteral("ValidarDigest"), ValidarDigest);
}

void TGeralConf::LerIni(const TIniFile& AIni)
{
    SetSSLCryptLib(LeEnumIni(AIni, kSecaoDFe, QStringLiteral("SSLCryptLib"), fSSLCryptLib, TSSLCryptLib::cryWinCrypt));
    SetSSLHttpLib(LeEnumIni(AIni, kSecaoDFe, QStringLiteral("SSLHttpLib"), fSSLHttpLib, TSSLHttpLib::httpIndy));
    SetSSLXmlSignLib(
        LeEnumIni(AIni, kSecaoDFe, QStringLiteral("SSLXmlSignLib"), fSSLXmlSignLib, TSSLXmlSignLib::xsLibXml2));
    const QString secao = fpConfiguracoes.SessaoIni();
    if (secao.isEmpty())
        return;
    FormaEmissao = LeEnumIni(AIni, secao, QStringLiteral("FormaEmissao"), FormaEmissao, TnfTipoEmissao::teOffLine);
    Salvar = LeBoolIni(AIni, secao, QStringLiteral("SalvarGer"), Salvar);
    ExibirErroSchema = LeBoolIni(AIni, secao, QStringLiteral("ExibirErroSchema"), ExibirErroSchema);
    fFormatoAlerta = AIni.ReadString(secao, QStringLiteral("FormatoAlerta"), fFormatoAlerta);
    RetirarAcentos = LeBoolIni(AIni, secao, QStringLiteral("RetirarAcentos"), RetirarAcentos);
    RetirarEspacos = LeBoolIni(AIni, secao, QStringLiteral("RetirarEspacos"), RetirarEspacos);
    IdentarXML = LeBoolIni(AIni, secao, QStringLiteral("IdentarXML"), IdentarXML);
    ValidarDigest = LeBoolIni(AIni, secao, QStringLiteral("ValidarDigest"), ValidarDigest);
}
