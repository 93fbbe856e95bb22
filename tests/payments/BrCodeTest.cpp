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

// EXPECT is used because gtest's ASSERT macros need a function that returns void. If the file
// can't be opened the test is marked as failed, and the empty object returned makes the later
// lookups give empty strings.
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
    // QString::number writes hexadecimal digits in lower case, hence toUpper before the
    // comparison.
    EXPECT_EQ(
        QString::number(Crc16BrCode(verificacao.value(QStringLiteral("input")).toString().toLatin1()), 16).toUpper(),
        verificacao.value(QStringLiteral("crc")).toString());

    // The static example is what the terminal makes of its fields, and reads back.
    TBrCode campos;
    campos.Chave = QStringLiteral("123e4567-e12b-12d1-a456-426655440000");
    campos.Nome = QStringLiteral("Fulano de Tal");
    campos.Cidade = QStringLiteral("BRASILIA");
    EXPECT_EQ(MontaBrCode(campos), vetores.value(QStringLiteral("static_example_bcb_manual")).toString());
    // The amount goes into the code only together with TemValor; the static example above is made
    // with neither set.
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
    // The identifier was never set in campos, yet the code carries "***" in its place and the
    // reader hands it back as it stands.
    EXPECT_EQ(lido.Identificador, "***");
    EXPECT_TRUE(lido.TemValor);
    EXPECT_DOUBLE_EQ(lido.Valor, 1.0);
}

TEST(BrCode, TextosQueNaoSaoUmBrCodeValidoSaoRecusados)
{
    // A code ends in "6304" and four CRC digits, 8 characters in all. Cutting 4 leaves room for a
    // wrong CRC, cutting 8 removes the whole CRC field, and cutting 10 also damages the field
    // before it. Fulano to Fulana keeps every length right, so the CRC alone gives that change
    // away.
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
        // A refusal must also say why, so an empty error text fails the case.
        EXPECT_FALSE(erro.isEmpty());
    }
    // Another currency, with its CRC made right, is still no Pix in reais.
    TBrCode campos;
    campos.Chave = QStringLiteral("chave@exemplo.com");
    campos.Nome = QStringLiteral("LOJA");
    campos.Cidade = QStringLiteral("PORTO ALEGRE");
    // Field 53 with length 03 changes its value from 986 to 840. The length stays the same, so the
    // rest of the layout still reads correctly and only the currency can be the reason for
    // refusal.
    QString dolar = MontaBrCode(campos).replace(QStringLiteral("5303986"), QStringLiteral("5303840"));
    // Only the four old digits go. The "6304" before them stays, because the CRC is computed over
    // its own tag and length too.
    dolar = dolar.left(dolar.size() - 4);
    // The width of 4 with '0' as filler keeps leading zeros: a CRC of A3Fh must be written "0A3F",
    // or the field would be shorter than its stated length.
    dolar += QStringLiteral("%1").arg(Crc16BrCode(dolar.toLatin1()), 4, 16, QLatin1Char('0')).toUpper();
    TBrCode lido;
    EXPECT_FALSE(LeBrCode(dolar, lido));
}

