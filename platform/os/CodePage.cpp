#include "platform/os/CodePage.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

#include <QList>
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

} // namespace

QByteArray ParaCodePage(const QString& texto, const char* codePage)
{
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
    const QByteArray utf8 = Converte(bytes, "UTF-8", codePage, 1, QByteArray("?"));
    return QString::fromUtf8(utf8);
}
