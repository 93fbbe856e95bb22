// How the REST client shapes answers, and how it behaves when the server fails, is slow or the
// client is busy.

#include "core/EFalhaRest.h"
#include "tests/core/ConexaoRestTeste.h"
#include "tests/support/CertificadosTeste.h"

#include <QTimer>

using ConexaoRestResposta = ConexaoRestTeste;

TEST_F(ConexaoRestResposta, FormaDaResposta)
{
    // One answer of the server with the two results it gives, since the simple query and the
    // general operation do not agree on every body.
    struct TCaso {
        const char* nome;
        int status;
        QByteArray corpo;
        QByteArray tipo;
        const char* simples; // ConsultaRestSimples
        const char* geral; // the general operation
    };
    // A lone object is put in an array and an error status with a body still delivers that body.
    // The two operations part on {}, which the simple query gives as [{}] and the general one as
    // [], and on truncated JSON: the simple query keeps the whole text under "result", the general
    // one only the inner "x":1.
    const TCaso casos[] = {
        { "array", 200, R"([{"a":1},{"a":2}])", "application/json", R"([{"a":1},{"a":2}])", R"([{"a":1},{"a":2}])" },
        { "array formatado", 200, "[ {\"a\" : 1} ]\n", "application/json", R"([{"a":1}])", R"([{"a":1}])" },
        { "objeto", 200, R"({"cnpj":"1","n":2})", "application/json", R"([{"cnpj":"1","n":2}])",
            R"([{"cnpj":"1","n":2}])" },
        { "objeto vazio", 200, "{}", "application/json", "[{}]", "[]" },
        { "texto", 200, "OK gravado", "text/plain", R"([{"result":"OK gravado"}])", R"([{"result":"OK gravado"}])" },
        { "vazio", 200, "", "application/json", "[]", "[]" },
        { "array vazio", 200, "[]", "application/json", "[]", "[]" },
        { "erro com corpo", 500, R"({"erro":"falhou"})", "application/json", R"([{"erro":"falhou"}])",
            R"([{"erro":"falhou"}])" },
        { "404 sem corpo", 404, "", "", "[]", "[]" },
        { "json truncado", 200, R"({"dados":[{"x":1}])", "application/json", R"([{"result":"{\"dados\":[{\"x\":1}]"}])",
            R"([{"result":"\"x\":1"}])" },
        { "utf-8", 200, "{\"nome\":\"Jo\xc3\xa3o\"}", "application/json", "[{\"nome\":\"Jo\xc3\xa3o\"}]",
            "[{\"nome\":\"Jo\xc3\xa3o\"}]" },
    };
    for (const TCaso& caso : casos) {
        servidor.Responde("GET", "/r", RespostaTeste(caso.status, caso.corpo, caso.tipo));
        // Compared as bytes, so spacing counts: "[ {\"a\" : 1} ]" must come back compact.
        EXPECT_EQ(rest.ConsultaRestSimples(Url("/r"), QString()).toUtf8(), QByteArray(caso.simples)) << caso.nome;
        // Compared as parsed values, so only the content counts here.
        EXPECT_EQ(rest.ExecutaComandoRest(0, Url("/r"), nullptr, nullptr, "JSON", 0, -1), json::parse(caso.geral))
            << caso.nome;
    }
}

TEST_F(ConexaoRestResposta, RespostaVaziaEsperaCincoSegundosOuMetadeDoPrazo)
{
    servidor.Responde("*", "/vazio", RespostaTeste(200, ""));
    rest.ConsultaRestSimples(Url("/vazio"), QString());
    // The clock adds up the waits asked for, so each figure below includes the earlier ones: 5000
    // for the simple query, then half of the 20000 budget.
    EXPECT_EQ(relogio.Esperado(), 5000);
    rest.ExecutaComandoRest(Url("/vazio"), QString(), QStringList(), "u", "p", 20000);
    EXPECT_EQ(relogio.Esperado(), 5000 + 10000);

    servidor.Responde("*", "/cheio", RespostaTeste(200, "[1]"));
    rest.ConsultaRestSimples(Url("/cheio"), QString());
    // An answer with content adds no wait, and the total stays at 15000.
    EXPECT_EQ(relogio.Esperado(), 15000);
}

