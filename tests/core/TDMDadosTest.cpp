/*
 * Exercises the data module on a copy of the test sales database: its datasets, record posting
 * with retries, SQL commands on three connections, small queries and REST calls. The fixture
 * creates the modules through TModulosSistema, which puts the DMConnect and DMDados globals in
 * place. A scripted operator answers the message windows, a test clock adds up the waiting time
 * and a captured log shows what was recorded. Many checks count log lines exactly, so a new
 * message in the module can break them. The REST tests replace the server or the transport, so no
 * real cloud is called.
 */
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TModulosSistema.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/maker/NorvaFls.h"
#include "platform/net/TRequisicaoHttp.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"
#include "platform/os/ConfigInstalacao.h"

#include "core/TConexaoRest.h"
#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/BancoVendasTeste.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"
#include "tests/support/AreasTeste.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Shared state of the data module tests; every test gets its own folder, database copy and set of
// modules.
class ModuloDados : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoginBanco = TLoginBanco {};
        LoginBanco.sUser = QStringLiteral("sa");
        LoginBanco.sPassWord = QStringLiteral("pw-secreta");
        LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
        LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
        // Set every time because one test turns it off, and the retry lines are logged only while
        // it is on.
        ParametrosSistema.GravaLog = true;
        // The database must be in the folder before the modules are created and start using it.
        // ASSERT ends SetUp here if the copy fails.
        ASSERT_TRUE(CopiaBancoVendasTeste(home.Caminho()));
        modulos.CriaAte(TEtapaModulos::Dados);
        // Capture starts after the modules exist, so their start-up lines do not enter the counts.
        CapturaLog(&log);
    }
    void TearDown() override
    {
        // Stopped before the modules are freed, so nothing is written to the list while they shut
        // down.
        CapturaLog(nullptr);
        modulos.Libera();
    }

    TPastaTesteTerminal home;
    // Declared after home, so the modules are destroyed before the folder that holds their
    // database.
    TModulosSistema modulos { CriaAreasDoTeste };
    TRelogioTeste relogio;
    // Answers the module's windows and keeps each one in Pedidos, so no test waits for a person.
    TOperadorRoteirizado operador;
    QStringList log;
};

TEST_F(ModuloDados, DatasetsPorConexaoETextosDoModulo)
{
    // The connection of a dataset decides which database its SQL runs on; a wrong one would look
    // for the table in another catalogue.
    EXPECT_EQ(DMDados->qrEmp->Connection(), DMConnect->DBVenda);
    EXPECT_EQ(DMDados->tbNota->Connection(), DMConnect->DBVenda);
    EXPECT_EQ(DMDados->qrCart->Connection(), DMConnect->DBComanda);
    EXPECT_EQ(DMDados->TextSqlOrcamento->Connection(), DMConnect->DBComanda);
    EXPECT_EQ(DMDados->qrXml->Connection(), DMConnect->dbXml);
    EXPECT_EQ(DMDados->ComandoBancoXml_Until->Connection(), DMConnect->dbXml);
    EXPECT_EQ(DMDados->qrSysVX->objectName(), "qrSysVX");
    EXPECT_EQ(DMDados->cdsProd->Origem(), DMDados->qrProd);
    // Stays null after the module is created, so code that uses it has to test it first.
    EXPECT_EQ(DMDados->AcNFC, nullptr);
    EXPECT_NE(DMDados->LabelAuxiliar, nullptr);
    EXPECT_EQ(DMDados->cmdPDV->ParameterNames(), (QStringList { "psID", "piSeq", "psDes" }));
    // The texts are compared whole, double spaces included, so even a harmless change of layout in
    // the SQL shows up here.
    EXPECT_EQ(DMDados->SQLTotalDinheiro,
        "SELECT Sum(VLR_DINHEIRO + VLR_TROCO) AS SomadeTotal FROM VND_NOTA WHERE VND_NOTA.COD_FUNC = "
        ":piFun  "
        "AND VND_NOTA.DATA_MOVIMENTO = :pdDat  AND VND_NOTA.CHK_CUPOM_EXCLUIDO = 'F'");
    EXPECT_EQ(DMDados->SQLTotalVendas,
        "SELECT Sum(VLR_TOTAL - VLR_DESCONTO) AS SomaDeTotal FROM VND_NOTA WHERE VND_NOTA.COD_FUNC = :piFun  "
        "AND VND_NOTA.DATA_MOVIMENTO = :pdDat  AND VND_NOTA.CHK_CUPOM_EXCLUIDO = 'F'");
    EXPECT_EQ(DMDados->SQLIconeDepart, "SELECT ICONE_DEPART FROM IMAGEM_DEPART WHERE COD_DEPART = :piDep");
}

