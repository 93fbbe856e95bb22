#include "payments/ImagemQrCode.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

QImage ImagemQrCode(const QString& texto, int modulo)
{
    const QByteArray dados = texto.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> codigo(
        QRcode_encodeString8bit(dados.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!codigo || modulo <= 0)
        return QImage();
    constexpr int zona = 4;
    const int lado = (codigo->width + 2 * zona) * modulo;
    QImage imagem(lado, lado, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    for (int linha = 0; linha < codigo->width; ++linha)
        for (int coluna = 0; coluna < codigo->width; ++coluna)
            if (codigo->data[linha * codigo->width + coluna] & 1)
                pintor.fillRect((zona + coluna) * modulo, (zona + linha) * modulo, modulo, modulo, Qt::black);
    return imagem;
}
