// The libcurl transport against the loopback server: what the server receives, what comes back,
// TLS verification and the ways a transfer fails.

#include "platform/net/TRequisicaoHttp.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"
#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

// Sets just the method and the address. Credentials, TLS settings, time limits and body keep their
// defaults, so a test shows all that matters to it.
TRequisicaoHttp Pedido(const QByteArray& metodo, const QString& url)
{
    TRequisicaoHttp requisicao;
    requisicao.Metodo = metodo;
    requisicao.Url = url;
    return requisicao;
}

// Builds the answer the fake server will give. The redirect tests pass an empty body and an empty
// type, as their answers carry just a Location.
TRespostaFalsa Resposta(int status, const QByteArray& corpo, const QByteArray& tipo = "application/json")
{
    TRespostaFalsa resposta;
    resposta.Status = status;
    resposta.Corpo = corpo;
    resposta.TipoConteudo = tipo;
    return resposta;
}

// A file that does not open gives empty bytes, not an error. For the client certificate below that
// equals sending none, so a missing file would show up as a failed connection.
QByteArray LeArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

} // namespace

TEST(TransporteHttp, ServidorRecebeMetodoCaminhoCabecalhosECorpo)
{
    TServidorHttpTeste servidor;
    TRespostaFalsa criada = Resposta(201, R"({"id":7})");
    criada.Cabecalhos.push_back({ "X-Pedido", "abc" });
    servidor.Responde("POST", "/api/itens", criada);

    // The server must undo the percent encoding: the bytes C3 A9 are the UTF-8 form of é, so the
    // parameter is read back as café.
    TRequisicaoHttp requisicao = Pedido("POST", servidor.Endereco() + "/api/itens?loja=1&nome=caf%C3%A9");
    requisicao.Cabecalhos.push_back({ "Content-Type", "application/json" });
    requisicao.Cabecalhos.push_back({ "X-Loja", "01" });
    requisicao.Corpo = R"({"codigo":"789"})";
    const TRespostaHttp resposta = ExecutaHttp(requisicao);

    ASSERT_FALSE(resposta.Falhou()) << resposta.TextoErro.toStdString();
    EXPECT_EQ(resposta.Status, 201);
    EXPECT_EQ(resposta.TextoStatus, "Created");
    EXPECT_EQ(resposta.Corpo, R"({"id":7})");
    // The server sent this header as X-Pedido; the lookup must ignore case, as HTTP header names
    // do.
    EXPECT_EQ(resposta.Cabecalho("x-pedido"), "abc");
    EXPECT_EQ(resposta.Cabecalho("Content-Type"), "application/json");

    const TRequisicaoRecebida recebida = servidor.Ultima();
    EXPECT_EQ(recebida.Metodo, "POST");
    EXPECT_EQ(recebida.Caminho, "/api/itens");
    EXPECT_EQ(recebida.Parametro("nome"), QString::fromUtf8("café"));
    EXPECT_EQ(recebida.Cabecalho("X-Loja"), "01");
    EXPECT_EQ(recebida.Cabecalho("Content-Type"), "application/json");
    EXPECT_EQ(recebida.Corpo, R"({"codigo":"789"})");
    EXPECT_FALSE(recebida.TemCabecalho("Authorization"));
    // curl can announce a body with "Expect: 100-continue" and hold it until the server agrees,
    // which costs a wait with servers that do not answer it.
    EXPECT_FALSE(recebida.TemCabecalho("Expect"));
}

