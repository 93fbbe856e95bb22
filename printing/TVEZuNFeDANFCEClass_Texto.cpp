// The text routines of the receipt layouts: justified, wrapped, centred and padded lines, amounts,
// dates and the formatted documents, phones and postal codes.

#include "printing/TVEZuNFeDANFCEClass.h"

#include <QStringList>

#include <cstdlib>

// Cuts the text to the width first, then turns each remaining bar into a run of blanks so that the
// last part ends in the last column. "Troco R$|5,00" at width 20 has 13 characters and one bar, so
// 20 + 1 - 13 = 8 blanks replace it. Without a bar the text is only padded on the right.
QString TVEZuNFeDANFCEClass::Justifica(const QString& texto, int largura)
{
    QString t = texto.left(largura);
    const int n = static_cast<int>(t.count(u'|'));
    if (n == 0)
        return t.leftJustified(largura, u' ');
    t = t.trimmed();
    // The bars are given back to the width because they are not printed. "a|b|c" at width 10
    // leaves 7 blanks for 2 bars: 3 for the first and 4 for the second. A text that fills the
    // width still gets one blank for each bar.
    const int sobra = largura + n - static_cast<int>(t.size());
    const int cada = sobra > 0 ? sobra / n : 0;
    const int resto = sobra > 0 ? sobra % n : 0;
    QString saida;
    int corrida = 0;
    for (const QChar c : std::as_const(t)) {
        if (c != u'|') {
            saida += c;
            continue;
        }
        // The rightmost runs take the extra blank.
        const int extra = corrida >= n - resto ? 1 : 0;
        saida += QString(cada + extra, u' ');
        ++corrida;
    }
    return saida;
}

// Fills each line with as many words as fit and starts a new one when the next word and its blank
// would pass the width. Breaks already in the text are kept, an empty paragraph stays an empty
// line, and no break follows the last line. A width of zero or less returns the text unchanged.
QString TVEZuNFeDANFCEClass::QuebraLinhas(const QString& texto, int largura)
{
    if (largura <= 0)
        return texto;
    QStringList saida;
    QString normalizado = texto;
    normalizado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& paragrafo : normalizado.split(u'\n')) {
        QString linha;
        for (QString palavra : paragrafo.split(u' ')) {
            // A word wider than the line is cut into pieces, after the line gathered so far has
            // gone out to keep the order. At width 5, "ab abcdefg" gives "ab", "abcde" and "fg".
            while (palavra.size() > largura) {
                if (!linha.isEmpty()) {
                    saida << linha;
                    linha.clear();
                }
                saida << palavra.left(largura);
                palavra = palavra.mid(largura);
            }
            if (linha.isEmpty())
                linha = palavra;
            else if (linha.size() + 1 + palavra.size() <= largura)
                linha += u' ' + palavra;
            else {
                saida << linha;
                linha = palavra;
            }
        }
        saida << linha;
    }
    return saida.join(QStringLiteral("\r\n"));
}

// An odd remainder goes to the right: "abc" at width 8 gets 2 fillers before and 3 after.
QString TVEZuNFeDANFCEClass::Centraliza(const QString& texto, int largura, QChar preenche)
{
    if (texto.size() >= largura)
        return texto.left(largura);
    const int antes = (largura - static_cast<int>(texto.size())) / 2;
    return (QString(antes, preenche) + texto).leftJustified(largura, preenche);
}

QString TVEZuNFeDANFCEClass::PadDireita(const QString& texto, int largura)
{
    return texto.leftJustified(largura, u' ', true);
}

QString TVEZuNFeDANFCEClass::PadEsquerda(const QString& texto, int largura)
{
    return texto.size() >= largura ? texto.left(largura) : texto.rightJustified(largura, u' ');
}

QString TVEZuNFeDANFCEClass::ZeroEsquerda(qint64 numero, int digitos)
{
    const QString t = QString::number(numero);
    return t.size() >= digitos ? t.left(digitos) : t.rightJustified(digitos, u'0');
}

// The mask gives only a leading sign, grouping by thousands when it starts with a comma, and the
// number of places after its point, 4 at most. The mask's sign is written whatever the value is,
// so the layouts use signed masks only for amounts already found to be above zero. 1234.5 under
// "-,0.00" gives "-1.234,50".
QString TVEZuNFeDANFCEClass::FormatarValor(TCurrency valor, const QString& mascara)
{
    QStringView m(mascara);
    QChar sinal;
    if (m.startsWith(u'-') || m.startsWith(u'+')) {
        sinal = m.front();
        m = m.mid(1);
    }
    const qsizetype ponto = m.indexOf(u'.');
    const int casas = ponto < 0 ? 0 : qMin(4, static_cast<int>(m.size() - ponto - 1));
    const bool negativo = valor < TCurrency(0);
    // The digits of the exact decimal, rounded halves away from zero, written from the right.
    const std::int64_t dezMilesimos = std::llabs((negativo ? -valor : valor).Arredondado(casas).Bruto());
    std::int64_t inteiro = dezMilesimos / TCurrency::Escala;
    const bool milhares = m.startsWith(u',');
    // Filled from the end towards the start. Even 19 digits, 6 dots, a comma, 4 decimals and 2
    // signs take only 32 places.
    char16_t digitos[48];
    int inicio = 48;
    if (casas > 0) {
        std::int64_t fracao = dezMilesimos % TCurrency::Escala;
        for (int i = casas; i < 4; ++i)
            fracao /= 10;
        for (int i = 0; i < casas; ++i, fracao /= 10)
            digitos[--inicio] = static_cast<char16_t>(u'0' + fracao % 10);
        digitos[--inicio] = u',';
    }
    int escritos = 0;
    // Runs at least once, so that zero prints as "0,00" and not as ",00".
    do {
        if (milhares && escritos > 0 && escritos % 3 == 0)
            digitos[--inicio] = u'.';
        digitos[--inicio] = static_cast<char16_t>(u'0' + inteiro % 10);
        inteiro /= 10;
        ++escritos;
    } while (inteiro > 0);
    if (negativo)
        digitos[--inicio] = u'-';
    if (!sinal.isNull())
        digitos[--inicio] = sinal.unicode();
    return QString(reinterpret_cast<const QChar*>(digitos + inicio), 48 - inicio);
}

