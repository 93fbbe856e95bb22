/*
 * Treats text on its way into and out of fiscal XML and takes 44-digit access keys apart to check
 * them. On the way out, NormalizarTextoXML returns already treated text at once and otherwise runs
 * the smaller text steps in a fixed order; DecodificarTextoXML undoes the escaping on the way
 * back. The key functions reduce their input to digits and cut pieces by 1-based position, and
 * ValidaChaveAcesso combines them with the check digit and the issuer's CNPJ or CPF. The number
 * readers report failure through their return value and leave zero in the output. Nothing here
 * keeps changeable state between calls.
 */
#include "fiscal/model/TextoFiscal.h"

#include "platform/security/VEZuValidador.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

bool SoAscii(const QString& texto)
{
    for (const QChar c : texto)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// A character the layouts' texts hold as it stands: the blank, the printable ASCII characters and
// the printable Latin-1 ones (accented letters, "ç", "º", "½" ...). Controls below the blank are
// the text treatment's (line breaks, trimming).
bool NoConjunto(char32_t c)
{
    return c < 0x7F || (c >= 0xA0 && c <= 0xFF);
}

// The plain form of a typographic character that suppliers' lists and word processors put into
// names; none when it has none.
QLatin1StringView FormaSimples(char32_t c)
{
    switch (c) {
    case 0x2018: // left and right single quotes, low and reversed ones, primes
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2032:
    case 0x2035:
        return QLatin1StringView("'");
    case 0x201C: // double quotes and double primes
    case 0x201D:
    case 0x201E:
    case 0x201F:
    case 0x2033:
    case 0x2036:
        return QLatin1StringView("\"");
    case 0x2010: // hyphens, dashes and the minus sign
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
        return QLatin1StringView("-");
    case 0x2026:
        return QLatin1StringView("...");
    case 0x20AC:
        return QLatin1StringView("EUR");
    default:
        return QLatin1StringView();
    }
}

bool Hexadecimal(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

bool Decimal(const QString& texto)
{
    return TextoNumerico(texto);
}

// Returns a QString because a point above U+FFFF takes two QChars, a surrogate pair.
QString Caractere(char32_t ponto)
{
    return QString::fromUcs4(&ponto, 1);
}

// Refuses zero, the surrogate range, whose values are halves of a pair and no characters, and
// anything past the last Unicode point.
bool PontoValido(qulonglong ponto)
{
    return ponto > 0 && ponto <= 0x10FFFF && !(ponto >= 0xD800 && ponto <= 0xDFFF);
}

// Decodes the entity between "&" and ";" (exclusive); false when it is not one we know.
bool DecodificaEntidade(const QString& nome, QString& texto)
{
    static const struct {
        const char* nome;
        char16_t caractere;
    } predefinidas[] = { { "amp", u'&' }, { "lt", u'<' }, { "gt", u'>' }, { "quot", u'"' }, { "apos", u'\'' } };
    for (const auto& e : predefinidas)
        if (nome == QLatin1String(e.nome)) {
            texto = QChar(e.caractere);
            return true;
        }
    if (nome.startsWith(QLatin1String("#x")) || nome.startsWith(QLatin1String("#X"))) {
        const QString digitos = nome.mid(2);
        bool ok = false;
        // At most 8 digits are converted; a longer reference leaves ok false and so falls back to
        // its digits. The Hexadecimal test is needed as well, because toULongLong ignores
        // surrounding blanks: "&#x41;" gives "A", "&#xZZ;" gives "ZZ" and "&#x0;" gives "0".
        const qulonglong ponto = digitos.size() <= 8 ? digitos.toULongLong(&ok, 16) : 0;
        // A reference that is no character keeps its digits as text.
        texto = ok && Hexadecimal(digitos) && PontoValido(ponto) ? Caractere(static_cast<char32_t>(ponto)) : digitos;
        return true;
    }
    if (nome.startsWith('#') && Decimal(nome.mid(1))) {
        bool ok = false;
        // The size counts the "#", so up to 8 digits are read. Unlike the hexadecimal form, a
        // number that is no character returns false, and the caller then keeps the whole reference
        // as written: "&#65;" gives "A", "&#0;" stays "&#0;".
        const qulonglong ponto = nome.size() <= 9 ? nome.mid(1).toULongLong(&ok, 10) : 0;
        if (!ok || !PontoValido(ponto))
            return false;
        texto = Caractere(static_cast<char32_t>(ponto));
        return true;
    }
    return false;
}

// `inicio` is 1-based and counts digits only, so a prefix or separators in the key do not shift
// the positions. A key that is too short gives a shorter or empty piece.
QString Trecho(const QString& chave, int inicio, int quantos)
{
    return ApenasDigitos(chave).mid(inicio - 1, quantos);
}

// Zero also stands for text that cannot be read, such as the empty piece of a short key.
int Numero(const QString& texto)
{
    bool ok = false;
    const int valor = texto.toInt(&ok);
    return ok ? valor : 0;
}

} // namespace

QString TiraAcentos(const QString& Texto)
{
    if (SoAscii(Texto))
        return Texto;
    // Canonical decomposition splits "ç" into "c" and a mark that the loop drops. Characters
    // without such a split, such as "ø", "º" and "½", pass unchanged. The final composition
    // rejoins whatever else was taken apart.
    const QString decomposto = Texto.normalized(QString::NormalizationForm_D);
    QString resultado;
    resultado.reserve(decomposto.size());
    for (const QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing)
            resultado.append(c);
    return resultado.normalized(QString::NormalizationForm_C);
}

QString TextoNoConjuntoDoLayout(const QString& Texto)
{
    // Looks at UTF-16 units; the surrogates of a character above U+FFFF are outside the set, so
    // such a text goes on to the full pass.
    if (std::all_of(Texto.cbegin(), Texto.cend(), [](QChar c) { return NoConjunto(c.unicode()); }))
        return Texto;
    // An accent typed as a mark after its letter joins the letter first.
    const QString composto = Texto.normalized(QString::NormalizationForm_C);
    QString r;
    r.reserve(composto.size() + 8);
    // Going by code points makes an emoji one "?" instead of one for each surrogate.
    for (const char32_t c : composto.toUcs4()) {
        if (NoConjunto(c)) {
            r += QChar(static_cast<char16_t>(c));
            continue;
        }
        // Must come before the switch on categories, where quotes, dashes and the euro sign would
        // fall to the default and become "?".
        if (const QLatin1StringView simples = FormaSimples(c); !simples.isEmpty()) {
            r += simples;
            continue;
        }
        switch (QChar::category(c)) {
        case QChar::Separator_Space:
            r += QLatin1Char(' ');
            break;
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            r += QLatin1Char('\n');
            break;
        case QChar::Mark_NonSpacing: // a mark left without a letter to join, a variation selector
        case QChar::Mark_Enclosing:
        case QChar::Other_Format: // zero-width spaces and joiners, byte-order and direction marks
            break;
        default:
            r += QLatin1Char('?');
        }
    }
    return r;
}

QString EscaparTextoXML(const QString& Texto)
{
    QString r;
    r.reserve(Texto.size() + 16);
    // A single pass over the source, so the "&" of an entity just written is not escaped again.
    for (const QChar c : Texto) {
        switch (c.unicode()) {
        case '&':
            r += QLatin1String("&amp;");
            break;
        case '<':
            r += QLatin1String("&lt;");
            break;
        case '>':
            r += QLatin1String("&gt;");
            break;
        case '"':
            r += QLatin1String("&quot;");
            break;
        case '\'':
            r += QLatin1String("&#39;");
            break;
        default:
            r += c;
        }
    }
    return r;
}

QString AparaTexto(const QString& Texto)
{
    qsizetype inicio = 0;
    qsizetype fim = Texto.size();
    while (inicio < fim && Texto.at(inicio).unicode() <= ' ')
        ++inicio;
    while (fim > inicio && Texto.at(fim - 1).unicode() <= ' ')
        --fim;
    // A text of nothing but blanks and controls ends with inicio equal to fim and gives an empty
    // text.
    return inicio == 0 && fim == Texto.size() ? Texto : Texto.mid(inicio, fim - inicio);
}

QString ApenasDigitos(const QString& Texto)
{
    return VEZuValidador::Digitos(Texto);
}

QString PreencherEsquerda(const QString& Texto, int Tamanho, QChar Caractere)
{
    // Cuts from the right, while IntToStrZero cuts from the left: "123456" to 4 gives "1234" here,
    // and 123456 to 4 gives "3456" there.
    if (Texto.size() >= Tamanho)
        return Texto.left(Tamanho);
    return QString(Tamanho - Texto.size(), Caractere) + Texto;
}

// A text that every step of the treatment leaves as it is: printable ASCII without markup
// characters, doubled blanks or blanks at its ends.
bool TextoJaTratado(const QString& texto)
{
    // An empty text counts as treated; testing n first keeps front() and back() off an empty
    // string. NormalizarTextoXML skips every step when this returns true, so a character that any
    // step changes has to be refused here.
    const qsizetype n = texto.size();
    if (n > 0 && (texto.front() == ' ' || texto.back() == ' '))
        return false;
    char16_t anterior = 0;
    for (const QChar q : texto) {
        const char16_t c = q.unicode();
        if (c < 0x20 || c > 0x7E || c == '&' || c == '<' || c == '>' || c == '"' || c == '\''
            || (c == ' ' && anterior == ' '))
            return false;
        anterior = c;
    }
    return true;
}

namespace {

// The layout's texts hold no control character: one left inside the text after the line breaks
// were treated (a TAB, a form feed) becomes "?", as a character outside the code page does.
QString SemControles(QString texto)
{
    for (QChar& c : texto) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            c = QLatin1Char('?');
    }
    return texto;
}

} // namespace

