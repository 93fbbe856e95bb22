// The fiscal configuration: the rules of its setters, and its ini file (every key written and read
// back, the secrets only enciphered, a file written on a Windows workstation read right).

#include "fiscal/services/TCertificadosConf.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TRespTecConf.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/TIniFile.h"
#include "platform/security/CifraSegredo.h"
#include "platform/security/EVEZuException.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// 64 hexadecimal digits, that is 32 bytes, with the first half in lower case and the second in
// upper case, so the code that reads the key must accept both.
const QString kChave = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF");

// Sets every value of the files' tables to something other than its default.
void PreencheTudo(TConfiguracoesNFe& conf, const QString& home)
{
    // Non-default values are what give the round trip its force: a key forgotten in writing or
    // reading would leave the default in the loaded object and show as a difference. A new setting
    // needs a line here and one in Valores.
    TGeralConfNFe& geral = conf.Geral();
    // One call also sets the cryptography, HTTP and XML signature libraries, which Valores reads
    // back one by one.
    geral.SetSSLLib(TSSLLib::libOpenSSL);
    geral.FormaEmissao = TnfTipoEmissao::teOffLine;
    geral.Salvar = true;
    geral.ExibirErroSchema = false;
    geral.SetFormatoAlerta(QStringLiteral("%TAG%: %MSG%"));
    geral.RetirarAcentos = false;
    geral.RetirarEspacos = false;
    geral.IdentarXML = true;
    geral.ValidarDigest = false;
    geral.SetModeloDF(TnfModeloDF::moNFCe);
    geral.VersaoDF = TnfVersaoDF::ve310;
    geral.AtualizarXMLCancelado = true;
    // Stored as "000002": the setter fills the identifier to six digits, so the file and the
    // comparison see the padded form.
    geral.SetIdCSC(QStringLiteral("2"));
    geral.SetCSC(QStringLiteral("CSC-secreto-0123456789ABCDEF"));
    geral.VersaoQRCode = TnfVersaoQrCode::veqr100;
    geral.CamposFatObrigatorios = false;
    geral.ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtSomenteProducao;
    geral.ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtSempre;

    TWebServicesConf& ws = conf.WebServices();
    ws.Visualizar = true;
    ws.SetUF(QStringLiteral("RS"));
    ws.Ambiente = TnfTipoAmbiente::taProducao;
    ws.SetProxyHost(QStringLiteral("proxy.loja"));
    ws.SetProxyPort(QStringLiteral("3128"));
    ws.SetProxyUser(QStringLiteral("caixa1"));
    ws.SetProxyPass(QStringLiteral("proxy-secreta"));
    ws.AguardarConsultaRet = 2500;
    ws.SetTentativas(9);
    ws.SetIntervaloTentativas(3000);
    ws.AjustaAguardaConsultaRet = true;
    ws.Salvar = true;
    ws.SetTimeOut(15000);
    ws.SetTimeOutPorThread(true);
    ws.QuebradeLinha = QStringLiteral(";");
    // The manual mode needs an offset in this form; the setter throws on a text it cannot read as
    // one.
    ws.SetTimeZoneConf({ TTimeZoneModoDeteccao::tzManual, QStringLiteral("-04:00") });
    ws.SetSSLType(TSSLType::LT_TLSv1_3);

    TCertificadosConf& cert = conf.Certificados();
    cert.SetURLPFX(QStringLiteral("https://certificados.loja/a1.pfx"));
    cert.SetArquivoPFX(QStringLiteral("Certificados/loja.pfx"));
    // The length of 20 includes the literal's closing zero byte. Together with 0x82, which is not
    // valid UTF-8 here, it makes sure that the certificate travels as binary data and not as text.
    cert.SetDadosPFX(QByteArray("\x30\x82PFX-bytes-segredo", 20));
    cert.SetNumeroSerie(QStringLiteral("0a1b2c"));
    cert.SetSenha(QByteArrayLiteral("senha-do-pfx"));
    cert.VerificarValidade = false;

    TArquivosConfNFe& arq = conf.Arquivos();
    arq.SetPathSalvar(home + QStringLiteral("Salvos"));
    arq.SetPathSchemas(home + QStringLiteral("Xsd"));
    arq.SetIniServicos(home + QStringLiteral("Tabela.ini"));
    arq.Salvar = false;
    arq.AdicionarLiteral = true;
    arq.SepararPorCNPJ = true;
    arq.SepararPorIE = true;
    arq.SepararPorModelo = true;
    arq.SepararPorAno = true;
    // Also turns on the separation by month, which therefore needs no call of its own.
    arq.SetSepararPorDia(true);
    arq.DownloadDFe.PathDownload = home + QStringLiteral("Baixados");
    arq.DownloadDFe.SepararPorNome = true;
    arq.EmissaoPathNFe = true;
    arq.SalvarEvento = true;
    arq.SalvarApenasNFeProcessadas = true;
    arq.NormatizarMunicipios = true;
    arq.PathNFe = home + QStringLiteral("Notas");
    arq.PathInu = home + QStringLiteral("Inutilizadas");
    arq.PathEvento = home + QStringLiteral("Eventos");
    arq.PathArquivoMunicipios = home + QStringLiteral("IBGE");

    conf.RespTec().IdCSRT = 7;
    conf.RespTec().CSRT = QStringLiteral("CSRT-secreto");
}

