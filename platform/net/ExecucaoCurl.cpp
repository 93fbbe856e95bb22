/*
 * Gives the protocol transports their common libcurl ground: one-time start-up, TLS options,
 * address parsing, a shared connection pool and the loop that drives a handle to its end. A caller
 * prepares its own handle, passes it through AplicaOpcoesTls and hands it to ExecutaCurl, which
 * blocks until the transfer ends and returns curl's code translated by ErroDeCodigoCurl. What
 * stays between calls is the share handle, the mutex that guards its pointer, and the mutexes that
 * curl takes through the callbacks.
 */
#include "platform/net/ExecucaoCurl.h"

#include "platform/net/TOpcoesTls.h"
#include "platform/net/TTransporteHttp.h"

#include <openssl/x509.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <array>
#include <mutex>

void IniciaCurl()
{
    // Callers on other threads wait here until the first one has finished the initialisation;
    // later calls pass straight through.
    static std::once_flag iniciado;
    std::call_once(iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void AplicaOpcoesTls(CURL* curl, const TOpcoesTls& opcoes)
{
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes curl match the certificate against the host name; the option above checks
    // the chain up to a trusted root. Neither replaces the other.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!opcoes.PacoteCa.isEmpty()) {
        // The temporary byte array dies with this statement, which is enough because curl copies
        // string options.
        curl_easy_setopt(curl, CURLOPT_CAINFO, opcoes.PacoteCa.toLocal8Bit().constData());
        // The bundle replaces the system's file; the system's hashed folder keeps its roots.
        if (opcoes.TambemRaizesDoSistema)
            curl_easy_setopt(curl, CURLOPT_CAPATH, X509_get_default_cert_dir());
    }
    switch (opcoes.Versao) {
    case TVersaoTls::Padrao:
        break;
    case TVersaoTls::Tls12:
        // The maximum lives in separate bits of the same value, so the OR sets floor and ceiling
        // together and pins exactly 1.2. For Tls13 just the floor is set.
        curl_easy_setopt(curl, CURLOPT_SSLVERSION,
            static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
        break;
    case TVersaoTls::Tls13:
        curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_3));
        break;
    }
    if (!opcoes.CertificadoCliente.isEmpty()) {
        // The blob's pointer is not const, hence the cast. CURL_BLOB_COPY gives curl its own copy,
        // so `opcoes` need not outlive the call.
        curl_blob certificado { const_cast<char*>(opcoes.CertificadoCliente.constData()),
            static_cast<size_t>(opcoes.CertificadoCliente.size()), CURL_BLOB_COPY };
        curl_easy_setopt(curl, CURLOPT_SSLCERT_BLOB, &certificado);
        curl_easy_setopt(curl, CURLOPT_SSLCERTTYPE, opcoes.TipoCertificado.constData());
    }
    if (!opcoes.ChaveCliente.isEmpty()) {
        curl_blob chave { const_cast<char*>(opcoes.ChaveCliente.constData()),
            static_cast<size_t>(opcoes.ChaveCliente.size()), CURL_BLOB_COPY };
        curl_easy_setopt(curl, CURLOPT_SSLKEY_BLOB, &chave);
        curl_easy_setopt(curl, CURLOPT_SSLKEYTYPE, "PEM");
    }
    if (!opcoes.SenhaCertificado.isEmpty())
        curl_easy_setopt(curl, CURLOPT_KEYPASSWD, opcoes.SenhaCertificado.toUtf8().constData());
}

TUrlCurl LeUrlCurl(const QString& endereco)
{
    TUrlCurl url(curl_url());
    if (!url)
        return url;
    const QByteArray texto = endereco.trimmed().toUtf8();
    if (texto.isEmpty()
        || curl_url_set(url.get(), CURLUPART_URL, texto.constData(), CURLU_DEFAULT_SCHEME | CURLU_NON_SUPPORT_SCHEME)
            != CURLUE_OK)
        url.reset();
    return url;
}

