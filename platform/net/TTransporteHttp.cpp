#include "platform/net/TTransporteHttp.h"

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
    const QString texto = endereco.trimmed();
    if (!texto.contains(QStringLiteral("://")))
        return !texto.isEmpty();
    return QUrl(texto).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

TRespostaHttp ExecutaHttp(const TRequisicaoHttp& requisicao)
{
    // Checked before any transport takes the request, so that no address reaches the wire in clear.
    if (requisicao.SomenteHttps && !EnderecoHttps(requisicao.Url)) {
        const QUrl url(requisicao.Url.trimmed());
        TRespostaHttp resposta;
        resposta.Erro = TErroTransporte::EnderecoNaoSeguro;
        resposta.TextoErro = TextoErroTransporte(
            resposta.Erro, url.isValid() ? url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery) : QString());
        return resposta;
    }
    return transporteAtual->Executa(requisicao);
}
