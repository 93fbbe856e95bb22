/*
 * Runs the printer component against scripted ports and checks how it turns Epson status and
 * information bytes into a status set, a text or an error. A test queues the printer's answers on
 * the port first, then calls the component, and compares both the result and the exact bytes it
 * wrote. The answers are consumed in the order of the questions: three status bytes, then the
 * information answers, then the cheque unit's bytes where there is one. A queue in another order
 * would hand a byte to the wrong question.
 */
#include "printing/EPosPrinterException.h"
#include "printing/TVEZuPosPrinterClass.h"

#include "tests/printing/ImpressoraTeste.h"

#include <gtest/gtest.h>

namespace {

// The answers of an Epson printer to GS I B, A, C, D and 2 (manufacturer, firmware, model,
// serial, features: bit 1 cutter, bit 3 cheque and MICR, bit 6 authentication).
void RespondeInfo(TImpressoraTeste& t, char recursos)
{
    // Each text answer is framed by a leading underscore and a closing NUL, and neither shows in
    // the text the component gives back. The NUL is added by hand because a QByteArray made from a
    // C string leaves it out.
    for (const char* resposta : { "_EPSON", "_1.05 ESC/POS", "_TM-T20", "_X5E8012345" })
        t.portas.Responde("COM1", QByteArray(resposta) + '\0');
    // The features answer is a single bare byte without the frame, so it is queued apart and last,
    // as GS I 2 is the last question.
    t.portas.Responde("COM1", QByteArray(1, recursos));
}

TVEZuPosStatus Status(std::initializer_list<TVEZuPosTipoStatus> membros)
{
    return TVEZuPosStatus(membros);
}

} // namespace

TEST(StatusEpson, BitsDasRespostas)
{
    // DLE EOT 1, 2 and 4 answers; the printer has no cheque unit (GS I 2 = 02h).
    const struct {
        // The cases start from a quiet printer, 16h 12h 12h, and change one byte. In the first
        // byte 1Eh is 16h plus bit 3 (off line), 36h adds bit 5 (error) and 56h adds bit 6
        // (printing).
        char s1, s2, s4;
        // In the second byte, 16h is 12h plus bit 2 (cover open), 32h adds bit 5 (no paper), 52h
        // bit 6 (error) and 1Ah bit 3 (printing). In the third, 1Eh adds bits 2 and 3 together
        // (paper near its end) and 72h adds bits 5 and 6 (no paper).
        TVEZuPosStatus esperado;
    } casos[] = {
        { 0x16, 0x12, 0x12, Status({}) }, { 0x12, 0x12, 0x12, Status({ stGavetaAberta }) }, // bit 2 of DLE EOT 1 clear
        { 0x1E, 0x12, 0x12, Status({ stOffLine }) }, { 0x36, 0x12, 0x12, Status({ stErro }) },
        { 0x56, 0x12, 0x12, Status({ stImprimindo }) }, { 0x16, 0x16, 0x12, Status({ stTampaAberta }) },
        { 0x16, 0x32, 0x12, Status({ stSemPapel }) }, { 0x16, 0x52, 0x12, Status({ stErro }) },
        { 0x16, 0x1A, 0x12, Status({ stImprimindo }) }, { 0x16, 0x12, 0x1E, Status({ stPoucoPapel }) },
        { 0x16, 0x12, 0x72, Status({ stSemPapel }) },
        { 0x16, 0x12, 0x16, Status({}) }, // one of the two near-end bits is no near end
    };
    for (const auto& c : casos) {
        TImpressoraTeste t;
        for (const char b : { c.s1, c.s2, c.s4 })
            t.portas.Responde("COM1", QByteArray(1, b));
        // The status read also asks for the printer's features, since they decide whether the
        // cheque questions follow. With 02h, bit 3 is clear and no cheque answer has to be queued.
        RespondeInfo(t, 0x02);
        const TVEZuPosStatus status = t.impressora.LerStatusImpressora();
        // The casts to int make a failure print the status bytes as numbers instead of control
        // characters.
        EXPECT_TRUE(status == c.esperado)
            << NomesStatus(status, ",").toStdString() << " / " << int(c.s1) << ' ' << int(c.s2) << ' ' << int(c.s4);
        // A prefix is compared because the other information questions follow GS I B.
        EXPECT_TRUE(t.Escrito().startsWith(Hex("10 04 01 10 04 02 10 04 04 1D 49 42")));
        EXPECT_FALSE(t.impressora.Ativo()); // activated for the read only
    }
}