TEST_F(ConexaoRestResposta, ApiRestComStatusDeErroRespondeVazioEGuardaOStatus)
{
    servidor.Responde("POST", "/users/login", RespostaTeste(404, R"({"erro":"nao achou"})"));
    // Here the body of an error is not handed on: the caller gets "[]" and has to look at
    // SessaoApi or API_ERRO for the reason, unlike in the operations that return the body of a
    // 500.
    EXPECT_EQ(rest.ApiRest(Url("/users/login"), R"({"email":"a"})", QString(), "P"), "[]");
    EXPECT_EQ(SessaoApi.StatusCode, 404);
    EXPECT_EQ(SessaoApi.StatusText, "Not Found");
    EXPECT_EQ(SessaoApi.Url, Url("/users/login"));
    EXPECT_EQ(rest.API_ERRO, "404-Not Found");

    servidor.Responde("POST", "/users/login", RespostaTeste(401, ""));
    EXPECT_EQ(rest.ApiRest(Url("/users/login"), "{}", QString(), "P"), "[]");
    EXPECT_EQ(SessaoApi.StatusCode, 401);
    EXPECT_EQ(SessaoApi.StatusText, "Unauthorized");

    servidor.Responde("POST", "/users/login", RespostaTeste(200, ""));
    EXPECT_EQ(rest.ApiRest(Url("/users/login"), "{}", QString(), "P"), "[]");
    EXPECT_EQ(SessaoApi.StatusCode, 200);
    // The error text of the earlier 404 and 401 must not survive a call that ends with 200, even
    // one with an empty body.
    EXPECT_TRUE(rest.API_ERRO.isEmpty());
}

TEST_F(ConexaoRestResposta, ApiRestComNomeNaoResolvidoLevantaErro)
{
    // An unresolved name is raised as an exception, while a refused connection comes back as text,
    // so callers of ApiRest need to handle both.
    try {
        rest.ApiRest("https://servidor-que-nao-existe.invalid/users/login", "{}", "tk", "P");
        // Reached only if nothing was thrown, which would otherwise let the test go on unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const EFalhaRest& erro) {
        EXPECT_TRUE(erro.Texto().contains("(12007)")) << erro.Texto().toStdString();
    }
    // The session holds the transport error 12007 in the place of an HTTP status.
    EXPECT_EQ(SessaoApi.StatusCode, 12007);
    EXPECT_EQ(SessaoApi.StatusText, QString::fromUtf8("Problemas na conexão de internet!"));
    // The busy flag has to come down on the way out through the exception too, or later calls
    // would find the client occupied.
    EXPECT_FALSE(rest.USING_REST);
}

TEST_F(ConexaoRestResposta, FalhaDeTransporteVoltaNoTextoDaResposta)
{
    const QString fechada = UrlFechada();
    const QString api = rest.ApiRest(fechada + "/norva/x", "{}", "tk", "P");
    EXPECT_TRUE(api.startsWith("error: (" + fechada + "/norva/x) REST request failed: (12029) ")) << api.toStdString();
    // No HTTP answer arrived, and unlike the unresolved name this failure leaves 0 in the session.
    EXPECT_EQ(SessaoApi.StatusCode, 0);

    const json lista = rest.ExecutaComandoRest(fechada, "getcliente", QStringList { "1" }, "u", "p", 10000);
    ASSERT_EQ(lista.size(), 1u);
    const QString resultado = QString::fromStdString(lista[0]["result"].get<std::string>());
    // This operation names the function in its error text, where ApiRest names the address.
    EXPECT_TRUE(resultado.startsWith("error: (getcliente) REST request failed: (12029) ")) << resultado.toStdString();
    EXPECT_TRUE(resultado.endsWith("|"));
    EXPECT_FALSE(rest.USING_REST);
}