TEST(TransporteHttp, CadaMetodoChegaComoFoiPedido)
{
    TServidorHttpTeste servidor;
    // The "*" registers one answer for whatever method arrives, so the loop needs no setup of its
    // own.
    servidor.Responde("*", "/r", Resposta(200, "ok", "text/plain"));
    // No body is set, not even for POST, PUT and PATCH. Left to itself, curl labels a plain POST
    // as application/x-www-form-urlencoded, which is why the type is checked below.
    for (const QByteArray metodo : { "GET", "POST", "PUT", "PATCH", "DELETE" }) {
        const TRespostaHttp resposta = ExecutaHttp(Pedido(metodo, servidor.Endereco() + "/r"));
        ASSERT_FALSE(resposta.Falhou()) << metodo.constData();
        EXPECT_EQ(resposta.Corpo, "ok") << metodo.constData();
        const TRequisicaoRecebida recebida = servidor.Ultima();
        EXPECT_EQ(recebida.Metodo, QString::fromLatin1(metodo));
        EXPECT_TRUE(recebida.Corpo.isEmpty());
        // No type that nobody asked for.
        EXPECT_FALSE(recebida.TemCabecalho("Content-Type")) << metodo.constData();
    }
}

// Each step sends a request and then looks at what the server got, so Ultima must be read before
// the next ExecutaHttp replaces it.
TEST(TransporteHttp, AutenticacaoBasicaMesmoVaziaEPortador)
{
    TServidorHttpTeste servidor;
    servidor.Responde("GET", "/a", Resposta(200, "{}"));

    TRequisicaoHttp basica = Pedido("GET", servidor.Endereco() + "/a");
    // Choosing Basica is enough to send the header: user and password are still empty here, and
    // the credential is then just the colon that joins them.
    basica.Autenticacao = TAutenticacaoHttp::Basica;
    ExecutaHttp(basica);
    EXPECT_EQ(servidor.Ultima().Cabecalho("Authorization"), "Basic Og==");

    basica.Usuario = "caixa";
    // The password has an accent and a colon of its own. The text must travel as UTF-8, and just
    // the first colon separates it from the user.
    basica.Senha = QString::fromUtf8("sênha:1");
    ExecutaHttp(basica);
    EXPECT_EQ(servidor.Ultima().CredencialBasica(), QString::fromUtf8("caixa:sênha:1"));

    TRequisicaoHttp portador = Pedido("GET", servidor.Endereco() + "/a");
    portador.Autenticacao = TAutenticacaoHttp::Portador;
    portador.Token = "tk-123";
    ExecutaHttp(portador);
    EXPECT_EQ(servidor.Ultima().TokenPortador(), "tk-123");

    // Unlike Basica, Portador without a token sends no Authorization header at all.
    portador.Token.clear();
    ExecutaHttp(portador);
    EXPECT_FALSE(servidor.Ultima().TemCabecalho("Authorization"));
}

TEST(TransporteHttp, CabecalhoComQuebraDeLinhaNaoViaja)
{
    TServidorHttpTeste servidor;
    servidor.Responde("GET", "/h", Resposta(200, "{}"));
    TRequisicaoHttp requisicao = Pedido("GET", servidor.Endereco() + "/h");
    // Sent as it stands, this value would end its line and start a second header. The whole header
    // is dropped, not cut at the break, while the request and its other headers still go.
    requisicao.Cabecalhos.push_back({ "X-Nome", "a\r\nX-Injetado: 1" });
    requisicao.Cabecalhos.push_back({ "X-Bom", "1" });
    ASSERT_FALSE(ExecutaHttp(requisicao).Falhou());
    EXPECT_FALSE(servidor.Ultima().TemCabecalho("X-Injetado"));
    EXPECT_FALSE(servidor.Ultima().TemCabecalho("X-Nome"));
    EXPECT_EQ(servidor.Ultima().Cabecalho("X-Bom"), "1");
}