// Every value of the two configurations, as text, one per line.
QStringList Valores(const TConfiguracoesNFe& conf)
{
    // Derived values such as the state code, the model code and the single SSL libraries are
    // listed too, so a load that sets a field without updating what depends on it is noticed.
    // ChaveCryptINI is not part of the comparison.
    const TGeralConfNFe& g = conf.Geral();
    const TWebServicesConf& w = conf.WebServices();
    const TCertificadosConf& c = conf.Certificados();
    const TArquivosConfNFe& a = conf.Arquivos();
    // Brings enumerations, booleans and numbers to one textual form. The cast to int loses nothing
    // with the values used in these tests.
    auto n = [](auto v) { return QString::number(static_cast<int>(v)); };
    return {
        n(g.SSLLib()),
        n(g.SSLCryptLib()),
        n(g.SSLHttpLib()),
        n(g.SSLXmlSignLib()),
        n(g.FormaEmissao),
        n(g.Salvar),
        n(g.ExibirErroSchema),
        g.FormatoAlerta(),
        n(g.RetirarAcentos),
        n(g.RetirarEspacos),
        n(g.IdentarXML),
        n(g.ValidarDigest),
        n(g.ModeloDF()),
        n(g.ModeloDFCodigo()),
        n(g.VersaoDF),
        n(g.AtualizarXMLCancelado),
        g.IdCSC(),
        g.CSC(),
        n(g.VersaoQRCode),
        n(g.CamposFatObrigatorios),
        n(g.ForcarGerarTagRejeicao938),
        n(g.ForcarGerarTagRejeicao906),
        n(w.Visualizar),
        w.UF(),
        n(w.UFCodigo()),
        n(w.Ambiente),
        w.ProxyHost(),
        w.ProxyPort(),
        w.ProxyUser(),
        w.ProxyPass(),
        n(w.AguardarConsultaRet),
        n(w.Tentativas()),
        n(w.IntervaloTentativas()),
        n(w.AjustaAguardaConsultaRet),
        n(w.Salvar),
        n(w.TimeOut()),
        n(w.TimeOutPorThread()),
        w.QuebradeLinha,
        n(w.TimeZoneConf().Modo),
        w.TimeZoneConf().TimeZoneStr,
        n(w.SSLType()),
        c.URLPFX(),
        c.ArquivoPFX(),
        QString::fromLatin1(c.DadosPFX().toHex()),
        c.NumeroSerie(),
        QString::fromUtf8(c.Senha()),
        n(c.VerificarValidade),
        a.PathSalvar(),
        a.PathSchemas(),
        a.IniServicos(),
        n(a.Salvar),
        n(a.AdicionarLiteral),
        n(a.SepararPorCNPJ),
        n(a.SepararPorIE),
        n(a.SepararPorModelo),
        n(a.SepararPorAno),
        n(a.SepararPorMes()),
        n(a.SepararPorDia()),
        a.DownloadDFe.PathDownload,
        n(a.DownloadDFe.SepararPorNome),
        n(a.EmissaoPathNFe),
        n(a.SalvarEvento),
        n(a.SalvarApenasNFeProcessadas),
        n(a.NormatizarMunicipios),
        a.PathNFe,
        a.PathInu,
        a.PathEvento,
        a.PathArquivoMunicipios,
        n(conf.RespTec().IdCSRT),
        conf.RespTec().CSRT,
    };
}

QByteArray LeArquivo(const QString& caminho)
{
    // A file that cannot be opened reads as empty instead of raising an error.
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

} // namespace

