/*
 * Answers real HTTP or HTTPS requests on the loopback interface with what the test scripted, and
 * keeps each handled request for later checks. The constructor sends the registered methods, on
 * any path, to Atende, which records the request, gets an answer from Resposta, waits if told to
 * and fills in the response. Responde, Trata and Enfileira change the routes while the server
 * runs, so Rotas and Recebidas are used under Trava by both the test and the server's threads.
 */
#include "tests/fakes/http/TServidorHttpTeste.h"

#include "tests/support/CertificadosTeste.h"

#include <httplib.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <QMap>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// What one method and path pair answers: first the queued answers, each used once, then the fixed
// answer or the handler. Responde and Trata each switch the other off, and neither touches the
// queue.
struct TRota {
    std::deque<TRespostaFalsa> Fila;
    bool TemFixa = false;
    TRespostaFalsa Fixa;
    TServidorHttpTeste::TTratador Tratador;
};

// Builds the key that both registration and lookup use: "get" and "/x" give "GET /x". The path
// keeps its letter case, and "*" stands for any method or any path.
QString Chave(const QString& metodo, const QString& caminho)
{
    return metodo.toUpper() + QLatin1Char(' ') + caminho;
}

QString SujeitoCliente(const httplib::Request& pedido)
{
    if (!pedido.ssl)
        return QString();
    // This call adds a reference to the certificate, which X509_free below must give back. It
    // returns null when the client presented none.
    X509* certificado = SSL_get1_peer_certificate(pedido.ssl);
    if (!certificado)
        return QString();
    // A longer subject is cut to fit, with its end mark, in these 512 bytes.
    char texto[512] = {};
    X509_NAME_oneline(X509_get_subject_name(certificado), texto, sizeof texto);
    X509_free(certificado);
    return QString::fromUtf8(texto);
}

TRequisicaoRecebida Registra(const httplib::Request& pedido)
{
    TRequisicaoRecebida recebida;
    recebida.Metodo = QString::fromStdString(pedido.method);
    recebida.Caminho = QString::fromStdString(pedido.path);
    recebida.Alvo = QByteArray::fromStdString(pedido.target);
    for (const auto& [nome, valor] : pedido.params)
        recebida.Parametros.push_back({ QString::fromStdString(nome), QString::fromStdString(valor) });
    for (const auto& [nome, valor] : pedido.headers)
        recebida.Cabecalhos.push_back({ QByteArray::fromStdString(nome), QByteArray::fromStdString(valor) });
    recebida.Corpo = QByteArray::fromStdString(pedido.body);
    for (const auto& [nome, arquivo] : pedido.files) {
        // The values follow the order of the fields of TParteRecebida: name, content, file name,
        // type.
        recebida.Partes.push_back({ QString::fromStdString(arquivo.name), QByteArray::fromStdString(arquivo.content),
            QString::fromStdString(arquivo.filename), QByteArray::fromStdString(arquivo.content_type) });
    }
    recebida.CertificadoCliente = SujeitoCliente(pedido);
    recebida.PortaCliente = pedido.remote_port;
    return recebida;
}

} // namespace

struct TServidorHttpTeste::TEstado {
    TModoServidor Modo = TModoServidor::Http;
    std::unique_ptr<httplib::Server> Servidor;
    std::thread Linha;
    int Porta = 0;

    mutable std::mutex Trava;
    // Wakes the delayed answers when the server stops; Parando is its condition.
    std::condition_variable Parada;
    bool Parando = false;
    QMap<QString, TRota> Rotas;
    QList<TRequisicaoRecebida> Recebidas;

