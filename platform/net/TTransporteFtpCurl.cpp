/*
 * Uploads one local file by FTP: it opens the file, builds an encoded address, sets up a curl
 * handle for this call and lets ExecutaCurl pull the data through LeArquivo. Problems found before
 * the transfer return through Falha; later ones carry the result of ExecutaCurl.
 */
#include "platform/net/TTransporteFtpCurl.h"

#include "platform/net/ExecucaoCurl.h"

#include <QFile>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace {

struct TLiberaCurl {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

size_t LeArquivo(char* destino, size_t tamanho, size_t quantidade, void* arquivo)
{
    const qint64 lidos = static_cast<QFile*>(arquivo)->read(destino, static_cast<qint64>(tamanho * quantidade));
    // A count of 0 tells curl that the file has ended. The -1 of a failed read needs its own code,
    // since cast to size_t it would be a huge count.
    return lidos < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(lidos);
}

// "ftp://host[:port]/" with each folder and the name of the remote path encoded.
QString Endereco(const QString& host, const QString& remoto, bool& tlsImplicito)
{
    QString servidor = host.trimmed();
    tlsImplicito = servidor.startsWith(QStringLiteral("ftps://"), Qt::CaseInsensitive);
    if (servidor.contains(QStringLiteral("://")))
        servidor = servidor.mid(servidor.indexOf(QStringLiteral("://")) + 3);
    while (servidor.endsWith(QLatin1Char('/')))
        servidor.chop(1);
    // Split before encoding, because the encoding would turn "/" into "%2F": "notas/a b.xml"
    // becomes "notas/a%20b.xml". A leading "/" leaves an empty first part, hence the double slash
    // that curl reads as the root.
    QStringList partes;
    for (const QString& parte : remoto.split(QLatin1Char('/')))
        partes << QString::fromLatin1(QUrl::toPercentEncoding(parte));
    return (tlsImplicito ? QStringLiteral("ftps://") : QStringLiteral("ftp://")) + servidor + QLatin1Char('/')
        + partes.join(QLatin1Char('/'));
}

TRespostaFtp Falha(TErroTransporte erro, const QString& detalhe)
{
    TRespostaFtp resposta;
    resposta.Erro = erro;
    resposta.TextoErro = TextoErroTransporte(erro, detalhe);
    return resposta;
}

} // namespace

TRespostaFtp TTransporteFtpCurl::Envia(const TEnvioFtp& envio)
{
    // Declared before the curl handle and so destroyed after it; curl reads from this object
    // during the transfer.
    QFile arquivo(envio.Local);
    if (!arquivo.open(QIODevice::ReadOnly))
        return Falha(TErroTransporte::Outro, arquivo.errorString());
    if (envio.Host.trimmed().isEmpty() || envio.Remoto.trimmed().isEmpty())
        return Falha(TErroTransporte::EnderecoInvalido, QString());

    IniciaCurl();
    std::unique_ptr<CURL, TLiberaCurl> curl(curl_easy_init());
    if (!curl)
        return Falha(TErroTransporte::Outro, QStringLiteral("curl_easy_init"));
    CURL* c = curl.get();
    bool tlsImplicito = false;
    curl_easy_setopt(c, CURLOPT_URL, Endereco(envio.Host, envio.Remoto, tlsImplicito).toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(c, CURLOPT_USERNAME, envio.Usuario.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, envio.Senha.toUtf8().constData());
    // TLS on the control and the data connections, the server verified, before the password is
    // sent: a server that does not offer it, or fails verification, gets no password and no file.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    // AUTH TLS is tried before AUTH SSL.
    curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    AplicaOpcoesTls(c, envio.Tls);
    // Passive (EPSV, then PASV), binary (TYPE I), and the folders of the path made when missing.
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    // If creating a folder fails, curl tries to enter it once more, which covers another session
    // having just made it.
    curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
    if (envio.TempoLimiteConexao > 0)
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(envio.TempoLimiteConexao));
    // The option counts whole seconds, so the limit is rounded up: 500 ms gives 1, not 0.
    if (envio.TempoLimiteLeitura > 0)
        curl_easy_setopt(
            c, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>((envio.TempoLimiteLeitura + 999) / 1000));

    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(arquivo.size()));
    curl_easy_setopt(c, CURLOPT_READFUNCTION, LeArquivo);
    curl_easy_setopt(c, CURLOPT_READDATA, &arquivo);

    // No body size is passed, so events run in every round of the sending.
    const TResultadoCurl resultado = ExecutaCurl(c, envio.TempoLimiteLeitura);
    TRespostaFtp resposta;
    resposta.Erro = resultado.Erro;
    resposta.TextoErro = resultado.TextoErro;
    return resposta;
}