TEST_F(ModuloDados, GravaRegistroEmNavegacaoNaoTocaOBanco)
{
    // A dataset that was never opened has nothing to post, and this counts as success.
    EXPECT_TRUE(DMDados->GravaRegistro(DMDados->tbNota, "inativo"));
    DMDados->tbNota->SetSQL("SELECT * FROM VND_NOTA");
    DMDados->tbNota->Open();
    // The closed connection is the probe: if GravaRegistro touched the database it would either
    // reopen it or fail, and both would be seen below.
    DMConnect->DBVenda->Close();
    EXPECT_TRUE(DMDados->GravaRegistro(DMDados->tbNota, "navegação"));
    EXPECT_FALSE(DMConnect->DBVenda->Connected());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(operador.Pedidos().isEmpty());
}

TEST_F(ModuloDados, GravaRegistroTentaDezVezesEPergunta)
{
    // This row makes every later post of key 1000001 fail on the duplicate key.
    DMConnect->DBVenda->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA) VALUES (1000001)");
    TConsultaBanco* tb = DMDados->tbNota;
    // No row has this key, so the dataset opens empty and serves only to append.
    tb->SetSQL("SELECT * FROM VND_NOTA WHERE COD_VND_NOTA = -1");
    tb->Open();
    tb->Append();
    tb->FieldByName("COD_VND_NOTA").SetValue(1000001);
    tb->FieldByName("VLR_TOTAL").SetValue(9.9);

    // Yes starts another round of ten tries; no ends the call with false.
    operador.Responde(mrYes);
    operador.Responde(mrNo);
    EXPECT_FALSE(DMDados->GravaRegistro(tb, "Gravando nota"));
    // Two rounds of ten tries with 200 ms after each give 4000 ms, counted by the test clock.
    EXPECT_EQ(relogio.Esperado(), 20 * 200);
    // Ten retry lines, the question with its answer, ten more, the question again.
    ASSERT_EQ(log.size(), 22);
    // Indexes 0 to 9 are the first round and 10 its question; 11 to 20 are the second round and 21
    // the last question.
    for (int i = 0; i < log.size(); ++i) {
        if (i == 10 || i == 21)
            EXPECT_TRUE(log[i].startsWith("MSG:Problemas ao gravar o registro! Tenta Novamente?"))
                << log[i].toStdString();
        else
            EXPECT_TRUE(log[i].startsWith("tbNota: Gravando nota ")) << log[i].toStdString();
    }
    ASSERT_EQ(operador.Pedidos().size(), 2);
    for (const TPedidoOperador& p : operador.Pedidos()) {
        EXPECT_EQ(p.Janela, "MensagemBox");
        EXPECT_EQ(p.Titulo, "tbNota: Gravando nota");
        EXPECT_TRUE(p.Texto.startsWith("Problemas ao gravar o registro! Tenta Novamente?\r")) << p.Texto.toStdString();
        // The fixed text with its \r has 49 characters, so passing 50 needs something after it.
        EXPECT_GT(p.Texto.size(), 50); // the engine's message follows
        EXPECT_EQ(p.Botoes.size(), 2);
    }
    // Giving up keeps the typed record in insert state, so the caller can try again or cancel it.
    // No transaction may stay open behind it.
    EXPECT_EQ(tb->State(), dsInsert);
    EXPECT_FALSE(DMConnect->DBVenda->InTransaction());

    // Answered yes after the cause went away: the next try posts.
    log.clear();
    // Removes the earlier requests, so the count below starts from zero.
    operador.Limpa();
    ParametrosSistema.GravaLog = false;
    // The rule runs while the question is on screen, so the duplicate disappears between the tenth
    // failure and the eleventh try.
    operador.DefineRegra([](const TPedidoOperador&) {
        DMConnect->DBVenda->Execute("DELETE FROM VND_NOTA");
        return TRespostaOperador { mrYes, QString() };
    });
    EXPECT_TRUE(DMDados->GravaRegistro(tb, "Gravando nota"));
    EXPECT_EQ(operador.Pedidos().size(), 1);
    ASSERT_EQ(log.size(), 1); // only the question, which is always logged
    EXPECT_TRUE(log[0].startsWith("MSG:")) << log[0].toStdString();
    EXPECT_EQ(tb->State(), dsBrowse);
    // The old row was deleted without a value of 9.9, so this total proves that the pending record
    // was the one written.
    EXPECT_EQ(DMConnect->DBVenda->Consulta("SELECT VLR_TOTAL FROM VND_NOTA").Linhas.value(0).value(0).toDouble(), 9.9);
}

