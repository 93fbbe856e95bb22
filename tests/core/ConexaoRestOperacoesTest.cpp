// Each operation of the REST client as the server receives it: method, address, headers, body and
// credentials.

#include "tests/core/ConexaoRestTeste.h"
#include "tests/support/TPastaTesteTerminal.h"

using ConexaoRestOperacoes = ConexaoRestTeste;

TEST_F(ConexaoRestOperacoes, ConsultaSimplesEUmGetSemCorpoNemCredenciais)
{
    servidor.Responde(
        "GET", "/getdadosfuncao/getufcontingencia/SP", RespostaTeste(200, R"([{"sts_contingencia":"0"}])"));
    // The address ends in a slash and a JSON text is passed along, but the server sees the path
    // without the slash and an empty body.
    const QString resposta = rest.ConsultaRestSimples(Url("/getdadosfuncao/getufcontingencia/SP/"), R"({"x":1})");
    EXPECT_EQ(resposta, R"([{"sts_contingencia":"0"}])");
    const TRequisicaoRecebida recebida = servidor.Ultima();
    EXPECT_EQ(recebida.Metodo, "GET");
    EXPECT_EQ(recebida.Caminho, "/getdadosfuncao/getufcontingencia/SP");
    EXPECT_TRUE(recebida.Corpo.isEmpty());
    EXPECT_FALSE(recebida.TemCabecalho("Authorization"));
    EXPECT_EQ(recebida.Cabecalho("Accept"), "application/json, text/plain; q=0.9, text/html;q=0.8,");
    EXPECT_EQ(recebida.Cabecalho("Accept-Charset"), "UTF-8, *;q=0.8");
    // The busy flag must be down again on return, or the next call would wait for a client that is
    // free.
    EXPECT_FALSE(rest.USING_REST);
}

TEST_F(ConexaoRestOperacoes, ListaDeTextosFormaOCaminho)
{
    servidor.Trata("*", "*", [](const TRequisicaoRecebida&) { return RespostaTeste(200, "[]"); });
    struct TCaso {
        QString funcao;
        QStringList params;
        // The target as sent, still percent-encoded, so the cases can tell an encoded slash from a
        // path separator.
        QByteArray alvo;
    };
    // The slash at the end of the base is not doubled: "/base/" with f, a and b gives
    // "/base/f/a/b". Without a function name the parameters are dropped too and only "/base" is
    // left. Each parameter stays one segment: "c/d?e" travels as "c%2Fd%3Fe", so its slash and
    // question mark neither split the path nor start a query.
    const TCaso casos[] = {
        { "f", { "a", "b" }, "/base/f/a/b" },
        { "", { "a", "b" }, "/base" },
        { "f", {}, "/base/f" },
        { "vorelversaoapp", { "SMC" }, "/base/vorelversaoapp/SMC" },
        { "f", { "a b", "c/d?e" }, "/base/f/a%20b/c%2Fd%3Fe" },
    };
    for (const TCaso& caso : casos) {
        // Empties the list so that the count of 1 below speaks for this case alone.
        servidor.LimpaRecebidas();
        rest.ExecutaComandoRest(Url("/base/"), caso.funcao, caso.params, "usuario", "senha", 10000);
        ASSERT_EQ(servidor.QuantidadeRecebida(), 1) << caso.alvo.constData();
        EXPECT_EQ(servidor.Ultima().Alvo, caso.alvo);
        EXPECT_EQ(servidor.Ultima().Metodo, "GET");
        EXPECT_EQ(servidor.Ultima().CredencialBasica(), "usuario:senha");
    }
    // Keeps the function of the latest call: the last case passes "f", after an earlier one passed
    // "vorelversaoapp".
    EXPECT_EQ(rest.REST_FUNCTION, "f");
}