// Judges of the project's own writing: zbarimg reads each QR code back, and Python's CRC-CCITT
// (binascii.crc_hqx from FFFFh) recomputes each check value and finds every byte printable ASCII.
// One line per code: "ok" or what is wrong.
QStringList JulgaDeFora(const QStringList& codigos)
{
    QStringList arquivos;
    QDir().mkpath(PastaArtefatos());
    for (int i = 0; i < codigos.size(); ++i) {
        arquivos << PastaArtefatos() + QStringLiteral("/brcode-nome-%1.png").arg(i);
        EXPECT_TRUE(ImagemQrCode(codigos.at(i), 5).save(arquivos.last()));
    }
    QStringList lidos;
    for (const QString& arquivo : arquivos) {
        QProcess leitor;
        // With --raw zbarimg prints the decoded text without the symbology prefix, and -q drops
        // its summary, so after trimming the output is the code itself.
        leitor.start(QStringLiteral("zbarimg"), { QStringLiteral("--raw"), QStringLiteral("-q"), arquivo });
        EXPECT_TRUE(leitor.waitForFinished(10000));
        // An image that can't be read adds an empty string here, which keeps lidos in step with
        // codigos.
        lidos << QString::fromUtf8(leitor.readAllStandardOutput()).trimmed();
    }
    QProcess python;
    python.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import binascii, sys\n"
                           "for linha in sys.stdin.read().splitlines():\n"
                           "    dados = linha.encode('utf-8')\n"
                           "    crc = '%04X' % binascii.crc_hqx(dados[:-4], 0xFFFF)\n"
                           "    if any(b < 0x20 or b > 0x7E for b in dados): print('fora do ASCII imprimivel')\n"
                           "    elif dados[-8:-4] != b'6304' or dados[-4:].decode() != crc: print('CRC ' + crc)\n"
                           "    else: print('ok')\n") });
    EXPECT_TRUE(python.waitForStarted(10000));
    // The closing newline matters when the last code was not read: "a" and "" join to "a\n", which
    // splitlines counts as one line, while "a\n\n" gives two. The empty line is then judged "CRC
    // FFFF" instead of vanishing.
    python.write(lidos.join(QLatin1Char('\n')).toUtf8() + '\n');
    // The script reads standard input to its end, so without this close it would wait until the
    // timeout below.
    python.closeWriteChannel();
    EXPECT_TRUE(python.waitForFinished(10000));
    QStringList julgamentos = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The output ends in a newline, so the split leaves an empty last entry; with it the count
    // would be one more than the codes.
    julgamentos.removeAll(QString());
    // Python judges only what the reader saw, so a misread that is itself a valid code would pass
    // as "ok"; comparing with the original text catches it. The second bound covers a script that
    // failed and printed too few lines, which the caller finds by the size.
    for (int i = 0; i < codigos.size() && i < julgamentos.size(); ++i)
        if (lidos.at(i) != codigos.at(i))
            julgamentos[i] = QStringLiteral("o leitor leu ") + lidos.at(i);
    return julgamentos;
}

// Store names as stores type them: the code the terminal draws keeps only what the code's character
// set allows, transliterated and within the field's length, and its own reader and an outside one
// both accept it.
TEST(BrCode, NomesECidadesDeLojaCabemNoConjuntoDoCodigo)
{
    // The limits are 25 characters for the name and 15 for the city. "São João del-Rei" has 16 and
    // loses its last letter; "Rio de Janeiro RJ" is cut after the blank, which is then trimmed.
    // Cleaning comes before cutting: the row of emoji is over 25 UTF-16 units as typed, yet "Fim"
    // survives. Tabs, line breaks and runs of blanks become one blank.
    const struct {
        const char* Nome;
        const char* Cidade;
        const char* NomeLido;
        const char* CidadeLida;
    } casos[] = {
        { "Açougue Nº 1 – Centro", "São João del-Rei", "Acougue No 1 - Centro", "Sao Joao del-Re" },
        { "Café & Cia 🍰", "Brasília", "Cafe & Cia", "Brasilia" },
        { "Ótica “Visão” D’Ávila", "Foz do Iguaçu", "Otica \"Visao\" D'Avila", "Foz do Iguacu" },
        { "Restaurante e Pizzaria Bella Itália", "Rio de Janeiro RJ", "Restaurante e Pizzaria Be", "Rio de Janeiro" },
        { "Tudo a 1 €\tLoja\n2ª", "Mogi   Mirim", "Tudo a 1 EUR Loja 2a", "Mogi Mirim" },
        { "Straße Ølgård Łódź", "Ｃｕｒｉｔｉｂａ", "Strasse Olgard Lodz", "Curitiba" },
        { "Loja 😀😀😀😀😀😀😀😀😀😀😀😀 Fim", "Itu", "Loja Fim", "Itu" },
    };
    QStringList codigos;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TBrCode campos;
        campos.Chave = QStringLiteral("loja@exemplo.com.br");
        campos.Nome = QString::fromUtf8(caso.Nome);
        campos.Cidade = QString::fromUtf8(caso.Cidade);
        campos.Valor = 12.5;
        campos.TemValor = true;
        codigos << MontaBrCode(campos);
        TBrCode lido;
        QString erro;
        // ASSERT leaves the whole test at the first code that can't be read, so the outside judges
        // run only when each one has passed the project's own reader.
        ASSERT_TRUE(LeBrCode(codigos.last(), lido, &erro)) << erro.toStdString() << " " << codigos.last().toStdString();
        EXPECT_EQ(lido.Nome, QString::fromUtf8(caso.NomeLido));
        EXPECT_EQ(lido.Cidade, QString::fromUtf8(caso.CidadeLida));
        EXPECT_EQ(lido.Chave, campos.Chave);
        EXPECT_DOUBLE_EQ(lido.Valor, 12.5);
    }
    const QStringList julgamentos = JulgaDeFora(codigos);
    // The sizes must agree before the loop, since at(i) must not go past the end of julgamentos.
    ASSERT_EQ(julgamentos.size(), codigos.size());
    for (int i = 0; i < codigos.size(); ++i)
        EXPECT_EQ(julgamentos.at(i), QStringLiteral("ok")) << codigos.at(i).toStdString();
}

