/*
 * Parses a received mail's raw bytes so that a test can ask for its headers, attachments and text.
 * Each query starts again from Dados: Separa splits an entity into headers and body, Folhas
 * descends through the multipart levels to the leaves, and Decodifica undoes the transfer encoding
 * of the leaves that are wanted. Nothing is cached between calls. A leaf with a file name counts
 * as an attachment, and one without can serve as text.
 */
#include "tests/fakes/smtp/TMensagemSmtpRecebida.h"

#include <QMap>
#include <QRegularExpression>

namespace {

// The body is kept as transmitted, still in its transfer encoding, until Decodifica is called.
struct TParte {
    QMap<QString, QString> Cabecalhos; // names in lower case
    QByteArray Corpo;
};

// Headers and body of an entity; header lines unfolded.
TParte Separa(const QByteArray& entidade)
{
    TParte parte;
    // The first blank line ends the headers. An entity without one is taken as headers alone, with
    // an empty body.
    qsizetype fim = entidade.indexOf("\r\n\r\n");
    const QByteArray cabecalhos = fim < 0 ? entidade : entidade.left(fim);
    parte.Corpo = fim < 0 ? QByteArray() : entidade.mid(fim + 4);
    QString ultimo;
    for (const QByteArray& linha : cabecalhos.split('\n')) {
        const QString texto = QString::fromUtf8(linha).remove(QLatin1Char('\r'));
        // A line that starts with a blank continues the header before it: "multipart/mixed;"
        // followed by " boundary=x" becomes "multipart/mixed; boundary=x".
        if ((texto.startsWith(QLatin1Char(' ')) || texto.startsWith(QLatin1Char('\t'))) && !ultimo.isEmpty()) {
            parte.Cabecalhos[ultimo] += QLatin1Char(' ') + texto.trimmed();
            continue;
        }
        const qsizetype doisPontos = texto.indexOf(QLatin1Char(':'));
        if (doisPontos <= 0)
            continue;
        ultimo = texto.left(doisPontos).trimmed().toLower();
        // A header that occurs twice keeps its last value.
        parte.Cabecalhos[ultimo] = texto.mid(doisPontos + 1).trimmed();
    }
    return parte;
}

// A parameter of a header value ("boundary", "filename", "name").
QString Parametro(const QString& valor, const QString& nome)
{
    // The name must follow the start or a semicolon, so "name" is not found inside "filename". It
    // enters the pattern unescaped and must hold no special characters.
    const QRegularExpression expressao(
        QStringLiteral("(?:^|;)\\s*") + nome + QStringLiteral("\\s*=\\s*(\"([^\"]*)\"|[^;\\s]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch achado = expressao.match(valor);
    if (!achado.hasMatch())
        return QString();
    // Null means that the value had no quotes, so the whole of it is taken. An empty quoted value
    // is not null and correctly gives an empty string instead of two quotes.
    return achado.captured(2).isNull() ? achado.captured(1) : achado.captured(2);
}

QByteArray DecodificaQuotedPrintable(const QByteArray& dados)
{
    QByteArray saida;
    for (qsizetype i = 0; i < dados.size(); ++i) {
        // Works on bytes, since a UTF-8 character may take several: "=C3=A9" gives the two bytes
        // of "é". An "=" with fewer than two bytes after it is copied as it stands.
        if (dados[i] == '=' && i + 2 < dados.size()) {
            // "=\r\n" is a soft line break.
            if (dados.mid(i + 1, 2) != "\r\n")
                saida.append(static_cast<char>(dados.mid(i + 1, 2).toInt(nullptr, 16)));
            i += 2;
        } else {
            saida.append(dados[i]);
        }
    }
    return saida;
}

QByteArray Decodifica(const TParte& parte)
{
    const QString codificacao = parte.Cabecalhos.value(QStringLiteral("content-transfer-encoding")).toLower();
    // The line breaks that wrap the base64 text are taken out first. Other encodings, or none,
    // leave the body unchanged further down.
    if (codificacao == QLatin1String("base64"))
        return QByteArray::fromBase64(QByteArray(parte.Corpo).replace("\r\n", ""));
    if (codificacao == QLatin1String("quoted-printable"))
        return DecodificaQuotedPrintable(parte.Corpo);
    return parte.Corpo;
}

// The leaf parts of an entity, depth first.
void Folhas(const QByteArray& entidade, QList<TParte>& folhas)
{
    const TParte parte = Separa(entidade);
    const QString tipo = parte.Cabecalhos.value(QStringLiteral("content-type"));
    // A part without a content type is a leaf too.
    if (!tipo.startsWith(QLatin1String("multipart/"), Qt::CaseInsensitive)) {
        folhas << parte;
        return;
    }
    const QByteArray separador = "--" + Parametro(tipo, QStringLiteral("boundary")).toUtf8();
    QList<QByteArray> pedacos;
    qsizetype inicio = parte.Corpo.indexOf(separador);
    while (inicio >= 0) {
        // Skips the rest of the delimiter line. If no line end follows, indexOf gives -1 and the
        // sum is 1, which the "< 2" test below catches.
        const qsizetype comeco = parte.Corpo.indexOf("\r\n", inicio) + 2;
        // Two hyphens after the boundary mark the closing delimiter, so text after it is ignored.
        if (parte.Corpo.mid(inicio + separador.size(), 2) == "--" || comeco < 2)
            break;
        // The line break before a delimiter belongs to the delimiter; searching for both together
        // keeps it out of the part's body.
        const qsizetype proximo = parte.Corpo.indexOf("\r\n" + separador, comeco);
        if (proximo < 0)
            break;
        Folhas(parte.Corpo.mid(comeco, proximo - comeco), folhas);
        // Steps over that line break, so that inicio points at the delimiter again, as the loop
        // expects.
        inicio = proximo + 2;
    }
}

QString TipoSemParametros(const TParte& parte)
{
    return parte.Cabecalhos.value(QStringLiteral("content-type")).section(QLatin1Char(';'), 0, 0).trimmed().toLower();
}

// The disposition's file name takes precedence over the content type's "name".
QString NomeArquivo(const TParte& parte)
{
    QString nome = Parametro(parte.Cabecalhos.value(QStringLiteral("content-disposition")), QStringLiteral("filename"));
    if (nome.isEmpty())
        nome = Parametro(parte.Cabecalhos.value(QStringLiteral("content-type")), QStringLiteral("name"));
    return nome;
}

// "=?UTF-8?B?...?=" and "=?UTF-8?Q?...?=" words decoded.
QString DecodificaPalavras(const QString& valor)
{
    static const QRegularExpression palavra(QStringLiteral("=\\?([^?]+)\\?([BbQq])\\?([^?]*)\\?="));
    QString saida;
    qsizetype ultimo = 0;
    QRegularExpressionMatchIterator i = palavra.globalMatch(valor);
    while (i.hasNext()) {
        const QRegularExpressionMatch achado = i.next();
        // Blanks between two encoded words belong to neither.
        const QString entre = valor.mid(ultimo, achado.capturedStart() - ultimo);
        // Text before the first word is always kept. "=?UTF-8?Q?a?= =?UTF-8?Q?b?=" gives "ab",
        // while "x" between the two words would stay with its blanks.
        if (ultimo == 0 || !entre.trimmed().isEmpty())
            saida += entre;
        const QByteArray conteudo = achado.captured(3).toLatin1();
        // In the Q form an underscore stands for a blank. It is replaced before decoding, so that
        // an underscore written as "=5F" survives.
        saida += QString::fromUtf8(achado.captured(2).toUpper() == QLatin1String("B")
                ? QByteArray::fromBase64(conteudo)
                : DecodificaQuotedPrintable(QByteArray(conteudo).replace('_', ' ')));
        ultimo = achado.capturedEnd();
    }
    return saida + valor.mid(ultimo);
}

} // namespace

// Looks at the message's own headers, not at those of its parts. The name may be in any case.
QString TMensagemSmtpRecebida::Cabecalho(const QString& nome) const
{
    return DecodificaPalavras(Separa(Dados).Cabecalhos.value(nome.toLower()));
}

QList<TAnexoRecebido> TMensagemSmtpRecebida::Anexos() const
{
    QList<TParte> folhas;
    Folhas(Dados, folhas);
    QList<TAnexoRecebido> anexos;
    for (const TParte& parte : folhas) {
        const QString nome = NomeArquivo(parte);
        // The file name alone decides, whatever the disposition says.
        if (!nome.isEmpty())
            anexos << TAnexoRecebido { nome, TipoSemParametros(parte), Decodifica(parte) };
    }
    return anexos;
}

QStringList TMensagemSmtpRecebida::NomesAnexos() const
{
    QStringList nomes;
    for (const TAnexoRecebido& anexo : Anexos())
        nomes << anexo.Nome;
    return nomes;
}

QString TMensagemSmtpRecebida::Texto(const QString& tipo) const
{
    QList<TParte> folhas;
    Folhas(Dados, folhas);
    for (const TParte& parte : folhas) {
        // Requiring no file name keeps an attached text file from being taken for the message
        // text. The first match in message order wins, and tipo must come without parameters, as
        // in "text/plain".
        if (NomeArquivo(parte).isEmpty() && TipoSemParametros(parte) == tipo.toLower())
            return QString::fromUtf8(Decodifica(parte));
    }
    return QString();
}