TEST_F(ConexaoRestOperacoes, CredenciaisBasicasVaziasOuCabecalhoChaveValor)
{
    servidor.Responde("GET", "/base/f/1", RespostaTeste(200, "[]"));
    // Null user and password do not suppress the header; an empty login is still sent.
    rest.ExecutaComandoRest(Url("/base"), "f", QStringList { "1" }, QString(), QString(), 10000);
    EXPECT_EQ(servidor.Ultima().Cabecalho("Authorization"), "Basic Og==");

    // An object with "key" and "value" describes one header, here AuthToken with tk-9. It takes
    // the place of the basic login, although user and password are passed as well.
    const json cabecalho = { { "key", "AuthToken" }, { "value", "tk-9" } };
    rest.ExecutaComandoRest(Url("/base"), "f", QStringList { "1" }, "usuario", "senha", 10000, &cabecalho);
    EXPECT_EQ(servidor.Ultima().Cabecalho("AuthToken"), "tk-9");
    EXPECT_FALSE(servidor.Ultima().TemCabecalho("Authorization"));
}

TEST_F(ConexaoRestOperacoes, ValorJsonViajaComoCorpoDoPost)
{
    servidor.Responde("POST", "/getdadosjson/updstanfeterminal", RespostaTeste(200, R"({"ok":true})"));
    // Passing a JSON value instead of a list of texts selects the overload that posts it as the
    // body, rather than building a path for a GET.
    const json params = { { "par0", "11222333000181" }, { "par1", "41" } };
    const json resposta = rest.ExecutaComandoRest(Url("/getdadosjson/"), "updstanfeterminal", params, "u", "p", 10000);
    // The server answers with a single object and the caller gets it inside an array, so callers
    // can treat one record and many alike.
    EXPECT_EQ(resposta, json::parse(R"([{"ok":true}])"));
    const TRequisicaoRecebida recebida = servidor.Ultima();
    EXPECT_EQ(recebida.Metodo, "POST");
    EXPECT_EQ(recebida.Corpo, R"({"par0":"11222333000181","par1":"41"})");
    EXPECT_EQ(recebida.Cabecalho("Content-Type"), "application/json");
    EXPECT_EQ(recebida.CredencialBasica(), "u:p");
}

TEST_F(ConexaoRestOperacoes, SobrecargaDeTextoEscolheOMetodoPelaLetra)
{
    servidor.Trata("*", "/api/func", [](const TRequisicaoRecebida&) { return RespostaTeste(200, "[]"); });
    const struct {
        QChar letra;
        // The letter is case sensitive: only 'G' among these gives a GET, while 'g' is sent as
        // POST like 'P'.
        const char* metodo;
    } casos[] = { { 'G', "GET" }, { 'g', "POST" }, { 'P', "POST" } };
    for (const auto& caso : casos) {
        rest.ExecutaComandoRest(Url("/api"), "func", R"({"cpf":"1"})", 10000, nullptr, caso.letra, "u", "p");
        EXPECT_EQ(servidor.Ultima().Metodo, caso.metodo);
        // A GET drops the JSON text, and the other letters send it unchanged.
        EXPECT_EQ(servidor.Ultima().Corpo, caso.letra == 'G' ? QByteArray() : QByteArray(R"({"cpf":"1"})"));
        EXPECT_EQ(servidor.Ultima().CredencialBasica(), "u:p");
    }

    // Without the "key" and "value" pair each member becomes a header of its own name. The number
    // 3 is sent as the text "3", and again no basic login goes along.
    const json cabecalhos
        = { { "X-AdminUser-Email", "loja@exemplo.com" }, { "X-AdminUser-Token", "tk" }, { "Versao", 3 } };
    rest.ExecutaComandoRest(Url("/api"), "func", "{}", 10000, &cabecalhos, 'P', "u", "p");
    const TRequisicaoRecebida recebida = servidor.Ultima();
    EXPECT_EQ(recebida.Cabecalho("X-AdminUser-Email"), "loja@exemplo.com");
    EXPECT_EQ(recebida.Cabecalho("X-AdminUser-Token"), "tk");
    EXPECT_EQ(recebida.Cabecalho("Versao"), "3");
    EXPECT_FALSE(recebida.TemCabecalho("Authorization"));
}

TEST_F(ConexaoRestOperacoes, OperacaoGeralPorCodigoDeMetodo)
{
    servidor.Trata("*", "/v1/pedido", [](const TRequisicaoRecebida&) { return RespostaTeste(200, "[]"); });
    // Codes 0 to 4 choose the method; a code outside them, such as 7, falls back to GET.
    const struct {
        int codigo;
        const char* metodo;
    } casos[] = { { 0, "GET" }, { 1, "POST" }, { 2, "PUT" }, { 3, "DELETE" }, { 4, "PATCH" }, { 7, "GET" } };
    for (const auto& caso : casos) {
        // This operation has no user or password, so with null headers the request carries no
        // credentials at all.
        rest.ExecutaComandoRest(caso.codigo, Url("/v1/pedido/"), nullptr, nullptr, "JSON", 0, -1);
        EXPECT_EQ(servidor.Ultima().Metodo, caso.metodo) << caso.codigo;
        EXPECT_FALSE(servidor.Ultima().TemCabecalho("Authorization"));
    }
}