QString NormalizarTextoXML(bool RetirarEspacos, const QString& Texto, bool RetirarAcentos, bool SubstituirQuebras,
    const QString& QuebraDeLinha)
{
    if (TextoJaTratado(Texto))
        return Texto;
    // Accents go first: "ẽ" lies beyond U+00FF and would become "?" in the next step, but without
    // its accent it survives as "e".
    QString r = RetirarAcentos ? TiraAcentos(Texto) : Texto;
    // Escaping follows the character set step because that step can produce quotes: U+2019 becomes
    // an apostrophe and then "&#39;".
    r = EscaparTextoXML(TextoNoConjuntoDoLayout(r));
    // One replace does not rescan its own output, so the loop repeats: four blanks become two,
    // then one. Blanks made from other Unicode spaces are already in place and collapse too.
    if (RetirarEspacos)
        while (r.contains(QLatin1String("  ")))
            r.replace(QLatin1String("  "), QLatin1String(" "));
    // A text made only of blanks and breaks skips the replacement, so it ends up empty instead of
    // as a row of break marks.
    if (SubstituirQuebras && !AparaTexto(r).isEmpty()) {
        // CR LF pairs go first; otherwise each would count as two breaks. QuebraDeLinha is put in
        // after the escaping, so it reaches the element exactly as given.
        r.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        r.replace('\r', '\n');
        if (QuebraDeLinha != QLatin1String("\n"))
            r.replace(QLatin1String("\n"), QuebraDeLinha);
    }
    // Trimming comes before the control check, so a TAB at either end is dropped while one inside
    // becomes "?".
    return SemControles(AparaTexto(r));
}

