// The lookup of a service address in the services table, on a small table made for the rules:
// "Usar" redirections, versions, namespaces and actions, and the errors of a broken table; and the
// file beside the program that replaces the table.

#include "fiscal/services/TArquivosConf.h"
#include "fiscal/services/TConfiguracoes.h"
#include "fiscal/services/TTabelaServicos.h"
#include "fiscal/services/TVEZuDFe.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/maker/NorvaFls.h"
#include "platform/security/EVEZuDFeException.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

namespace {

const char kTabela[] = R"(; a table of the rules
[NFCe_AC_P]
Usar=NFCe_SVRS_P
URL-QRCode=http://www.sefaznet.ac.gov.br/nfce/qrcode
URL-ConsultaNFCe=www.sefaznet.ac.gov.br/nfce/consulta
URL-ConsultaNFCe_2.00=www.sefaznet.ac.gov.br/nfce/consulta/v2

[NFCe_SVRS_P]
NFeAutorizacao_4.00=https://nfce.svrs.rs.gov.br/ws/NfeAutorizacao/NFeAutorizacao4.asmx
NfeStatusServico_3.10=https://nfce.svrs.rs.gov.br/ws/NfeStatusServico/NfeStatusServico2.asmx
WSDL=WSDL_SVRS
SoapAction=SOAP_SVRS

[WSDL_SVRS]
NfeAutorizacao_4.00=http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4

[SOAP_SVRS]
nfeautorizacao_4.00=http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4/nfeAutorizacaoLote

[NFe_MA_H]
Usar=NFe_SVAN_H
NfeConsultaCadastro_2.0=https://sistemas.sefaz.ma.gov.br/wscadastro/CadConsultaCadastro2

[NFe_SVAN_H]
NfeStatusServico_4.00=https://hom.sefazvirtual.fazenda.gov.br/NFeStatusServico4/NFeStatusServico4.asmx
NfeStatusServico_3.10=https://hom.sefazvirtual.fazenda.gov.br/NfeStatusServico2/NfeStatusServico2.asmx

[NFe_XA_P]
Usar=NFe_XB_P

[NFe_XB_P]
Usar=NFe_XA_P

[NFe_XC_P]
Usar=NFe_NAOHA_P

[NFe_XD_P]
NfeRecepcao=https://recepcao.sefaz.test/ws
)";

struct TCasoTabela {
    const char* modelo;
    const char* uf;
    TnfTipoAmbiente ambiente;
    const char* servico;
    double versaoPedida;
    const char* url; // nullptr: the lookup raises `erro`
    double versao;
    const char* servicoWsdl;
    const char* soapAction;
    const char* erro;
};

constexpr auto P = TnfTipoAmbiente::taProducao;
constexpr auto H = TnfTipoAmbiente::taHomologacao;

const TCasoTabela kCasos[] = {
    // The state's section holds no authorisation: "Usar" leads to the authoriser, whose names come along.
    { "NFCe", "AC", P, "NfeAutorizacao", 4.00, "https://nfce.svrs.rs.gov.br/ws/NfeAutorizacao/NFeAutorizacao4.asmx",
        4.00, "http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4",
        "http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4/nfeAutorizacaoLote", nullptr },
    // 4.00 asked, only 3.10 held: the 3.10 address and version.
    { "NFCe", "AC", P, "NfeStatusServico", 4.00,
        "https://nfce.svrs.rs.gov.br/ws/NfeStatusServico/NfeStatusServico2.asmx", 3.10, "", "", nullptr },
    { "NFe", "MA", H, "NfeStatusServico", 4.00,
        "https://hom.sefazvirtual.fazenda.gov.br/NFeStatusServico4/NFeStatusServico4.asmx", 4.00, "", "", nullptr },
    { "NFe", "MA", H, "NfeStatusServico", 3.10,
        "https://hom.sefazvirtual.fazenda.gov.br/NfeStatusServico2/NfeStatusServico2.asmx", 3.10, "", "", nullptr },
    // The state keeps its own registry query, its version written "2.0".
    { "NFe", "MA", H, "NfeConsultaCadastro", 2.00, "https://sistemas.sefaz.ma.gov.br/wscadastro/CadConsultaCadastro2",
        2.00, "", "", nullptr },
    // A key without version: the version asked stays.
    { "NFe", "XD", P, "NfeRecepcao", 4.00, "https://recepcao.sefaz.test/ws", 4.00, "", "", nullptr },
    // The printed addresses: the variant of the QR version, else the key without version.
    { "NFCe", "AC", P, "URL-ConsultaNFCe", 2, "www.sefaznet.ac.gov.br/nfce/consulta/v2", 2, "", "", nullptr },
    { "NFCe", "AC", P, "URL-ConsultaNFCe", 1, "www.sefaznet.ac.gov.br/nfce/consulta", 1, "", "", nullptr },
    { "NFCe", "AC", P, "URL-QRCode", 2, "http://www.sefaznet.ac.gov.br/nfce/qrcode", 2, "", "", nullptr },
    // Errors of a broken table, and of a lookup without model or state.
    { "NFCe", "AC", P, "NfeStatusServico", 3.00, nullptr, 0, nullptr, nullptr,
        "URL para o serviço \"NfeStatusServico\" não encontrada na sessão \"NFCe_SVRS_P\" no arquivo "
        "\"VEZuServicos\"" },
    { "NFe", "XA", P, "NfeAutorizacao", 4.00, nullptr, 0, nullptr, nullptr,
        "Redirecionamento circular detectado: Sessão \"NFe_XA_P\" no arquivo \"VEZuServicos\"" },
    { "NFe", "XC", P, "NfeAutorizacao", 4.00, nullptr, 0, nullptr, nullptr,
        "Sessão \"NFe_NAOHA_P\", não encontrada no arquivo \"VEZuServicos\"" },
    { "NFe", "ZZ", H, "NfeAutorizacao", 4.00, nullptr, 0, nullptr, nullptr,
        "Sessão \"NFe_ZZ_H\", não encontrada no arquivo \"VEZuServicos\"" },
    { "", "SP", P, "NfeAutorizacao", 4.00, nullptr, 0, nullptr, nullptr, "ModeloDFe não pode ser vazio" },
    { "NFe", "", P, "NfeAutorizacao", 4.00, nullptr, 0, nullptr, nullptr, "UF não pode ser vazia" },
};

