/*
 * Translates a SOAP request into the network layer's structure, runs it with one ExecutaHttp call
 * and translates the answer back. Small helpers choose the content type, the TLS version and the
 * error number, and the class itself keeps no state between calls. A caller must look at Erro to
 * detect failure, because a rejected HTTP status fills it while InternalErrorCode stays 0.
 */
#include "platform/security/TTransporteSoapHttps.h"

#include "platform/net/TRequisicaoHttp.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"
#include "platform/security/TCertificadoA1.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QByteArray kTipoSoap12 = QByteArrayLiteral("application/soap+xml; charset=utf-8");

// An error without a case here keeps the number CodigoErroTransporte gives it.
int CodigoFiscal(TErroTransporte erro)
{
    switch (erro) {
    case TErroTransporte::TempoEsgotado:
    case TErroTransporte::ConexaoInterrompida:
        return 12002;
    case TErroTransporte::NomeNaoResolvido:
        return 12007;
    case TErroTransporte::ConexaoRecusada:
    case TErroTransporte::Seguranca:
        return 12029;
    default:
        return CodigoErroTransporte(erro);
    }
}

// "12029 - " followed by the network layer's description and detail (without its own number).
QString TextoFiscal(int codigo, const QString& textoTransporte)
{
    // Anchored at the start, so "(28) text" under code 12002 becomes "12002 - text" while a
    // parenthesised number further on stays.
    static const QRegularExpression numero(QStringLiteral("^\\(\\d+\\)\\s*"));
    return QString::number(codigo) + QStringLiteral(" - ") + QString(textoTransporte).remove(numero);
}

TVersaoTls VersaoDe(TSSLType tipo)
{
    switch (tipo) {
    case TSSLType::LT_TLSv1_2:
        return TVersaoTls::Tls12;
    case TSSLType::LT_TLSv1_3:
        return TVersaoTls::Tls13;
    default:
        // SSL 2 and 3, TLS 1.0 and 1.1 are not offered: the system's minimum applies.
        return TVersaoTls::Padrao;
    }
}

// With no MimeType and the action "urn:x", the result is application/soap+xml; charset=utf-8;
// action="urn:x". A type that already has an action keeps its own.
QByteArray TipoConteudo(const TRequisicaoHTTPS& requisicao)
{
    QByteArray tipo = requisicao.MimeType.trimmed().isEmpty() ? kTipoSoap12 : requisicao.MimeType.toUtf8();
    // SOAP 1.2 carries the action as a parameter of the content type.
    if (!requisicao.SoapAction.isEmpty() && tipo.contains("soap+xml") && !tipo.contains("action="))
        tipo += "; action=\"" + requisicao.SoapAction.toUtf8() + '"';
    return tipo;
}

// Zeroes the bytes before releasing them, since clear alone does not overwrite the buffer. The
// array must be the only holder of that buffer: fill on a shared one detaches first.
void Apaga(QByteArray& segredo)
{
    segredo.fill('\0');
    segredo.clear();
}

} // namespace

TRespostaHTTPS TTransporteSoapHttps::Enviar(const TRequisicaoHTTPS& requisicao)
{
    TRequisicaoHttp http;
    http.Metodo = "POST";
    http.Url = requisicao.URL;
    http.Corpo = requisicao.Dados;
    const QByteArray tipo = TipoConteudo(requisicao);
    // A line break inside the value would end the header and begin another, so such a type is left
    // out and the request goes without it.
    if (!tipo.contains('\r') && !tipo.contains('\n'))
        http.Cabecalhos.push_back({ QByteArrayLiteral("Content-Type"), tipo });
    if (!requisicao.AuthorizationHeader.isEmpty())
        http.Cabecalhos.push_back({ QByteArrayLiteral("Authorization"), requisicao.AuthorizationHeader.toUtf8() });
    http.TempoLimiteConexao = requisicao.TimeOut;
    http.TempoLimiteLeitura = requisicao.TimeOut;
    // A 3xx answer therefore comes back as it is, and counts as an error when ValidateReturnCode
    // is set.
    http.SegueRedirecionamentos = false;
    http.ConexaoPersistente = true;
    // The signed documents and the client certificate never travel in clear, whatever the address.
    http.SomenteHttps = true;
    if (!requisicao.ProxyHost.trimmed().isEmpty()) {
        http.Proxy = requisicao.ProxyHost.trimmed();
        if (!requisicao.ProxyPort.trimmed().isEmpty())
            http.Proxy += QLatin1Char(':') + requisicao.ProxyPort.trimmed();
        http.UsuarioProxy = requisicao.ProxyUser;
        http.SenhaProxy = requisicao.ProxyPass;
    }
    // A path that is not an existing file is skipped without an error, leaving both fields at
    // their defaults.
    if (!requisicao.PacoteCA.isEmpty() && QFileInfo(requisicao.PacoteCA).isFile()) {
        http.Tls.PacoteCa = requisicao.PacoteCA;
        http.Tls.TambemRaizesDoSistema = true;
    }
    http.Tls.Versao = VersaoDe(requisicao.SSLType);
    if (requisicao.Certificado) {
        // The client's own certificate must come before its chain in the PEM text, as TLS sends it
        // first.
        http.Tls.CertificadoCliente = requisicao.Certificado->CertificadoPEM() + requisicao.Certificado->CadeiaPEM();
        http.Tls.TipoCertificado = "PEM";
        http.Tls.ChaveCliente = requisicao.Certificado->ChavePrivadaPEM();
    }

    const TRespostaHttp resposta = ExecutaHttp(http);
    Apaga(http.Tls.ChaveCliente);

    TRespostaHTTPS resultado;
    // Copied before the checks, so the caller also gets the body of a failing status, such as a
    // SOAP fault sent with 500.
    resultado.Corpo = resposta.Corpo;
    resultado.HTTPResultCode = resposta.Status;
    if (resposta.Falhou()) {
        resultado.InternalErrorCode = CodigoFiscal(resposta.Erro);
        resultado.Erro = TextoFiscal(resultado.InternalErrorCode, resposta.TextoErro);
    } else if (requisicao.ValidateReturnCode && (resposta.Status < 200 || resposta.Status > 299)) {
        resultado.Erro = QStringLiteral("Erro HTTP: %1 %2").arg(resposta.Status).arg(resposta.TextoStatus.trimmed());
    }
    return resultado;
}