TEST(Configuracao, SettersKeepTheirRules)
{
    TConfiguracoesNFe conf;
    TGeralConfNFe& geral = conf.Geral();
    EXPECT_EQ(conf.SessaoIni(), QStringLiteral("NFe"));
    EXPECT_EQ(conf.WebServices().ResourceName, QStringLiteral("VEZuNFeServicos"));
    EXPECT_EQ(geral.ModeloDF(), TnfModeloDF::moNFe);
    // 55 is the fiscal model code of the NF-e and 65 that of the NFC-e; the code follows the model
    // and is not set separately.
    EXPECT_EQ(geral.ModeloDFCodigo(), 55);
    EXPECT_EQ(geral.VersaoDF, TnfVersaoDF::ve400);
    EXPECT_EQ(geral.VersaoQRCode, TnfVersaoQrCode::veqr200);
    // Nothing of the service calls is saved unless the terminal is configured to.
    EXPECT_FALSE(geral.Salvar);
    EXPECT_FALSE(conf.WebServices().Salvar);

    EXPECT_EQ(geral.SSLLib(), TSSLLib::libNone);
    // SSLLib summarises the three single libraries. With two of them on OpenSSL and the signature
    // still unset it reads as custom; LibXml2 completes the known set and it becomes libOpenSSL;
    // moving HTTP to WinHttp makes it custom again.
    geral.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    geral.SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    EXPECT_EQ(geral.SSLLib(), TSSLLib::libCustom);
    geral.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    EXPECT_EQ(geral.SSLLib(), TSSLLib::libOpenSSL);
    geral.SetSSLHttpLib(TSSLHttpLib::httpWinHttp);
    EXPECT_EQ(geral.SSLLib(), TSSLLib::libCustom);
    // The other direction: choosing a whole set overwrites the single libraries, so the WinHttp
    // chosen above gives way to WinINet.
    geral.SetSSLLib(TSSLLib::libCapicom);
    EXPECT_EQ(geral.SSLHttpLib(), TSSLHttpLib::httpWinINet);

    const QString padrao = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    EXPECT_EQ(geral.FormatoAlerta(), padrao);
    // A format with no markers would hide the message itself, so the default stays in force. %MSG%
    // alone is enough for a format to be accepted.
    geral.SetFormatoAlerta(QStringLiteral("sem marcadores"));
    EXPECT_EQ(geral.FormatoAlerta(), padrao);
    geral.SetFormatoAlerta(QStringLiteral("%MSG%"));
    EXPECT_EQ(geral.FormatoAlerta(), QStringLiteral("%MSG%"));

    geral.SetModeloDF(TnfModeloDF::moNFCe);
    EXPECT_EQ(geral.ModeloDFCodigo(), 65);
    geral.SetIdCSC(QStringLiteral("1"));
    EXPECT_EQ(geral.IdCSC(), QStringLiteral("000001"));
    // Text that is not a number counts as zero and is still filled to six digits, so the result is
    // "000000" and not an empty identifier.
    geral.SetIdCSC(QStringLiteral("abc"));
    EXPECT_EQ(geral.IdCSC(), QStringLiteral("000000"));
    geral.SetCSC(QStringLiteral("  ABC123  "));
    EXPECT_EQ(geral.CSC(), QStringLiteral("ABC123"));

    TWebServicesConf& ws = conf.WebServices();
    EXPECT_EQ(ws.UF(), QStringLiteral("SP"));
    EXPECT_EQ(ws.UFCodigo(), 35);
    // The state is checked only after both calls: whatever the lower-case code did, the unknown
    // one must end in SP.
    ws.SetUF(QStringLiteral("rs"));
    ws.SetUF(QStringLiteral("XX"));
    EXPECT_EQ(ws.UF(), QStringLiteral("SP"));
    ws.SetUF(QStringLiteral("RS"));
    EXPECT_EQ(ws.UFCodigo(), 43);
    // Values out of range are corrected silently: zero attempts become 5, and an interval of 500
    // is raised to the minimum of 1000.
    ws.SetTentativas(0);
    EXPECT_EQ(ws.Tentativas(), 5);
    ws.SetIntervaloTentativas(500);
    EXPECT_EQ(ws.IntervaloTentativas(), 1000u);
    // Unlike the corrected numbers above, a bad offset raises an exception. The check after it
    // shows that the rejected mode was not stored, so validation must come before assignment.
    EXPECT_THROW(ws.SetTimeZoneConf({ TTimeZoneModoDeteccao::tzManual, QStringLiteral("3 horas") }), EVEZuException);
    EXPECT_EQ(ws.TimeZoneConf().Modo, TTimeZoneModoDeteccao::tzSistema);

    // Blanks inside the serial number are removed as well as those at the ends, and letters become
    // upper case, so a number copied in groups compares equal to the compact one.
    conf.Certificados().SetNumeroSerie(QStringLiteral(" 0a 1b 2c "));
    EXPECT_EQ(conf.Certificados().NumeroSerie(), QStringLiteral("0A1B2C"));

    TArquivosConfNFe& arq = conf.Arquivos();
    // Separation by day never stands without separation by month: turning the day on turns the
    // month on, and turning the month off turns the day off.
    arq.SetSepararPorDia(true);
    EXPECT_TRUE(arq.SepararPorMes());
    arq.SetSepararPorMes(false);
    EXPECT_FALSE(arq.SepararPorDia());
}