QString ParteUrlCurl(const TUrlCurl& url, CURLUPart parte)
{
    char* valor = nullptr;
    // A null `url` gives an empty text, so the result of LeUrlCurl can be passed on without a test
    // in between.
    if (!url || curl_url_get(url.get(), parte, &valor, 0) != CURLUE_OK)
        return QString();
    const QString texto = QString::fromUtf8(valor);
    // The text was allocated by curl and goes back through curl_free, after QString has made its
    // copy.
    curl_free(valor);
    return texto;
}

namespace {

// One mutex for each kind of data that curl can name, indexed by the enum value, so that a lock on
// the name lookups does not hold up one on the connections.
std::array<std::mutex, CURL_LOCK_DATA_LAST> travasCompartilhamento;

// The access kind is ignored: a shared read takes the mutex exclusively too.
void TravaCompartilhamento(CURL*, curl_lock_data dado, curl_lock_access, void*)
{
    travasCompartilhamento.at(static_cast<size_t>(dado)).lock();
}

void DestravaCompartilhamento(CURL*, curl_lock_data dado, void*)
{
    travasCompartilhamento.at(static_cast<size_t>(dado)).unlock();
}

} // namespace

namespace {

// Guards the pointer below, not the data in the share. It is apart from the array above because
// curl_share_cleanup calls the lock callbacks itself while this one is held.
std::mutex travaCompartilhamento;
CURLSH* compartilhamento = nullptr;

} // namespace

CURLSH* CompartilhamentoConexoes()
{
    std::lock_guard<std::mutex> trava(travaCompartilhamento);
    // Built on first use, and again after EncerraConexoesPersistentes has released the previous
    // one.
    if (!compartilhamento) {
        IniciaCurl();
        compartilhamento = curl_share_init();
        curl_share_setopt(compartilhamento, CURLSHOPT_LOCKFUNC, TravaCompartilhamento);
        curl_share_setopt(compartilhamento, CURLSHOPT_UNLOCKFUNC, DestravaCompartilhamento);
        curl_share_setopt(compartilhamento, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        curl_share_setopt(compartilhamento, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        curl_share_setopt(compartilhamento, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }
    return compartilhamento;
}

void EncerraConexoesPersistentes()
{
    std::lock_guard<std::mutex> trava(travaCompartilhamento);
    // A handle still using it keeps it (curl refuses); the next call tries again.
    if (compartilhamento && curl_share_cleanup(compartilhamento) == CURLSHE_OK)
        compartilhamento = nullptr;
}

// Folds curl's codes into the few failures that the program tells apart. A time-out while
// connecting and one during the transfer both give TempoEsgotado, and a code without a case of its
// own becomes Outro.
TErroTransporte ErroDeCodigoCurl(CURLcode codigo)
{
    switch (codigo) {
    case CURLE_OK:
        return TErroTransporte::Nenhum;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return TErroTransporte::EnderecoInvalido;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return TErroTransporte::NomeNaoResolvido;
    case CURLE_COULDNT_CONNECT:
        return TErroTransporte::ConexaoRecusada;
    case CURLE_OPERATION_TIMEDOUT:
        return TErroTransporte::TempoEsgotado;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
        return TErroTransporte::Seguranca;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return TErroTransporte::ConexaoInterrompida;
    default:
        return TErroTransporte::Outro;
    }
}

namespace {

// Whether the request still has bytes of its body of `tamanho` bytes to send.
bool EnvioPorTerminar(CURL* curl, qint64 tamanho)
{
    curl_off_t enviados = 0;
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &enviados);
    // With a body of 1000 bytes and 400 sent this is true. A size of 0 or -1 (unknown) gives
    // false, so such a request does not hold back the events.
    return tamanho > 0 && enviados < tamanho;
}

// The sum serves just to notice movement between two rounds. Headers are counted so that an answer
// still sending them is not taken for a silent peer.
curl_off_t BytesMovidos(CURL* curl)
{
    curl_off_t recebidos = 0;
    curl_off_t enviados = 0;
    long cabecalhos = 0;
    curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &recebidos);
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &enviados);
    curl_easy_getinfo(curl, CURLINFO_HEADER_SIZE, &cabecalhos);
    return recebidos + enviados + cabecalhos;
}

} // namespace

