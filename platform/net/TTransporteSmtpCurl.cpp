#include "platform/net/TTransporteSmtpCurl.h"

#include "platform/net/ExecucaoCurl.h"
#include "platform/os/Relogio.h"

#include <QDateTime>
#include <QFileInfo>

#include <memory>

namespace {

struct TLiberaCurl {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct TLiberaMime {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
struct TLiberaLista {
    void operator()(curl_slist* lista) const { curl_slist_free_all(lista); }
};
using TLista = std::unique_ptr<curl_slist, TLiberaLista>;

void Acrescenta(TLista& lista, const QByteArray& linha)
{
    curl_slist* nova = curl_slist_append(lista.get(), linha.constData());
    if (nova) {
        (void)lista.release();
        lista.reset(nova);
    }
}

// Text that goes into a header line: line breaks and other control characters would start headers
// of their own, so they become spaces.
QString SemQuebras(const QString& texto)
{
    QString limpo = texto;
    for (QChar& c : limpo) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    }
    return limpo.trimmed();
}

// An address as the envelope and the headers carry it: trimmed, without breaks or angle brackets.
QString LimpaEndereco(const QString& endereco)
{
    QString limpo = SemQuebras(endereco);
    limpo.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    return limpo;
}

// A header text as is when plain ASCII, otherwise as UTF-8 encoded words.
QByteArray CodificaCabecalho(const QString& texto)
{
    const QString limpo = SemQuebras(texto);
    bool ascii = true;
    for (const QChar c : limpo)
        ascii = ascii && c.unicode() < 0x7f;
    if (ascii)
        return limpo.toLatin1();
    QByteArray saida;
    for (qsizetype i = 0; i < limpo.size(); i += 16) {
        if (!saida.isEmpty())
            saida += ' ';
        saida += "=?UTF-8?B?" + limpo.mid(i, 16).toUtf8().toBase64() + "?=";
    }
    return saida;
}

QByteArray ListaEnderecos(const QStringList& enderecos)
{
    QStringList limpos;
    for (const QString& endereco : enderecos) {
        const QString limpo = LimpaEndereco(endereco);
        if (!limpo.isEmpty())
            limpos << limpo;
    }
    return limpos.join(QStringLiteral(", ")).toUtf8();
}

const char* TipoDoArquivo(const QString& nome)
{
    const QString sufixo = QFileInfo(nome).suffix().toLower();
    if (sufixo == QLatin1String("pdf"))
        return "application/pdf";
    if (sufixo == QLatin1String("xml"))
        return "application/xml";
    if (sufixo == QLatin1String("zip"))
        return "application/zip";
    if (sufixo == QLatin1String("txt"))
        return "text/plain";
    return "application/octet-stream";
}

void ParteTexto(curl_mime* mime, const QString& texto, const char* tipo)
{
    curl_mimepart* parte = curl_mime_addpart(mime);
    const QByteArray dados = texto.toUtf8();
    curl_mime_data(parte, dados.constData(), static_cast<size_t>(dados.size()));
    curl_mime_type(parte, tipo);
    curl_mime_encoder(parte, "quoted-printable");
    curl_mime_headers(parte, curl_slist_append(nullptr, "Content-Disposition: inline"), 1);
}

TRespostaSmtp Falha(TErroTransporte erro, const QString& detalhe)
{
    TRespostaSmtp resposta;
    resposta.Erro = erro;
    resposta.TextoErro = TextoErroTransporte(erro, detalhe);
    return resposta;
}

} // namespace

TRespostaSmtp TTransporteSmtpCurl::Envia(const TEnvioSmtp& envio)
{
    const QString host = envio.Host.trimmed();
    if (host.isEmpty() || host.contains(QLatin1Char('/')) || LimpaEndereco(envio.De).isEmpty())
        return Falha(TErroTransporte::EnderecoInvalido, QString());
    // Without TLS only a relay of this machine is spoken to, and it gets no login.
    const bool relay = envio.Seguranca == TSegurancaSmtp::RelayLocal;
    if (relay && !HostLocal(host))
        return Falha(TErroTransporte::CredenciaisRecusadas, QStringLiteral("SMTP sem TLS só para um servidor local"));

    const bool implicito = envio.Seguranca == TSegurancaSmtp::TlsImplicito;
    const int porta = envio.Porta > 0 ? envio.Porta : (implicito ? 465 : 587);
    const QString servidor = host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))
        ? QLatin1Char('[') + host + QLatin1Char(']')
        : host;
    const QByteArray url = ((implicito ? QStringLiteral("smtps://") : QStringLiteral("smtp://")) + servidor
        + QLatin1Char(':') + QString::number(porta))
                               .toUtf8();

    IniciaCurl();
    std::unique_ptr<CURL, TLiberaCurl> curl(curl_easy_init());
    if (!curl)
        return Falha(TErroTransporte::Outro, QStringLiteral("curl_easy_init"));
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    if (relay) {
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_NONE));
    } else {
        // TLS, with the server verified, before the login and the message: a server that does not
        // offer STARTTLS, or fails verification, gets neither.
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        AplicaOpcoesTls(c, envio.Tls);
        if (!envio.Usuario.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_USERNAME, envio.Usuario.toUtf8().constData());
            curl_easy_setopt(c, CURLOPT_PASSWORD, envio.Senha.toUtf8().constData());
        }
    }
    if (envio.TempoLimiteConexao > 0)
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(envio.TempoLimiteConexao));
    if (envio.TempoLimiteLeitura > 0)
        curl_easy_setopt(
            c, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>((envio.TempoLimiteLeitura + 999) / 1000));

    const QString de = LimpaEndereco(envio.De);
    const QByteArray remetente = "<" + de.toUtf8() + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, remetente.constData());
    TLista destinatarios;
    for (const QStringList* lista : { &envio.Para, &envio.Copia, &envio.CopiaOculta }) {
        for (const QString& endereco : *lista) {
            const QString limpo = LimpaEndereco(endereco);
            if (!limpo.isEmpty())
                Acrescenta(destinatarios, "<" + limpo.toUtf8() + ">");
        }
    }
    if (!destinatarios)
        return Falha(TErroTransporte::EnderecoInvalido, QStringLiteral("sem destinatário"));
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinatarios.get());

    TLista cabecalhos;
    Acrescenta(cabecalhos, "Date: " + Agora().toString(Qt::RFC2822Date).toLatin1());
    Acrescenta(cabecalhos,
        "From: " + (envio.NomeDe.trimmed().isEmpty() ? QByteArray() : CodificaCabecalho(envio.NomeDe) + " ")
            + remetente);
    Acrescenta(cabecalhos, "To: " + ListaEnderecos(envio.Para));
    if (!ListaEnderecos(envio.Copia).isEmpty())
        Acrescenta(cabecalhos, "Cc: " + ListaEnderecos(envio.Copia));
    if (!ListaEnderecos(envio.ResponderPara).isEmpty())
        Acrescenta(cabecalhos, "Reply-To: " + ListaEnderecos(envio.ResponderPara));
    Acrescenta(cabecalhos, "Subject: " + CodificaCabecalho(envio.Assunto));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get());

    std::unique_ptr<curl_mime, TLiberaMime> mime(curl_mime_init(c));
    if (envio.Html) {
        curl_mime* alternativas = curl_mime_init(c);
        ParteTexto(alternativas, envio.CorpoAlternativo, "text/plain; charset=UTF-8");
        ParteTexto(alternativas, envio.Corpo, "text/html; charset=UTF-8");
        curl_mimepart* parte = curl_mime_addpart(mime.get());
        curl_mime_subparts(parte, alternativas);
        curl_mime_type(parte, "multipart/alternative");
        curl_mime_headers(parte, curl_slist_append(nullptr, "Content-Disposition: inline"), 1);
    } else {
        ParteTexto(mime.get(), envio.Corpo, "text/plain; charset=UTF-8");
    }
    for (const TAnexoSmtp& anexo : envio.Anexos) {
        curl_mimepart* parte = curl_mime_addpart(mime.get());
        curl_mime_data(parte, anexo.Dados.constData(), static_cast<size_t>(anexo.Dados.size()));
        const QString nome = SemQuebras(QFileInfo(anexo.Nome).fileName()).remove(QLatin1Char('"'));
        curl_mime_filename(parte, nome.toUtf8().constData());
        curl_mime_type(parte, TipoDoArquivo(nome));
        curl_mime_encoder(parte, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    const TResultadoCurl resultado = ExecutaCurl(c, envio.TempoLimiteLeitura);
    TRespostaSmtp resposta;
    resposta.Erro = resultado.Erro;
    resposta.TextoErro = resultado.TextoErro;
    long codigoServidor = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &codigoServidor);
    if (resposta.Falhou() && codigoServidor >= 400)
        resposta.TextoErro += QStringLiteral(" (SMTP %1)").arg(codigoServidor);
    return resposta;
}
