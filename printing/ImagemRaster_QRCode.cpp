/*
 * Encodes a text with libqrencode and draws the symbol at one pixel per module. Automatic encoding
 * hands the text to the library as a string; the other encodings build an input with one segment
 * in a fixed mode. Both paths end in the same pointer, which stays null on failure and leads to
 * the exception.
 */
#include "printing/ImagemRaster.h"

#include "printing/EVEZuImage.h"

#include <QImage>
#include <QString>

#include <qrencode.h>

#include <memory>

namespace {

// The library allocates its objects itself, so they must go back through its own free functions
// and not through delete.
struct TLiberaEntrada {
    void operator()(QRinput* entrada) const { QRinput_free(entrada); }
};
struct TLiberaCodigo {
    void operator()(QRcode* codigo) const { QRcode_free(codigo); }
};

} // namespace

void PaintQRCodeBitmap(const QString& text, QImage& bitmap, TQRCodeEncoding encoding)
{
    std::unique_ptr<QRcode, TLiberaCodigo> codigo;
    if (encoding == TQRCodeEncoding::qrAuto) {
        // Version 0 lets the library pick the smallest symbol that holds the text; the final 1
        // keeps upper and lower case apart.
        codigo.reset(QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1));
    } else {
        QByteArray dados;
        QRencodeMode modo = QR_MODE_8;
        switch (encoding) {
        case TQRCodeEncoding::qrNumeric:
            // Numeric mode takes digits only: with "12A" the append fails, codigo stays null and
            // the function throws.
            modo = QR_MODE_NUM;
            dados = text.toLatin1();
            break;
        case TQRCodeEncoding::qrAlphanumeric:
            modo = QR_MODE_AN;
            dados = text.toLatin1();
            break;
        case TQRCodeEncoding::qrISO88591:
            dados = text.toLatin1();
            break;
        case TQRCodeEncoding::qrUTF8BOM:
            dados = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
            break;
        default:
            dados = text.toUtf8();
        }
        std::unique_ptr<QRinput, TLiberaEntrada> entrada(QRinput_new2(0, QR_ECLEVEL_M));
        if (entrada
            && QRinput_append(entrada.get(), modo, static_cast<int>(dados.size()),
                   reinterpret_cast<const unsigned char*>(dados.constData()))
                == 0)
            codigo.reset(QRcode_encodeInput(entrada.get()));
    }
    if (!codigo)
        throw EVEZuImage(QStringLiteral("Não foi possível gerar o QR Code"));
    // One extra module on each side: a symbol of 21 modules gives an image of 23 pixels, drawn
    // from position 1.
    const int lado = codigo->width + 2;
    QImage imagem(lado, lado, QImage::Format_RGB32);
    imagem.fill(0xFFFFFFu);
    for (int linha = 0; linha < codigo->width; ++linha) {
        for (int coluna = 0; coluna < codigo->width; ++coluna) {
            // The lowest bit of a module byte tells dark from light; the higher bits describe the
            // module's role and are masked off.
            if (codigo->data[linha * codigo->width + coluna] & 1)
                imagem.setPixel(coluna + 1, linha + 1, 0xFF000000u);
        }
    }
    // Assigned last, so a failed encoding leaves the caller's image as it was.
    bitmap = imagem;
}