QString DecodificarTextoXML(const QString& Texto)
{
    static const QString abreCData = QStringLiteral("<![CDATA[");
    QString r;
    r.reserve(Texto.size());
    qsizetype i = 0;
    while (i < Texto.size()) {
        if (Texto.at(i) == '<' && Texto.mid(i, abreCData.size()) == abreCData) {
            const qsizetype fim = Texto.indexOf(QLatin1String("]]>"), i + abreCData.size());
            // A section that is never closed takes the rest of the text.
            if (fim < 0) {
                r += Texto.mid(i + abreCData.size());
                break;
            }
            r += Texto.mid(i + abreCData.size(), fim - i - abreCData.size());
            i = fim + 3;
            continue;
        }
        if (Texto.at(i) == '&') {
            const qsizetype fim = Texto.indexOf(';', i + 1);
            QString decodificado;
            // The distance limit lets a stray "&" far from any ";" stay as text, and still has
            // room for "#x" with 8 digits. "&;" is left alone too.
            if (fim > i + 1 && fim - i <= 12 && DecodificaEntidade(Texto.mid(i + 1, fim - i - 1), decodificado)) {
                r += decodificado;
                // Resumes after the ";", so decoded text is never decoded again: "&amp;lt;" gives
                // "&lt;".
                i = fim + 1;
                continue;
            }
        }
        r += Texto.at(i);
        ++i;
    }
    return AparaTexto(r);
}