TEST(TransporteHttp, FormularioMultipartComArquivo)
{
    TPastaTesteTerminal pasta;
    pasta.EscreveArquivo("danfe.pdf", "%PDF-1.4 teste");
    const QString caminho = pasta.Caminho() + "danfe.pdf";

    TServidorHttpTeste servidor;
    servidor.Responde("POST", "/upload", Resposta(200, "{}"));
    TRequisicaoHttp requisicao = Pedido("POST", servidor.Endereco() + "/upload");
    // This part carries its content inline and has no path. The next one is the reverse: no
    // content, just the path of a file to be read.
    requisicao.Partes.push_back({ "body", R"({"a":1})", "application/json", QString(), QString() });
    requisicao.Partes.push_back({ "file", QByteArray(), QByteArray(), caminho, QString() });
    ASSERT_FALSE(ExecutaHttp(requisicao).Falhou());

    const TRequisicaoRecebida recebida = servidor.Ultima();
    // Parte gives a null pointer for a name that did not arrive, so the ASSERT must come before
    // the pointer is used.
    ASSERT_NE(recebida.Parte("file"), nullptr);
    EXPECT_EQ(recebida.Parte("file")->Conteudo, "%PDF-1.4 teste");
    // The request gave a full path and left the last field empty; the server must see just the
    // file's own name, without the folders of this machine.
    EXPECT_EQ(recebida.Parte("file")->NomeArquivo, "danfe.pdf");
    ASSERT_NE(recebida.Parte("body"), nullptr);
    EXPECT_EQ(recebida.Parte("body")->Conteudo, R"({"a":1})");
    // Compared by its start, since the boundary that separates the parts follows in the same
    // header.
    EXPECT_TRUE(recebida.Cabecalho("Content-Type").startsWith("multipart/form-data"));
}

TEST(TransporteHttp, SegueRedirecionamento)
{
    TServidorHttpTeste servidor;
    TRespostaFalsa mudou = Resposta(302, QByteArray(), QByteArray());
    mudou.Cabecalhos.push_back({ "Location", "/novo" });
    servidor.Responde("GET", "/velho", mudou);
    servidor.Responde("GET", "/novo", Resposta(200, "[1]"));
    const TRespostaHttp resposta = ExecutaHttp(Pedido("GET", servidor.Endereco() + "/velho"));
    EXPECT_EQ(resposta.Status, 200);
    EXPECT_EQ(resposta.Corpo, "[1]");
    // Two requests arrived, /velho and then /novo: the transport followed the Location by itself,
    // and the caller sees just the final answer.
    EXPECT_EQ(servidor.QuantidadeRecebida(), 2);
}

TEST(TransporteHttp, HttpsVerificaOServidor)
{
    const TCertificadosTeste& certificados = CertificadosTeste();
    TServidorHttpTeste servidor(TModoServidor::Https);
    servidor.Responde("GET", "/ok", Resposta(200, "[]"));

    TRequisicaoHttp confia = Pedido("GET", servidor.Endereco() + "/ok");
    confia.Tls.PacoteCa = certificados.CaCert;
    const TRespostaHttp aceita = ExecutaHttp(confia);
    ASSERT_FALSE(aceita.Falhou()) << aceita.TextoErro.toStdString();
    EXPECT_EQ(aceita.Corpo, "[]");

    // Without the test CA the system's bundle does not know the server.
    const TRespostaHttp semCa = ExecutaHttp(Pedido("GET", servidor.Endereco() + "/ok"));
    EXPECT_EQ(semCa.Erro, TErroTransporte::Seguranca);
    EXPECT_EQ(semCa.CodigoErro(), 12175);
    // Still the one request from the trusted call: the second attempt ended in the TLS handshake,
    // before any HTTP was sent.
    EXPECT_EQ(servidor.QuantidadeRecebida(), 1);
}

