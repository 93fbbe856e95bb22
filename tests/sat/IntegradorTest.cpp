// The MF-e Integrador file exchange against the fake Integrador on the test clock, and the VFP-e
// envelopes and answers.
#include "fiscal/model/TLeitor.h"
#include "sat/TVEZuIntegrador.h"
#include "tests/fakes/integrador/TIntegradorFalso.h"
#include "tests/support/ImpressaoQt.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives TVEZuIntegrador through a pair of temporary folders: it writes a command file to Input,
// and the fake takes it and puts an answer in Output. Answers are matched by session number, which
// the fixture fixes at 4321, and waiting is measured on the fake's clock. The VFPe tests need no
// folders: they check the XML that the request classes write and the fields that the answer
// classes read. Resposta builds the answer envelope for both groups.
const QString kChaveTeste = QStringLiteral("7B41D2E0-96AF-4C3B-8E15-0A2F64C9B7D1");

// The session goes in first; the two-string arg then fills %2 and %3 in a single pass, so a
// percent sequence inside codigo would not be replaced by corpo. The default code AP gives an
// ordinary answer, whose retorno is unpacked, while EE makes Enviar return the whole envelope.
QString Resposta(int sessao, const QString& corpo, const QString& codigo = "AP")
{
    return QStringLiteral("<Integrador><Identificador><Valor>%1</Valor></Identificador>"
                          "<IntegradorResposta><Codigo>%2</Codigo><Valor>x</Valor></IntegradorResposta>%3</Integrador>")
        .arg(sessao)
        .arg(codigo, corpo);
}

// Each test gets its own folders and an empty log. The log handler sets tratado to true to mark
// the line as dealt with, and the tests read the collected lines to learn what the exchange did
// with its files.
class Integrador : public ::testing::Test {
protected:
    void SetUp() override
    {
        integrador.SetPastaInput(pasta.path() + "/Input");
        integrador.SetPastaOutput(pasta.path() + "/Output");
        integrador.OnGetNumeroSessao = [](int& n) { n = 4321; };
        integrador.OnGravarLog = [this](const QString& linha, bool& tratado) {
            log << linha;
            tratado = true;
        };
    }
    QTemporaryDir pasta;
    // Declared after pasta because members are initialised in declaration order and these paths
    // come from it. They must equal the ones given to integrador in SetUp, or the two sides would
    // never meet.
    TIntegradorFalso falso { pasta.path() + "/Input", pasta.path() + "/Output" };
    TVEZuIntegrador integrador;
    QStringList log;
};