// Lets one test body run against three pairs of methods, using pointers to members instead of
// three copies.
struct TCasoComando {
    const char* Nome;
    // The two pointer types differ only in their parameters, and that is how the compiler picks
    // the right overload when both fields get the same method name.
    bool (TDMDados::*Executa)(const QString&, bool);
    bool (TDMDados::*ExecutaComParametros)(const QString&, const QStringList&, const QVariantList&, bool);
    TConexaoBanco* TDMConnect::*Conexao;
};

// ModuloDados is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ComandosSql : public ModuloDados, public ::testing::WithParamInterface<TCasoComando> { };

TEST_P(ComandosSql, SucessoFalhaLogEMensagem)
{
    TDMDados& m = *DMDados;
    TConexaoBanco* conexao = DMConnect->*GetParam().Conexao;
    EXPECT_TRUE((m.*GetParam().Executa)("CREATE TABLE CMD_T (ID int PRIMARY KEY, TXT varchar(40))", false));
    EXPECT_TRUE(conexao->TabelaExiste("CMD_T"));
    // The value holds a quote and a DROP TABLE. It is bound as a parameter, so it must come back
    // letter for letter and the table must still be there.
    EXPECT_TRUE((m.*GetParam().ExecutaComParametros)("INSERT INTO CMD_T (ID, TXT) VALUES (:piId, :psTxt)",
        { "piId", "psTxt" }, { 1, "senha-do-cliente'); DROP TABLE CMD_T; --" }, true));
    EXPECT_EQ(conexao->Consulta("SELECT TXT FROM CMD_T").Linhas.value(0).value(0).toString(),
        "senha-do-cliente'); DROP TABLE CMD_T; --");

    // Off: the log line only.
    EXPECT_FALSE((m.*GetParam().Executa)("INSERT INTO CMD_T (ID) VALUES (1)", false));
    // Key 1 is taken, so the insert fails. One line in total also means that the successful
    // commands before it logged nothing.
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("Erro ao gravar dados: ")) << log[0].toStdString();
    EXPECT_TRUE(operador.Pedidos().isEmpty());

    // On: the statement, never the values it was given.
    EXPECT_FALSE((m.*GetParam().ExecutaComParametros)(
        "INSERT INTO CMD_T (ID, TXT) VALUES (:piId, :psTxt)", { "piId", "psTxt" }, { 1, "outro-segredo" }, true));
    // Only the last argument differs from the quiet failure above: true adds the window to the log
    // line.
    ASSERT_EQ(operador.Pedidos().size(), 1);
    EXPECT_EQ(operador.Pedidos()[0].Janela, "MensagemEsc");
    EXPECT_EQ(operador.Pedidos()[0].Texto, "Erro ao gravar dados\rINSERT INTO CMD_T (ID, TXT) VALUES (:piId, :psTxt)");
    // One line from the quiet failure and two from this one, the last being the record of the
    // window.
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(log[2].startsWith("SM27: Erro ao gravar dados")) << log[2].toStdString();
    EXPECT_FALSE(log.join(' ').contains("outro-segredo"));
}