TEST(TransporteHttp, ServidorDeCaDesconhecidaERecusado)
{
    const TCertificadosTeste& certificados = CertificadosTeste();
    TServidorHttpTeste servidor(TModoServidor::Https, certificados.OutroServidorCert, certificados.OutroServidorKey);
    servidor.Responde("GET", "/ok", Resposta(200, "[]"));
    TRequisicaoHttp requisicao = Pedido("GET", servidor.Endereco() + "/ok");
    requisicao.Tls.PacoteCa = certificados.CaCert;
    // A token is set so that the request has something to lose. The count of zero below shows that
    // it did not reach the server.
    requisicao.Autenticacao = TAutenticacaoHttp::Portador;
    requisicao.Token = "segredo";
    const TRespostaHttp resposta = ExecutaHttp(requisicao);
    EXPECT_EQ(resposta.Erro, TErroTransporte::Seguranca);
    EXPECT_TRUE(resposta.TextoErro.startsWith("(12175) ")) << resposta.TextoErro.toStdString();
    // The status stays 0 when no HTTP answer came, so a caller must look at Erro and not just at
    // Status.
    EXPECT_EQ(resposta.Status, 0);
    EXPECT_EQ(servidor.QuantidadeRecebida(), 0);
}

TEST(TransporteHttp, CertificadoDoClienteEmMemoria)
{
    const TCertificadosTeste& certificados = CertificadosTeste();
    // The last argument makes the server ask for a client certificate and check it against this
    // CA. The two empty ones before it leave the server's own certificate at its default.
    TServidorHttpTeste servidor(TModoServidor::Https, QString(), QString(), certificados.CaCert);
    servidor.Responde("POST", "/ws", Resposta(200, "<ok/>", "application/soap+xml"));

    TRequisicaoHttp requisicao = Pedido("POST", servidor.Endereco() + "/ws");
    requisicao.Tls.PacoteCa = certificados.CaCert;
    // The certificate goes as the bytes of the PFX file, not as a path, so its type and password
    // have to be given along with it.
    requisicao.Tls.CertificadoCliente = LeArquivo(certificados.A1Pfx);
    requisicao.Tls.TipoCertificado = "P12";
    requisicao.Tls.SenhaCertificado = certificados.SenhaA1;
    const TRespostaHttp resposta = ExecutaHttp(requisicao);
    ASSERT_FALSE(resposta.Falhou()) << resposta.TextoErro.toStdString();
    EXPECT_TRUE(servidor.Ultima().CertificadoCliente.contains(certificados.CnpjA1));

    // Without a certificate the server refuses the connection.
    requisicao.Tls.CertificadoCliente.clear();
    // The CA is still set in the request, so the server remains trusted and the missing client
    // certificate is the one thing that changed.
    EXPECT_TRUE(ExecutaHttp(requisicao).Falhou());
    EXPECT_EQ(servidor.QuantidadeRecebida(), 1);
}

TEST(TransporteHttp, SemRespostaNoTempoLimite)
{
    TServidorHttpTeste servidor;
    TRespostaFalsa lenta = Resposta(200, "[]");
    lenta.AtrasoMs = 3000;
    servidor.Responde("GET", "/lento", lenta);
    TRequisicaoHttp requisicao = Pedido("GET", servidor.Endereco() + "/lento");
    // The limit is 200 ms against an answer delayed by 3000 ms. An elapsed time under 2000 ms
    // proves that the call gave up by itself, with ample room for a slow machine.
    requisicao.TempoLimiteLeitura = 200;

    QElapsedTimer decorrido;
    decorrido.start();
    const TRespostaHttp resposta = ExecutaHttp(requisicao);
    EXPECT_LT(decorrido.elapsed(), 2000);
    EXPECT_EQ(resposta.Erro, TErroTransporte::TempoEsgotado);
    EXPECT_EQ(resposta.CodigoErro(), 12002);
    EXPECT_TRUE(resposta.Corpo.isEmpty());
}