TResultadoCurl ExecutaCurl(CURL* curl, int tempoLimiteLeitura, qint64 tamanhoEnvio)
{
    // curl writes into this local buffer during the transfer, so the handle must let go of it
    // before the function returns.
    char detalhe[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detalhe);
    // Keeps curl from using signals for its time-outs, which would disturb a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);

    TResultadoCurl resultado;
    CURLM* multi = curl_multi_init();
    curl_multi_add_handle(multi, curl);

    // Runs from before the connection exists, and connecting moves no counted byte: with a read
    // limit of 60000 ms, a connect that takes longer ends here even if its own limit is higher.
    QElapsedTimer ocioso;
    ocioso.start();
    QElapsedTimer semEventos;
    semEventos.start();
    // No sum of bytes is -1, so the first round counts as movement.
    curl_off_t movidos = -1;
    bool esgotado = false;
    bool terminou = false;
    while (!terminou) {
        int ativos = 0;
        const CURLMcode codigoMulti = curl_multi_perform(multi, &ativos);
        // No result message will come after this, so the code is set by hand and the reason goes
        // into `detalhe`, where the common ending picks it up.
        if (codigoMulti != CURLM_OK) {
            resultado.Codigo = CURLE_FAILED_INIT;
            qstrncpy(detalhe, curl_multi_strerror(codigoMulti), sizeof detalhe);
            break;
        }
        int mensagens = 0;
        // The result of a finished transfer arrives just as a message, so the queue is read before
        // `ativos` is tested.
        while (CURLMsg* mensagem = curl_multi_info_read(multi, &mensagens)) {
            if (mensagem->msg == CURLMSG_DONE) {
                resultado.Codigo = mensagem->data.result;
                terminou = true;
            }
        }
        if (terminou || ativos == 0)
            break;
        // Measured after curl_multi_perform has read the socket: bytes that arrived while a long
        // event handler ran restart the clock before the limit is judged.
        const curl_off_t agora = BytesMovidos(curl);
        const bool moveu = agora != movidos;
        if (moveu) {
            movidos = agora;
            ocioso.restart();
        } else if (tempoLimiteLeitura > 0 && ocioso.elapsed() >= tempoLimiteLeitura) {
            esgotado = true;
            break;
        }
        // The program's events (the window painted as the transfer starts) while the peer works,
        // then the wait for the socket: an answer that came meanwhile ends the wait at once. A
        // request still going out as fast as the socket takes it is sent whole first, so that the
        // peer is not kept waiting for its end while the window paints; the events still run at
        // least every kIntervaloEventos ms of a slow sending.
        constexpr qint64 kIntervaloEventos = 50;
        // Example: if this round moved bytes, 400 of 1000 are out and events last ran 30 ms ago,
        // they are skipped; at 50 ms, or in a round where the socket took nothing, they run.
        const bool enviando = moveu && EnvioPorTerminar(curl, tamanhoEnvio) && semEventos.elapsed() < kIntervaloEventos;
        // Handlers run inside this call and may start another transfer; this one then stands still
        // until they return. A program without an application object just skips the events.
        if (QCoreApplication::instance() && !enviando) {
            QCoreApplication::processEvents();
            semEventos.restart();
        }
        // Returns early on socket activity; the 10 ms cap bounds how long the events wait while
        // the peer is silent.
        curl_multi_poll(multi, nullptr, 0, 10, nullptr);
    }
    // The handle leaves the multi before the multi is destroyed. Connections kept by the multi
    // close with it; those of a handle that uses the share stay open there.
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);

    // This limit is the loop's own, so curl has no code for it and the result is filled in here.
    if (esgotado) {
        resultado.Codigo = CURLE_OPERATION_TIMEDOUT;
        resultado.Erro = TErroTransporte::TempoEsgotado;
        resultado.TextoErro
            = TextoErroTransporte(resultado.Erro, QStringLiteral("nenhum dado em %1 ms").arg(tempoLimiteLeitura));
        return resultado;
    }
    resultado.Erro = ErroDeCodigoCurl(resultado.Codigo);
    if (resultado.Erro != TErroTransporte::Nenhum) {
        const QString texto
            = detalhe[0] ? QString::fromUtf8(detalhe) : QString::fromUtf8(curl_easy_strerror(resultado.Codigo));
        resultado.TextoErro = TextoErroTransporte(resultado.Erro, texto);
    }
    return resultado;
}
