#include "platform/os/CodePage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

#include <QList>
#include <QByteArrayAlgorithms>
#include <QtGlobal>

namespace {

// Runs iconv over the whole input; an input sequence that cannot be converted is replaced by
// the replacement bytes and the conversion goes on.
QByteArray Converte(
    const QByteArray& entrada, const char* para, const char* de, int larguraEntrada, const QByteArray& substituto)
{
    QByteArray saida;
    if (entrada.isEmpty())
        return saida;
    iconv_t cd = iconv_open(para, de);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return saida;
    saida.resize(entrada.size() * 4 + 16);
    char* in = const_cast<char*>(entrada.constData());
    size_t inLeft = static_cast<size_t>(entrada.size());
    char* out = saida.data();
    size_t outLeft = static_cast<size_t>(saida.size());
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            const qsizetype usado = out - saida.data();
            saida.resize(saida.size() * 2);
            out = saida.data() + usado;
            outLeft = static_cast<size_t>(saida.size() - usado);
            continue;
        }
        // EILSEQ or EINVAL: skip one input unit and write the replacement.
        const size_t pula = qMin(inLeft, static_cast<size_t>(larguraEntrada));
        in += pula;
        inLeft -= pula;
        if (outLeft < static_cast<size_t>(substituto.size())) {
            const qsizetype usado = out - saida.data();
            saida.resize(saida.size() * 2);
            out = saida.data() + usado;
            outLeft = static_cast<size_t>(saida.size() - usado);
        }
        memcpy(out, substituto.constData(), static_cast<size_t>(substituto.size()));
        out += substituto.size();
        outLeft -= static_cast<size_t>(substituto.size());
    }
    saida.resize(out - saida.data());
    iconv_close(cd);
    return saida;
}

// The code pages that keep the ASCII characters as they are: an ASCII text needs no conversion.
bool GuardaAscii(const char* codePage)
{
    for (const char* nome : { "CP1252", "CP850", "CP437", "ISO-8859-1", "ISO-8859-15" }) {
        if (qstricmp(codePage, nome) == 0)
            return true;
    }
    return false;
}

} // namespace

QByteArray ParaCodePage(const QString& texto, const char* codePage)
{
    if (GuardaAscii(codePage) && std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return texto.toLatin1();
    // UTF-32 input, so that one unit is one character whatever iconv refuses.
    QByteArray utf32;
    if (texto.isEmpty())
        return utf32;
    const QList<uint> pontos = texto.toUcs4();
    utf32.resize(pontos.size() * 4);
    memcpy(utf32.data(), pontos.constData(), static_cast<size_t>(utf32.size()));
    const char* origem = (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) ? "UTF-32LE" : "UTF-32BE";
    return Converte(utf32, codePage, origem, 4, QByteArray("?"));
}

QString DeCodePage(const QByteArray& bytes, const char* codePage)
{
    if (GuardaAscii(codePage)
        && std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    const QByteArray utf8 = Converte(bytes, "UTF-8", codePage, 1, QByteArray("?"));
    return QString::fromUtf8(utf8);
}