QString IntToStrZero(int Valor, int Tamanho)
{
    // For a negative size right() would return the whole string, hence the early exit.
    if (Tamanho <= 0)
        return QString();
    return (QString(Tamanho, '0') + QString::number(Valor)).right(Tamanho);
}

int PosicaoDesde(const QString& SubTexto, const QString& Texto, int Inicio)
{
    // A negative start would make indexOf count from the end of the text.
    if (SubTexto.isEmpty() || Inicio < 1)
        return 0;
    // indexOf gives -1 when nothing is found, and adding 1 turns that into the 0 callers expect.
    return static_cast<int>(Texto.indexOf(SubTexto, Inicio - 1)) + 1;
}

// Modulo 11 over the first 43 digits. A sum of 700 leaves 7, so the digit is 4; a remainder of 0
// or 1 gives 0. Digito is set even when the count of digits is not 43, so it counts only if the
// result is true.
bool DigitoVerificadorChave(int& Digito, const QString& Chave43)
{
    const QString digitos = ApenasDigitos(Chave43);
    int soma = 0;
    const qsizetype lidos = qMin<qsizetype>(digitos.size(), 43);
    for (qsizetype i = 0; i < lidos; ++i) {
        const int peso = static_cast<int>((42 - i) % 8) + 2; // 4, 3, 2, 9, 8 ... 2 towards the right
        soma += (digitos.at(i).unicode() - '0') * peso;
    }
    const int resto = soma % 11;
    Digito = resto <= 1 ? 0 : 11 - resto;
    return lidos == 43 && digitos.size() == 43;
}

bool CodigoUFChaveValido(int Codigo)
{
    static const int codigos[] = { 12, 27, 16, 13, 29, 23, 53, 32, 52, 21, 51, 50, 31, 15, 25, 41, 26, 22, 33, 24, 43,
        11, 14, 42, 35, 28, 17, 90, 91 };
    for (int c : codigos)
        if (c == Codigo)
            return true;
    return false;
}

bool AnoMesChaveValido(const QString& AAMM)
{
    // The digit test keeps out signs that toInt would accept, as in "24+1". The year is free:
    // "2412" passes and "2413" does not.
    if (AAMM.size() != 4 || !TextoNumerico(AAMM))
        return false;
    const int mes = AAMM.mid(2, 2).toInt();
    return mes >= 1 && mes <= 12;
}

QString ModeloDaChave(const QString& Chave)
{
    return Trecho(Chave, 21, 2);
}

int SerieDaChave(const QString& Chave)
{
    // Model 59 has nine digits from position 23 where the other models have a three-digit series.
    return ModeloDaChave(Chave) == QLatin1String("59") ? Numero(Trecho(Chave, 23, 9)) : Numero(Trecho(Chave, 23, 3));
}

int TipoEmissaoDaChave(const QString& Chave)
{
    // For model 59, position 35 is not read as an emission type, and 0 is returned.
    return ModeloDaChave(Chave) == QLatin1String("59") ? 0 : Numero(Trecho(Chave, 35, 1));
}

// The issuer takes positions 7 to 20; a CPF fills only the last 11 of them, from position 10. The
// model decides which applies, using the emission type, the series or both: model 55 with type 1
// and series 920 gives a CPF, with series 1 a CNPJ. Models not listed give 14 digits.
QString CNPJCPFDaChave(const QString& Chave)
{
    const int modelo = Numero(ModeloDaChave(Chave));
    const int serie = SerieDaChave(Chave);
    const int tipo = TipoEmissaoDaChave(Chave);
    bool cpf = false;
    switch (modelo) {
    case 55:
    case 65:
        cpf = tipo == 3 ? Trecho(Chave, 30, 1) == QLatin1String("2") : serie >= 910 && serie <= 969;
        break;
    case 57:
        cpf = tipo == 3;
        break;
    case 58:
        cpf = serie >= 920 && serie <= 969;
        break;
    default:
        break;
    }
    return cpf ? Trecho(Chave, 10, 11) : Trecho(Chave, 7, 14);
}

