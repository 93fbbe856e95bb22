/*
 * Runs the cloud routines against a loopback HTTP server and checks what each one returns, sends,
 * shows to the operator and writes to the log. A test scripts the server's reply first, then makes
 * the call, then reads back the recorded requests, the operator's messages and the session. Token
 * and login date live in the global SessaoApi, so a test about an old token seeds both fields
 * before it calls KVapi_GetToken. Transports and numbering objects handed over by pointer are
 * locals of their test and are withdrawn before it ends.
 */
#include "core/EFalhaTransferencia.h"
#include "core/ServicosNuvem.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TNumeracaoNfc.h"
#include "platform/net/TRequisicaoHttp.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"

#include "tests/core/NuvemTeste.h"

#include <QFile>

namespace {

using json = nlohmann::ordered_json;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class NuvemServicos : public NuvemTeste { };

TEST_F(NuvemServicos, TokenReusadoNoDiaERenovadoDepois)
{
    // The reply's "expira" is not a date, yet the token is accepted: its age is counted from
    // DataToken, which the login sets to the test clock's time.
    RespondeLogin(200, R"({"token":"tk-1","expira":"amanha"})");
    EXPECT_EQ(DMDados->KVapi_GetToken(), "tk-1");
    ASSERT_EQ(servidor.QuantidadeRecebida(), 1);
    const TRequisicaoRecebida login = servidor.Ultima();
    EXPECT_EQ(login.Metodo, "POST");
    // Both sides are parsed, so spacing in the body does not matter. The order of the keys does,
    // because ordered_json compares objects as sequences.
    EXPECT_EQ(
        json::parse(login.Corpo.toStdString()), json::parse(R"({"email":"caixa@loja.test","senha":"nuvem-secreta"})"));
    EXPECT_FALSE(login.TemCabecalho("Authorization"));
    EXPECT_EQ(SessaoApi.DataToken, relogio.Agora());

    // The second token is scripted before the clock moves, so a login made too early would return
    // tk-2 and fail the next check.
    RespondeLogin(200, R"({"token":"tk-2"})");
    // 86,400,000 ms less 60,000 ms puts the clock at 23 h 59 min after the login, still inside the
    // day.
    relogio.Avanca(24LL * 3600 * 1000 - 60 * 1000);
    EXPECT_EQ(DMDados->KVapi_GetToken(), "tk-1");
    EXPECT_EQ(servidor.QuantidadeRecebida(), 1);
    relogio.Avanca(2 * 60 * 1000); // a day and a minute after the login
    EXPECT_EQ(DMDados->KVapi_GetToken(), "tk-2");
    EXPECT_EQ(servidor.QuantidadeRecebida(), 2);
    EXPECT_TRUE(operador.Pedidos().isEmpty());
    EXPECT_FALSE(LogContem("nuvem-secreta"));
    // The shared prefix covers both tokens handed out above.
    EXPECT_FALSE(LogContem("tk-"));
}

TEST_F(NuvemServicos, LoginRecusadoMostraEnderecoMenosABaseEStatus)
{
    // A token two days old is past its day, so the call has to log in instead of returning
    // "antigo".
    SessaoApi.Token = "antigo";
    SessaoApi.DataToken = relogio.Agora().addDays(-2);
    RespondeLogin(401, R"({"message":"senha invalida"})");
    EXPECT_EQ(DMDados->KVapi_GetToken(), "");
    ASSERT_EQ(operador.Pedidos().size(), 1);
    EXPECT_EQ(operador.Pedidos()[0].Janela, "MensagemEsc");
    // The message is the address without the API base, a carriage return, then the status and its
    // text; the JSON message of the reply is not shown.
    EXPECT_EQ(operador.Pedidos()[0].Texto, "users/login\r401-Unauthorized");
    // A refused login drops the old token but leaves the old date untouched.
    EXPECT_TRUE(SessaoApi.Token.isEmpty());
    EXPECT_EQ(SessaoApi.DataToken, relogio.Agora().addDays(-2));

    // The next call logs in again.
    RespondeLogin(200, R"({"token":"tk-3"})");
    EXPECT_EQ(DMDados->KVapi_GetToken(), "tk-3");
    // One refused login and one accepted login: the refusal is not remembered as an answer.
    EXPECT_EQ(Pedidos("/api/users/login"), 2);
}

TEST_F(NuvemServicos, RespostaSemTokenNaoValeUmDia)
{
    RespondeLogin(200, R"({"erro":"conta bloqueada"})");
    EXPECT_EQ(DMDados->KVapi_GetToken(), "");
    // A 200 reply without a token is no login: the operator sees the raw body.
    ASSERT_EQ(operador.Textos(), QStringList { R"({"erro":"conta bloqueada"})" });
    // The date must stay unset here. If it were stamped, the empty token would count as fresh for
    // a day and the next call would not log in.
    EXPECT_FALSE(SessaoApi.DataToken.isValid());
    RespondeLogin(200, R"({"token":"tk-4"})");
    EXPECT_EQ(DMDados->KVapi_GetToken(), "tk-4");
}

TEST_F(NuvemServicos, SemConexaoOErroDaLeituraChegaAoChamador)
{
    SessaoApi.Token = "antigo";
    const QDateTime velho = relogio.Agora().addDays(-3);
    SessaoApi.DataToken = velho;
    int porta = 0;
    {
        // The server lives only in this block. Its port is read first and nothing listens there
        // once the block ends, so the connection fails.
        TServidorHttpTeste fechado;
        porta = fechado.Porta();
    }
    GravaValorInstalacao("NUVEM", "EnderecoApi", "http://127.0.0.1:" + QString::number(porta) + "/api/");
    EXPECT_ANY_THROW(DMDados->KVapi_GetToken());
    // Unlike a refused login, a failed connection leaves both the old token and the old date as
    // they were.
    EXPECT_EQ(SessaoApi.Token, "antigo");
    EXPECT_EQ(SessaoApi.DataToken, velho);
    // The answer names the error and was shown.
    ASSERT_EQ(operador.Pedidos().size(), 1);
    EXPECT_TRUE(operador.Pedidos()[0].Texto.contains("error")) << operador.Pedidos()[0].Texto.toStdString();
}

// A transport that finds no name server.
class TSemDns final : public TTransporteHttp {
public:
    TRespostaHttp Executa(const TRequisicaoHttp&) override
    {
        TRespostaHttp resposta;
        // No request leaves the process: each call fails as an unresolved name, with the text the
        // platform layer gives for that error.
        resposta.Erro = TErroTransporte::NomeNaoResolvido;
        resposta.TextoErro = TextoErroTransporte(resposta.Erro, "nuvem.test");
        return resposta;
    }
};

TEST_F(NuvemServicos, NomeNaoResolvidoAvisaFuncaoWebETokenVazio)
{
    TSemDns semDns;
    // The transport is borrowed and points to a local. The token is kept in a variable so that the
    // transport can be withdrawn before the first check.
    DefineTransporteHttp(&semDns);
    const QString token = DMDados->KVapi_GetToken();
    DefineTransporteHttp(nullptr);
    EXPECT_EQ(token, "");
    EXPECT_EQ(operador.Textos(), QStringList { "Problemas em função WEB!" });
    // The name failure is reported as status 12007, above the range for which TrataRetornoKVApi
    // shows a message.
    EXPECT_EQ(SessaoApi.StatusCode, 12007);
    EXPECT_TRUE(LogContem("users/login"));
}

TEST_F(NuvemServicos, TrataRetornoSoAvisaDe400a999)
{
    // The expected text "norva/tarefa" is this address with the server and "/api/" removed.
    SessaoApi.Url = servidor.Endereco() + "/api/norva/tarefa";
    SessaoApi.StatusText = "Texto";
    // The pairs 399/400 and 999/1000 pin both ends of the range that warns.
    const struct {
        int Status;
        bool Avisa;
    } casos[] = { { 0, false }, { 200, false }, { 399, false }, { 400, true }, { 503, true }, { 999, true },
        { 1000, false }, { 12007, false } };
    for (const auto& caso : casos) {
        // The operator's list is emptied for each case, so a message from one status cannot count
        // for the next.
        operador.Limpa();
        SessaoApi.StatusCode = caso.Status;
        // The status comes back unchanged whether or not a message was shown.
        EXPECT_EQ(DMDados->TrataRetornoKVApi(), caso.Status);
        const QStringList esperado
            = caso.Avisa ? QStringList { "norva/tarefa\r" + QString::number(caso.Status) + "-Texto" } : QStringList {};
        EXPECT_EQ(operador.Textos(), esperado) << caso.Status;
    }
}

TEST_F(NuvemServicos, EstatisticaComOCorpoEOTokenForaDoLog)
{
    TConfigNFE config;
    config.Serie_NF = 3;
    config.Token = "tk-terminal";
    config.Empresa->CNPJ = "12345678000195";
    ParametrosSistema.NF_Config = &config;
    // A plain pointer to the company that config owns; it must not outlive config.
    SessaoVenda.Empresa = config.Empresa.get();
    VersaoSistema.VersaoLocal = 310;
    // The fiscal area's numbering as the program puts it in place.
    struct TNumeracaoFixa final : TNumeracaoNfc {
        int Serie = 0;
        bool Ajusta = false;
        bool Ativo() const override { return true; }
        // Records its arguments so that the test can see the series and the flag it was called
        // with.
        int ProximaNfc(int serie, bool ajusta) override
        {
            Serie = serie;
            Ajusta = ajusta;
            return 58;
        }
    } numeracao;
    DefineNumeracaoNfc(&numeracao);
    servidor.Responde("POST", "/getdadosjson/updstanfeterminal", RespostaNuvem(200, R"({"ok":1})"));

    DMDados->GravaEstatistica();
    // A single request means that no login goes before this call; the terminal's own token travels
    // in the body.
    ASSERT_EQ(servidor.QuantidadeRecebida(), 1);
    // par1 is the last number used, not the next one: the numbering answers 58, so 57 is sent.
    // par2 is the local version and par3 the terminal's token.
    EXPECT_EQ(servidor.Ultima().Corpo, R"({"par0":"12345678000195","par1":"57","par2":"310","par3":"tk-terminal"})");
    EXPECT_EQ(numeracao.Serie, 3);
    EXPECT_TRUE(numeracao.Ajusta);
    EXPECT_TRUE(log.contains("REST UPDTERM"));
    EXPECT_FALSE(LogContem("tk-terminal"));

    // Without the fiscal area's numbering the error is logged and what was built goes.
    DefineNumeracaoNfc(nullptr);
    log.clear();
    DMDados->GravaEstatistica();
    // The fields are filled in order, so the failure at par1 leaves only par0, and the request is
    // still sent.
    EXPECT_EQ(servidor.Ultima().Corpo, R"({"par0":"12345678000195"})");
    EXPECT_TRUE(LogContem("numeração da NFC-e indisponível"));

    // config dies with this test, so the globals that point into it are cleared first.
    ParametrosSistema.NF_Config = nullptr;
    SessaoVenda.Empresa = nullptr;
}

TEST_F(NuvemServicos, BaixaArquivoSubstituiOuFalhaComOMotivo)
{
    const QString destino = home.Caminho() + "norvancm.nv_";
    // The old file is far longer than the new content, so bytes left over from it would show in
    // the comparison.
    home.EscreveArquivo("norvancm.nv_", QByteArray(5000, 'x'));
    servidor.Responde("GET", "/nfc/ncm/norvancm.nvq", RespostaNuvem(200, "NCM\r\n0101\r\n"));
    EXPECT_TRUE(DMDados->BaixaArquivo(servidor.Endereco() + "/nfc/ncm/norvancm.nvq", destino));
    EXPECT_EQ(home.LeArquivo("norvancm.nv_"), "NCM\r\n0101\r\n");

    try {
        // No reply is scripted for this path, so the server answers 404 and its status line
        // becomes the text of the exception.
        DMDados->BaixaArquivo(servidor.Endereco() + "/nada", destino);
        ADD_FAILURE() << "sem exceção";
    } catch (const EFalhaTransferencia& erro) {
        EXPECT_EQ(erro.Texto(), "HTTP/1.1 404 Not Found");
    }
    EXPECT_THROW(
        DMDados->BaixaArquivo(servidor.Endereco() + "/x", home.Caminho() + "sem/pasta/arquivo"), EFalhaTransferencia);
}

TEST_F(NuvemServicos, ConsultaUrlDaOCorpoOuE)
{
    servidor.Responde("GET", "/status", RespostaNuvem(200, "pronto"));
    servidor.Responde("GET", "/quebrado", RespostaNuvem(500, "falhou"));
    EXPECT_EQ(ConsultaUrl(servidor.Endereco() + "/status", true), "pronto");
    EXPECT_EQ(servidor.Ultima().Cabecalho("Content-Type"), "application/json");
    // A failure gives "E" either way; the second argument only decides whether the operator is
    // told.
    EXPECT_EQ(ConsultaUrl(servidor.Endereco() + "/quebrado", false), "E");
    EXPECT_TRUE(operador.Pedidos().isEmpty());
    EXPECT_EQ(ConsultaUrl(servidor.Endereco() + "/quebrado", true), "E");
    ASSERT_EQ(operador.Pedidos().size(), 1);
    EXPECT_EQ(operador.Pedidos()[0].Texto, "Erro ao comunicar com o servidor: \r\nHTTP/1.1 500 Internal Server Error");
}

TEST_F(NuvemServicos, RelogioDoServidorOuOLocal)
{
    servidor.Responde("GET", "/assets/reg/servidor_rest/dtserver", RespostaNuvem(200, "21/12/2026 09:58:07 -03:00"));
    // The offset at the end of the reply is not applied: 09:58:07 -03:00 is taken as 09:58:07
    // local time.
    EXPECT_EQ(DataHoraServidor(), QDateTime(QDate(2026, 12, 21), QTime(9, 58, 7)));
    servidor.Responde("GET", "/assets/reg/servidor_rest/dtserver", RespostaNuvem(200, "21/12"));
    // A date without a year cannot be read, so the local clock answers.
    EXPECT_EQ(DataHoraServidor(), relogio.Agora());
    servidor.Responde("GET", "/assets/reg/servidor_rest/dtserver", RespostaNuvem(503, ""));
    EXPECT_EQ(DataHoraServidor(), relogio.Agora());
    GravaValorInstalacao("NUVEM", "EnderecoDataHora", "");
    EXPECT_EQ(DataHoraServidor(), relogio.Agora());
    // None of the fallbacks to the local clock disturbs the operator.
    EXPECT_TRUE(operador.Pedidos().isEmpty());
}

TEST(LeDataHoraRegional, FormasAceitasERecusadas)
{
    // The day comes first, so 1/2/2026 is 1 February. Seconds may be missing, a missing time means
    // midnight, outer spaces are ignored and year 26 reads as 2026. Year-first dates, 31 February,
    // hour 25 and a date without a year are refused.
    const struct {
        const char* Texto;
        QDateTime Esperado; // invalid: not read
    } casos[] = {
        { "21/12/2026 09:58:07", QDateTime(QDate(2026, 12, 21), QTime(9, 58, 7)) },
        { "1/2/2026 9:05", QDateTime(QDate(2026, 2, 1), QTime(9, 5)) },
        { "21/12/2026", QDateTime(QDate(2026, 12, 21), QTime(0, 0)) },
        { " 21/12/26 23:59:59 ", QDateTime(QDate(2026, 12, 21), QTime(23, 59, 59)) },
        { "2026-12-21 09:58:07", QDateTime() },
        { "31/02/2026 10:00:00", QDateTime() },
        { "21/12/2026 25:00:00", QDateTime() },
        { "21/12", QDateTime() },
        { "", QDateTime() },
    };
    TRelogioTeste relogio;
    for (const auto& caso : casos) {
        QDateTime lido;
        EXPECT_EQ(LeDataHoraRegional(caso.Texto, lido), caso.Esperado.isValid()) << caso.Texto;
        // For a refused text only the return value is checked; what lido then holds is left open.
        if (caso.Esperado.isValid()) {
            EXPECT_EQ(lido, caso.Esperado) << caso.Texto;
        }
    }
}

} // namespace