TEST_F(ConexaoRestOperacoes, OperacaoGeralEnviaOCorpoConformeOTipo)
{
    servidor.Trata("*", "/v1/x", [](const TRequisicaoRecebida&) { return RespostaTeste(200, "[]"); });
    const json corpo = { { "nome", "Café & Cia" }, { "qtde", 2 } };
    // The type may be a short name or a full media type: "JSON" and "application/json" give the
    // same request. With XML and TEXT_PLAIN only the content type changes, and the body is still
    // the JSON text. URLENCODED turns the members into pairs, where the space becomes %20 and é
    // its two UTF-8 bytes, %C3%A9. GET and DELETE send neither body nor content type with JSON,
    // but a URLENCODED GET moves the pairs to the query.
    const struct {
        int metodo;
        const char* tipo;
        QByteArray tipoRecebido;
        QByteArray corpoRecebido;
        QByteArray alvo;
    } casos[] = {
        { 1, "JSON", "application/json", R"({"nome":"Café & Cia","qtde":2})", "/v1/x" },
        { 1, "application/json", "application/json", R"({"nome":"Café & Cia","qtde":2})", "/v1/x" },
        { 2, "XML", "application/xml", R"({"nome":"Café & Cia","qtde":2})", "/v1/x" },
        { 4, "TEXT_PLAIN", "text/plain", R"({"nome":"Café & Cia","qtde":2})", "/v1/x" },
        { 1, "URLENCODED", "application/x-www-form-urlencoded", "nome=Caf%C3%A9%20%26%20Cia&qtde=2", "/v1/x" },
        { 0, "JSON", "", "", "/v1/x" },
        { 3, "JSON", "", "", "/v1/x" },
        { 0, "URLENCODED", "", "", "/v1/x?nome=Caf%C3%A9%20%26%20Cia&qtde=2" },
    };
    for (const auto& caso : casos) {
        rest.ExecutaComandoRest(caso.metodo, Url("/v1/x"), nullptr, &corpo, caso.tipo, 0, -1);
        const TRequisicaoRecebida recebida = servidor.Ultima();
        EXPECT_EQ(recebida.Cabecalho("Content-Type"), caso.tipoRecebido) << caso.tipo << caso.metodo;
        EXPECT_EQ(recebida.Corpo, caso.corpoRecebido) << caso.tipo << caso.metodo;
        EXPECT_EQ(recebida.Alvo, caso.alvo) << caso.tipo << caso.metodo;
    }
    // The last case was the GET with a query, so this checks that the encoded pairs decode to the
    // original text.
    EXPECT_EQ(servidor.Ultima().Parametro("nome"), QString::fromUtf8("Café & Cia"));
}

TEST_F(ConexaoRestOperacoes, EnderecoSemEsquemaGanhaHttpSoSemCabecalhos)
{
    servidor.Responde("GET", "/sem-esquema", RespostaTeste(200, R"([{"ok":1}])"));
    // Host and port without a scheme, so the client has to choose one.
    const QString semEsquema = "127.0.0.1:" + QString::number(servidor.Porta()) + "/sem-esquema";
    EXPECT_EQ(rest.ExecutaComandoRest(0, semEsquema, nullptr, nullptr, "JSON", 0, -1), json::parse(R"([{"ok":1}])"));
    EXPECT_EQ(servidor.QuantidadeRecebida(), 1);

    // With headers (how this operation carries tokens) the address becomes https: the plain server
    // never receives the token.
    const json cabecalhos = { { "AuthToken", "segredo" } };
    const json resposta = rest.ExecutaComandoRest(1, semEsquema, &cabecalhos, nullptr, "JSON", 0, -1);
    // Still the one request from the call without headers.
    EXPECT_EQ(servidor.QuantidadeRecebida(), 1);
    ASSERT_EQ(resposta.size(), 1u);
    const QString erro = QString::fromStdString(resposta[0]["result"].get<std::string>());
    // The failure comes back as data, in the "result" of a single row, and the text shows the
    // address with the scheme the client chose.
    EXPECT_TRUE(erro.startsWith("error: (https://127.0.0.1:")) << erro.toStdString();
}