TEST_F(Integrador, WaitsAtLeast25SecondsAndWritesAnUntakenCommandAgainEvery5)
{
    // A Timeout of 10 is raised to the minimum of 25 seconds, while 60 is above it and used as it
    // stands.
    for (const auto& [timeout, espera] : { std::pair { 10, 25 }, std::pair { 60, 60 } }) {
        SCOPED_TRACE(timeout);
        // The fixture's log lasts for both passes; without clearing it, the second pass would
        // count the first one's lines too.
        log.clear();
        integrador.Timeout = timeout;
        integrador.NomeComponente = "NFCe";
        integrador.SetNomeMetodo("EnviarNFCe", true);
        const QDateTime inicio = falso.Agora();
        try {
            integrador.Enviar(true);
            ADD_FAILURE() << "no error";
        } catch (const EComandoIntegradorException& e) {
            EXPECT_STREQ(e.what(), "Sem Resposta do Integrador");
        }
        EXPECT_TRUE(integrador.ErroTimeout());
        const qint64 segundos = inicio.secsTo(falso.Agora());
        EXPECT_GE(segundos, espera);
        // One second of slack above the expected wait: 25 to 26 for the first pair, 60 to 61 for
        // the second.
        EXPECT_LE(segundos, espera + 1);
        // Removing an untaken command has its own wording, distinct from the plain removal counted
        // below. The expected numbers are 25 / 5 = 5 and 60 / 5 = 12.
        const int reenvios = int(log.filter("Apagando arquivo não processado: ").size());
        EXPECT_EQ(reenvios, espera / 5); // at 5, 10, ... and once more on the last pass
        // The pattern demands a six-digit time at the end of the name, which marks a rewritten
        // command. The leading h goes with the true passed to SetNomeMetodo; the next test passes
        // false and its file name has none.
        EXPECT_EQ(
            log.filter(QRegularExpression("Criando arquivo: .*/Input/henviarnfce-\\d{14}-4321-\\d{6}\\.tmp$")).size(),
            reenvios);
        EXPECT_EQ(log.filter("Apagando arquivo: ").size(), 1);
        // Giving up must not leave a command behind, or the Integrador could still carry it out
        // after the caller was told that it failed.
        EXPECT_TRUE(QDir(integrador.PastaInput()).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(Integrador, TakesTheAnswerOfItsSessionOnlyAndSplitsIt)
{
    // An answer for session 999 is already waiting in Output. It must be neither returned nor
    // deleted, since it belongs to another caller.
    falso.EscreveSaida("outra.xml", Resposta(999, "<Resposta>de outra sessao</Resposta>"));
    // Seven seconds falls between the first rewrite at 5 and the next at 10, so the command taken
    // is the one rewritten once.
    falso.AtendeApos = falso.Agora().addSecs(7);
    QString pedido;
    falso.Responde = [&](int sessao, const QString& comando) {
        pedido = comando;
        return Resposta(sessao, "<Resposta><retorno>a|b||d</retorno></Resposta>");
    };
    integrador.NomeComponente = "MF-e";
    integrador.SetNomeMetodo("ConsultarSAT", false);
    // Entries have the form name=value. A value wrapped in CDATA goes into the command untouched,
    // while plain text is escaped, so a<b becomes a&lt;b.
    integrador.Parametros << "dados=<![CDATA[<x>1</x>]]>"
                          << "texto=a<b";
    EXPECT_EQ(integrador.Enviar(true), "a|b||d");
    // The return value is split at each bar and empty parts are kept: a|b||d gives four entries,
    // so later fields keep their positions.
    EXPECT_EQ(integrador.Respostas(), QStringList({ "a", "b", "", "d" }));
    EXPECT_TRUE(QFile::exists(pasta.path() + "/Output/outra.xml"));
    // Not taken by 5 s, the command was written again under a name ending in the time.
    ASSERT_EQ(falso.Tomados().size(), 1);
    EXPECT_TRUE(QRegularExpression("^consultarsat-\\d{14}-4321-100005\\.xml$").match(falso.Tomados()[0]).hasMatch())
        << falso.Tomados()[0].toStdString();
    // numeroSessao is not among the parameters set above; the component adds it from the session
    // number.
    EXPECT_TRUE(pedido.contains("<Nome>numeroSessao</Nome><Valor>4321</Valor>"));
    EXPECT_TRUE(pedido.contains("<Valor><![CDATA[<x>1</x>]]></Valor>"));
    EXPECT_TRUE(pedido.contains("<Valor>a&lt;b</Valor>"));
}

TEST_F(Integrador, ReturnsAnEEAnswerWhole)
{
    const QString ee = Resposta(4321, "<Resposta><retorno>ignorado</retorno></Resposta>", "EE");
    // The session is fixed inside ee, so it has to equal the fixture's 4321 for the answer to be
    // accepted.
    falso.Responde = [&](int, const QString&) { return ee; };
    integrador.NomeComponente = "MF-e";
    integrador.NomeMetodo = "ConsultarSAT";
    EXPECT_EQ(integrador.Enviar(false), ee);
    EXPECT_EQ(integrador.ComandoIntegrador().IntegradorResposta().Codigo, "EE");
    EXPECT_EQ(integrador.ComandoIntegrador().IntegradorResposta().Identificador, 4321);
}

TEST_F(Integrador, SendsAPaymentWithTheKeyMaskedInTheLog)
{
    falso.Responde = [&](int sessao, const QString&) {
        return Resposta(sessao,
            "<Resposta><IdPagamento>778</IdPagamento><Mensagem>ok</Mensagem>"
            "<StatusPagamento>APROVADO</StatusPagamento><retorno>r</retorno></Resposta>");
    };
    TEnviarPagamento pagamento;
    pagamento.ChaveAcessoValidador = "26359854-5698-1365-9856-965478231456";
    pagamento.ValorTotalVenda = 10.5;
    const auto resposta = integrador.EnviarPagamento(pagamento);
    // EnviarPagamento writes the session number into the request it was given, so the caller's
    // object changes.
    EXPECT_EQ(pagamento.Identificador, 4321);
    EXPECT_EQ(resposta->IDPagamento, 778);
    EXPECT_EQ(resposta->StatusPagamento, "APROVADO");
    EXPECT_EQ(resposta->IntegradorResposta.Identificador, 4321);
    // The lines are joined so that the key is searched for in the whole log, whichever line might
    // carry it.
    const QString linhas = log.join('\n');
    EXPECT_TRUE(linhas.contains("EnviarPagamento( <Integrador>"));
    EXPECT_FALSE(linhas.contains(pagamento.ChaveAcessoValidador));
}

TEST(VFPe, WritesTheElevenParametersOfAPaymentAndTheTotalByKey)
{
    TEnviarPagamento p;
    p.ChaveValidadorPadrao = kChaveTeste;
    p.Identificador = 12;
    p.ChaveRequisicao = "26359854-5698-1365-9856-965478231456";
    p.Estabelecimento = "10";
    p.SerialPOS = "ABC";
    p.CNPJ = "14200166000166";
    p.IcmsBase = 2.5;
    p.ValorTotalVenda = 25.5;
    p.OrigemPagamento = "Mesa 1234";
    // The total's format depends on the access key. When it equals ChaveValidadorPadrao, 25.5 is
    // written as 25,5 with a comma and no padding; with another key it becomes 25.50. IcmsBase
    // does not follow this rule and is 2.50 in both passes.
    for (const auto& [chave, total] : { std::pair { kChaveTeste, QString("25,5") },
             std::pair { QString("11111111-2222-3333-4444-555555555555"), QString("25.50") } }) {
        p.ChaveAcessoValidador = chave;
        const QString xml = QString::fromUtf8(p.AsXMLString());
        SCOPED_TRACE(xml.toStdString());
        EXPECT_TRUE(xml.startsWith("<Integrador><Identificador><Valor>12</Valor></Identificador>"
                                   "<Componente Nome=\"VFP-e\"><Metodo Nome=\"EnviarPagamento\"><Construtor>"
                                   "<Parametros><Parametro><Nome>chaveAcessoValidador</Nome><Valor>"
            + chave + "</Valor></Parametro></Parametros></Construtor><Parametros>"));
        EXPECT_TRUE(xml.endsWith("</Parametros></Metodo></Componente></Integrador>"));
        static const QRegularExpression nomes("<Parametro><Nome>([^<]*)</Nome>");
        QStringList ordem;
        // The search starts after the constructor block, because chaveAcessoValidador is a
        // Parametro there too and would come out as a twelfth name.
        for (auto it = nomes.globalMatch(xml.mid(xml.indexOf("</Construtor>"))); it.hasNext();)
            ordem << it.next().captured(1);
        EXPECT_EQ(ordem,
            QStringList({ "ChaveRequisicao", "Estabelecimento", "SerialPos", "Cnpj", "IcmsBase", "ValorTotalVenda",
                "HabilitarMultiplosPagamentos", "HabilitarControleAntiFraude", "CodigoMoeda", "EmitirCupomNFCE",
                "OrigemPagamento" }));
        EXPECT_TRUE(xml.contains("<Nome>ValorTotalVenda</Nome><Valor>" + total + "</Valor>"));
        EXPECT_TRUE(xml.contains("<Nome>IcmsBase</Nome><Valor>2.50</Valor>"));
        // Neither switch is set in this test, so true and false here are the defaults of the
        // request.
        EXPECT_TRUE(xml.contains("<Nome>HabilitarMultiplosPagamentos</Nome><Valor>true</Valor>"));
        EXPECT_TRUE(xml.contains("<Nome>EmitirCupomNFCE</Nome><Valor>false</Valor>"));
    }
    // Without a configured default key, the test key is just another key.
    p.ChaveValidadorPadrao.clear();
    p.ChaveAcessoValidador = kChaveTeste;
    EXPECT_TRUE(QString::fromUtf8(p.AsXMLString()).contains("<Valor>25.50</Valor>"));
}

TEST(VFPe, WritesTheOtherRequestsAndReadsTheirAnswers)
{
    TStatusPagamento s;
    // A code of 120 characters must go out whole, with no cut to a field width.
    s.CodigoAutorizacao = QString(120, u'A');
    s.ValorPagamento = 10;
    s.IDFila = 5;
    const QString xml = QString::fromUtf8(s.AsXMLString());
    EXPECT_TRUE(xml.contains("<Valor>" + QString(120, u'A') + "</Valor>"));
    EXPECT_TRUE(xml.contains("<Metodo Nome=\"EnviarStatusPagamento\">"));
    EXPECT_TRUE(xml.contains("<Nome>idFila</Nome><Valor>5</Valor>"));
    TVerificarStatusValidador v;
    v.CNPJ = "1";
    EXPECT_TRUE(QString::fromUtf8(v.AsXMLString()).contains("<Nome>cnpj</Nome><Valor>1</Valor>"));
    TRespostaFiscal f;
    // An unset field still produces its parameter, so a reader that counts on the name finds it.
    EXPECT_TRUE(QString::fromUtf8(f.AsXMLString()).contains("<Nome>NumeroDocumento</Nome>"));

    TRespostaStatusPagamento bruta;
    // Text that is not XML is kept as it came in Retorno, so a bare message from the validator is
    // not lost.
    bruta.SetXML("Pagamento nao encontrado");
    EXPECT_EQ(bruta.Retorno, "Pagamento nao encontrado");
    TRespostaVerificarStatusValidador r;
    r.SetXML(Resposta(9,
        "<Resposta><CodigoAutorizacao>123</CodigoAutorizacao><ValorPagamento>10.5</ValorPagamento>"
        "<IDFILA>77</IDFILA><retorno>ok</retorno></Resposta>"));
    EXPECT_EQ(r.CodigoAutorizacao, "123");
    EXPECT_EQ(r.ValorPagamento, TCurrency(10.5));
    EXPECT_EQ(r.IDFila, 77);
    EXPECT_EQ(r.IntegradorResposta.Identificador, 9);

    TEnviarPagamento lido;
    // The tags sit side by side with no root element and no Parametro wrappers, and the reader
    // still finds them by name.
    lido.SetAsXMLString("<identificador>8</identificador><chaveAcessoValidador>K</chaveAcessoValidador>"
                        "<ValorTotalVenda>12.34</ValorTotalVenda>");
    EXPECT_EQ(lido.Identificador, 8);
    EXPECT_EQ(lido.ChaveAcessoValidador, "K");
    EXPECT_EQ(lido.ValorTotalVenda, TCurrency(12.34));
}

} // namespace