// An invalid moment gives an empty text, so callers that print a label before it test the validity
// themselves.
QString TVEZuNFeDANFCEClass::DataHora(const QDateTime& momento)
{
    return momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString TVEZuNFeDANFCEClass::Digitos(const QString& texto)
{
    QString d;
    for (const QChar c : texto)
        if (c.isDigit())
            d += c;
    return d;
}

namespace {

// Puts the digits into the mask's '9' places; the digits that do not fit are left as they are.
QString Mascara(const QString& digitos, const QString& mascara)
{
    if (digitos.size() != mascara.count(u'9'))
        return digitos;
    QString saida;
    int i = 0;
    for (const QChar c : mascara)
        saida += c == u'9' ? digitos[i++] : c;
    return saida;
}

} // namespace

QString TVEZuNFeDANFCEClass::FormatarCNPJ(const QString& cnpj)
{
    return Mascara(Digitos(cnpj), QStringLiteral("99.999.999/9999-99"));
}

QString TVEZuNFeDANFCEClass::FormatarCPF(const QString& cpf)
{
    return Mascara(Digitos(cpf), QStringLiteral("999.999.999-99"));
}

QString TVEZuNFeDANFCEClass::FormatarIE(const QString& ie, const QString& uf)
{
    const QString d = Digitos(ie);
    if (d.isEmpty())
        return ie.trimmed(); // ISENTO
    // The usual written form of each state's registration, by its number of digits; a number of
    // another length goes out as its digits.
    struct TMascaraIE {
        const char* UF;
        const char* Mascara;
    };
    // A state with several lengths has one row for each, told apart by the count of nines: 14
    // digits for PE take the longer mask, 9 the shorter. Two rows of one state must not have the
    // same count, or the second would never be reached.
    static const TMascaraIE mascaras[] = {
        { "AC", "99.999.999/999-99" },
        { "AL", "999999999" },
        { "AM", "99.999.999-9" },
        { "AP", "999999999" },
        { "BA", "999999-99" },
        { "BA", "9999999-99" },
        { "CE", "99999999-9" },
        { "DF", "99.999999.999-99" },
        { "ES", "999.999.99-9" },
        { "GO", "99.999.999-9" },
        { "MA", "999999999" },
        { "MG", "999.999.999/9999" },
        { "MS", "99999999-9" },
        { "MT", "9999999999-9" },
        { "PA", "99-999999-9" },
        { "PB", "99999999-9" },
        { "PE", "9999999-99" },
        { "PE", "99.9.999.9999999-9" },
        { "PI", "999999999" },
        { "PR", "99999999-99" },
        { "RJ", "99.999.99-9" },
        { "RN", "99.999.999-9" },
        { "RN", "99.9.999.999-9" },
        { "RO", "9999999999999-9" },
        { "RR", "99999999-9" },
        { "RS", "999/9999999" },
        { "SC", "999.999.999" },
        { "SE", "99999999-9" },
        { "SP", "999.999.999.999" },
        { "TO", "99.99.999999-9" },
        { "TO", "99.999.999-9" },
    };
    const QString estado = uf.trimmed().toUpper();
    for (const TMascaraIE& m : mascaras) {
        const QString mascara = QString::fromLatin1(m.Mascara);
        if (estado == QLatin1String(m.UF) && mascara.count(u'9') == d.size())
            return Mascara(d, mascara);
    }
    return d;
}

QString TVEZuNFeDANFCEClass::FormatarFone(const QString& fone)
{
    const QString d = Digitos(fone);
    if (d.size() == 10)
        return Mascara(d, QStringLiteral("(99)9999-9999"));
    if (d.size() == 11)
        return Mascara(d, QStringLiteral("(99)99999-9999"));
    return d;
}

// Held as a number, the code loses its leading zeros, which are restored before the split: 1234567
// becomes "01234567" and then "01234-567".
QString TVEZuNFeDANFCEClass::FormatarCEP(int cep)
{
    const QString d = ZeroEsquerda(cep, 8);
    return d.left(5) + u'-' + d.mid(5);
}
