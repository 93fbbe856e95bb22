// Receipt texts queued on the text front end, the cash drawer through the receipt printer and the
// receipt left pending for a document.

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "platform/maker/NorvaFls.h"
#include "printing/RecibosVenda.h"
#include "printing/TDMImpressao.h"
#include "printing/TImpressao.h"
#include "printing/TVEZuPosPrinter.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/printing/ImpressoraTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TOperadorRoteirizado.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Points the session and configuration globals at its own members, so the receipt functions run on
// known data and print on a recording printer. The receipts compared line by line are read from a
// slot of impressao.Items right after the call; their bytes reach the port when the event loop
// runs. The globals hold plain addresses, so they must not outlive the fixture.
class Recibos : public ::testing::Test {
protected:
    void SetUp() override
    {
        CapturaLog(&log);
        // Longer than 40 columns, so a receipt that cuts the name and one that prints it whole
        // give different text.
        empresa.Razao = QStringLiteral("MERCADO NORVA COMERCIO DE ALIMENTOS E BEBIDAS LTDA"); // 50 characters
        empresa.Fantasia = QStringLiteral("Mercado Norva");
        operador.Codigo = 12;
        operador.Nome = QStringLiteral("Maria");
        SessaoVenda.Empresa = &empresa;
        SessaoVenda.FuncLogon = &operador;
        ParametrosSistema.NF_Config = &nfe;
        nfe.LinhasFinalCupom = 3;
        Impressao = &impressao;
        impressao.IniciaComponente(&t.impressora);
        // The front end gets its configuration through this function; the port named here has to
        // be the one the test printer records.
        impressao.LeConfiguracao = [] {
            TConfigImpressao c;
            c.Impressora_Danfe = QStringLiteral("COM1");
            return c;
        };
        LimpaCobrancaPix();
    }
    // Clears the globals after the queued jobs have run, because those jobs still need the printer
    // and the data behind the pointers. The log capture ends here too, before the list it writes
    // to is destroyed.
    void TearDown() override
    {
        QCoreApplication::processEvents(); // the queued jobs run while their printer lives
        Impressao = nullptr;
        SessaoVenda.Empresa = nullptr;
        SessaoVenda.FuncLogon = nullptr;
        ParametrosSistema.NF_Config = nullptr;
        CapturaLog(nullptr);
    }

    // Declared before impressao, which is given the address of its printer, so the printer is
    // destroyed after its user.
    TImpressoraTeste t; // its clock: 21/12/2026 10:00
    TImpressao impressao;
    TEmpresa empresa;
    TUsuario operador;
    TConfigNFE nfe;
    QStringList log;
};

// Makes the rulers, blank lines and padding of the expected receipts, whose full width is 40 or 42
// columns.
QString L(QChar c, int n)
{
    return QString(n, c);
}

} // namespace

TEST_F(Recibos, CobrancaPixComQrCode)
{
    // The charge travels in this global and not in arguments. Its value 41.8 must come out as
    // R$41,80, with a comma and two decimals.
    CobrancaPix.Cupom = 345;
    CobrancaPix.Valor = 41.8;
    CobrancaPix.QrCode = QStringLiteral("00020126580014br.gov.bcb.pix0136chave5204000053039865406041.805802BR6304ABCD");
    ImprimePixQrCode();
    const QStringList esperado { "</zera>", "</linha_dupla>", "<ce>Mercado Norva</ce>", "</linha_dupla>",
        "<ce>Confira o valor abaixo e pague com pix utilizando</ce>", "<ce>o Aplicativo do seu banco!</ce>",
        "</linha_simples>", "</fn></ce><e>Cupom 345</ce>", "</fn><ce><e>Valor R$41,80</e>",
        "<qrcode>" + CobrancaPix.QrCode + "</qrcode>", "</corte_total>" };
    // The lines are joined because googletest prints a plain string readably when the comparison
    // fails.
    EXPECT_EQ(impressao.Items[0].join(u'|').toStdString(), esperado.join(u'|').toStdString());
    // On the printer the QR code carries the payload as it was given.
    QCoreApplication::processEvents();
    const TDecodificadorEscPos lido(t.Escrito());
    ASSERT_EQ(lido.DoTipo("qr_dados").size(), 1);
    EXPECT_EQ(lido.DoTipo("qr_dados").first().Dados, CobrancaPix.QrCode.toLatin1());
}

