/*
 * Turns a layout's text into the printer's bytes while keeping the layout's own tags apart from a
 * "<" that belongs to data. Codifica copies runs of ASCII unchanged, replaces the data marker by
 * the caller's bytes and looks the other characters up through Caractere. Caractere converts a
 * character on first use with Converte and keeps the result in a table per code page.
 */
#include "printing/TCodificacaoImpressora.h"

#include "core/RotinasTexto.h"
#include "core/TextoImpressao.h"
#include "platform/os/CodePage.h"

namespace {

// The cast matters where char is signed: byte 0xE7 would be -25 there and pass for a control byte.
bool ByteDeControle(char c)
{
    return static_cast<quint8>(c) < 0x20 || c == 0x7F;
}

QByteArray Converte(const QString& caractere, TVEZuPosPaginaCodigo pagina)
{
    switch (pagina) {
    case pc437:
        return ParaCodePage(caractere, "CP437//TRANSLIT");
    case pc850:
        return ParaCodePage(caractere, "CP850//TRANSLIT");
    case pc852:
        return ParaCodePage(caractere, "CP852//TRANSLIT");
    case pc860:
        return ParaCodePage(caractere, "CP860//TRANSLIT");
    case pcUTF8:
        return caractere.toUtf8();
    case pc1252:
        return ParaWindows1252(caractere);
    case pcNone:
        break;
    }
    // With no code page the accents are removed before the conversion.
    return ParaWindows1252(RemoveAcentos(caractere));
}

} // namespace

const TCodificacaoImpressora::TCaractere& TCodificacaoImpressora::Caractere(char32_t c, TVEZuPosPaginaCodigo pagina)
{
    // The code page is the index, so a page numbered above pc1252 needs a larger array.
    QHash<char32_t, TCaractere>& conhecidos = caracteres_[static_cast<size_t>(pagina)];
    const auto achado = conhecidos.constFind(c);
    if (achado != conhecidos.cend())
        return *achado;
    TCaractere caractere;
    caractere.Bytes = Converte(QString::fromUcs4(&c, 1), pagina);
    if (caractere.Bytes.isEmpty())
        caractere.Bytes = "?";
    // A character becomes text, never a command (C1 controls included).
    for (char& b : caractere.Bytes) {
        if (ByteDeControle(b))
            b = '?';
    }
    caractere.Menor = caractere.Bytes.contains('<');
    // The reference points into the hash and may die at the next insertion; Codifica finishes with
    // it before asking for another character.
    return *conhecidos.insert(c, caractere);
}

QByteArray TCodificacaoImpressora::Codifica(
    const QString& texto, TVEZuPosPaginaCodigo pagina, const QByteArray& menorDado)
{
    QByteArray bytes;
    bytes.reserve(texto.size() + 16);
    const qsizetype tamanho = texto.size();
    const QChar* letras = texto.constData();
    for (qsizetype i = 0; i < tamanho; ++i) {
        // ASCII is the same in every code page; its control characters are the layout's line breaks.
        qsizetype ascii = i;
        // A "<" in such a run is a layout tag and passes untouched. In "São <n>" the run "S" is
        // copied, "ã" is looked up, and "o <n>" is copied as it is.
        while (ascii < tamanho && letras[ascii].unicode() < 0x80)
            ++ascii;
        if (ascii > i) {
            const qsizetype antes = bytes.size();
            bytes.resize(antes + ascii - i);
            char* destino = bytes.data() + antes;
            for (qsizetype k = i; k < ascii; ++k)
                *destino++ = static_cast<char>(letras[k].unicode());
            i = ascii;
            if (i == tamanho)
                break;
        }
        const char16_t u = letras[i].unicode();
        if (u == MenorDadoImpressao.unicode()) {
            bytes += menorDado;
            continue;
        }
        char32_t c = u;
        // A valid surrogate pair is one character, and the extra step of i consumes its second
        // half.
        if (QChar::isHighSurrogate(u) && i + 1 < tamanho && QChar::isLowSurrogate(letras[i + 1].unicode()))
            c = QChar::surrogateToUcs4(u, letras[++i].unicode());
        const TCaractere& caractere = Caractere(c, pagina);
        if (!caractere.Menor) {
            bytes += caractere.Bytes;
            continue;
        }
        for (const char b : caractere.Bytes) {
            if (b == '<')
                bytes += menorDado;
            else
                bytes += b;
        }
    }
    return bytes;
}
