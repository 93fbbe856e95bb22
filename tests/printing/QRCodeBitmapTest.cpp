// The QR code painted as a bitmap, read back by zbarimg after the caller's scaling: the DANFCe's
// query text in UTF-8, the text modes, the one-module quiet zone and a text that does not fit.

#include "printing/EVEZuImage.h"
#include "printing/ImagemRaster.h"

#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QImage>
#include <QPainter>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The picture scaled 6 times inside a wider white margin, as a report form places it, saved under
// the artifacts and read by zbarimg: the bytes the code holds.
QByteArray LidoPeloZbar(const QImage& qr, const QString& nome)
{
    const int escala = 6;
    QImage pagina((qr.width() + 8) * escala, (qr.height() + 8) * escala, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter pintor(&pagina);
    pintor.drawImage(QRect(4 * escala, 4 * escala, qr.width() * escala, qr.height() * escala), qr);
    pintor.end();
    const QString arquivo = PastaArtefatos() + nome;
    EXPECT_TRUE(pagina.save(arquivo));
    QProcess leitor;
    leitor.start(QStringLiteral("zbarimg"),
        { QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), arquivo });
    if (!leitor.waitForFinished(20000))
        return "<zbarimg did not finish>";
    return leitor.readAllStandardOutput();
}

TEST(QRCodeBitmap, LidoComOTextoDeCadaModo)
{
    struct TCaso {
        const char* Nome;
        QString Texto;
        TQRCodeEncoding Modo;
        QByteArray Bytes; // what the code holds
    };
    const QString consulta = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/qrcode?p="
                                            "35261211222333000181650010000001231000042428|2|1|1|ABCDEF0123");
    const QString vista = QStringLiteral("Pagamento à vista");
    for (const TCaso& caso : { TCaso { "qrcode-utf8.png", consulta, TQRCodeEncoding::qrUTF8NoBOM, consulta.toUtf8() },
             TCaso { "qrcode-auto.png", vista, TQRCodeEncoding::qrAuto, vista.toUtf8() },
             TCaso { "qrcode-latin1.png", vista, TQRCodeEncoding::qrISO88591, vista.toLatin1() },
             TCaso { "qrcode-bom.png", vista, TQRCodeEncoding::qrUTF8BOM, "\xEF\xBB\xBF" + vista.toUtf8() },
             TCaso { "qrcode-numerico.png", QStringLiteral("35261211222333000181"), TQRCodeEncoding::qrNumeric,
                 "35261211222333000181" },
             TCaso { "qrcode-alfanumerico.png", QStringLiteral("NFCE 123-ABC"), TQRCodeEncoding::qrAlphanumeric,
                 "NFCE 123-ABC" } }) {
        SCOPED_TRACE(caso.Nome);
        QImage qr;
        PaintQRCodeBitmap(caso.Texto, qr, caso.Modo);
        ASSERT_FALSE(qr.isNull());
        EXPECT_EQ(qr.width(), qr.height());
        EXPECT_EQ((qr.width() - 2 - 21) % 4, 0) << "one pixel per module and a quiet zone of one module";
        EXPECT_EQ(LidoPeloZbar(qr, QString::fromLatin1(caso.Nome)), caso.Bytes);
    }
}

TEST(QRCodeBitmap, ZonaDeSilencioDeUmModuloEPretoEBranco)
{
    QImage qr;
    PaintQRCodeBitmap(QStringLiteral("NFC-e"), qr, TQRCodeEncoding::qrUTF8NoBOM);
    ASSERT_EQ(qr.width(), 23); // version 1: 21 modules and the two quiet modules
    for (int i = 0; i < qr.width(); ++i) {
        EXPECT_EQ(qr.pixel(i, 0), 0xFFFFFFFFu);
        EXPECT_EQ(qr.pixel(0, i), 0xFFFFFFFFu);
        EXPECT_EQ(qr.pixel(i, 22), 0xFFFFFFFFu);
    }
    // The finder pattern's corner is the first dark module.
    EXPECT_EQ(qr.pixel(1, 1), 0xFF000000u);
    QImage comBom;
    PaintQRCodeBitmap(QStringLiteral("NFC-e"), comBom, TQRCodeEncoding::qrUTF8BOM);
    EXPECT_NE(comBom, qr);
}

TEST(QRCodeBitmap, TextoQueNaoCabeOuNaoServeAoModo)
{
    QImage qr;
    EXPECT_THROW(PaintQRCodeBitmap(QStringLiteral("12a"), qr, TQRCodeEncoding::qrNumeric), EVEZuImage);
    EXPECT_THROW(PaintQRCodeBitmap(QString(8000, u'x'), qr, TQRCodeEncoding::qrUTF8NoBOM), EVEZuImage);
    EXPECT_TRUE(qr.isNull());
}

} // namespace