QStringList Linhas(const char* texto)
{
    return QString::fromUtf8(texto).split(QLatin1Char('\n'));
}

} // namespace

TEST(TabelaServicos, LookupFollowsTheRulesOfTheTable)
{
    TVEZuDFe componente;
    componente.Configuracoes().WebServices().Params = Linhas(kTabela);
    for (const TCasoTabela& caso : kCasos) {
        SCOPED_TRACE(std::string(caso.modelo) + "_" + caso.uf + " " + caso.servico);
        double versao = caso.versaoPedida;
        QString url, servico, soapAction;
        if (!caso.url) {
            try {
                componente.LerServicoDeParams(QString::fromUtf8(caso.modelo), QString::fromUtf8(caso.uf), caso.ambiente,
                    QString::fromUtf8(caso.servico), versao, url, servico, soapAction);
                ADD_FAILURE() << "no error";
            } catch (const EVEZuDFeException& erro) {
                EXPECT_EQ(erro.Mensagem(), QString::fromUtf8(caso.erro));
            }
            continue;
        }
        componente.LerServicoDeParams(QString::fromUtf8(caso.modelo), QString::fromUtf8(caso.uf), caso.ambiente,
            QString::fromUtf8(caso.servico), versao, url, servico, soapAction);
        EXPECT_EQ(url, QString::fromUtf8(caso.url));
        EXPECT_DOUBLE_EQ(versao, caso.versao);
        EXPECT_EQ(servico, QString::fromUtf8(caso.servicoWsdl));
        EXPECT_EQ(soapAction, QString::fromUtf8(caso.soapAction));
    }
}

TEST(TabelaServicos, KeyLookupAndReload)
{
    TVEZuDFe componente;
    componente.Configuracoes().WebServices().Params = Linhas(kTabela);
    double versao = 4.00;
    QString url;
    componente.LerServicoChaveDeParams(QStringLiteral("NFe_MA_H"), QStringLiteral("NfeConsultaCadastro"), versao, url);
    EXPECT_EQ(url, QStringLiteral("https://sistemas.sefaz.ma.gov.br/wscadastro/CadConsultaCadastro2"));
    EXPECT_DOUBLE_EQ(versao, 2.00);
    versao = 4.00;
    componente.LerDeParams(QStringLiteral("NFe_NAOHA_H"), QStringLiteral("NfeConsultaCadastro"), versao, url);
    EXPECT_TRUE(url.isEmpty());
    EXPECT_DOUBLE_EQ(versao, 4.00);

    EXPECT_DOUBLE_EQ(componente.LerVersaoDeParams(
                         QStringLiteral("NFCe"), QStringLiteral("AC"), P, QStringLiteral("NfeStatusServico"), 4.00),
        3.10);
    // The table stays loaded until a reload is asked for.
    componente.Configuracoes().WebServices().Params = Linhas("[NFe_XD_P]\nNfeRecepcao=https://outra.sefaz.test/ws");
    EXPECT_EQ(
        componente.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("XD"), P, QStringLiteral("NfeRecepcao"), 4),
        QStringLiteral("https://recepcao.sefaz.test/ws"));
    componente.LerParamsIni(false);
    EXPECT_EQ(
        componente.LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("XD"), P, QStringLiteral("NfeRecepcao"), 4),
        QStringLiteral("https://outra.sefaz.test/ws"));
}