TEST(TransporteHttp, PedidoGrandeSaiInteiroAntesDosEventosDoPrograma)
{
    TServidorHttpTeste servidor;
    // Atomic because the handler sets it while the main thread is held in the loop of the timer
    // event below, so the two run on different threads.
    std::atomic<bool> chegou { false };
    servidor.Trata("POST", "/lote", [&chegou](const TRequisicaoRecebida&) {
        chegou = true;
        TRespostaFalsa resposta = Resposta(200, "<ok/>", "application/soap+xml");
        resposta.AtrasoMs = 300; // the answer cannot come before the program's events get their turn
        return resposta;
    });
    // An event of the program queued before the request, as long as a window's paint can be: it
    // waits up to 2 s for the server to hold the whole request. A request that stopped part sent
    // while the event runs never reaches the server in that time.
    bool rodou = false;
    bool chegouDuranteOEvento = false;
    // Queued before the request but run later: with a zero delay it waits for the event loop,
    // which next turns inside ExecutaHttp.
    QTimer::singleShot(0, [&] {
        rodou = true;
        QElapsedTimer espera;
        espera.start();
        // Sleeps without processing events on purpose. While this loop holds the thread the
        // transport cannot send anything more, so what arrives now was already handed over.
        while (!chegou && espera.elapsed() < 2000)
            QThread::msleep(1);
        // Copied here because chegou would end up true in a successful request anyway; what counts
        // is its value before the event ends.
        chegouDuranteOEvento = chegou;
    });
    TRequisicaoHttp requisicao = Pedido("POST", servidor.Endereco() + "/lote");
    requisicao.Cabecalhos.push_back({ "Content-Type", "application/soap+xml" });
    requisicao.Corpo = QByteArray(256 * 1024, 'x'); // four of curl's passes
    const TRespostaHttp resposta = ExecutaHttp(requisicao);

    ASSERT_FALSE(resposta.Falhou()) << resposta.TextoErro.toStdString();
    EXPECT_EQ(servidor.Ultima().Corpo.size(), requisicao.Corpo.size());
    EXPECT_TRUE(rodou); // the program still answers while the server works
    EXPECT_TRUE(chegouDuranteOEvento);
}

TEST(TransporteHttp, ConexaoRecusadaENomeNaoResolvido)
{
    int portaFechada = 0;
    {
        // The server is created just to learn a port number. After this block it is gone, so
        // connecting to that port is refused.
        TServidorHttpTeste fechado;
        portaFechada = fechado.Porta();
    }
    const TRespostaHttp recusada
        = ExecutaHttp(Pedido("GET", "http://127.0.0.1:" + QString::number(portaFechada) + "/"));
    EXPECT_EQ(recusada.Erro, TErroTransporte::ConexaoRecusada);
    EXPECT_TRUE(recusada.TextoErro.startsWith("(12029) ")) << recusada.TextoErro.toStdString();

    // The .invalid top-level domain is reserved and never resolves, so this does not depend on a
    // name that someone could register.
    const TRespostaHttp semNome = ExecutaHttp(Pedido("GET", "http://servidor-que-nao-existe.invalid/"));
    EXPECT_EQ(semNome.Erro, TErroTransporte::NomeNaoResolvido);
    EXPECT_TRUE(semNome.TextoErro.startsWith("(12007) ")) << semNome.TextoErro.toStdString();
}

TEST(TransporteHttp, CredenciaisNaoSaemEmTextoClaroParaForaDaLoja)
{
    TRequisicaoHttp requisicao = Pedido("POST", "http://api.exemplo.com.br/login");
    requisicao.Autenticacao = TAutenticacaoHttp::Basica;
    requisicao.Usuario = "loja";
    requisicao.Senha = "segredo";
    const TRespostaHttp recusada = ExecutaHttp(requisicao);
    // The error is neither a failed lookup nor a refused connection: the credentials plus a plain
    // http address outside the machine are enough to turn the request down.
    EXPECT_EQ(recusada.Erro, TErroTransporte::CredenciaisRecusadas);
    // Error texts may be shown or stored, so the password must not appear in them.
    EXPECT_FALSE(recusada.TextoErro.contains("segredo"));

    // The store's own server over plain http, named so by its setting, is allowed.
    TServidorHttpTeste servidor;
    servidor.Responde("POST", "/login", Resposta(200, "{}"));
    // Same method and credentials as before; just the address changes, so the host alone decides
    // whether they may go over plain http.
    requisicao.Url = servidor.Endereco() + "/login";
    EXPECT_FALSE(ExecutaHttp(requisicao).Falhou());
    EXPECT_EQ(servidor.Ultima().CredencialBasica(), "loja:segredo");
}