TEST_F(ConexaoRestResposta, TempoLimiteDaRequisicao)
{
    EXPECT_EQ(rest.RESTRequest1.Timeout, 60000);
    EXPECT_EQ(rest.RESTRequest2.Timeout, 60000);
    TRespostaFalsa lenta = RespostaTeste(200, "[1]");
    // Far longer than the limits of 150 and 120 ms used below, so both requests must time out.
    lenta.AtrasoMs = 3000;
    servidor.Responde("GET", "/lento", lenta);

    // The simple query runs on RESTRequest1, so its limit is set there.
    rest.RESTRequest1.Timeout = 150;
    const QString simples = rest.ConsultaRestSimples(Url("/lento"), QString());
    EXPECT_TRUE(simples.contains("REST request failed: (12002) ")) << simples.toStdString();

    // The general operation's time-out stays on the request it used.
    const json cabecalhos = { { "X", "1" } };
    const json geral = rest.ExecutaComandoRest(0, Url("/lento"), &cabecalhos, nullptr, "JSON", 120, -1);
    EXPECT_TRUE(QString::fromStdString(geral.dump()).contains("(12002)"));
    EXPECT_EQ(rest.RESTRequest2.Timeout, 120);
}

TEST_F(ConexaoRestResposta, OperacaoGeralRepeteSoQuandoPedido)
{
    TRespostaFalsa lenta = RespostaTeste(200, R"({"tentativa":1})");
    lenta.AtrasoMs = 2000;
    // The queued answer is served once and first; later requests get the fixed one. So the first
    // POST times out and a second would succeed.
    servidor.Enfileira("POST", "/pix", lenta);
    servidor.Responde("POST", "/pix", RespostaTeste(200, R"({"tentativa":2})"));

    const json semRepetir = rest.ExecutaComandoRest(1, Url("/pix"), nullptr, nullptr, "JSON", 150, -1);
    EXPECT_TRUE(QString::fromStdString(semRepetir.dump()).contains("REST request failed:"));
    // With -1 the POST is not sent again: after a time-out the server may already have acted on
    // it.
    EXPECT_EQ(servidor.QuantidadeRecebida(), 1);

    servidor.LimpaRecebidas();
    // The slow answer was used up by the first call and has to be queued again.
    servidor.Enfileira("POST", "/pix", lenta);
    // The clock keeps its total, so the wait is measured as a difference.
    const qint64 antes = relogio.Esperado();
    const json repetida = rest.ExecutaComandoRest(1, Url("/pix/"), nullptr, nullptr, "JSON", 150, 2);
    EXPECT_EQ(repetida, json::parse(R"([{"tentativa":2}])"));
    // One time-out and one success: the client pauses 1000 ms between them and stops at the first
    // answer.
    EXPECT_EQ(servidor.QuantidadeRecebida(), 2);
    EXPECT_EQ(relogio.Esperado() - antes, 1000);
}

TEST_F(ConexaoRestResposta, SegundaChamadaDuranteAPrimeiraDesisteSemEnviar)
{
    TRespostaFalsa lenta = RespostaTeste(200, R"([{"primeira":1}])");
    // Keeps the first request open well past the 30 ms timer, so the second call starts while the
    // first is still running.
    lenta.AtrasoMs = 300;
    servidor.Responde("GET", "/primeira", lenta);
    servidor.Responde("*", "/segunda", RespostaTeste(200, R"([{"segunda":1}])"));

    QString segunda;
    json segundaLista;
    bool desistiu = false;
    bool desistiuLista = false;
    qint64 esperado = 0;
    // The timer can fire only because the client runs the event loop while it waits for the
    // server, which is how a second call gets in on the same thread.
    QTimer::singleShot(30, [&] {
        segunda = rest.ConsultaRestSimples(Url("/segunda"), QString());
        // Read straight after the call, since the next call sets it anew; the clock below is read
        // here for the same reason.
        desistiu = rest.DesistiuOcupado();
        esperado = relogio.Esperado();
        segundaLista = rest.ExecutaComandoRest(Url("/segunda"), QString(), QStringList(), "u", "p", 50);
        desistiuLista = rest.DesistiuOcupado();
    });
    const QString primeira = rest.ConsultaRestSimples(Url("/primeira"), QString());

    EXPECT_EQ(primeira, R"([{"primeira":1}])");
    EXPECT_FALSE(rest.DesistiuOcupado());
    // Giving up looks like an empty answer, so only DesistiuOcupado tells a busy client from a
    // server with no data.
    EXPECT_EQ(segunda, "[]");
    EXPECT_TRUE(desistiu);
    // A hundred waits of 100 ms, 10 s in all, before the call gives up.
    EXPECT_EQ(esperado, 100 * 100);
    // A budget below 100 ms gives up without waiting.
    EXPECT_EQ(segundaLista, json::array());
    EXPECT_TRUE(desistiuLista);
    EXPECT_EQ(relogio.Esperado(), 100 * 100);
    // Only the first request went out; neither of the two calls that gave up reached the server.
    EXPECT_EQ(servidor.QuantidadeRecebida(), 1);
    EXPECT_FALSE(rest.USING_REST);
}