TEST_F(ConexaoRestOperacoes, ApiRestComTokenPortador)
{
    servidor.Responde("GET", "/norva/getversaotabelas", RespostaTeste(200, R"({"tabelas":[]})"));
    // With "GET" the members of the JSON text become query parameters, the number 3 as "3", and no
    // body is sent.
    const QString resposta = rest.ApiRest(
        Url("/norva/getversaotabelas/"), R"({"cnpj":"11222333000181","uf":"SP","n":3})", "tk-nuvem", "GET");
    EXPECT_EQ(resposta, R"({"tabelas":[]})");
    const TRequisicaoRecebida recebida = servidor.Ultima();
    EXPECT_EQ(recebida.Metodo, "GET");
    EXPECT_EQ(recebida.TokenPortador(), "tk-nuvem");
    EXPECT_EQ(recebida.Parametro("cnpj"), "11222333000181");
    EXPECT_EQ(recebida.Parametro("uf"), "SP");
    EXPECT_EQ(recebida.Parametro("n"), "3");
    EXPECT_TRUE(recebida.Corpo.isEmpty());
    // The session keeps the address as the caller wrote it, ending slash included, although the
    // server received it without one.
    EXPECT_EQ(SessaoApi.Url, Url("/norva/getversaotabelas/"));
    EXPECT_EQ(SessaoApi.StatusCode, 200);
    EXPECT_EQ(SessaoApi.StatusText, "OK");

    servidor.Responde("POST", "/users/login", RespostaTeste(200, R"({"token":"abc"})"));
    // Neither "g" nor an empty method is taken as GET; both are sent as POST with the JSON text as
    // body.
    for (const QString metodo : { "P", "g", "" }) {
        EXPECT_EQ(rest.ApiRest(Url("/users/login"), R"({"email":"a@b.c","senha":"x"})", QString(), metodo),
            R"({"token":"abc"})");
        EXPECT_EQ(servidor.Ultima().Metodo, "POST");
        EXPECT_EQ(servidor.Ultima().Corpo, R"({"email":"a@b.c","senha":"x"})");
        EXPECT_EQ(servidor.Ultima().Cabecalho("Content-Type"), "application/json");
        // A null token leaves the header out instead of sending an empty one.
        EXPECT_FALSE(servidor.Ultima().TemCabecalho("Authorization"));
    }
}

TEST_F(ConexaoRestOperacoes, ApiFileEnviaOArquivoComoParteFile)
{
    TPastaTesteTerminal pasta;
    pasta.EscreveArquivo("123.pdf", "%PDF-1.4");
    const QString caminho = pasta.Caminho() + "123.pdf";

    servidor.Responde("POST", "/norva/upload", RespostaTeste(200, "recebido", "text/plain"));
    // An answer that is plain text is wrapped as a row with "result", so the caller still gets
    // JSON.
    EXPECT_EQ(rest.ApiFile(Url("/norva/upload"), QString(), "tk", caminho), R"([{"result":"recebido"}])");
    const TRequisicaoRecebida recebida = servidor.Ultima();
    EXPECT_EQ(recebida.Metodo, "POST");
    EXPECT_EQ(recebida.TokenPortador(), "tk");
    // Parte gives a null pointer when the part is absent, so the test must stop before reading its
    // content.
    ASSERT_NE(recebida.Parte("file"), nullptr);
    EXPECT_EQ(recebida.Parte("file")->Conteudo, "%PDF-1.4");

    servidor.Responde("POST", "/norva/upload", RespostaTeste(200, R"({"id":5})"));
    // Without a file path the JSON text itself is the body. The object in the answer comes back as
    // it is, not inside an array as ExecutaComandoRest would return it.
    EXPECT_EQ(rest.ApiFile(Url("/norva/upload"), R"({"a":1})", "tk", QString()), R"({"id":5})");
    EXPECT_EQ(servidor.Ultima().Corpo, R"({"a":1})");
}
