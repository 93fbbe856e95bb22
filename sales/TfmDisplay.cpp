/*
 * Paints QR codes and shows them on a white window meant for the customer. ExibeQrCode asks
 * GeraQrCode for a PNG held in memory and loads it into a label; GeraQrCode encodes the text with
 * libqrencode and draws the modules itself with QPainter. The window only holds the labels and
 * handles the keys that report or change its position; the two functions do not depend on it and
 * work with any QLabel or byte array.
 */
#include "sales/TfmDisplay.h"

#include "platform/ui/InterfaceOperador.h"
#include "sales/ComponentesJanela.h"

#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <qrencode.h>

#include <algorithm>
#include <memory>

TfmDisplay* fmDisplay = nullptr;

namespace {

// The modules of blank margin that a reader needs around the code.
const int ZonaLivre = 4;

} // namespace

TfmDisplay::TfmDisplay(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("fmDisplay"));
    setFixedSize(600, 500);
    setAutoFillBackground(true);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, Qt::white);
    setPalette(cores);
    auto* coluna = new QVBoxLayout(this);
    LabelTitulo = RotuloJanela(this, "LabelTitulo", QString(), 20);
    ImageCentral = RotuloJanela(this, "ImageCentral", QString(), 10);
    // A QLabel does not scale its pixmap by default, so this keeps room for the 350 x 350 picture
    // that ExibeQrCode asks for.
    ImageCentral->setMinimumSize(350, 350);
    LabelRodape = RotuloJanela(this, "LabelRodape", QStringLiteral("Leia o QrCode para interagir com a venda"), 14);
    coluna->addWidget(LabelTitulo);
    coluna->addWidget(ImageCentral, 1);
    coluna->addWidget(LabelRodape);
}

bool TfmDisplay::FormKeyDown(int tecla)
{
    switch (tecla) {
    case Qt::Key_F4:
        CaixaMensagem(QStringLiteral("Posição: %1:%2").arg(x()).arg(y()));
        return true;
    case Qt::Key_F6:
        move(2323, 150);
        return true;
    case Qt::Key_F7:
        move(2323, 1150);
        return true;
    default:
        return false;
    }
}

void TfmDisplay::keyPressEvent(QKeyEvent* evento)
{
    if (!FormKeyDown(evento->key()))
        QWidget::keyPressEvent(evento);
}

bool GeraQrCode(int largura, int altura, int nivel, const QString& texto, QByteArray& stream)
{
    static const QRecLevel niveis[] = { QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H };
    const QRecLevel correcao = niveis[qBound(0, nivel, 3)];
    const QByteArray dados = texto.toUtf8();
    std::unique_ptr<QRinput, decltype(&QRinput_free)> entrada(QRinput_new2(0, correcao), &QRinput_free);
    if (!entrada)
        return false;
    // A text beyond ASCII says that its bytes are UTF-8, so that a reader does not guess another
    // code page.
    const bool soAscii = std::all_of(dados.cbegin(), dados.cend(), [](char c) { return (c & 0x80) == 0; });
    // ECI number 26 is UTF-8, and it has to be appended before the bytes it describes.
    if (!soAscii && QRinput_appendECIheader(entrada.get(), 26) != 0)
        return false;
    if (QRinput_append(
            entrada.get(), QR_MODE_8, dados.size(), reinterpret_cast<const unsigned char*>(dados.constData()))
        != 0)
        return false;
    std::unique_ptr<QRcode, decltype(&QRcode_free)> codigo(QRcode_encodeInput(entrada.get()), &QRcode_free);
    if (!codigo || largura <= 0 || altura <= 0)
        return false;
    // A code 21 modules wide takes 21 + 8 = 29 with the margin; in 350 pixels that is 350 / 29 =
    // 12 whole pixels per module. The code is then 252 pixels wide and starts at (350 - 252) / 2 =
    // 49, which leaves at least the 4 * 12 = 48 of margin.
    const int modulos = codigo->width + 2 * ZonaLivre;
    const int lado = qMin(largura, altura);
    // Whole pixels per module keep every module the same size; a code too big for the picture
    // still gets one pixel each.
    const int pixel = qMax(1, lado / modulos);
    QImage imagem(qMax(largura, modulos * pixel), qMax(altura, modulos * pixel), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    const int x0 = (imagem.width() - codigo->width * pixel) / 2;
    const int y0 = (imagem.height() - codigo->width * pixel) / 2;
    QPainter pintor(&imagem);
    // Each byte of data is one module, row by row; its lowest bit is 1 for black, and the other
    // bits are not needed for drawing.
    for (int linha = 0; linha < codigo->width; ++linha)
        for (int coluna = 0; coluna < codigo->width; ++coluna)
            if (codigo->data[linha * codigo->width + coluna] & 1)
                pintor.fillRect(x0 + coluna * pixel, y0 + linha * pixel, pixel, pixel, Qt::black);
    pintor.end();
    QByteArray png;
    QBuffer saida(&png);
    saida.open(QIODevice::WriteOnly);
    if (!imagem.save(&saida, "PNG"))
        return false;
    stream = png;
    return true;
}

void ExibeQrCode(const QString& texto, QLabel* imagem)
{
    imagem->clear();
    QByteArray stream;
    // The result can be ignored: stream starts empty and is filled only on success. As the label
    // was cleared first, a failure shows no picture rather than the previous code.
    GeraQrCode(350, 350, 2, texto, stream);
    if (stream.isEmpty())
        return;
    QPixmap figura;
    if (figura.loadFromData(stream, "PNG"))
        imagem->setPixmap(figura);
}