    // The route's next answer; a 404 when nothing matches.
    TRespostaFalsa Resposta(const TRequisicaoRecebida& recebida)
    {
        TServidorHttpTeste::TTratador tratador;
        {
            std::lock_guard<std::mutex> trava(Trava);
            const QString todos = QStringLiteral("*");
            // Goes from the most specific route to the least: exact, any method on this path, this
            // method on any path, then anything. The first route found decides alone: once its
            // queue is used up, with no fixed answer or handler, the result is 404 even if a wider
            // route exists.
            auto rota = Rotas.find(Chave(recebida.Metodo, recebida.Caminho));
            if (rota == Rotas.end())
                rota = Rotas.find(Chave(todos, recebida.Caminho));
            if (rota == Rotas.end())
                rota = Rotas.find(Chave(recebida.Metodo, todos));
            if (rota == Rotas.end())
                rota = Rotas.find(Chave(todos, todos));
            if (rota != Rotas.end() && !rota->Fila.empty()) {
                // Copied before the pop, which destroys the element in the queue.
                TRespostaFalsa proxima = rota->Fila.front();
                rota->Fila.pop_front();
                return proxima;
            }
            if (rota == Rotas.end() || (!rota->TemFixa && !rota->Tratador)) {
                TRespostaFalsa naoAchou;
                naoAchou.Status = 404;
                // The default type is JSON; with type and body both empty, Atende sets no content
                // at all.
                naoAchou.TipoConteudo.clear();
                return naoAchou;
            }
            if (rota->TemFixa)
                return rota->Fixa;
            // The handler is copied here and called after the lock is released, so it may itself
            // call Responde or Recebidas, which take the same mutex, and a slow one does not block
            // other requests.
            tratador = rota->Tratador;
        }
        return tratador(recebida);
    }

    void Atende(const httplib::Request& pedido, httplib::Response& resposta)
    {
        const TRequisicaoRecebida recebida = Registra(pedido);
        {
            // Recorded before the answer is chosen, so a client that has its response finds the
            // request in Recebidas, and a handler sees it there too.
            std::lock_guard<std::mutex> trava(Trava);
            Recebidas.append(recebida);
        }
        const TRespostaFalsa falsa = Resposta(recebida);
        if (falsa.AtrasoMs > 0) {
            std::unique_lock<std::mutex> trava(Trava);
            // The wait releases Trava, so other requests go on meanwhile. A stop ends it early,
            // and the answer is then filled in without the rest of the delay.
            Parada.wait_for(trava, std::chrono::milliseconds(falsa.AtrasoMs), [this] { return Parando; });
        }
        resposta.status = falsa.Status;
        for (const auto& [nome, valor] : falsa.Cabecalhos)
            resposta.set_header(nome.toStdString(), valor.toStdString());
        if (!falsa.Corpo.isEmpty() || !falsa.TipoConteudo.isEmpty())
            resposta.set_content(falsa.Corpo.toStdString(), falsa.TipoConteudo.toStdString());
    }
};

TServidorHttpTeste::TServidorHttpTeste(
    TModoServidor modo, const QString& certificado, const QString& chave, const QString& caClientes)
    : TServidorHttpTeste(TOpcoesServidorHttp { modo, certificado, chave, caClientes })
{
}

