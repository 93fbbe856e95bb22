/*
 * Feeds prepared answer bytes to the printer component through a recording port, then checks the
 * status set or information text it derives and the question bytes it sent. Answers are queued
 * before the call that asks for them and are used up in order, so each list follows the order of
 * the questions. Most cases use a fresh printer, which keeps leftover answers and bytes apart. One
 * test works in the other direction: it prints the same DANFCe in two dialects and compares what
 * the decoder reads.
 */
#include "printing/TVEZuPosPrinterClass.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/printing/ImpressoraTeste.h"
#include "tests/support/CaminhosTeste.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Shortens the tables below; an empty list stands for a printer with nothing to report.
TVEZuPosStatus Status(std::initializer_list<TVEZuPosTipoStatus> membros)
{
    return TVEZuPosStatus(membros);
}

// Turns a status set into names, so a failed case can be read in the test output.
std::string Nomes(const TVEZuPosStatus& status)
{
    return NomesStatus(status, QStringLiteral(",")).toStdString();
}

// A DANFCe as the layout writes it: centred header, items, totals, the key, the QR code, the cut.
const char* const DanfceAmostra = "</zera></ce><n>MERCADO NORVA LTDA</n>\n"
                                  "<c>CNPJ: 12.345.678/0001-99 IE: 123456789</c>\n"
                                  "Rua das Flores, 100 - Centro - Curitiba - PR\n"
                                  "</linha_simples>\n"
                                  "<n>DANFE NFC-e - Documento Auxiliar</n>\n"
                                  "<c>da Nota Fiscal de Consumidor Eletrônica</c>\n"
                                  "</linha_simples>\n"
                                  "</ae><c>#|COD|DESC|QTD|UN|VL UN R$|(VL TR R$)*|VL ITEM R$</c>\n"
                                  "<c>001 7891000100103 ARROZ TIPO 1 5KG 1UN X 24,90 24,90</c>\n"
                                  "<c>002 7891000055120 FEIJÃO CARIOCA 1KG 2UN X 8,45 16,90</c>\n"
                                  "</linha_simples>\n"
                                  "<ad>Qtde. total de itens 3</ad>\n"
                                  "<ad><e><n>Valor a Pagar R$ 41,80</n></e></ad>\n"
                                  "<ad>Dinheiro 50,00</ad>\n"
                                  "<ad>Troco R$ 8,20</ad>\n"
                                  "</linha_simples>\n"
                                  "<ce>Consulte pela Chave de Acesso em</ce>\n"
                                  "<ce>www.fazenda.pr.gov.br/nfce/consulta</ce>\n"
                                  "<ce><c>4126 0712 3456 7800 0199 6500 1000 0000 0110 0000 0013</c></ce>\n"
                                  "<ce>CONSUMIDOR NÃO IDENTIFICADO</ce>\n"
                                  "<ce><n>NFC-e n. 000000001 Série 001 27/12/2026 10:15:00</n></ce>\n"
                                  "<qrcode>http://www.fazenda.pr.gov.br/nfce/"
                                  "qrcode?p=41260712345678000199650010000000011000000013|2|1|1|AB</qrcode>\n"
                                  "<ce><c>Tributos Totais Incidentes (Lei Federal 12.741/2012): R$ 5,10</c></ce>\n"
                                  "</corte_total>";

} // namespace