// Each method is named twice on purpose: the first field takes the plain overload, the second the
// one with parameters.
INSTANTIATE_TEST_SUITE_P(TresConexoes, ComandosSql,
    ::testing::Values(
        TCasoComando { "Venda", &TDMDados::ExecutaComandoSql, &TDMDados::ExecutaComandoSql, &TDMConnect::DBVenda },
        TCasoComando { "Comandas", &TDMDados::ExecutaComandasComandoSql, &TDMDados::ExecutaComandasComandoSql,
            &TDMConnect::DBComanda },
        TCasoComando { "Xml", &TDMDados::ExecutaXmlComandoSql, &TDMDados::ExecutaXmlComandoSql, &TDMConnect::dbXml }),
    [](const auto& i) { return std::string(i.param.Nome); });

TEST_F(ModuloDados, ProximoCodigoENaoExportadas)
{
    // An empty table has no highest code, and numbering starts at 1.
    EXPECT_EQ(DMDados->ProximoCodigo("VND_NOTA", "COD_VND_NOTA"), 1);
    EXPECT_EQ(DMDados->QtdeNaoExportadas(), 0);
    DMConnect->DBVenda->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, CHK_EXPORTADO) VALUES (1000007, 'F')");
    DMConnect->DBVenda->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, CHK_EXPORTADO) VALUES (1000003, 'T')");
    DMConnect->DBVenda->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, CHK_EXPORTADO) VALUES (1000004, 'f')");
    // Highest code plus one: 1000007 gives 1000008. The number of rows and the last one inserted
    // (1000004) play no part.
    EXPECT_EQ(DMDados->ProximoCodigo("VND_NOTA", "COD_VND_NOTA"), 1000008);
    EXPECT_EQ(DMDados->QtdeNaoExportadas(), 2); // 'f' is 'F' under the server's collation
    DMConnect->DBVenda->Execute("DROP TABLE VND_NOTA");
    // -1 means the count could not be made, so callers must not read it as a quantity; 0 is a real
    // answer.
    EXPECT_EQ(DMDados->QtdeNaoExportadas(), -1);
}

TEST_F(ModuloDados, AtribuiParametrosFechaEDefine)
{
    TConsultaBanco* qr = DMDados->qrTotal;
    qr->SetSQL("SELECT COUNT(*) AS QTDE FROM VND_NOTA WHERE COD_VND_NOTA > :piMin AND CHK_EXPORTADO = :psExp");
    qr->Open();
    // Names and values are matched by position. The dataset is left closed, so the caller has to
    // open it again to get rows for the new values.
    DMDados->AtribuiParametros(qr, { "piMin", "psExp" }, { 5, "F" });
    EXPECT_FALSE(qr->Active());
    EXPECT_EQ(qr->ParamByName("piMin").Value, 5);
    EXPECT_EQ(qr->ParamByName("psExp").Value, "F");
}

TEST_F(ModuloDados, FormataValorSqlComPonto)
{
    // The text goes into SQL, where a decimal comma would separate two values.
    EXPECT_EQ(DMDados->FormataValorSql(1.5), "1.5");
    EXPECT_EQ(DMDados->FormataValorSql(10), "10");
    EXPECT_EQ(DMDados->FormataValorSql(-1234567.25), "-1234567.25");
    // In binary the sum is 0.30000000000000004; the text must be rounded and not show that tail.
    EXPECT_EQ(DMDados->FormataValorSql(0.1 + 0.2), "0.3");
}

