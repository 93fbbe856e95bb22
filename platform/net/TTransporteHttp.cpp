/*
 * Entry point for HTTP requests: ExecutaHttp applies the SomenteHttps rule and then hands the
 * request to the transport behind a replaceable pointer, which starts at libcurl's. The address
 * tests use curl's own parser, so that they agree with what the transfer reads.
 */
#include "platform/net/TTransporteHttp.h"

#include "platform/net/ExecucaoCurl.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TRequisicaoHttp.h"
#include "platform/net/TTransporteHttpCurl.h"

#include <QUrl>

namespace {

TTransporteHttpCurl transporteCurl;
TTransporteHttp* transporteAtual = &transporteCurl;

} // namespace

TTransporteHttp& TransporteHttp()
{
    return *transporteAtual;
}

void DefineTransporteHttp(TTransporteHttp* transporte)
{
    transporteAtual = transporte ? transporte : &transporteCurl;
}

bool EnderecoHttps(const QString& endereco)
{
    return ParteUrlCurl(LeUrlCurl(endereco), CURLUPART_SCHEME) == QLatin1String("https");
}

bool EnderecoComEsquema(const QString& endereco)
{
    // Parsed without CURLU_DEFAULT_SCHEME, so "host/x" is refused and success means that a scheme
    // was written.
    const TUrlCurl url(curl_url());
    const QByteArray texto = endereco.trimmed().toUtf8();
    return url && !texto.isEmpty()
        && curl_url_set(url.get(), CURLUPART_URL, texto.constData(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
}

TRespostaHttp ExecutaHttp(const TRequisicaoHttp& requisicao)
{
    // Checked before any transport takes the request, so that no address reaches the wire in clear.
    if (requisicao.SomenteHttps && !EnderecoHttps(requisicao.Url)) {
        // Used just for the message: user, password and query are cut from it, as they may hold
        // secrets.
        const QUrl url(requisicao.Url.trimmed());
        TRespostaHttp resposta;
        resposta.Erro = TErroTransporte::EnderecoNaoSeguro;
        resposta.TextoErro = TextoErroTransporte(
            resposta.Erro, url.isValid() ? url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery) : QString());
        return resposta;
    }
    return transporteAtual->Executa(requisicao);
}