TEST_F(ConexaoRestResposta, ChamadaEsperaOClienteFicarLivre)
{
    servidor.Responde("GET", "/x", RespostaTeste(200, "[]"));
    // Plays the part of a call in progress. The timer lowers the flag as soon as the waiting call
    // lets the event loop run, and the call then goes through.
    rest.USING_REST = true;
    QTimer::singleShot(0, [this] { rest.USING_REST = false; });
    EXPECT_EQ(rest.ConsultaRestSimples(Url("/x"), QString()), "[]");
    EXPECT_FALSE(rest.DesistiuOcupado());
    EXPECT_EQ(servidor.QuantidadeRecebida(), 1);
    // Shows that the call did wait and did not simply ignore the flag.
    EXPECT_GT(relogio.Esperado(), 0);
}

TEST_F(ConexaoRestResposta, HttpsVerificaOServidor)
{
    const TCertificadosTeste& certificados = CertificadosTeste();
    TServidorHttpTeste seguro(TModoServidor::Https);
    seguro.Responde("POST", "/users/login", RespostaTeste(200, R"({"token":"t"})"));
    // The server's certificate is accepted because this bundle holds the CA that issued it.
    rest.PacoteCa = certificados.CaCert;
    EXPECT_EQ(rest.ApiRest(seguro.Endereco() + "/users/login", "{}", QString(), "P"), R"({"token":"t"})");

    // This server's certificate comes from the other CA, which the bundle does not hold.
    TServidorHttpTeste estranho(TModoServidor::Https, certificados.OutroServidorCert, certificados.OutroServidorKey);
    estranho.Responde("POST", "/users/login", RespostaTeste(200, R"({"token":"t"})"));
    const QString recusada = rest.ApiRest(estranho.Endereco() + "/users/login", R"({"senha":"x"})", "tk", "P");
    EXPECT_TRUE(recusada.contains("REST request failed: (12175) ")) << recusada.toStdString();
    // The connection ends before the request is sent, so neither the password in the body nor the
    // token leaves the client.
    EXPECT_EQ(estranho.QuantidadeRecebida(), 0);
}

TEST_F(ConexaoRestResposta, CredenciaisNaoViajamPorHttpParaForaDaLoja)
{
    const json lista = rest.ExecutaComandoRest(
        "http://api.exemplo.com.br/getdadosfuncao", "f", QStringList { "1" }, "loja", "segredo", 10000);
    ASSERT_EQ(lista.size(), 1u);
    const QString erro = QString::fromStdString(lista[0]["result"].get<std::string>());
    // The refusal is returned as an ordinary row with "result", like the other transport failures,
    // and not raised.
    EXPECT_TRUE(erro.contains("(12042)")) << erro.toStdString();
    // The error text may end up in front of the operator or in a log, so it must not repeat the
    // password; the token is checked the same way below.
    EXPECT_FALSE(erro.contains("segredo"));

    const QString api = rest.ApiRest("http://api.exemplo.com.br/norva/x", "{}", "token-secreto", "P");
    EXPECT_TRUE(api.contains("(12042)")) << api.toStdString();
    EXPECT_FALSE(api.contains("token-secreto"));

    // The store server over plain http, as its setting names it, still gets its login.
    servidor.Responde("POST", "/datasnap/rest/TNorva/func_ConsultarProduto", RespostaTeste(200, R"([{"estoque":3}])"));
    const json estoque = rest.ExecutaComandoRest(
        Url("/datasnap/rest/TNorva"), "func_ConsultarProduto", json { { "codigo", "1" } }, "loja", "segredo", 10000);
    EXPECT_EQ(estoque, json::parse(R"([{"estoque":3}])"));
    // The login went out over plain http here, unlike to the outside host above.
    EXPECT_EQ(servidor.Ultima().CredencialBasica(), "loja:segredo");
}