TServidorHttpTeste::TServidorHttpTeste(const TOpcoesServidorHttp& opcoes)
    : estado_(std::make_unique<TEstado>())
{
    estado_->Modo = opcoes.Modo;
    if (opcoes.Modo == TModoServidor::Https) {
        // A certificate without its key, or the reverse, is ignored and the test pair is used
        // instead.
        const bool proprios = !opcoes.Certificado.isEmpty() && !opcoes.Chave.isEmpty();
        const QByteArray cert = (proprios ? opcoes.Certificado : CertificadosTeste().ServidorCert).toLocal8Bit();
        const QByteArray key = (proprios ? opcoes.Chave : CertificadosTeste().ServidorKey).toLocal8Bit();
        const QByteArray ca = opcoes.CaClientes.toLocal8Bit();
        // The byte arrays above are named variables because the server is given bare pointers into
        // them. A null CA means that clients are not asked for a certificate.
        estado_->Servidor = std::make_unique<httplib::SSLServer>(
            cert.constData(), key.constData(), ca.isEmpty() ? nullptr : ca.constData());
    } else {
        estado_->Servidor = std::make_unique<httplib::Server>();
    }
    if (!estado_->Servidor->is_valid()) {
        std::fprintf(stderr, "TServidorHttpTeste: the server could not be set up\n");
        // Ends the whole test program, since no test could go on without the server.
        std::abort();
    }
    // The handlers keep this raw pointer; it stays valid because the destructor joins the thread
    // before the state is released.
    TEstado* estado = estado_.get();
    const auto atende
        = [estado](const httplib::Request& pedido, httplib::Response& resposta) { estado->Atende(pedido, resposta); };
    const std::string todos = ".*";
    estado_->Servidor->Get(todos, atende);
    estado_->Servidor->Post(todos, atende);
    estado_->Servidor->Put(todos, atende);
    estado_->Servidor->Patch(todos, atende);
    estado_->Servidor->Delete(todos, atende);
    estado_->Servidor->Options(todos, atende);
    // Headers and body leave at once, not held for the client's delayed acknowledgement.
    estado_->Servidor->set_tcp_nodelay(true);
    // Zero or a negative count becomes 1, which closes each connection after one request.
    estado_->Servidor->set_keep_alive_max_count(static_cast<size_t>(std::max(1, opcoes.RequisicoesPorConexao)));

    // A fixed port that cannot be bound becomes -1, so the check below catches both ways of
    // binding.
    if (opcoes.Porta > 0)
        estado_->Porta = estado_->Servidor->bind_to_port("127.0.0.1", opcoes.Porta) ? opcoes.Porta : -1;
    else
        estado_->Porta = estado_->Servidor->bind_to_any_port("127.0.0.1");
    if (estado_->Porta <= 0) {
        std::fprintf(stderr, "TServidorHttpTeste: the port of 127.0.0.1 is not free\n");
        std::abort();
    }
    // The port is already bound, and this call blocks until stop(), hence a thread of its own.
    estado_->Linha = std::thread([estado] { estado->Servidor->listen_after_bind(); });
    // Returns to the test only with the server running, so that a destructor that follows at once
    // has a running loop to stop.
    while (!estado_->Servidor->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TServidorHttpTeste::~TServidorHttpTeste()
{
    {
        // Set under the lock so that a delayed answer cannot miss it between testing the condition
        // and going to sleep. Waking those answers before the stop keeps the join from lasting as
        // long as their delays.
        std::lock_guard<std::mutex> trava(estado_->Trava);
        estado_->Parando = true;
    }
    estado_->Parada.notify_all();
    estado_->Servidor->stop();
    if (estado_->Linha.joinable())
        estado_->Linha.join();
}

int TServidorHttpTeste::Porta() const
{
    return estado_->Porta;
}

QString TServidorHttpTeste::Endereco() const
{
    // The host differs by mode: a client that checks the certificate compares its name with
    // "localhost".
    const QString esquema = estado_->Modo == TModoServidor::Https ? QStringLiteral("https://localhost:")
                                                                  : QStringLiteral("http://127.0.0.1:");
    return esquema + QString::number(estado_->Porta);
}

void TServidorHttpTeste::Responde(const QString& metodo, const QString& caminho, const TRespostaFalsa& resposta)
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    // Creates the route when it is new. Answers already queued on it still come out before this
    // fixed one.
    TRota& rota = estado_->Rotas[Chave(metodo, caminho)];
    rota.TemFixa = true;
    rota.Fixa = resposta;
    rota.Tratador = nullptr;
}

void TServidorHttpTeste::Trata(const QString& metodo, const QString& caminho, TTratador tratador)
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    TRota& rota = estado_->Rotas[Chave(metodo, caminho)];
    // Replaces a fixed answer, but queued ones still go first.
    rota.TemFixa = false;
    rota.Tratador = std::move(tratador);
}

void TServidorHttpTeste::Enfileira(const QString& metodo, const QString& caminho, const TRespostaFalsa& resposta)
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    // Three queued answers serve three requests, in order; the fourth gets the fixed answer, the
    // handler or a 404.
    estado_->Rotas[Chave(metodo, caminho)].Fila.push_back(resposta);
}

QList<TRequisicaoRecebida> TServidorHttpTeste::Recebidas() const
{
    // The list is returned by value, so requests that arrive later do not change what the test
    // holds.
    std::lock_guard<std::mutex> trava(estado_->Trava);
    return estado_->Recebidas;
}

int TServidorHttpTeste::QuantidadeRecebida() const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    return static_cast<int>(estado_->Recebidas.size());
}

TRequisicaoRecebida TServidorHttpTeste::Ultima() const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    // With nothing received yet, gives a blank request whose fields have their defaults.
    return estado_->Recebidas.isEmpty() ? TRequisicaoRecebida() : estado_->Recebidas.last();
}

void TServidorHttpTeste::LimpaRecebidas()
{
    // Forgets the requests only; routes and queued answers stay.
    std::lock_guard<std::mutex> trava(estado_->Trava);
    estado_->Recebidas.clear();
}