TEST(StatusEpson, ComUnidadeDeCheque)
{
    TImpressoraTeste t;
    for (const char b : { 0x16, 0x12, 0x12 })
        t.portas.Responde("COM1", QByteArray(1, b));
    // 0Ah is 02h plus 08h: bit 3 is what makes the status read go on to the two cheque questions.
    RespondeInfo(t, 0x0A); // cutter and cheque
    t.portas.Responde("COM1", QByteArray(1, 0x08)); // DLE EOT 5: no slip, waiting, TOF, BOF
    t.portas.Responde("COM1", QByteArray(1, 0x60)); // DLE EOT 8 1: the MICR bit clear
    const TVEZuPosStatus status = t.impressora.LerStatusImpressora();
    EXPECT_TRUE(status == Status({ stSlip, stAguardandoSlip, stTOF, stBOF, stMICR }))
        << NomesStatus(status, ",").toStdString();
    // The cheque questions come after the features are known, so they close what was written.
    EXPECT_TRUE(t.Escrito().endsWith(Hex("10 04 05 10 04 08 01")));
}

TEST(StatusEpson, TentativasInversaoEPortaSoDeEscrita)
{
    TImpressoraTeste t; // the printer stays silent: every read times out
    t.impressora.Ativar();
    // The argument is the number of attempts: the first question goes out three times, and with no
    // answer the later questions are never sent.
    const TVEZuPosStatus status = t.impressora.LerStatusImpressora(3);
    EXPECT_TRUE(status == Status({ stErroLeitura }));
    EXPECT_EQ(t.Escrito(), Hex("10 04 01 10 04 01 10 04 01"));
    // The test activated the component itself, so the read leaves it active, unlike a read that
    // had to activate it.
    EXPECT_TRUE(t.impressora.Ativo());

    TImpressoraTeste invertido;
    // With the inverted sensor the same 16h, whose bit 2 is set, reads as an open drawer instead
    // of a closed one.
    invertido.impressora.ConfigGaveta.SinalInvertido = true;
    for (const char b : { 0x16, 0x12, 0x12 })
        invertido.portas.Responde("COM1", QByteArray(1, b));
    RespondeInfo(invertido, 0x02);
    EXPECT_TRUE(invertido.impressora.LerStatusImpressora() == Status({ stGavetaAberta }));
    EXPECT_TRUE(invertido.log.contains("   stGavetaAberta, "));

    TImpressoraTeste fila;
    // A RAW port can only be written to, so the status says just that and no port is opened for
    // the question.
    fila.impressora.SetPorta("RAW:Caixa");
    EXPECT_TRUE(fila.impressora.LerStatusImpressora() == Status({ stApenasEscrita }));
    EXPECT_TRUE(fila.portas.Abertas().isEmpty());
    // The feature questions have three results: 1 for present, 0 for absent and -1 when the
    // printer cannot be read.
    EXPECT_EQ(fila.impressora.TemGuilhotina(), -1);
    try {
        fila.impressora.LerInfoImpressora();
        FAIL();
    } catch (const EPosPrinterException& e) {
        EXPECT_EQ(e.Mensagem(), "Leitura de Informações não disponível na porta: dtRawPrinter");
    }
}

TEST(StatusEpson, VerificarImpressoraAntesDeImprimir)
{
    const struct {
        char s1, s2;
        const char* erro;
    } casos[] = { { 0x16, 0x16, "Impressora com Tampa Aberta" }, { 0x16, 0x32, "Impressora Sem Papel" },
        { 0x1E, 0x12, "Impressora Desligada" }, { 0x36, 0x12, "Impressora em Erro" } };
    for (const auto& c : casos) {
        TImpressoraTeste t;
        t.impressora.VerificarImpressora = true;
        t.impressora.Ativar();
        // The cast is needed because the elements of the braced list must share one type, and a
        // bare 12h would be an int among chars.
        for (const char b : { c.s1, c.s2, char(0x12) })
            t.portas.Responde("COM1", QByteArray(1, b));
        RespondeInfo(t, 0x02);
        // Text left waiting in the buffer shows that a refused job drops it: otherwise it would
        // come out with the next job.
        t.impressora.Buffer.Add("pendente");
        try {
            t.impressora.Imprimir("x");
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << c.erro;
        } catch (const EPosPrinterException& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(c.erro));
        }
        EXPECT_EQ(t.impressora.Buffer.Count(), 0);
        EXPECT_FALSE(t.Escrito().contains("pendente"));
    }
}

