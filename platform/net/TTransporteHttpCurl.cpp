/*
 * Carries out one HTTP request with a curl handle of its own. Executa first refuses unreadable
 * addresses and credentials bound for a host that the policy rejects, then sets the options,
 * builds headers and body, and runs the transfer through ExecutaCurl. During the run curl calls
 * RecebeCabecalho and RecebeCorpo, which fill the response directly; after a failure that partial
 * content is wiped. Several options keep bare pointers to the request, the lists and the response,
 * so these must live until ExecutaCurl returns.
 */
#include "platform/net/TTransporteHttpCurl.h"

#include "platform/net/ExecucaoCurl.h"
#include "platform/net/PoliticaCredenciais.h"
#include "platform/net/TRequisicaoHttp.h"
#include "platform/net/TRespostaHttp.h"

#include <QFileInfo>

#include <memory>

namespace {

struct TLiberaCurl {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct TLiberaLista {
    void operator()(curl_slist* lista) const { curl_slist_free_all(lista); }
};
struct TLiberaMime {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

size_t RecebeCorpo(char* dados, size_t tamanho, size_t quantidade, void* resposta)
{
    static_cast<TRespostaHttp*>(resposta)->Corpo.append(dados, static_cast<qsizetype>(tamanho * quantidade));
    // Any count other than the one received makes curl abort the transfer; the same holds for the
    // header callback.
    return tamanho * quantidade;
}

// The status line starts the headers of each answer (a redirection or a 100 Continue included):
// only the last answer's are kept.
size_t RecebeCabecalho(char* dados, size_t tamanho, size_t quantidade, void* resposta)
{
    auto* destino = static_cast<TRespostaHttp*>(resposta);
    // curl delivers one whole header line per call with its line end. The blank line that closes
    // the headers becomes empty here and is ignored below.
    const QByteArray linha = QByteArray(dados, static_cast<qsizetype>(tamanho * quantidade)).trimmed();
    if (linha.startsWith("HTTP/")) {
        destino->Cabecalhos.clear();
        destino->Corpo.clear();
        const QList<QByteArray> partes = linha.split(' ');
        destino->Status = partes.size() > 1 ? partes.at(1).toInt() : 0;
        // In "HTTP/1.1 404 Not Found" the second space is at index 12, so the phrase starts at 13.
        // Without a phrase the search gives -1 and the text stays empty.
        const int inicioTexto = linha.indexOf(' ', linha.indexOf(' ') + 1);
        destino->TextoStatus = inicioTexto > 0 ? QString::fromLatin1(linha.mid(inicioTexto + 1)) : QString();
    } else {
        const int separador = linha.indexOf(':');
        if (separador > 0)
            destino->Cabecalhos.push_back({ linha.left(separador).trimmed(), linha.mid(separador + 1).trimmed() });
    }
    return tamanho * quantidade;
}

// A line break inside a name or value would start another header line in the request.
bool TemQuebra(const QByteArray& texto)
{
    return texto.contains('\r') || texto.contains('\n');
}

bool TemCabecalho(const TCabecalhosHttp& cabecalhos, const char* nome)
{
    for (const auto& cabecalho : cabecalhos) {
        if (cabecalho.first.compare(nome, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TemCredenciais(const TRequisicaoHttp& requisicao)
{
    switch (requisicao.Autenticacao) {
    case TAutenticacaoHttp::Nenhuma:
        return false;
    case TAutenticacaoHttp::Basica:
        // Basic with both fields empty carries no secret, so the policy does not stop it, although
        // MontaCabecalhos still sends the header.
        return !requisicao.Usuario.isEmpty() || !requisicao.Senha.isEmpty();
    case TAutenticacaoHttp::Portador:
        return !requisicao.Token.isEmpty();
    }
    return false;
}

// The caller owns the returned list. curl_slist_append copies each text, so the temporaries may
// die at once.
curl_slist* MontaCabecalhos(const TRequisicaoHttp& requisicao)
{
    curl_slist* lista = nullptr;
    for (const auto& cabecalho : requisicao.Cabecalhos) {
        if (cabecalho.first.isEmpty() || TemQuebra(cabecalho.first) || TemQuebra(cabecalho.second))
            continue;
        lista = curl_slist_append(lista, (cabecalho.first + ": " + cabecalho.second).constData());
    }
    if (requisicao.Autenticacao == TAutenticacaoHttp::Basica) {
        // User "ana" with password "1" gives "ana:1", sent as "YW5hOjE=". Base64 output holds no
        // line break, so the test made for the token is not needed.
        const QByteArray par = (requisicao.Usuario + QLatin1Char(':') + requisicao.Senha).toUtf8();
        lista = curl_slist_append(lista, ("Authorization: Basic " + par.toBase64()).constData());
    } else if (requisicao.Autenticacao == TAutenticacaoHttp::Portador && !requisicao.Token.isEmpty()
        && !TemQuebra(requisicao.Token.toUtf8())) {
        lista = curl_slist_append(lista, ("Authorization: Bearer " + requisicao.Token.toUtf8()).constData());
    }
    // No type of curl's own for a body, and no "Expect: 100-continue" round trip.
    if (requisicao.Partes.isEmpty() && !TemCabecalho(requisicao.Cabecalhos, "Content-Type"))
        lista = curl_slist_append(lista, "Content-Type:");
    // A name with a colon and nothing after it tells curl to leave out the header it would add
    // itself.
    lista = curl_slist_append(lista, "Expect:");
    return lista;
}

curl_mime* MontaFormulario(CURL* curl, const TRequisicaoHttp& requisicao)
{
    curl_mime* mime = curl_mime_init(curl);
    for (const TParteFormulario& parte : requisicao.Partes) {
        curl_mimepart* campo = curl_mime_addpart(mime);
        curl_mime_name(campo, parte.Nome.constData());
        if (!parte.CaminhoArquivo.isEmpty()) {
            // curl reads the file while sending, not here, so it must still exist then. The
            // absolute path keeps a later change of the current folder from mattering.
            curl_mime_filedata(campo, QFileInfo(parte.CaminhoArquivo).absoluteFilePath().toLocal8Bit().constData());
            if (!parte.NomeArquivo.isEmpty())
                curl_mime_filename(campo, parte.NomeArquivo.toUtf8().constData());
        } else {
            // Copied by curl with an explicit size, so zero bytes inside the value survive.
            curl_mime_data(campo, parte.Conteudo.constData(), static_cast<size_t>(parte.Conteudo.size()));
            if (!parte.NomeArquivo.isEmpty())
                curl_mime_filename(campo, parte.NomeArquivo.toUtf8().constData());
        }
        if (!parte.TipoConteudo.isEmpty())
            curl_mime_type(campo, parte.TipoConteudo.constData());
    }
    return mime;
}

void AplicaMetodo(CURL* curl, const TRequisicaoHttp& requisicao, curl_mime* formulario)
{
    const QByteArray metodo = requisicao.Metodo.toUpper();
    const bool levaCorpo = metodo == "POST" || metodo == "PUT" || metodo == "PATCH";
    if (formulario) {
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, formulario);
    } else if (levaCorpo || !requisicao.Corpo.isEmpty()) {
        // The size is given explicitly because the body may hold zero bytes; otherwise curl would
        // measure it as a C string. The data itself is not copied, so `requisicao` must stay
        // unchanged until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requisicao.Corpo.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, requisicao.Corpo.constData());
    }
    // Setting a body or form has already made the request a POST, so that method needs nothing
    // more. For others the custom name replaces just the word sent: PUT goes out as a POST under
    // the name PUT, and DELETE without a body as a GET under the name DELETE.
    if (metodo == "HEAD")
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    else if (metodo == "GET" && !formulario && requisicao.Corpo.isEmpty())
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    else if (metodo != "POST")
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, metodo.constData());
}

} // namespace

TRespostaHttp TTransporteHttpCurl::Executa(const TRequisicaoHttp& requisicao)
{
    TRespostaHttp resposta;
    const QString endereco = requisicao.Url.trimmed();
    // The transfer takes the address as the checks read it. One that curl's parser refuses is not
    // handed to curl as text either, which would read "/path" as "https:///path", a server named by
    // the path's first word.
    const TUrlCurl url = LeUrlCurl(endereco);
    if (!url) {
        resposta.Erro = TErroTransporte::EnderecoInvalido;
        resposta.TextoErro = TextoErroTransporte(
            resposta.Erro, endereco.isEmpty() ? QStringLiteral("sem endereço") : QStringLiteral("endereço ilegível"));
        return resposta;
    }
    // Tested before any handle exists. A request without credentials skips the policy and may use
    // plain http to any host.
    if (TemCredenciais(requisicao) && !PermiteCredenciais(endereco)) {
        resposta.Erro = TErroTransporte::CredenciaisRecusadas;
        resposta.TextoErro = TextoErroTransporte(resposta.Erro);
        return resposta;
    }

    IniciaCurl();
    std::unique_ptr<CURL, TLiberaCurl> curl(curl_easy_init());
    if (!curl) {
        resposta.Erro = TErroTransporte::Outro;
        resposta.TextoErro = TextoErroTransporte(resposta.Erro, QStringLiteral("curl_easy_init"));
        return resposta;
    }
    CURL* c = curl.get();
    const bool seguro = ParteUrlCurl(url, CURLUPART_SCHEME) == QLatin1String("https");
    // curl reads this parsed address during the transfer without taking ownership; `url` is
    // declared before `curl` and so outlives it.
    curl_easy_setopt(c, CURLOPT_CURLU, url.get());
    curl_easy_setopt(c, CURLOPT_DEFAULT_PROTOCOL, "https");
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // After an https start, a redirect to plain http fails instead of continuing in clear text.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, seguro ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, requisicao.SegueRedirecionamentos ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    // With 0 the option is left alone and curl's own connect limit applies.
    if (requisicao.TempoLimiteConexao > 0)
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(requisicao.TempoLimiteConexao));
    AplicaOpcoesTls(c, requisicao.Tls);
    // The handle holds the share until its cleanup, and in that time EncerraConexoesPersistentes
    // cannot release it.
    if (requisicao.ConexaoPersistente)
        curl_easy_setopt(c, CURLOPT_SHARE, CompartilhamentoConexoes());
    const QByteArray proxy = requisicao.Proxy.trimmed().toUtf8();
    const QByteArray usuarioProxy = requisicao.UsuarioProxy.toUtf8();
    const QByteArray senhaProxy = requisicao.SenhaProxy.toUtf8();
    // Without a proxy here, curl still follows the proxy variables of the environment.
    if (!proxy.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_PROXY, proxy.constData());
        if (!usuarioProxy.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, usuarioProxy.constData());
            curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, senhaProxy.constData());
        }
    }

    std::unique_ptr<curl_slist, TLiberaLista> cabecalhos(MontaCabecalhos(requisicao));
    // curl keeps the pointer, not a copy, so `cabecalhos` has to own the list until the transfer
    // is over.
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());
    std::unique_ptr<curl_mime, TLiberaMime> formulario(
        requisicao.Partes.isEmpty() ? nullptr : MontaFormulario(c, requisicao));
    AplicaMetodo(c, requisicao, formulario.get());

    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, RecebeCorpo);
    // A pointer to a local is enough because ExecutaCurl does not return before the transfer has
    // ended.
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &resposta);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, RecebeCabecalho);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &resposta);

    // A form's total size is not known here, so -1 is passed and the events are not held back
    // while it goes out.
    const TResultadoCurl resultado
        = ExecutaCurl(c, requisicao.TempoLimiteLeitura, formulario ? -1 : requisicao.Corpo.size());
    resposta.Erro = resultado.Erro;
    resposta.TextoErro = resultado.TextoErro;
    if (resposta.Falhou()) {
        // Whatever arrived before the failure is no answer.
        resposta.Status = 0;
        resposta.TextoStatus.clear();
        resposta.Cabecalhos.clear();
        resposta.Corpo.clear();
    }
    return resposta;
}