TEST(Configuracao, IniRoundTripWithEverySecretEnciphered)
{
    TPastaTesteTerminal home;
    // The key has to be in the installation's settings before the configuration is written;
    // without one the secrets would be left out of the file. Hence an assertion that ends the test
    // at once.
    ASSERT_TRUE(GravaValorInstalacao(QStringLiteral("SEGREDOS"), QStringLiteral("Chave"), kChave));
    QStringList log;
    CapturaLog(&log);

    TConfiguracoesNFe origem;
    PreencheTudo(origem, home.Caminho());
    const QString arquivo = home.Caminho() + QStringLiteral("ConfigNFe.ini");
    {
        // The block closes this ini object before the file is read again. UpdateFile puts the
        // contents on disk, and its result is checked so that a failed write is not mistaken for a
        // bad read.
        TIniFile ini(arquivo);
        origem.GravarIni(ini);
        ASSERT_TRUE(ini.UpdateFile());
    }
    // Loading into a fresh object matters: its values start at the defaults, so equality with the
    // source can only come from the file.
    TConfiguracoesNFe lida;
    lida.LerIni(TIniFile(arquivo));
    EXPECT_EQ(Valores(lida), Valores(origem));

    // The file holds the secrets only in the store's enciphered form.
    const QByteArray texto = LeArquivo(arquivo);
    // Searches the raw bytes for the distinctive part of each secret, so a clear value is found
    // under whichever key it might have been written.
    for (const char* segredo : { "CSC-secreto", "proxy-secreta", "senha-do-pfx", "CSRT-secreto", "PFX-bytes" })
        EXPECT_FALSE(texto.contains(segredo)) << segredo;
    // Base64 alone would hide the certificate from the search above, so its encoded form is looked
    // for as well.
    EXPECT_FALSE(texto.contains(QByteArray("\x30\x82PFX-bytes-segredo", 20).toBase64()));
    const TIniFile ini(arquivo);
    QByteArray chave, claro;
    ASSERT_TRUE(ChaveSegredosInstalacao(chave));
    // Section and name are both needed: "Senha" is the proxy password in one section and the
    // certificate password in another.
    for (const auto& [secao, nome] : { std::pair { "NFe", "CSC" }, std::pair { "Proxy", "Senha" },
             std::pair { "DFe", "Senha" }, std::pair { "DFe", "DadosPFX" }, std::pair { "NFe", "CSRT" } }) {
        const QString valor = ini.ReadString(QLatin1String(secao), QLatin1String(nome), QString());
        EXPECT_TRUE(valor.startsWith(QLatin1String("NV1:"))) << secao << "/" << nome;
        // Only success is checked here; that the deciphered values are the right ones already
        // follows from the comparison of the two configurations.
        EXPECT_TRUE(DecifraSegredo(chave, valor, claro)) << secao << "/" << nome;
    }
    // The round trip compares values and would not notice a key misnamed in the same way by writer
    // and reader, so this name is checked in the file itself.
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("NFe"), QStringLiteral("TagNT2018005")));
    // "secret" is the stem shared by the CSC, proxy password and CSRT test values, so one search
    // covers these three.
    EXPECT_FALSE(log.join('\n').contains(QStringLiteral("secret")));
    // The capture points to a list local to this test, so it must be switched off before that list
    // goes out of scope.
    CapturaLog(nullptr);
}

