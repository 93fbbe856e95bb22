// The registry query, the CSC administration and the distribution services through the component, with the answers
// given by the transmission hook: what is sent, what is read, which files are written (never the
// CSC's messages) and the refusals raised with the service's message.

#include "fiscal/model/ConversaoRegistroEventos.h"
#include "fiscal/services/CompactacaoGzip.h"
#include "fiscal/services/TAdministrarCSCNFCe.h"
#include "fiscal/services/TArquivosConfNFe.h"
#include "fiscal/services/TDistribuicaoDFe.h"
#include "fiscal/services/TNFeConsultaCadastro.h"
#include "fiscal/services/TNFeEnvioWebService.h"
#include "fiscal/services/TWebServices.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"

#include <QDirIterator>

using namespace AmbienteSefazTeste;

namespace {

// Addresses by section, named by model, state and environment. The registry query has one entry
// for SP and one for MT; distribution is found only under [NFe_AN_H], which is why its tests
// switch the component to the NF-e model first.
const QStringList kTabela = {
    QStringLiteral("[NFCe_SP_H]"),
    QStringLiteral("AdministrarCSCNFCe_1.00=https://localhost/ws/CscNFCe"),
    QStringLiteral("NfeConsultaCadastro_4.00=https://localhost/ws/CadConsultaCadastro4"),
    QStringLiteral("[NFCe_MT_H]"),
    QStringLiteral("NfeConsultaCadastro_4.00=https://localhost/ws/mt/CadConsultaCadastro4"),
    QStringLiteral("[NFe_AN_H]"),
    QStringLiteral("NFeDistribuicaoDFe_1.01=https://localhost/ws/NFeDistribuicaoDFe"),
};

// Gives each test a configured component whose transmissions are answered by the hook. A test sets
// Resposta before it calls a service and then looks at Enviados and Acoes, where index 0 is its
// first request.
class ServicosDistribuicaoCsc : public ::testing::Test {
protected:
    ServicosDistribuicaoCsc()
    {
        RegistraConversoresFiscais();
        ConfiguraComponente(componente, kTabela);
        TArquivosConfNFe& arquivos = componente.Configuracoes().Arquivos();
        // Saving is switched on for all tests: only then does a missing file show that the service
        // itself keeps its messages off the disk.
        arquivos.Salvar = true;
        arquivos.SetPathSalvar(home.Caminho() + QStringLiteral("/salvar"));
        // Answers each request with the current Resposta inside a SOAP envelope. Resposta is read
        // at the moment of the call, so a test can change it between two requests.
        componente.OnTransmit = [this](const QString& dados, const QString&, const QString& acao, const QString&,
                                    QString& retorno, int& http, int&) {
            Enviados << dados;
            Acoes << acao;
            http = 200;
            retorno = QStringLiteral("<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                                     "<soap12:Body><nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/x\">")
                + Resposta + QStringLiteral("</nfeResultMsg></soap12:Body></soap12:Envelope>");
        };
    }
    // Every file written under the home folder.
    QStringList Arquivos() const
    {
        // Collects bare names without their folders, which is enough to notice a file added
        // anywhere below the home folder.
        QStringList nomes;
        QDirIterator it(home.Caminho(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            nomes << QFileInfo(it.next()).fileName();
        return nomes;
    }

    // The folder comes before the component, so it exists when the component is configured and is
    // removed only after the component is gone.
    TPastaTesteTerminal home;
    TVEZuNFe componente;
    QString Resposta;
    QStringList Enviados;
    QStringList Acoes;
};

TEST_F(ServicosDistribuicaoCsc, RevogacaoDoCscNaoDeixaArquivo)
{
    // Taken after the fixture's set-up, so files made by the configuration are not blamed on the
    // service.
    const QStringList antes = Arquivos();
    // The CSC in the answer differs from the one sent, so the value checked below can only have
    // come from the answer.
    Resposta = QStringLiteral("<retAdmCscNFCe versao=\"1.00\"><tpAmb>2</tpAmb><indOp>3</indOp><cStat>152</cStat>"
                              "<xMotivo>CSC revogado</xMotivo><dadosCsc><idCsc>000002</idCsc><codigoCsc>"
                              "ZZZZYYYYXXXXWWWW</codigoCsc></dadosCsc></retAdmCscNFCe>");
    ASSERT_TRUE(componente.AdministrarCSC(
        QStringLiteral("11222333"), TnfIndOperacao::ioRevogaCSC, 1, QStringLiteral("0123456789ABCDEF")));
    ASSERT_EQ(Enviados.size(), 1);
    EXPECT_TRUE(Enviados.at(0).contains(QStringLiteral("<codigoCsc>0123456789ABCDEF</codigoCsc>")));
    EXPECT_EQ(Acoes.at(0), QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/CscNFCe/admCscNFCe"));
    const TAdministrarCSCNFCe& servico = componente.WebServices().AdministrarCSCNFCe();
    EXPECT_EQ(servico.retAdmCSCNFCe().dadosCsc.at(0).codigoCsc, QStringLiteral("ZZZZYYYYXXXXWWWW"));
    // Neither the request nor the answer went to a file.
    EXPECT_EQ(Arquivos(), antes);

    Resposta = QStringLiteral("<retAdmCscNFCe versao=\"1.00\"><cStat>462</cStat><xMotivo>Rejeição: CSC "
                              "inexistente</xMotivo></retAdmCscNFCe>");
    // The second call leaves out the CSC and its number. The refusal reaches the caller as an
    // exception with the text of xMotivo alone, without the code 462.
    EXPECT_EQ(ErroDe([&] { componente.AdministrarCSC(QStringLiteral("11222333"), TnfIndOperacao::ioConsultaCSC); }),
        QStringLiteral("Rejeição: CSC inexistente"));
}

TEST_F(ServicosDistribuicaoCsc, ConsultaDoCadastro)
{
    TNFeConsultaCadastro& consulta = componente.WebServices().ConsultaCadastro();
    // The query goes by one identifier at a time: setting the IE clears the CNPJ set before it.
    // Setting an empty CPF clears nothing, so the IE remains.
    consulta.SetCNPJ(QStringLiteral("11222333000181"));
    consulta.SetIE(QStringLiteral("110042490114"));
    consulta.SetCPF(QString());
    EXPECT_TRUE(consulta.CNPJ().isEmpty());
    EXPECT_EQ(consulta.IE(), QStringLiteral("110042490114"));
    Resposta = QStringLiteral("<retConsCad versao=\"2.00\"><infCons><verAplic>SP</verAplic><cStat>111</cStat>"
                              "<xMotivo>Consulta cadastro com uma ocorrência</xMotivo><UF>SP</UF><cUF>35</cUF>"
                              "<infCad><IE>110042490114</IE><xNome>MERCADO</xNome></infCad></infCons></retConsCad>");
    ASSERT_TRUE(consulta.Executar());
    EXPECT_EQ(consulta.cStat, 111);
    ASSERT_EQ(consulta.RetConsCad().InfCad.size(), 1U);
    EXPECT_EQ(consulta.UF, QStringLiteral("SP"));
    // For SP the message sits inside an extra consultaCadastro element; the query to MT below is
    // sent without it.
    EXPECT_TRUE(
        Enviados.at(0).contains(QStringLiteral("<consultaCadastro xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
                                               "CadConsultaCadastro4\"><nfeDadosMsg><ConsCad")));
    EXPECT_TRUE(Enviados.at(0).contains(QStringLiteral("<IE>110042490114</IE>")));

    // MT takes the plain body; the state stays for the next query.
    consulta.Clear();
    // Lower case is accepted: the address is still found under [NFCe_MT_H], and the text stays as
    // it was typed, as the last check shows.
    consulta.UF = QStringLiteral("mt");
    ASSERT_TRUE(consulta.Executar());
    EXPECT_FALSE(Enviados.at(1).contains(QStringLiteral("consultaCadastro")));
    EXPECT_TRUE(Enviados.at(1).contains(QStringLiteral("<nfeDadosMsg")));
    consulta.Clear();
    EXPECT_EQ(consulta.UF, QStringLiteral("mt"));
}

// The free sending takes message, address and action from the caller, so none of them needs an
// entry in the services table.
TEST_F(ServicosDistribuicaoCsc, EnvioLivreDevolveOCorpo)
{
    TNFeEnvioWebService& envio = componente.WebServices().EnvioWebService();
    envio.XMLEnvio = QStringLiteral("<consStatServ versao=\"4.00\"><tpAmb>2</tpAmb></consStatServ>");
    envio.URLEnvio = QStringLiteral("https://localhost/ws/livre");
    envio.SoapActionEnvio = QStringLiteral("urn:acao");
    Resposta = QStringLiteral("<retConsStatServ><cStat>107</cStat></retConsStatServ>");
    ASSERT_TRUE(envio.Executar());
    // The version is not set anywhere in the test: it is read from the versao attribute of the
    // message.
    EXPECT_EQ(envio.Versao(), QStringLiteral("4.00"));
    EXPECT_EQ(Acoes.at(0), QStringLiteral("urn:acao"));
    EXPECT_TRUE(envio.RetWS.contains(QStringLiteral("<cStat>107</cStat>")));

    // Replaces the fixture's hook for the rest of the test. The transmission itself succeeds with
    // status 200, but the answer has no SOAP body.
    componente.OnTransmit
        = [](const QString&, const QString&, const QString&, const QString&, QString& retorno, int& http, int&) {
              http = 200;
              retorno = QStringLiteral("<semCorpo/>");
          };
    const QString erro = ErroDe([&] { envio.Executar(); });
    EXPECT_TRUE(erro.contains(QStringLiteral("Erro ao obter resposta do webservice."))) << erro.toStdString();
    // An empty address is refused, with the name of the service's class in the message; no table
    // entry takes its place.
    envio.URLEnvio.clear();
    EXPECT_EQ(ErroDe([&] { envio.Executar(); }), QStringLiteral("URL não definida para: TNFeEnvioWebService"));
}

// Packs a document as the distribution service delivers it: compressed with gzip, then base64 as
// the element's text, with NSU and schema as attributes.
QString DocZip(const char* nsu, const char* schema, const QByteArray& xml)
{
    return QStringLiteral("<docZip NSU=\"%1\" schema=\"%2\">%3</docZip>")
        .arg(QLatin1String(nsu), QLatin1String(schema), QString::fromLatin1(CompactaGzip(xml).toBase64()));
}

// Builds a distribution answer around the given docZip elements. Only the first piece goes through
// arg; the documents are appended afterwards, so a "%" in them could not be taken for a
// placeholder. The last and the highest NSU are both 4, so nothing is left to fetch.
QString RetDist(int cStat, const QString& docs)
{
    return QStringLiteral("<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>2"
                          "</tpAmb><verAplic>AN</verAplic><cStat>%1</cStat><xMotivo>Documento localizado</xMotivo>"
                          "<dhResp>2026-12-27T10:00:00-03:00</dhResp><ultNSU>000000000000004</ultNSU><maxNSU>"
                          "000000000000004</maxNSU><loteDistDFeInt>")
               .arg(cStat)
        + docs + QStringLiteral("</loteDistDFeInt></retDistDFeInt>");
}

// Sends four documents in one answer, the summary of a note, the summary of an event, a full note
// and a kind that is not read, and checks for each the name it gets and whether a file is written.
TEST_F(ServicosDistribuicaoCsc, DistribuicaoNomeiaEGravaOsDocumentos)
{
    componente.Configuracoes().Geral().SetModeloDF(TnfModeloDF::moNFe);
    const QString chave = QStringLiteral("35261211222333000181550010000001231000001236");
    // The schema attribute tells the reader which kind of document is packed inside. The key of
    // the third document ends differently from that of the first two, so their names cannot be
    // confused.
    Resposta = RetDist(138,
        DocZip("1", "resNFe_v1.01.xsd",
            "<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>"
            "35261211222333000181550010000001231000001236</chNFe><CNPJ>11222333000181</CNPJ><xNome>A</xNome>"
            "<dhEmi>2026-12-20T09:00:00-03:00</dhEmi><tpNF>1</tpNF><vNF>1.00</vNF><cSitNFe>1</cSitNFe></resNFe>")
            + DocZip("2", "resEvento_v1.01.xsd",
                "<resEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><cOrgao>35</cOrgao><CNPJ>"
                "11222333000181</CNPJ><chNFe>35261211222333000181550010000001231000001236</chNFe><dhEvento>"
                "2026-12-21T09:00:00-03:00</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
                "</resEvento>")
            + DocZip("3", "procNFe_v4.00.xsd",
                "<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe35261211222333000181550010000001241000001240\">"
                "<emit><CNPJ>11222333000181</CNPJ></emit></infNFe></NFe><protNFe><infProt><cStat>100</cStat>"
                "</infProt></protNFe></nfeProc>")
            + DocZip("4", "resCTe_v1.00.xsd", "<resCTe/>"));
    // The "0" is sent as an NSU of fifteen digits, as the next check shows.
    ASSERT_TRUE(componente.DistribuicaoDFePorUltNSU(35, QStringLiteral("11222333000181"), QStringLiteral("0")));
    EXPECT_TRUE(Enviados.at(0).contains(QStringLiteral("<distNSU><ultNSU>000000000000000</ultNSU></distNSU>")));
    EXPECT_TRUE(Enviados.at(0).contains(QStringLiteral("<nfeDistDFeInteresse")));

    const TDistribuicaoDFe& servico = componente.WebServices().DistribuicaoDFe();
    const QStringList lista = servico.ListaArqs();
    // Four documents came but three are listed: the resCTe gets no name and so no entry. It still
    // keeps its place in docZip, at index 3.
    ASSERT_EQ(lista.size(), 3);
    EXPECT_TRUE(lista.at(0).endsWith(QLatin1Char('/') + chave + QStringLiteral("-resNFe.xml")));
    // An event's name is made of its type, the key and the sequence number in two digits: 110111,
    // the key, and 01 for nSeqEvento 1. Two events of one note therefore get different files.
    EXPECT_TRUE(lista.at(1).endsWith(QStringLiteral("/110111") + chave + QStringLiteral("01-resEventoNFe.xml")));
    // The full note has no chNFe element; its name is the Id of infNFe without the leading "NFe".
    EXPECT_TRUE(lista.at(2).endsWith(QStringLiteral("/35261211222333000181550010000001241000001240-nfe.xml")));
    // Events are not saved without SalvarEvento.
    EXPECT_TRUE(QFileInfo::exists(lista.at(0)));
    // The event is in the list although no file was written, so a caller must not take a listed
    // path for an existing file.
    EXPECT_FALSE(QFileInfo::exists(lista.at(1)));
    EXPECT_TRUE(QFileInfo::exists(lista.at(2)));
    // A kind this reader does not read has no text: no name, no file.
    EXPECT_TRUE(servico.retDistDFeInt().docZip.at(3).NomeArq.isEmpty());
}

TEST_F(ServicosDistribuicaoCsc, DistribuicaoRecusadaOuGrandeDemais)
{
    componente.Configuracoes().Geral().SetModeloDF(TnfModeloDF::moNFe);
    // Reuses the answer's frame with another code and reason; the refusal comes back as an
    // exception with exactly that reason.
    Resposta
        = RetDist(656, QString()).replace(QStringLiteral("Documento localizado"), QStringLiteral("Consumo Indevido"));
    EXPECT_EQ(
        ErroDe([&] { componente.DistribuicaoDFePorNSU(35, QStringLiteral("11222333000181"), QStringLiteral("5")); }),
        QStringLiteral("Consumo Indevido"));
    // The query by a single NSU uses consNSU where the one by last NSU uses distNSU; the "5" is
    // padded to fifteen digits too.
    EXPECT_TRUE(Enviados.at(0).contains(QStringLiteral("<consNSU><NSU>000000000000005</NSU></consNSU>")));

    // Five MiB of blanks, 5,242,880 bytes, shrink to a few kilobytes in gzip. The answer itself is
    // small, so the limit has to be applied to the unpacked size.
    Resposta
        = RetDist(138, DocZip("1", "resNFe_v1.01.xsd", "<resNFe>" + QByteArray(5 * 1024 * 1024, ' ') + "</resNFe>"));
    EXPECT_TRUE(ErroDe([&] {
        // A text of 44 ones has the length of a key, which is enough for the request to go out;
        // the exception then comes from reading the answer.
        componente.DistribuicaoDFePorChaveNFe(35, QStringLiteral("11222333000181"), QString(44, u'1'));
    }).contains(QStringLiteral("excede o limite")));
}

} // namespace
