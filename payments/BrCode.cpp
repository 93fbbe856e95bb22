/*
 * Reads, checks and writes the text of a Pix QR code with one shared set of field helpers. Reading
 * goes from the characters to the field structure, then to the CRC and only then to what the
 * fields say, and stops at the first failure with its reason. Writing cleans the merchant's texts,
 * refuses what cannot fit, joins the fields and closes them with the CRC. Both directions hold the
 * text to printable ASCII, so that characters and UTF-8 bytes count the same for the lengths and
 * the CRC.
 */
#include "payments/BrCode.h"

#include <QByteArray>
#include <QList>
#include <QPair>

namespace {

const QString GuiPix = QStringLiteral("br.gov.bcb.pix");

using TCampos = QList<QPair<int, QString>>;

// The fields of a text of TLV fields; false when one is cut short or its id or length is no number.
bool LeCampos(const QString& texto, TCampos& campos)
{
    campos.clear();
    qsizetype i = 0;
    while (i < texto.size()) {
        if (i + 4 > texto.size())
            return false;
        bool idOk = false;
        bool tamanhoOk = false;
        const int id = texto.mid(i, 2).toInt(&idOk);
        const int tamanho = texto.mid(i + 2, 2).toInt(&tamanhoOk);
        // The digit tests are needed because toInt also accepts a sign or a leading blank, so "+5"
        // or " 5" would pass as a number. The last condition refuses a value that would run past
        // the end of the text.
        if (!idOk || !tamanhoOk || !texto.at(i).isDigit() || !texto.at(i + 1).isDigit() || !texto.at(i + 2).isDigit()
            || !texto.at(i + 3).isDigit() || i + 4 + tamanho > texto.size())
            return false;
        campos.append({ id, texto.mid(i + 4, tamanho) });
        // Steps over the id, the length and the value: "000201" gives id 0 with "01" and moves on
        // by 6.
        i += 4 + tamanho;
    }
    // An empty text also ends here, as true with no fields, so a caller that needs at least one
    // field tests for it.
    return true;
}

// The first field with the id wins when it is repeated. An absent field and an empty one both give
// an empty text; Tem tells them apart.
QString Campo(const TCampos& campos, int id)
{
    for (const auto& [chave, valor] : campos)
        if (chave == id)
            return valor;
    return QString();
}

bool Tem(const TCampos& campos, int id)
{
    for (const auto& campo : campos)
        if (campo.first == id)
            return true;
    return false;
}

// Tlv(53, "986") gives "5303986". Two digits hold a length up to 99; a longer value would take a
// third digit and shift all that follows, so callers must limit their values.
QString Tlv(int id, const QString& valor)
{
    return QStringLiteral("%1%2").arg(id, 2, 10, QLatin1Char('0')).arg(valor.size(), 2, 10, QLatin1Char('0')) + valor;
}

bool Falha(QString* erro, const QString& motivo)
{
    if (erro)
        *erro = motivo;
    return false;
}

bool Imprimivel(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() <= 0x7E;
}

bool SoImprimiveis(const QString& texto)
{
    for (const QChar c : texto)
        if (!Imprimivel(c))
            return false;
    return true;
}

// The plain form of a typographic sign or a letter that has no ASCII base in its compatibility form.
QString Translitera(char32_t c)
{
    switch (c) {
    case U'\u2010':
    case U'\u2011':
    case U'\u2012':
    case U'\u2013':
    case U'\u2014':
    case U'\u2015':
    case U'\u2212':
        return QStringLiteral("-");
    case U'\u2018':
    case U'\u2019':
    case U'\u201A':
    case U'\u201B':
    case U'\u2032':
    // The compatibility form of this sign is a blank with a combining mark, so without this case
    // it would come out as a blank.
    case U'\u00B4':
        return QStringLiteral("'");
    case U'\u201C':
    case U'\u201D':
    case U'\u201E':
    case U'\u201F':
    case U'\u2033':
    case U'\u00AB':
    case U'\u00BB':
        return QStringLiteral("\"");
    case U'\u20AC':
        return QStringLiteral("EUR");
    case U'\u00DF':
        return QStringLiteral("ss");
    case U'\u00C6':
        return QStringLiteral("AE");
    case U'\u00E6':
        return QStringLiteral("ae");
    case U'\u0152':
        return QStringLiteral("OE");
    case U'\u0153':
        return QStringLiteral("oe");
    case U'\u00D8':
        return QStringLiteral("O");
    case U'\u00F8':
        return QStringLiteral("o");
    case U'\u0141':
        return QStringLiteral("L");
    case U'\u0142':
        return QStringLiteral("l");
    case U'\u0110':
        return QStringLiteral("D");
    case U'\u0111':
        return QStringLiteral("d");
    default:
        return QString();
    }
}

QString Crc(const QString& texto)
{
    // Padded with zeros to four digits, since the CRC field has a fixed length: A3Fh is written
    // "0A3F".
    return QStringLiteral("%1").arg(Crc16BrCode(texto.toUtf8()), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

quint16 Crc16BrCode(const QByteArray& dados)
{
    quint16 crc = 0xFFFF;
    for (const char c : dados) {
        // The byte enters at the high end because the bits are shifted out from the top. The cast
        // to quint8 stops a signed char above 7Fh from spreading its sign into the other bits.
        crc ^= static_cast<quint16>(static_cast<quint8>(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<quint16>((crc << 1) ^ 0x1021) : static_cast<quint16>(crc << 1);
    }
    return crc;
}

// The output is reset first and filled as the checks advance, so after a false result it may hold
// some fields and must not be used.
bool LeBrCode(const QString& texto, TBrCode& brCode, QString* erro)
{
    brCode = TBrCode();
    for (const QChar c : texto)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return Falha(erro, QStringLiteral("caractere inválido"));
    TCampos campos;
    if (!LeCampos(texto, campos) || campos.isEmpty())
        return Falha(erro, QStringLiteral("campos malformados"));
    if (campos.first().first != 0 || campos.first().second != QLatin1String("01"))
        return Falha(erro, QStringLiteral("formato do payload"));
    if (campos.last().first != 63 || campos.last().second.size() != 4)
        return Falha(erro, QStringLiteral("CRC ausente"));
    // The CRC covers its own id and length, "6304", and leaves out only the four digits being
    // compared. Lower-case digits are accepted.
    if (Crc(texto.left(texto.size() - 4)) != campos.last().second.toUpper())
        return Falha(erro, QStringLiteral("CRC inválido"));
    bool conta = false;
    for (const auto& [id, valor] : campos) {
        if (id < 26 || id > 51)
            continue;
        TCampos internos;
        // Ids 26 to 51 may also hold accounts of other arrangements, so one that is malformed or
        // has another GUI is passed over and does not refuse the code. If several are Pix
        // accounts, the last one sets the key.
        if (!LeCampos(valor, internos) || Campo(internos, 0).compare(GuiPix, Qt::CaseInsensitive) != 0)
            continue;
        conta = true;
        brCode.Chave = Tem(internos, 1) ? Campo(internos, 1) : Campo(internos, 25);
    }
    if (!conta || brCode.Chave.isEmpty())
        return Falha(erro, QStringLiteral("sem conta Pix"));
    if (Campo(campos, 53) != QLatin1String("986") || Campo(campos, 58) != QLatin1String("BR"))
        return Falha(erro, QStringLiteral("moeda ou país"));
    brCode.Nome = Campo(campos, 59);
    brCode.Cidade = Campo(campos, 60);
    if (brCode.Nome.isEmpty() || brCode.Cidade.isEmpty())
        return Falha(erro, QStringLiteral("sem nome ou cidade"));
    if (Tem(campos, 54)) {
        bool ok = false;
        const QString valor = Campo(campos, 54);
        brCode.Valor = valor.toDouble(&ok);
        if (!ok || valor.contains(QLatin1Char(',')) || brCode.Valor <= 0)
            return Falha(erro, QStringLiteral("valor inválido"));
        brCode.TemValor = true;
    }
    TCampos adicionais;
    // A malformed field 62 does not refuse the code; the identifier just stays empty.
    if (LeCampos(Campo(campos, 62), adicionais))
        brCode.Identificador = Campo(adicionais, 5);
    return true;
}

QString TextoBrCode(const QString& texto, int tamanho)
{
    QString ascii;
    for (const char32_t c : texto.toUcs4()) {
        const QString caractere = QString::fromUcs4(&c, 1);
        if (c < 0x80) {
            ascii += Imprimivel(caractere.at(0)) ? caractere : QStringLiteral(" ");
            continue;
        }
        const QString transliterado = Translitera(c);
        if (!transliterado.isEmpty()) {
            ascii += transliterado;
            continue;
        }
        // The compatibility form without its marks: "ã" "a", "º" "o", "²" "2", a full-width letter
        // its own; a character with no ASCII base is left out.
        QString base;
        for (const QChar parte : caractere.normalized(QString::NormalizationForm_KD)) {
            if (Imprimivel(parte)) {
                base += parte;
            } else if (parte.isSpace()) {
                base += QLatin1Char(' ');
            } else if (!parte.isMark()) {
                // One part without an ASCII form drops the whole character: "½" breaks into "1", a
                // fraction slash and "2", and would otherwise leave a misleading "12".
                base.clear();
                break;
            }
        }
        ascii += base;
    }
    // The second trim removes a blank left at the cut: "Ribeirão Preto SP" cut at 15 ends right
    // after "Preto" and its blank, and gives "Ribeirao Preto".
    return ascii.simplified().left(tamanho).trimmed();
}

QString MontaBrCode(const TBrCode& brCode)
{
    const QString chave = brCode.Chave.trimmed();
    const QString nome = TextoBrCode(brCode.Nome, 25);
    const QString cidade = TextoBrCode(brCode.Cidade, 15);
    const QString valor = QString::number(brCode.Valor, 'f', 2);
    // The limit of 77 makes the account field fit: the GUI takes 18 characters with its header and
    // the key 81, together exactly 99. Amounts under 0.005 are refused because they could print as
    // "0.00"; the negated comparison refuses NaN too.
    if (chave.isEmpty() || chave.size() > 77 || !SoImprimiveis(chave) || nome.isEmpty() || cidade.isEmpty()
        || (brCode.TemValor && (!(brCode.Valor >= 0.005) || valor.size() > 13)))
        return QString();
    QString identificador;
    for (const QChar c : brCode.Identificador)
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            identificador += c;
    QString texto = Tlv(0, QStringLiteral("01"));
    texto += Tlv(26, Tlv(0, GuiPix) + Tlv(1, chave));
    texto += Tlv(52, QStringLiteral("0000")) + Tlv(53, QStringLiteral("986"));
    if (brCode.TemValor)
        texto += Tlv(54, valor);
    texto += Tlv(58, QStringLiteral("BR")) + Tlv(59, nome) + Tlv(60, cidade);
    // Without an identifier this writes "62070503***".
    texto += Tlv(62, Tlv(5, identificador.isEmpty() ? QStringLiteral("***") : identificador.left(25)));
    // The header of the CRC field goes in before the computation, matching what LeBrCode checks.
    texto += QStringLiteral("6304");
    return texto + Crc(texto);
}
