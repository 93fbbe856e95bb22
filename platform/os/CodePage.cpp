#include "platform/os/CodePage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <memory>
#include <vector>

#include <QList>
#include <QByteArrayAlgorithms>
#include <QtGlobal>

namespace {

const iconv_t Fechado = reinterpret_cast<iconv_t>(-1);

// One iconv descriptor from one encoding to another, open while the converter lives.
class TConversor {
public:
    TConversor(QByteArray para, QByteArray de)
        : para_(std::move(para))
        , de_(std::move(de))
        , cd_(iconv_open(para_.constData(), de_.constData()))
    {
    }
    ~TConversor()
    {
        if (cd_ != Fechado)
            iconv_close(cd_);
    }
    TConversor(const TConversor&) = delete;
    TConversor& operator=(const TConversor&) = delete;

    bool De(const char* para, const char* de) const { return qstrcmp(para_, para) == 0 && qstrcmp(de_, de) == 0; }

    // The whole input converted; an input unit of `larguraEntrada` bytes that cannot be converted
    // is replaced by `substituto` and the conversion goes on. Empty when iconv lacks the encoding.
    QByteArray Converte(const QByteArray& entrada, int larguraEntrada, const QByteArray& substituto)
    {
        QByteArray saida;
        if (entrada.isEmpty() || cd_ == Fechado)
            return saida;
        // A conversion begins in the initial shift state, whatever the last one left.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        saida.resize(entrada.size() * 4 + 16);
        char* in = const_cast<char*>(entrada.constData());
        size_t inLeft = static_cast<size_t>(entrada.size());
        char* out = saida.data();
        size_t outLeft = static_cast<size_t>(saida.size());
        const auto cresce = [&] {
            const qsizetype usado = out - saida.data();
            saida.resize(saida.size() * 2);
            out = saida.data() + usado;
            outLeft = static_cast<size_t>(saida.size() - usado);
        };
        while (inLeft > 0) {
            if (iconv(cd_, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
                break;
            if (errno == E2BIG) {
                cresce();
                continue;
            }
            // EILSEQ or EINVAL: skip one input unit and write the replacement.
            const size_t pula = qMin(inLeft, static_cast<size_t>(larguraEntrada));
            in += pula;
            inLeft -= pula;
            if (outLeft < static_cast<size_t>(substituto.size()))
                cresce();
            memcpy(out, substituto.constData(), static_cast<size_t>(substituto.size()));
            out += substituto.size();
            outLeft -= static_cast<size_t>(substituto.size());
        }
        // The sequence that returns a stateful encoding to its initial state.
        while (iconv(cd_, nullptr, nullptr, &out, &outLeft) == static_cast<size_t>(-1) && errno == E2BIG)
            cresce();
        saida.resize(out - saida.data());
        return saida;
    }

private:
    QByteArray para_;
    QByteArray de_;
    iconv_t cd_;
};

// This thread's converter between the two encodings, opened on its first use.
TConversor& Conversor(const char* para, const char* de)
{
    thread_local std::vector<std::unique_ptr<TConversor>> abertos;
    for (const std::unique_ptr<TConversor>& conversor : abertos) {
        if (conversor->De(para, de))
            return *conversor;
    }
    abertos.push_back(std::make_unique<TConversor>(QByteArray(para), QByteArray(de)));
    return *abertos.back();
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
    return Conversor(codePage, origem).Converte(utf32, 4, QByteArray("?"));
}

QString DeCodePage(const QByteArray& bytes, const char* codePage)
{
    if (GuardaAscii(codePage)
        && std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    const QByteArray utf8 = Conversor("UTF-8", codePage).Converte(bytes, 1, QByteArray("?"));
    return QString::fromUtf8(utf8);
}