TEST(StatusEpson, InformacoesERecursos)
{
    TImpressoraTeste t;
    // 42h is 40h plus 02h: bits 6 and 1 are set, and the clear bit 3 gives 0 for both the cheque
    // and the MICR lines.
    RespondeInfo(t, 0x42); // cutter and authentication
    EXPECT_EQ(t.impressora.LerInfoImpressora(),
        "Fabricante=EPSON\r\nFirmware=1.05 ESC/POS\r\nModelo=TM-T20\r\nSerial=X5E8012345\r\nGuilhotina=1\r\n"
        "Cheque=0\r\n MICR=0\r\nAutenticacao=1");
    EXPECT_EQ(t.Escrito(), Hex("1D 49 42 1D 49 41 1D 49 43 1D 49 44 1D 49 32"));

    TImpressoraTeste recursos;
    RespondeInfo(recursos, 0x0A);
    // One set of answers is queued for all four questions. In 0Ah bit 3 gives both cheque and
    // MICR, and bit 6 is clear, hence no authentication.
    EXPECT_EQ(recursos.impressora.TemGuilhotina(), 1);
    EXPECT_EQ(recursos.impressora.TemCheque(), 1);
    EXPECT_EQ(recursos.impressora.TemMICR(), 1);
    EXPECT_EQ(recursos.impressora.TemAutenticacao(), 0);

    // A printer that does not answer the serial number still gives its features.
    TImpressoraTeste semSerie;
    for (const char* resposta : { "_EPSON", "_1.0", "_TM-T20" })
        semSerie.portas.Responde("COM1", QByteArray(resposta) + '\0');
    // The empty answer holds the serial number's place in the queue. Without it the features byte
    // would be taken as the answer to the serial question.
    semSerie.portas.Responde("COM1", QByteArray()); // silence: the read times out
    semSerie.portas.Responde("COM1", QByteArray(1, 0x02));
    // The unanswered serial number leaves out its whole line, instead of giving an empty value.
    EXPECT_EQ(semSerie.impressora.LerInfoImpressora(),
        "Fabricante=EPSON\r\nFirmware=1.0\r\nModelo=TM-T20\r\nGuilhotina=1\r\nCheque=0\r\n MICR=0\r\nAutenticacao=0");
}

TEST(StatusEpson, TempoDeLeituraDoTxRx)
{
    TImpressoraTeste t;
    t.impressora.Ativar();
    t.portas.Responde("COM1", "ok");
    EXPECT_EQ(t.impressora.TxRx("?", 2, 0, false), QByteArray("ok"));
    EXPECT_LE(t.portas.UltimoTempoLeitura("COM1"), 300);
    EXPECT_EQ(t.impressora.Device.TimeOutMilissegundos, 300);

    TImpressoraTeste rede;
    rede.impressora.SetPorta("192.168.0.20:9100");
    rede.impressora.Ativar();
    // The z after the terminator must not be returned. It also ends the hex escape, which a letter
    // from a to f would have extended.
    rede.portas.Responde("192.168.0.20:9100", "a\x01z");
    EXPECT_EQ(rede.impressora.TxRx("?", 1, 0, true), QByteArray("a")); // up to the terminator 01h
    // A network port is given more time than the configured 300 ms, up to 1500, while the serial
    // port above stays within its 300. The raised value lasts for the read and must not stay in
    // the device's setting.
    EXPECT_GT(rede.portas.UltimoTempoLeitura("192.168.0.20:9100"), 300);
    EXPECT_LE(rede.portas.UltimoTempoLeitura("192.168.0.20:9100"), 1500);
    EXPECT_EQ(rede.impressora.Device.TimeOutMilissegundos, 300); // restored
    EXPECT_TRUE(rede.log.contains("TX -> ?"));
    EXPECT_TRUE(rede.log.contains("RX <- a"));
}