TEST(StatusDialetos, BematechBitsDaResposta)
{
    // GS F8 1 answers five bytes; the first two carry the status. 0x90 in the second: drawer closed
    // (bit 4) and cover closed (bit 7).
    const struct {
        // Starting from the neutral 00 90, each case changes one bit. In the first byte 0x04 or
        // 0x10 means printing and 0x08 off line. In the second, 0x02 is low paper, 0x04 or 0x20 no
        // paper and 0x40 an error. Bits 4 and 7 work the other way round, their absence being the
        // signal: 0x80 has lost bit 4, so the drawer is open, and 0x10 has lost bit 7, so the
        // cover is open.
        QByteArray resposta;
        TVEZuPosStatus esperado;
    } casos[] = {
        { Hex("00 90 00 00 00"), Status({}) },
        { Hex("04 90 00 00 00"), Status({ stImprimindo }) },
        { Hex("10 90 00 00 00"), Status({ stImprimindo }) },
        { Hex("08 90 00 00 00"), Status({ stOffLine }) },
        { Hex("00 92 00 00 00"), Status({ stPoucoPapel }) },
        { Hex("00 94 00 00 00"), Status({ stSemPapel }) },
        { Hex("00 B0 00 00 00"), Status({ stSemPapel }) },
        { Hex("00 80 00 00 00"), Status({ stGavetaAberta }) },
        { Hex("00 D0 00 00 00"), Status({ stErro }) },
        { Hex("00 10 00 00 00"), Status({ stTampaAberta }) },
        { Hex("00 90"), Status({}) }, // two bytes are enough
        { Hex("00"), Status({ stErroLeitura }) }, // "Leitura Status, retorno inválido"
        { QByteArray(), Status({ stErroLeitura }) },
    };
    for (const auto& c : casos) {
        TImpressoraTeste t(ppEscBematech);
        // An empty answer is not queued at all: the printer stays silent, which this dialect
        // reports as a reading error.
        if (!c.resposta.isEmpty())
            t.portas.Responde("COM1", c.resposta);
        const TVEZuPosStatus status = t.impressora.LerStatusImpressora();
        EXPECT_TRUE(status == c.esperado) << Nomes(status) << " / " << c.resposta.toHex(' ').toStdString();
        // The question must go out in every case, also when no usable answer follows.
        EXPECT_TRUE(t.Escrito().startsWith(Hex("1D F8 31"))) << t.Escrito().toHex(' ').toStdString();
    }
}

TEST(StatusDialetos, DarumaDuasPerguntas)
{
    // ENQ and GS ENQ, one byte each. 0x10 in both: on line and cover closed.
    const struct {
        // The same bit means different things in the two answers. Bit 0 (0x11) is printing in the
        // first and low paper in the second; bit 3 (0x18) is an error in the first and off line in
        // the second; bit 7 (0x90) is an open cover in the first and an open drawer in the second.
        // Bit 4 is set in the normal state, so 0x00 reports off line in the first and an open
        // cover in the second.
        int enq, gsEnq; // -1: no answer
        TVEZuPosStatus esperado;
    } casos[] = {
        { 0x10, 0x10, Status({}) }, { 0x11, 0x10, Status({ stImprimindo }) }, { 0x18, 0x10, Status({ stErro }) },
        { 0x00, 0x10, Status({ stOffLine }) }, { 0x30, 0x10, Status({ stSemPapel }) },
        { 0x90, 0x10, Status({ stTampaAberta }) }, { 0x10, 0x11, Status({ stPoucoPapel }) },
        { 0x10, 0x12, Status({ stSemPapel }) }, { 0x10, 0x18, Status({ stOffLine }) },
        { 0x10, 0x00, Status({ stTampaAberta }) }, { 0x10, 0x50, Status({ stErro }) },
        { 0x10, 0x90, Status({ stGavetaAberta }) },
        { -1, -1, Status({}) }, // a printer that does not answer adds nothing
    };
    for (const auto& c : casos) {
        TImpressoraTeste t(ppEscDaruma);
        // Activation comes before the answers are queued; otherwise its own questions would use
        // them up and the status would be read from the wrong bytes.
        t.impressora.Ativar(); // its configuration questions go unanswered first
        for (const int b : { c.enq, c.gsEnq }) {
            if (b >= 0)
                t.portas.Responde("COM1", QByteArray(1, static_cast<char>(b)));
        }
        // Marks where the activation's bytes end, so the comparison below sees only the status
        // questions.
        const qsizetype antes = t.Escrito().size();
        const TVEZuPosStatus status = t.impressora.LerStatusImpressora();
        EXPECT_TRUE(status == c.esperado) << Nomes(status) << " / " << c.enq << ' ' << c.gsEnq;
        // Both questions are sent even when the first gets no answer.
        EXPECT_EQ(t.Escrito().mid(antes), Hex("05 1D 05"));
    }
}

