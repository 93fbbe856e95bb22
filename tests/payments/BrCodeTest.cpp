// The BR Code of a Pix charge against the central bank's published example and its CRC check
// value, and the QR code of it as a real reader decodes it.

#include "payments/BrCode.h"
#include "payments/ImagemQrCode.h"

#include "tests/support/CaminhosTeste.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QJsonObject VetoresPix()
{
    QFile arquivo(PastaReferencia() + QStringLiteral("/test-vectors/vectors.json"));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(arquivo.readAll()).object().value(QStringLiteral("pix_brcode")).toObject();
}

TEST(BrCode, CrcEExemploDoBancoCentral)
{
    const QJsonObject vetores = VetoresPix();
    const QJsonObject verificacao = vetores.value(QStringLiteral("crc_check_value")).toObject();
    EXPECT_EQ(
        QString::number(Crc16BrCode(verificacao.value(QStringLiteral("input")).toString().toLatin1()), 16).toUpper(),
        verificacao.value(QStringLiteral("crc")).toString());

    // The static example is what the terminal makes of its fields, and reads back.
    TBrCode campos;
    campos.Chave = QStringLiteral("123e4567-e12b-12d1-a456-426655440000");
    campos.Nome = QStringLiteral("Fulano de Tal");
    campos.Cidade = QStringLiteral("BRASILIA");
    EXPECT_EQ(MontaBrCode(campos), vetores.value(QStringLiteral("static_example_bcb_manual")).toString());
    campos.Valor = 1.0;
    campos.TemValor = true;
    const QString comValor = vetores.value(QStringLiteral("with_amount_derived_here")).toString();
    EXPECT_EQ(MontaBrCode(campos), comValor);
    TBrCode lido;
    QString erro;
    ASSERT_TRUE(LeBrCode(comValor, lido, &erro)) << erro.toStdString();
    EXPECT_EQ(lido.Chave, campos.Chave);
    EXPECT_EQ(lido.Nome, "Fulano de Tal");
    EXPECT_EQ(lido.Cidade, "BRASILIA");
    EXPECT_EQ(lido.Identificador, "***");
    EXPECT_TRUE(lido.TemValor);
    EXPECT_DOUBLE_EQ(lido.Valor, 1.0);
}

TEST(BrCode, TextosQueNaoSaoUmBrCodeValidoSaoRecusados)
{
    const QString valido = VetoresPix().value(QStringLiteral("static_example_bcb_manual")).toString();
    const struct {
        const char* Caso;
        QString Texto;
    } casos[] = {
        { "CRC trocado", valido.left(valido.size() - 4) + QStringLiteral("1D3E") },
        { "um caractere alterado", QString(valido).replace(QStringLiteral("Fulano"), QStringLiteral("Fulana")) },
        { "cortado", valido.left(valido.size() - 10) },
        { "sem CRC", valido.left(valido.size() - 8) },
        { "vazio", QString() },
        { "texto qualquer", QStringLiteral("https://pix.exemplo/cobranca/1") },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        TBrCode lido;
        QString erro;
        EXPECT_FALSE(LeBrCode(caso.Texto, lido, &erro));
        EXPECT_FALSE(erro.isEmpty());
    }
    // Another currency, with its CRC made right, is still no Pix in reais.
    TBrCode campos;
    campos.Chave = QStringLiteral("chave@exemplo.com");
    campos.Nome = QStringLiteral("LOJA");
    campos.Cidade = QStringLiteral("PORTO ALEGRE");
    QString dolar = MontaBrCode(campos).replace(QStringLiteral("5303986"), QStringLiteral("5303840"));
    dolar = dolar.left(dolar.size() - 4);
    dolar += QStringLiteral("%1").arg(Crc16BrCode(dolar.toLatin1()), 4, 16, QLatin1Char('0')).toUpper();
    TBrCode lido;
    EXPECT_FALSE(LeBrCode(dolar, lido));
}

TEST(BrCode, OQrCodeDesenhadoELidoDeVoltaPorUmLeitor)
{
    const QString texto = VetoresPix().value(QStringLiteral("with_amount_derived_here")).toString();
    const QImage imagem = ImagemQrCode(texto, 5);
    ASSERT_FALSE(imagem.isNull());
    QDir().mkpath(PastaArtefatos());
    const QString arquivo = PastaArtefatos() + QStringLiteral("/brcode-qrcode.png");
    ASSERT_TRUE(imagem.save(arquivo));
    QProcess leitor;
    leitor.start(QStringLiteral("zbarimg"), { QStringLiteral("--raw"), QStringLiteral("-q"), arquivo });
    ASSERT_TRUE(leitor.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(leitor.readAllStandardOutput()).trimmed(), texto);
    EXPECT_TRUE(ImagemQrCode(texto, 0).isNull());
}

} // namespace