// Fields of which no valid code can be made give none, rather than one that the payer's app
// refuses.
TEST(BrCode, CamposSemCodigoValidoNaoDaoCodigo)
{
    // An amount of 1.0 stands for "no amount" here, so the rows about the key and the name can
    // fail for that one reason only. Zero and negative amounts do set TemValor.
    const auto campos = [](QString chave, QString nome, double valor) {
        TBrCode brCode;
        brCode.Chave = chave;
        brCode.Nome = nome;
        brCode.Cidade = QStringLiteral("Itu");
        brCode.Valor = valor;
        brCode.TemValor = valor != 1.0;
        return brCode;
    };
    // The rows lie just past the limits: a key of 78 where 77 fit, and 12345678901.00, which takes
    // 14 characters where 13 fit. The name made of symbols has nothing left once it is cleaned.
    const struct {
        const char* Caso;
        TBrCode Campos;
    } casos[] = {
        { "sem chave", campos(QString(), QStringLiteral("Loja"), 1.0) },
        { "chave de 78", campos(QString(78, QLatin1Char('a')), QStringLiteral("Loja"), 1.0) },
        { "chave acentuada", campos(QStringLiteral("joão@exemplo.com"), QStringLiteral("Loja"), 1.0) },
        { "nome só de símbolos", campos(QStringLiteral("chave"), QStringLiteral("🍕🍕"), 1.0) },
        { "valor zero", campos(QStringLiteral("chave"), QStringLiteral("Loja"), 0.0) },
        { "valor negativo", campos(QStringLiteral("chave"), QStringLiteral("Loja"), -5.0) },
        { "valor de 14 caracteres", campos(QStringLiteral("chave"), QStringLiteral("Loja"), 12345678901.0) },
    };
    for (const auto& caso : casos)
        EXPECT_EQ(MontaBrCode(caso.Campos), QString()) << caso.Caso;
    // The longest key and amount that fit, and an identifier with signs, still make a valid code.
    TBrCode limite = campos(QString(77, QLatin1Char('a')), QStringLiteral("Loja"), 1234567890.0);
    // The identifier keeps only plain letters and digits. Its "º" is dropped, whereas in a store
    // name "Nº" becomes "No".
    limite.Identificador = QStringLiteral("Venda nº 12/3");
    TBrCode lido;
    QString erro;
    ASSERT_TRUE(LeBrCode(MontaBrCode(limite), lido, &erro)) << erro.toStdString();
    EXPECT_EQ(lido.Chave.size(), 77);
    EXPECT_EQ(lido.Identificador, "Vendan123");
}

TEST(BrCode, OQrCodeDesenhadoELidoDeVoltaPorUmLeitor)
{
    const QString texto = VetoresPix().value(QStringLiteral("with_amount_derived_here")).toString();
    const QImage imagem = ImagemQrCode(texto, 5);
    // A null image can't be saved or read, so the test stops here and not at a confusing reader
    // error.
    ASSERT_FALSE(imagem.isNull());
    QDir().mkpath(PastaArtefatos());
    const QString arquivo = PastaArtefatos() + QStringLiteral("/brcode-qrcode.png");
    ASSERT_TRUE(imagem.save(arquivo));
    QProcess leitor;
    leitor.start(QStringLiteral("zbarimg"), { QStringLiteral("--raw"), QStringLiteral("-q"), arquivo });
    ASSERT_TRUE(leitor.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(leitor.readAllStandardOutput()).trimmed(), texto);
    // A second argument of 0 can't give a drawing, and the answer is a null image.
    EXPECT_TRUE(ImagemQrCode(texto, 0).isNull());
}

} // namespace