TEST(StatusDialetos, InformacoesDasMarcas)
{
    // The three texts answer the three 1D F9 27 questions, in the order model, serial number,
    // firmware. The cutter comes from the status question, whose third byte is 00 here.
    TImpressoraTeste bematech(ppEscBematech);
    for (const char* resposta : { "MP-4200 TH", "4200123456", "011" })
        bematech.portas.Responde("COM1", resposta);
    bematech.portas.Responde("COM1", Hex("00 90 00 00 00")); // bit 2 of the third byte clear: cutter
    EXPECT_EQ(bematech.impressora.LerInfoImpressora(),
        "Modelo=MP-4200 TH\r\nSerial=4200123456\r\nFirmware=011\r\nGuilhotina=1");
    EXPECT_EQ(bematech.Escrito(), Hex("1D F9 27 00 1D F9 27 01 1D F9 27 03 1D F8 31"));

    // The printer asks four questions. The last answer is 0x02 for this model, which has a cutter,
    // and 0x00 for the next one, which has none.
    TImpressoraTeste custom(ppCustomPos);
    for (const char* resposta : { "1.03", "\x8E", "\x02\x0A", "\x02" })
        custom.portas.Responde("COM1", resposta);
    EXPECT_EQ(custom.impressora.LerInfoImpressora(), "Fabricante=CUSTOM\r\nFirmware=1.03\r\nModelo=K3\r\nGuilhotina=1");

    TImpressoraTeste kube(ppCustomPos);
    // The text "\x00" has length 0 for strlen, so at least one byte is forced. Without that the
    // zero byte would not be sent and the fourth question would have no answer.
    for (const char* resposta : { "2.00", "e", "\xA6", "\x00" })
        kube.portas.Responde("COM1", QByteArray(resposta, static_cast<int>(qMax<size_t>(1, strlen(resposta)))));
    EXPECT_EQ(kube.impressora.LerInfoImpressora(),
        "Fabricante=CUSTOM\r\nFirmware=2.00\r\nModelo=KUBE II ETH\r\nGuilhotina=0");

    TImpressoraTeste sunmi(ppEscSunmi);
    // Each answer is framed by a leading underscore and a closing zero byte, and neither may
    // appear in the result. The cutter is reported although no answer is queued for it.
    for (const char* resposta : { "_1.0.4", "_SUNMI", "_NT311", "_N4110" })
        sunmi.portas.Responde("COM1", QByteArray(resposta) + '\0');
    EXPECT_EQ(sunmi.impressora.LerInfoImpressora(),
        "Firmware=1.0.4\r\nFabricante=SUNMI\r\nModelo=NT311\r\nSerial=N4110\r\nGuilhotina=1");

    TImpressoraTeste diebold(ppEscDiebold);
    EXPECT_EQ(diebold.impressora.LerInfoImpressora(), "Fabricante=Diebold");
    // The manufacturer is known from the model alone, so the port stays untouched.
    EXPECT_EQ(diebold.Escrito(), QByteArray()); // nothing asked
}