TEST_F(ModuloDados, ExecutaRestNaoRegistraOToken)
{
    TServidorHttpTeste nuvem;
    TRespostaFalsa vazia;
    vazia.Corpo = "[]";
    // Any method and path gets the same empty list, so the test can look at what was sent.
    nuvem.Responde(QStringLiteral("*"), QStringLiteral("*"), vazia);
    GravaValorInstalacao(QStringLiteral("NUVEM"), QStringLiteral("UrlDados"), nuvem.Endereco() + "/dados");
    // An ordered object keeps the keys in the order given, which makes the logged text below
    // predictable.
    nlohmann::ordered_json parametros = { { "par1", "12345678000199" }, { "par3", "token-da-nuvem" } };
    DMDados->ExecutaRest("estatistica", parametros);
    ASSERT_EQ(log.size(), 1);
    // par3 is masked only in the log; the rest of the call stays readable for support.
    EXPECT_EQ(log[0], "estatistica:{\"par1\":\"12345678000199\",\"par3\":\"*****\"}");
    // The token travels to the cloud only.
    ASSERT_EQ(nuvem.QuantidadeRecebida(), 1);
    // The function name is appended to the configured address.
    EXPECT_EQ(nuvem.Ultima().Caminho, "/dados/estatistica");
    EXPECT_TRUE(nuvem.Ultima().Corpo.contains("token-da-nuvem"));
    // Unlike ExecutaRest, this call takes a complete address and hands back the body of the
    // answer.
    EXPECT_EQ(DMDados->ExecutaApiRest(nuvem.Endereco() + "/x", "GET", "tk", "{}"), "[]");
    EXPECT_EQ(nuvem.Ultima().TokenPortador(), "tk");
}

// Without the cloud's address in the settings the client calls nobody: the function's name alone
// would be taken for a server's name.
TEST_F(ModuloDados, SemEnderecoDaNuvemNadaEChamado)
{
    // Records each address and answers 200, so a call that slipped through would succeed quietly
    // and be noticed only in the list.
    struct TTransporteContado final : TTransporteHttp {
        QStringList Enderecos;
        TRespostaHttp Executa(const TRequisicaoHttp& requisicao) override
        {
            Enderecos << requisicao.Url;
            TRespostaHttp resposta;
            resposta.Status = 200;
            resposta.Corpo = "[]";
            return resposta;
        }
    } transporte;
    // Global pointer to a local object; it has to be cleared before this function ends.
    DefineTransporteHttp(&transporte);
    GravaValorInstalacao(QStringLiteral("NUVEM"), QStringLiteral("UrlDados"), QString());
    DMDados->ExecutaRest("estatistica", { { "par1", "12345678000199" } });
    DMDados->ExecutaApiRest(QString(), "GET", "tk", "{}");
    // A blank address counts as none, and so does a lone slash further down.
    ConexaoRest->ConsultaRestSimples(QStringLiteral(" "), QString());
    ConexaoRest->ExecutaComandoRest(QString(), "getdadosfuncao", QStringList { "1" }, "u", "p", 1000);
    ConexaoRest->ExecutaComandoRest(QString(), "getdadosjson", nlohmann::ordered_json::object(), "u", "p", 1000);
    ConexaoRest->ExecutaComandoRest(QStringLiteral("/"), "f", "{}", 1000, nullptr, QLatin1Char('G'), "u", "p");
    const nlohmann::ordered_json geral = ConexaoRest->ExecutaComandoRest(1, QString(), nullptr, nullptr, "JSON", 0, 3);
    DefineTransporteHttp(nullptr);
    EXPECT_EQ(transporte.Enderecos, QStringList());
    // The refusal is reported the way a failed call is, in the response text, so callers find it
    // where they already look for errors.
    EXPECT_TRUE(ConexaoRest->STRRESP.contains("(12005)")) << ConexaoRest->STRRESP.toStdString();
    EXPECT_TRUE(QString::fromStdString(geral.dump()).contains("(12005)"));
    EXPECT_EQ(relogio.Esperado(), 0) << "a refusal is not retried";
    // Refused calls must leave the flag down as well, not only those that reach the transport.
    EXPECT_FALSE(ConexaoRest->USING_REST);
}

} // namespace