TEST_F(Recibos, CancelamentoPix)
{
    // The receipt takes its number and identification from the global charge, but the value from
    // the argument.
    CobrancaPix.Cupom = 345;
    CobrancaPix.Hash = QStringLiteral("E1234567820261221100000000000001");
    ImprimeCancelamentoPix(41.8);
    // The name stands without a tag and stops after 40 characters, at "E BE". Operator 12 is
    // filled with zeros to 0012 and the date is the fixed clock's. "Identificacao:" has 14
    // characters and 26 spaces after it, 40 columns in all, between rulers of 42.
    const QStringList esperado { "</c>", "", L('-', 40), "MERCADO NORVA COMERCIO DE ALIMENTOS E BE", L('=', 40),
        "Cupom: 345", "Data: 21/12/2026 10:00:00", "Operador: 0012 Maria", L('-', 40), L(' ', 40),
        "           Cancelamento PIX             ", L(' ', 40), "<N> Valor: 41,80</n>", L(' ', 40), L(' ', 40),
        L('-', 42), "Identificacao:" + L(' ', 26), CobrancaPix.Hash, L('-', 42), L(' ', 40), L(' ', 40), "</ce>",
        "</corte_total>" };
    EXPECT_EQ(impressao.Items[2].join(u'|').toStdString(), esperado.join(u'|').toStdString());
}

TEST_F(Recibos, AutorizacaoDeSaidaEmUmaOuDuasVias)
{
    // Operator 3 and the name given here must appear, not the session's operator 12.
    ImprimeAutorizacaoSaida(QStringLiteral("SANGRIA"), QStringLiteral("Troco para o cofre"), 3,
        QStringLiteral("JOAO DA SILVA SAURO DE OLIVEIRA"), 45, 200);
    // The name stops after 25 characters, so with the 15 of "Operador: 0003 " the line takes 40
    // columns. The signature rule is 6 + 30 + 6 = 42 columns wide, and its label 16 + 10 + 16 =
    // 42.
    const QStringList esperado { "</c>", "<ce>MERCADO NORVA COMERCIO DE ALIMENTOS E BEBIDAS LTDA</ce>", L('=', 42),
        "Data: 21/12/2026 10:00:00", "Operador: 0003 JOAO DA SILVA SAURO DE OL", "Autorizacao: 0045", L('-', 42),
        L(' ', 42), "<n>SANGRIA</n>", "<n>Troco para o cofre</n>", L(' ', 42), "<N><e>Valor: 200,00</e></n>",
        L(' ', 42), L(' ', 42), L(' ', 42), L(' ', 6) + L('-', 30) + L(' ', 6), L(' ', 16) + "Assinatura" + L(' ', 16),
        L(' ', 42), L(' ', 42), L(' ', 42), "</corte_total>" };
    EXPECT_EQ(impressao.Items[0].join(u'|').toStdString(), esperado.join(u'|').toStdString());
    // The job is only queued until now; without this step the decoder would find no cut.
    QCoreApplication::processEvents();
    const int umaVia = TDecodificadorEscPos(t.Escrito()).DoTipo("corte_total").size();
    EXPECT_EQ(umaVia, 1);

    nfe.ComprovanteDuasVias = true;
    ImprimeAutorizacaoSaida(QStringLiteral("SANGRIA"), QString(), 3, QStringLiteral("JOAO"), 45, 200);
    QCoreApplication::processEvents();
    // The decoder reads all that was written since the test began: 1 cut from the first receipt
    // plus 2 from this one.
    EXPECT_EQ(TDecodificadorEscPos(t.Escrito()).DoTipo("corte_total").size(), 3); // two identical copies more
}

TEST_F(Recibos, GavetaComPortaQueNaoAbre)
{
    // A port that does not open is shown once; nothing is reported as opened.
    TFabricaPortaTeste portas;
    portas.Recusa(QStringLiteral("COM3"));
    nfe.Impressora_Danfe = QStringLiteral("COM3");
    // Takes the operator's place and keeps each message, so the test can count and read them.
    TOperadorRoteirizado operadorTela;
    TDMImpressao dados;
    ParametrosSistema.ModeloGaveta = QStringLiteral("EPSON");
    // Leaves in the log only what the drawer call itself writes.
    log.clear();
    dados.AbreGavetaImpressora();
    // A fatal check, since first() must not be called on an empty list.
    ASSERT_EQ(operadorTela.Pedidos().size(), 1);
    EXPECT_TRUE(operadorTela.Pedidos().first().Texto.startsWith(QStringLiteral("Erro Gaveta: \r")))
        << operadorTela.Pedidos().first().Texto.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Gaveta abriu")));
    // TearDown does not reset this global, so the test clears it for those that run after it.
    ParametrosSistema.ModeloGaveta.clear();
}