TEST(StatusDialetos, DanfceNaBematechLeComoNaEpson)
{
    // Runs a whole job on a printer of its own and returns the bytes after deactivation, so
    // nothing from one dialect can reach the other.
    const auto imprime = [](TVEZuPosPrinterModelo modelo) {
        TImpressoraTeste t(modelo);
        t.impressora.Ativar();
        t.impressora.Imprimir(QString::fromUtf8(DanfceAmostra));
        t.impressora.Desativar();
        return t.Escrito();
    };
    const QByteArray epson = imprime(ppEscPosEpson);
    const QByteArray bematech = imprime(ppEscBematech);
    QDir().mkpath(PastaArtefatos() + QStringLiteral("dialetos"));
    QFile artefato(PastaArtefatos() + QStringLiteral("dialetos/danfce-bematech.bin"));
    if (artefato.open(QIODevice::WriteOnly))
        artefato.write(bematech);

    const TDecodificadorEscPos lidoEpson(epson);
    // The Bematech bytes need their own reading mode, because the commands differ from Epson's.
    // What the decoder does not recognise is collected and has to be empty.
    const TDecodificadorEscPos lidoBematech(bematech, TLeituraEscPos::Bematech);
    EXPECT_TRUE(lidoBematech.Desconhecidos.isEmpty()) << lidoBematech.Desconhecidos.join(' ').toStdString();
    EXPECT_EQ(lidoBematech.Textos(), lidoEpson.Textos());
    // Equal lists could be equally wrong, so one line with an accented letter is checked against
    // the expected text.
    EXPECT_TRUE(lidoEpson.Textos().contains(QStringLiteral("da Nota Fiscal de Consumidor Eletrônica")));
    // Stops at the shorter list to stay within both. Bold and double width are compared line by
    // line, with the line's index shown on a failure.
    for (int i = 0; i < qMin(lidoEpson.Linhas.size(), lidoBematech.Linhas.size()); ++i) {
        EXPECT_EQ(lidoBematech.Linhas[i].Negrito, lidoEpson.Linhas[i].Negrito) << i;
        EXPECT_EQ(lidoBematech.Linhas[i].LarguraDupla, lidoEpson.Linhas[i].LarguraDupla) << i;
    }
    // Exactly one QR code has to be there before first() is used on the list.
    ASSERT_EQ(lidoBematech.DoTipo("qr_dados").size(), 1);
    EXPECT_EQ(lidoBematech.DoTipo("qr_dados").first().Dados, lidoEpson.DoTipo("qr_dados").first().Dados);
    EXPECT_EQ(lidoBematech.DoTipo("corte_total").size(), 1);
    EXPECT_EQ(lidoBematech.DoTipo("bematech_modo").first().Parametros, (QList<int> { 0x20, 0 }));
}

TEST(StatusDialetos, DialetosDaEpsonLeemComoEla)
{
    // DLE EOT 1, 2 and 4: drawer closed, cover open, paper present.
    for (const TVEZuPosPrinterModelo modelo : { ppEscDiebold, ppEscGPrinter, ppCustomPos, ppEscSunmi }) {
        TImpressoraTeste t(modelo);
        // The three bytes answer the three questions in order. 0x16 is 0x12 with bit 2 added: in
        // the first answer that bit means the drawer is closed, in the second that the cover is
        // open. The third, plain 0x12, reports paper. Only the cover therefore ends up in the
        // status.
        for (const char b : { 0x16, 0x16, 0x12 })
            t.portas.Responde("COM1", QByteArray(1, b));
        // This model asks five more questions after the three, so their answers are queued behind
        // the status bytes.
        if (modelo == ppEscGPrinter) {
            // Epson's information questions, for the cheque unit (none).
            for (const char* resposta : { "_GPRINTER", "_1.0", "_GP-U80300", "_123" })
                t.portas.Responde("COM1", QByteArray(resposta) + '\0');
            t.portas.Responde("COM1", QByteArray(1, 0x02));
        }
        const TVEZuPosStatus status = t.impressora.LerStatusImpressora();
        EXPECT_TRUE(status == Status({ stTampaAberta })) << NomeModelo(modelo).toStdString() << ' ' << Nomes(status);
        // Only the beginning is compared, because one of the models sends further questions after
        // these.
        EXPECT_TRUE(t.Escrito().startsWith(Hex("10 04 01 10 04 02 10 04 04")));
    }
}