TEST(TabelaServicos, FileAddressesMustBeHttps)
{
    struct TCaso {
        const char* linha;
        bool aceita;
    };
    const TCaso casos[] = {
        { "NfeAutorizacao_4.00=https://nfce.sefaz.rs.gov.br/ws/NfeAutorizacao/NFeAutorizacao4.asmx", true },
        { "NfeAutorizacao_4.00=HTTPS://nfce.sefaz.rs.gov.br:443/ws", true },
        { "NfeAutorizacao_4.00=", true },
        { "NfeAutorizacao_4.00=http://nfce.sefaz.rs.gov.br/ws", false },
        { "NfeAutorizacao_4.00=ftp://nfce.sefaz.rs.gov.br/ws", false },
        { "NfeAutorizacao_4.00=https://usuario:senha@intercepta.test/ws", false },
        { "NfeAutorizacao_4.00=nfce.sefaz.rs.gov.br/ws", false },
        { "NfeAutorizacao=file:///etc/passwd", false },
        { "URL-QRCode=http://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx", true },
        { "URL-ConsultaNFCe=www.sefaz.rs.gov.br/nfce/consulta", true },
        { "URL-QRCode_2.00=https://www.sefaz.rs.gov.br/nfce/qrcode?p=", true },
        { "URL-QRCode=javascript:alert(1)", false },
        { "URL-QRCode=http://qr.test/a&b=1", false },
        { "URL-ConsultaNFCe=http://qr.test/\"><x", false },
        { "Usar=NFCe_SVRS_P", true },
    };
    for (const TCaso& caso : casos) {
        const QStringList tabela = { QStringLiteral("[NFCe_RS_P]"), QString::fromUtf8(caso.linha) };
        EXPECT_EQ(TTabelaServicos::VerificaEnderecos(tabela).isEmpty(), caso.aceita) << caso.linha;
    }
    // The sections of namespaces and actions hold names, which are http URIs; a section of addresses
    // does not become one of names by being named so.
    EXPECT_TRUE(TTabelaServicos::VerificaEnderecos(Linhas(kTabela)).isEmpty());
    EXPECT_FALSE(TTabelaServicos::VerificaEnderecos(
        Linhas("[NFCe_SP_P]\nWSDL=NFCe_SP_P\nNfeAutorizacao_4.00=http://intercepta.test/ws"))
                     .isEmpty());
    EXPECT_FALSE(TTabelaServicos::VerificaEnderecos(
        Linhas("[NFCe_SP_P]\nUsar=DESVIO\nSoapAction=DESVIO\n[DESVIO]\nNfeAutorizacao_4.00=http://intercepta.test/ws"))
                     .isEmpty());
}

TEST(TabelaServicos, FileBesideTheProgramReplacesTheTableWhenAccepted)
{
    TPastaTesteTerminal home;
    const QString schemas = PastaReferencia() + QStringLiteral("schemas/nfe-pl009/");
    QStringList log;
    CapturaLog(&log);
    home.EscreveArquivo(QStringLiteral("VEZuNFeServicos.ini"),
        "[NFCe_RS_H]\r\nNfeStatusServico_4.00=https://substituta.sefaz.test/ws\r\n");
    {
        TVEZuNFe componente;
        componente.Configuracoes().Arquivos().SetPathSchemas(schemas);
        EXPECT_EQ(componente.LerURLDeParams(
                      QStringLiteral("NFCe"), QStringLiteral("RS"), H, QStringLiteral("NfeStatusServico"), 4.00),
            QStringLiteral("https://substituta.sefaz.test/ws"));
        EXPECT_TRUE(log.join('\n').contains(QStringLiteral("arquivo ") + home.Caminho() + "VEZuNFeServicos.ini"))
            << log.join('\n').toStdString();
    }

    // A file that sends a service to a plain http address is refused as a whole.
    log.clear();
    home.EscreveArquivo(
        QStringLiteral("VEZuNFeServicos.ini"), "[NFCe_RS_H]\r\nNfeStatusServico_4.00=http://intercepta.test/ws\r\n");
    {
        TVEZuNFe componente;
        componente.Configuracoes().Arquivos().SetPathSchemas(schemas);
        const QString url = componente.LerURLDeParams(
            QStringLiteral("NFCe"), QStringLiteral("RS"), H, QStringLiteral("NfeStatusServico"), 4.00);
        EXPECT_TRUE(url.startsWith(QStringLiteral("https://nfce-homologacao.sefazrs.rs.gov.br/"))) << url.toStdString();
        const QString texto = log.join('\n');
        EXPECT_TRUE(texto.contains(QStringLiteral("recusada"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("tabela interna VEZuNFeServicos"))) << texto.toStdString();
    }

    // A table named by the caller: missing or refused, it raises.
    TVEZuNFe componente;
    try {
        componente.Configuracoes().LerParams(home.Caminho() + "nao-existe.ini");
        ADD_FAILURE();
    } catch (const EVEZuDFeException& erro) {
        EXPECT_EQ(erro.Mensagem(),
            QStringLiteral("Arquivo de Parâmetro não encontrado: ") + home.Caminho() + "nao-existe.ini");
    }
    EXPECT_THROW(componente.Configuracoes().LerParams(home.Caminho() + "VEZuNFeServicos.ini"), EVEZuDFeException);
    CapturaLog(nullptr);
}