bool ValidaChaveAcesso(const QString& Chave)
{
    const QString digitos = ApenasDigitos(Chave);
    // The exact length is settled first, since the steps below index up to digit 44.
    if (digitos.size() != 44)
        return false;
    int digito = -1;
    if (!DigitoVerificadorChave(digito, digitos.left(43)) || digito != digitos.at(43).unicode() - '0')
        return false;
    if (!CodigoUFChaveValido(digitos.left(2).toInt()) || !AnoMesChaveValido(digitos.mid(2, 4)))
        return false;
    const QString emitente = CNPJCPFDaChave(digitos);
    // The length that CNPJCPFDaChave returned, 11 or 14, tells which document to check.
    return emitente.size() == 11 ? CPFValido(emitente) : CNPJValido(emitente);
}

bool CNPJValido(const QString& Texto)
{
    // The validator answers with a text, and an empty one counts as valid.
    return VEZuValidador::ValidarCNPJ(Texto).isEmpty();
}

bool CPFValido(const QString& Texto)
{
    return VEZuValidador::ValidarCPF(Texto).isEmpty();
}

bool TextoNumerico(const QString& Texto)
{
    if (Texto.isEmpty())
        return false;
    for (const QChar c : Texto)
        if (c < '0' || c > '9')
            return false;
    return true;
}

TLeituraInteiro LeInteiro(const QString& Texto, bool Em64Bits, qint64& Valor)
{
    static const QRegularExpression re(QStringLiteral("^[+-]?\\d+$"));
    Valor = 0;
    // The pattern has already settled the form, so a failed conversion below can only mean that
    // the number does not fit in 64 bits.
    if (!re.match(Texto).hasMatch())
        return TLeituraInteiro::NaoInteiro;
    bool ok = false;
    const qint64 lido = Texto.toLongLong(&ok);
    // 2147483648 is out of range when Em64Bits is false and is read normally when it is true.
    // Valor stays 0 in both failure cases.
    if (!ok || (!Em64Bits && (lido < std::numeric_limits<qint32>::min() || lido > std::numeric_limits<qint32>::max())))
        return TLeituraInteiro::ForaDoLimite;
    Valor = lido;
    return TLeituraInteiro::Ok;
}

bool LeDecimal(const QString& Texto, double& Valor)
{
    QString texto = Texto.trimmed();
    texto.replace(',', '.');
    const qsizetype ultimo = texto.lastIndexOf('.');
    // The right-hand part keeps its point, so only the earlier ones go: "1,234.56" gives 1234.56.
    // A lone mark is always the decimal one, so "1.234" is 1.234 and not 1234.
    if (ultimo >= 0)
        texto = texto.left(ultimo).remove('.') + texto.mid(ultimo);
    bool ok = false;
    Valor = texto.toDouble(&ok);
    if (!ok)
        Valor = 0;
    return ok;
}

bool LeDecimalImplicito(const QString& Texto, int Casas, double& Valor)
{
    qint64 inteiro = 0;
    Valor = 0;
    if (LeInteiro(Texto, true, inteiro) != TLeituraInteiro::Ok)
        return false;
    QString digitos = Texto;
    const bool negativo = digitos.startsWith('-');
    // The sign is taken off before counting, or it would pass for a digit in the padding and in
    // the place of the point.
    digitos.remove('-').remove('+');
    // Padding leaves at least one digit before the point: "5" with 2 places becomes "005" and then
    // "0.05".
    if (digitos.size() <= Casas)
        digitos.prepend(QString(Casas - digitos.size() + 1, '0'));
    digitos.insert(digitos.size() - Casas, '.');
    Valor = (negativo ? -1.0 : 1.0) * digitos.toDouble();
    return true;
}

int CasasDecimaisDoTipo(TnfTipoCampo Tipo)
{
    // The cases are spelled out because the enumeration's order does not follow the number of
    // places: tcDe1 is declared after tcInt64, and there is no tcDe9.
    switch (Tipo) {
    case TnfTipoCampo::tcDe1:
        return 1;
    case TnfTipoCampo::tcDe2:
        return 2;
    case TnfTipoCampo::tcDe3:
        return 3;
    case TnfTipoCampo::tcDe4:
        return 4;
    case TnfTipoCampo::tcDe5:
        return 5;
    case TnfTipoCampo::tcDe6:
        return 6;
    case TnfTipoCampo::tcDe7:
        return 7;
    case TnfTipoCampo::tcDe8:
        return 8;
    case TnfTipoCampo::tcDe10:
        return 10;
    default:
        return -1;
    }
}