TEST_F(Recibos, ImpressaoPendenteImpressaUmaVez)
{
    TOperadorRoteirizado operadorTela;
    TDMImpressao dados;
    // The module's receipt printer is the test's: Epson on the recording port "COM1".
    nfe.Impressao_Esc_Pos = true;
    nfe.Impressora_Danfe = QStringLiteral("COM1");
    dados.CriaComponentesImpressao();
    // Model and port are set after CriaComponentesImpressao, the step that prepares this
    // component.
    dados.VEZuPosPrinter1->SetModelo(ppEscPosEpson);
    dados.VEZuPosPrinter1->SetPorta(QStringLiteral("COM1"));
    dados.VerificaImpressaoPendente(12); // no file: nothing printed, nothing shown
    EXPECT_EQ(t.Escrito(), QByteArray());

    // The file name carries the number passed to the call, 12 here. Its two CRLF lines must arrive
    // as two separate texts.
    t.home.EscreveArquivo(QStringLiteral("prn/PRN12.pen"), QByteArray("COMPROVANTE\r\nSEGUNDA LINHA\r\n"));
    dados.VerificaImpressaoPendente(12);
    const QStringList textos = TDecodificadorEscPos(t.Escrito()).Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("COMPROVANTE"))) << textos.join('|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("SEGUNDA LINHA")));
    EXPECT_FALSE(QFile::exists(t.home.Caminho() + QStringLiteral("prn/PRN12.pen"))); // printed: no longer pending
    // Comparing all the bytes before and after shows that the third call sends nothing, not even
    // an initialisation.
    const QByteArray antes = t.Escrito();
    dados.VerificaImpressaoPendente(12);
    EXPECT_EQ(t.Escrito(), antes); // not printed again

    // A print that fails keeps the file for the next call.
    t.home.EscreveArquivo(QStringLiteral("prn/PRN13.pen"), QByteArray("OUTRO\r\n"));
    // From here on the port refuses to open, so the print of document 13 fails and its file has to
    // stay.
    t.portas.Recusa(QStringLiteral("COM1"));
    dados.VerificaImpressaoPendente(13);
    EXPECT_TRUE(QFile::exists(t.home.Caminho() + QStringLiteral("prn/PRN13.pen")));
    // The list covers the whole test, so this also proves that the three calls for document 12
    // showed nothing.
    EXPECT_EQ(operadorTela.Textos().size(), 1); // the failure is shown once
}

TEST_F(Recibos, CasosDosRecibosDeFechamento)
{
    // A promotion text of phrases between "|" gives one centred line each; a blank text none.
    ImprimeCupomPromocao(9, QStringLiteral("Sorteio"), QStringLiteral(" Concorra a prêmios | Boa sorte|"));
    // A copy, because the next promotion receipt goes to the same slot while this text is still
    // checked further down.
    const QStringList promocao = impressao.Items[5];
    // Splitting at "|" gives two phrases with spaces around them and an empty last part: the
    // phrases are trimmed, the empty part makes no line.
    EXPECT_EQ(
        promocao.filter(QStringLiteral("<ce>")), (QStringList { "<ce>Concorra a prêmios</ce>", "<ce>Boa sorte</ce>" }));
    ImprimeCupomPromocao(9, QStringLiteral("Sorteio"), QStringLiteral("   "));
    EXPECT_TRUE(impressao.Items[5].filter(QStringLiteral("<ce>")).isEmpty());
    EXPECT_EQ(promocao[1], "MERCADO NORVA COMERCIO DE ALIMENTOS E BE"); // the name cut to 40

    // A credit sale without dependant leaves the dependant line empty; its name is whole.
    ImprimeVendaPrazo(9, 4, 0, QStringLiteral("ANA"), QStringLiteral("ZE"), 10);
    const QStringList prazo = impressao.Items[5];
    // Customer 4 is written with six digits. The line after it belongs to the dependant and stays
    // in place even when empty.
    const qsizetype cliente = prazo.indexOf(QStringLiteral("000004-ANA"));
    // indexOf returns -1 when the line is not there, and the indexing below would then be invalid.
    ASSERT_GT(cliente, 0);
    EXPECT_EQ(prazo[cliente + 1], QString());
    EXPECT_EQ(prazo[1], "<ce>MERCADO NORVA COMERCIO DE ALIMENTOS E BEBIDAS LTDA</ce>");
    // The name ZE was passed in the call above as well; it is the dependant's code, 2 instead of
    // 0, that makes it print.
    ImprimeVendaPrazo(9, 4, 2, QStringLiteral("ANA"), QStringLiteral("ZE"), 10);
    EXPECT_TRUE(impressao.Items[5].contains(QStringLiteral("Dep.: ZE")));

    // Comanda 7 prints as 007, in the bold line and in the CODE39 barcode.
    QStringList comandas;
    // This call only adds lines to the list; the list is sent to the printer by
    // ImprimeComandasQuitadas.
    AdicionaComandaQuitada(9, 7, comandas);
    EXPECT_TRUE(comandas.contains(QStringLiteral("<N><e> Comanda: 007</e></n>")));
    EXPECT_TRUE(comandas.contains(QStringLiteral("<code39>007</code39>")));
    ImprimeComandasQuitadas(comandas);
    QCoreApplication::processEvents();
    const QList<TEventoEscPos> barras = TDecodificadorEscPos(t.Escrito()).DoTipo("barras");
    ASSERT_EQ(barras.size(), 1);
    EXPECT_EQ(barras.first().Dados, "007");
}
