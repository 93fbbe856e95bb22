// The customer display: its window, its keys, and the QR code drawn on the terminal, read back by
// zbarimg as a phone would read it.

#include "sales/TfmDisplay.h"

#include "tests/sales/LeitorQrTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/TOperadorRoteirizado.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

TEST(Display, QrCodeDesenhadoSeLeComOTextoDaVenda)
{
    TfmDisplay display;
    const QString texto = QStringLiteral("https://wa.me/5511999990000?text=NF:2000123%0AOl%C3%A1!%0AQuero%20interagir");
    ExibeQrCode(texto, display.ImageCentral);
    const QPixmap figura = display.ImageCentral->pixmap();
    ASSERT_FALSE(figura.isNull());
    EXPECT_EQ(figura.size(), QSize(350, 350));
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("qr.png"));
    ASSERT_TRUE(figura.save(arquivo));
    EXPECT_EQ(LeCodigos(arquivo), texto);

    // The window as the customer sees it.
    display.LabelTitulo->setText(QStringLiteral("Cupom 2000123"));
    display.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&display));
    const QString tela = PastaArtefatos() + QStringLiteral("display-cliente.png");
    ASSERT_TRUE(display.grab().save(tela));
    EXPECT_EQ(LeCodigos(tela), texto);

    // A new code replaces the old one.
    ExibeQrCode(QString::fromUtf8("NF:2000124\nOlá!"), display.ImageCentral);
    ASSERT_TRUE(display.ImageCentral->pixmap().save(arquivo));
    EXPECT_EQ(LeCodigos(arquivo), QString::fromUtf8("NF:2000124\nOlá!"));
}

TEST(Display, NiveisDeCorrecaoETextoLongo)
{
    // Every level gives a picture; a higher level needs more modules for the same text.
    QByteArray baixo, alto;
    ASSERT_TRUE(GeraQrCode(350, 350, 0, QStringLiteral("NF:1"), baixo));
    ASSERT_TRUE(GeraQrCode(350, 350, 3, QString(200, QLatin1Char('x')), alto));
    EXPECT_TRUE(baixo.startsWith("\x89PNG"));
    EXPECT_EQ(QImage::fromData(alto).size(), QSize(350, 350));
    // Past the capacity of a QR code nothing is drawn and the stream stays as it was.
    QByteArray intocado("antes");
    EXPECT_FALSE(GeraQrCode(350, 350, 3, QString(4000, QLatin1Char('x')), intocado));
    EXPECT_EQ(intocado, QByteArray("antes"));
}

TEST(Display, JanelaSemBordaETeclasDePosicao)
{
    TOperadorRoteirizado operador;
    TfmDisplay display;
    EXPECT_EQ(display.size(), QSize(600, 500));
    EXPECT_TRUE(display.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(display.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(display.LabelRodape->text(), QStringLiteral("Leia o QrCode para interagir com a venda"));
    display.move(10, 20);
    EXPECT_TRUE(display.FormKeyDown(Qt::Key_F4));
    ASSERT_EQ(operador.Textos().size(), 1);
    EXPECT_EQ(operador.Textos().first(), QStringLiteral("Posição: 10:20"));
    EXPECT_TRUE(display.FormKeyDown(Qt::Key_F6));
    EXPECT_EQ(display.pos(), QPoint(2323, 150));
    EXPECT_TRUE(display.FormKeyDown(Qt::Key_F7));
    EXPECT_EQ(display.pos(), QPoint(2323, 1150));
    EXPECT_FALSE(display.FormKeyDown(Qt::Key_F5));
}