TEST(TransporteHttp, EnderecoSemEsquemaEHttps)
{
    const TCertificadosTeste& certificados = CertificadosTeste();
    TServidorHttpTeste seguro(TModoServidor::Https);
    seguro.Responde("GET", "/x", Resposta(200, "[2]"));
    // Host, port and path with no scheme in front. The server speaks just TLS, so getting its
    // answer proves that https was assumed.
    TRequisicaoHttp requisicao = Pedido("GET", "localhost:" + QString::number(seguro.Porta()) + "/x");
    requisicao.Tls.PacoteCa = certificados.CaCert;
    const TRespostaHttp resposta = ExecutaHttp(requisicao);
    ASSERT_FALSE(resposta.Falhou()) << resposta.TextoErro.toStdString();
    EXPECT_EQ(resposta.Corpo, "[2]");

    // A plain-http server never sees the request in the clear.
    TServidorHttpTeste aberto;
    aberto.Responde("GET", "/x", Resposta(200, "[3]"));
    // Here too https is assumed, and the handshake fails against a server that speaks plain http.
    // The transport must not try again without TLS.
    EXPECT_TRUE(ExecutaHttp(Pedido("GET", "127.0.0.1:" + QString::number(aberto.Porta()) + "/x")).Falhou());
    EXPECT_EQ(aberto.QuantidadeRecebida(), 0);
}

TEST(TransporteHttp, HttpsNaoERedirecionadoParaHttp)
{
    const TCertificadosTeste& certificados = CertificadosTeste();
    TServidorHttpTeste aberto;
    // The target has a valid answer ready, so a redirect that was followed would succeed and be
    // counted instead of failing for some other reason.
    aberto.Responde("GET", "/x", Resposta(200, "[]"));
    TServidorHttpTeste seguro(TModoServidor::Https);
    TRespostaFalsa mudou = Resposta(302, QByteArray(), QByteArray());
    mudou.Cabecalhos.push_back({ "Location", (aberto.Endereco() + "/x").toUtf8() });
    seguro.Responde("GET", "/x", mudou);

    TRequisicaoHttp requisicao = Pedido("GET", seguro.Endereco() + "/x");
    requisicao.Tls.PacoteCa = certificados.CaCert;
    requisicao.Autenticacao = TAutenticacaoHttp::Portador;
    requisicao.Token = "segredo";
    // The redirect is reported as a failure, not handed back as a 302, and the token does not
    // reach the plain server.
    EXPECT_TRUE(ExecutaHttp(requisicao).Falhou());
    EXPECT_EQ(aberto.QuantidadeRecebida(), 0);
}

TEST(TransporteHttp, JanelasContinuamAtendidasDuranteAEspera)
{
    TServidorHttpTeste servidor;
    TRespostaFalsa lenta = Resposta(200, "[]");
    lenta.AtrasoMs = 300;
    servidor.Responde("GET", "/lento", lenta);
    bool disparou = false;
    // Due after 20 ms, well inside the 300 ms the answer takes. ExecutaHttp blocks its caller but
    // has to run the event loop meanwhile; otherwise the timer would still be pending when it
    // returns, and disparou would be false.
    QTimer::singleShot(20, [&disparou] { disparou = true; });
    const TRespostaHttp resposta = ExecutaHttp(Pedido("GET", servidor.Endereco() + "/lento"));
    EXPECT_FALSE(resposta.Falhou());
    EXPECT_TRUE(disparou);
}