TEST(Configuracao, WithoutKeySecretsAreNeitherWrittenNorRead)
{
    TPastaTesteTerminal home;
    TConfiguracoesNFe origem;
    // No key was stored in this test's home, so the configuration has none. The checks below rest
    // on this.
    EXPECT_TRUE(origem.ChaveCryptINI.isEmpty());
    PreencheTudo(origem, home.Caminho());
    TIniFile ini(home.Caminho() + QStringLiteral("SemChave.ini"));
    origem.GravarIni(ini);
    // The keys must be missing altogether, not present with an empty value.
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("NFe"), QStringLiteral("CSC")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("DFe"), QStringLiteral("DadosPFX")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("DFe"), QStringLiteral("Senha")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Proxy"), QStringLiteral("Senha")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("NFe"), QStringLiteral("CSRT")));
    EXPECT_FALSE(ini.Texto().contains(QStringLiteral("secret")));

    // A clear value in a file is not taken either; what is in memory stays.
    ini.WriteString(QStringLiteral("NFe"), QStringLiteral("CSC"), QStringLiteral("CSC-em-claro"));
    TConfiguracoesNFe lida;
    // A recognisable earlier value tells "left alone" from "cleared": had the load emptied the
    // CSC, the comparison would fail.
    lida.Geral().SetCSC(QStringLiteral("anterior"));
    lida.LerIni(ini);
    EXPECT_EQ(lida.Geral().CSC(), QStringLiteral("anterior"));
    // With a key present the clear value is still refused, so the refusal depends on the form of
    // the value and not merely on the missing key.
    lida.ChaveCryptINI = QByteArrayLiteral("outra chave de qualquer tamanho");
    lida.LerIni(ini);
    EXPECT_EQ(lida.Geral().CSC(), QStringLiteral("anterior"));
}

TEST(Configuracao, OnlyTheDFeAndProxyKeysWithoutSection)
{
    TPastaTesteTerminal home;
    // An empty session name gives a configuration without a section of its own. Settings that
    // belong to the named section then have nowhere to go and must not be written under an unnamed
    // one.
    std::unique_ptr<TConfiguracoes> conf = TConfiguracoes::CreateNomearSessao(nullptr, QString());
    TIniFile ini(home.Caminho() + QStringLiteral("Base.ini"));
    conf->GravarIni(ini);
    EXPECT_EQ(ini.ReadSections(), QStringList({ QStringLiteral("DFe"), QStringLiteral("Proxy") }));
}

TEST(Configuracao, FileWrittenOnAWindowsWorkstation)
{
    TPastaTesteTerminal home;
    // The sample is copied into the test's home folder, so the load works on a copy and the
    // expected folders can be given relative to that home.
    QFile::copy(PastaFonte() + QStringLiteral("tests/data/fiscal/ConfigNFe-windows.ini"),
        home.Caminho() + QStringLiteral("ConfigNFe.ini"));
    TConfiguracoesNFe conf;
    conf.LerIni(TIniFile(home.Caminho() + QStringLiteral("ConfigNFe.ini")));

    EXPECT_EQ(conf.WebServices().UF(), QStringLiteral("BA"));
    EXPECT_EQ(conf.WebServices().Ambiente, TnfTipoAmbiente::taProducao);
    EXPECT_EQ(conf.WebServices().TimeOut(), 12000);
    EXPECT_EQ(conf.WebServices().TimeZoneConf().Modo, TTimeZoneModoDeteccao::tzUF);
    EXPECT_EQ(conf.WebServices().ProxyHost(), QStringLiteral("proxy-matriz"));
    EXPECT_EQ(conf.Geral().ModeloDF(), TnfModeloDF::moNFCe);
    // The identifier comes back in the six-digit form, the same as the setter produces.
    EXPECT_EQ(conf.Geral().IdCSC(), QStringLiteral("000003"));
    EXPECT_TRUE(conf.Geral().Salvar);
    EXPECT_FALSE(conf.Geral().RetirarAcentos);
    // The accented letters must arrive intact, which checks how the bytes of the file are turned
    // into text.
    EXPECT_EQ(conf.Geral().FormatoAlerta(), QStringLiteral("Atenção: %MSG%"));
    // The certificate's path is kept exactly as written, drive and backslashes included, unlike
    // the folders checked next.
    EXPECT_EQ(conf.Certificados().ArquivoPFX(), QStringLiteral("C:\\NorvaNFC\\Certificados\\loja.pfx"));
    // Windows folders become folders under the home folder; numbers outside an enumeration are ignored.
    EXPECT_EQ(conf.Arquivos().PathSalvar(), home.Caminho() + QStringLiteral("NorvaNFC/Documentos Fiscais/Emissão/"));
    EXPECT_EQ(conf.Arquivos().PathSchemas(), home.Caminho() + QStringLiteral("Schemas/"));
    EXPECT_TRUE(conf.Arquivos().SepararPorMes());
    EXPECT_EQ(conf.Geral().VersaoDF, TnfVersaoDF::ve400);
}
