// The card rows of the sales database, the TEF receipts printed and saved, and the self-contained
// payment GeraTEF, on SQLite and a recording receipt printer.

#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/RespostaTef.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TUsuario.h"
#include "payments/tef/ArquivosTef.h"
#include "payments/tef/TDMTef.h"
#include "payments/tef/TTef.h"
#include "payments/tef/TfmTef.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/os/CodePage.h"

#include "tests/fakes/tef/TAmbienteTef.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace {

using TComportamento = TGerenciadorTefFalso::TComportamento;

// Checks what remains of a card payment: rows in Cad_TEF and CAD_TEF_AVULSO, printed copies and
// saved receipt files, and then the whole path in GeraTEF. Item fills the sale's shared TTef,
// which DMTef reads when it writes rows or prints, while RespostaComVias provides an answer text
// holding both copies. The logged operator and the NF settings are lent to global objects in SetUp
// and taken back in TearDown, because they point into the fixture.
class RegistrosTef : public TAmbienteTef {
protected:
    void SetUp() override
    {
        TAmbienteTef::SetUp();
        IniciaBanco();
        IniciaImpressora();
        usuario.Codigo = 42;
        SessaoVenda.FuncLogon = &usuario;
        ParametrosSistema.NF_Config = &config;
    }
    void TearDown() override
    {
        SessaoVenda.FuncLogon = nullptr;
        ParametrosSistema.NF_Config = nullptr;
        TAmbienteTef::TearDown();
    }
    // Appends an item and returns a reference to it inside tef, so a caller can go on changing it.
    // Some values are awkward on purpose: the network has spaces and an accent, and the acquirer
    // has an apostrophe that would break SQL assembled from text.
    TItemTEF& Item(TTef& tef, const QString& nsu, double valor)
    {
        tef.AddItem();
        TItemTEF& item = *tef.Itens.back();
        item.ID = 2000123;
        item.NSU = nsu;
        item.Valor = valor;
        item.TipoCartao = 10;
        item.Rede = " MASTERCÁRD ";
        item.CodRede = "05";
        item.DC = "C";
        item.Autorizacao = "AUT1";
        item.Adquirente = "D'Or Redecard";
        item.CNPJ = "01425787000104";
        item.NumCartao = "401178******1234";
        item.Parcelas = 2;
        return item;
    }
    // An answer with the customer copy (713) and the establishment copy (715) and its lines.
    static QString RespostaComVias(int documento, const QString& nsu)
    {
        // The first customer line contains doubled quotes and the second has 50 characters, more
        // than the 42 the printer tests expect. The 029 line is a different receipt text that must
        // not be printed when the 713 and 715 copies are present.
        return "000-000 = CRT\r\n001-000 = " + QString::number(documento) + "\r\n009-000 = 0\r\n012-000 = " + nsu
            + "\r\n028-000 = 1\r\n029-001 = \"COMPLETA\"\r\n712-000 = 2\r\n713-001 = \"VIA \"\"CLIENTE\"\"\"\r\n"
              "713-002 = \""
            + QString(50, 'C') + "\"\r\n714-000 = 1\r\n715-001 = \"VIA LOJA " + nsu + "\"\r\n";
    }
    TUsuario usuario;
    TConfigNFE config;
};

} // namespace

TEST_F(RegistrosTef, LinhasDaVendaESeuStatus)
{
    // GerarCadTEF takes no argument: it writes the items of the TTef returned here, so the items
    // must be added to this object.
    TTef* tef = &GaranteTefVenda();
    Item(*tef, "000111", 30);
    Item(*tef, "000222", 70.5);
    DMTef->GerarCadTEF();
    // The network is stored trimmed and without its accent, the apostrophe survives, and both rows
    // start with status P.
    EXPECT_EQ(Linhas("SELECT COD_VND_NOTA, TIPO_CARTAO, VLR_VALOR, REDE_CARTAO, COD_REDE, FLG_DC, NSU, AUTORIZACAO, "
                     "REDE_ADQUIRENTE, STS_TRANSACAO, CNPJ, NUM_CARTAO, PARCELAS FROM Cad_TEF ORDER BY NSU"),
        QStringList({ "2000123|10|30|MASTERCARD|05|C|000111|AUT1|D'Or Redecard|P|01425787000104|401178******1234|2",
            "2000123|10|70.5|MASTERCARD|05|C|000222|AUT1|D'Or Redecard|P|01425787000104|401178******1234|2" }));
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM Cad_TEF WHERE ID > 0"), QStringList({ "2" }));

    DMTef->AtualizaStatusTEF(2000123, "C", "000111");
    EXPECT_EQ(Linhas("SELECT NSU, STS_TRANSACAO FROM Cad_TEF ORDER BY NSU"), QStringList({ "000111|C", "000222|P" }));
    // "T" in place of an NSU addresses the whole sale, so the row already at C changes to N
    // together with the other.
    DMTef->AtualizaStatusTEF(2000123, "N", "T");
    EXPECT_EQ(Linhas("SELECT NSU, STS_TRANSACAO FROM Cad_TEF ORDER BY NSU"), QStringList({ "000111|N", "000222|N" }));
    EXPECT_EQ(DMTef->TipoTef(2000123), "C");
    // A sale without card rows is reported as "F".
    EXPECT_EQ(DMTef->TipoTef(2000124), "F");
}

TEST_F(RegistrosTef, ValoresAlemDaColunaSaoCortados)
{
    // Each text is longer than its column and is cut from the right: NSU 30 to 25, authorisation
    // 17 to 10, acquirer 40 to 30, CNPJ 18 to 14 and card number 25 to 16. Cutting keeps the row,
    // where a rejected insert would lose the record of a payment already made.
    DMTef->GravaTEF(7, 0, 0, 99, 1, "PIX", "", "", QString(30, '9'), "AUTORIZACAO-LONGA", QString(40, 'A'), "T",
        "123456789012345678", "CARTEIRA-REFERENCIA-LONGA", 1);
    EXPECT_EQ(Linhas("SELECT NSU, AUTORIZACAO, REDE_ADQUIRENTE, CNPJ, NUM_CARTAO FROM Cad_TEF"),
        QStringList({ QString(25, '9') + "|AUTORIZACA|" + QString(30, 'A') + "|12345678901234|CARTEIRA-REFEREN" }));
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(RegistrosTef, FalhaDeGravacaoMostraOComando)
{
    // Dropping the table is a simple way to make the insert fail.
    DMConnect->DBVenda->Execute("DROP TABLE CAD_TEF_AVULSO");
    DMTef->GravaTEFAvulso(10, "VISA", "Visa", "1", "C", "04", 10);
    ASSERT_EQ(operador.Pedidos().size(), 1);
    EXPECT_EQ(operador.Pedidos().first().Janela, "MensagemEnter");
    EXPECT_TRUE(Mensagens().first().startsWith("Erro ao gravar dados\rINSERT INTO CAD_TEF_AVULSO"));
    EXPECT_FALSE(Mensagens().first().contains("VISA")); // the values travel as parameters only
}

TEST_F(RegistrosTef, LinhaAvulsa)
{
    // The clock is fixed so that the date and time columns can be checked against known values.
    relogio.Define(QDateTime(QDate(2026, 12, 21), QTime(15, 30, 5)));
    DMTef->GravaTEFAvulso(20, " ELO ", "Cielo", "000333", "D", "AP", 25.9);
    // The network is trimmed as in the sale's rows, operator 42 is recorded for both the entry and
    // the operation, and the row starts as not exported (F).
    EXPECT_EQ(
        Linhas("SELECT COD_LOJA, COD_FUNC_LANCAMENTO, COD_FUNC_OPERACAO, VLR_VALOR, NSU, TIPO_CARTAO, REDE_CARTAO, "
               "COD_REDE, FLG_DC, REDE_ADQUIRENTE, CHK_EXPORTADO, ID FROM CAD_TEF_AVULSO"),
        QStringList({ "3|42|42|25.9|000333|20|ELO|AP|D|Cielo|F|1" }));
    const QStringList datas = Linhas("SELECT DATA_LANCAMENTO, DATA_OPERACAO, DATAHORA FROM CAD_TEF_AVULSO");
    ASSERT_EQ(datas.size(), 1);
    EXPECT_TRUE(datas.first().startsWith("2026-12-21")) << datas.first().toStdString();
    EXPECT_TRUE(datas.first().contains("15:30:05"));
}

TEST_F(RegistrosTef, ImprimeAViaDaPastaEmDuasViasSemAspas)
{
    EXPECT_FALSE(DMTef->PrintTEF_NF(Pasta(), false, vTOTAL)); // no answer file: not printed
    EXPECT_TRUE(Impresso().isEmpty());

    // The marker is written first to show that a successful print removes it.
    GravaStsCupom(2000123);
    home.EscreveArquivo("Client/Resp/IntPos.001", ParaWindows1252(RespostaComVias(2000123, "000444")));
    EXPECT_TRUE(DMTef->PrintTEF_NF(Pasta(), true, vTOTAL));
    // Quotes are gone and the 50 letters are cut to 42. The cut separates the customer copy from
    // the establishment copy.
    const QStringList via = { "VIA CLIENTE", QString(42, 'C'), "<corte>", "VIA LOJA 000444" };
    EXPECT_EQ(Impresso(), via + via); // the second copy after an empty line
    EXPECT_FALSE(ExisteStsCupom());
    EXPECT_TRUE(Registrado("Imprimindo TEF..."));
}

TEST_F(RegistrosTef, ImpressoraQueFalhaNaoEConfirmada)
{
    home.EscreveArquivo("Client/Resp/IntPos.001", ParaWindows1252(RespostaComVias(2000123, "000444")));
    // The answer file is in place, so the refused port is the one reason left for false.
    portas.Recusa("COM1");
    EXPECT_FALSE(DMTef->PrintTEF_NF(Pasta(), false, vTOTAL));
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().startsWith("Erro ao iniciar a impressão!"));
}

TEST_F(RegistrosTef, ImpressaoDaVendaEmSegundoPlanoESalvaOComprovante)
{
    TTef* tef = &GaranteTefVenda();
    tef->Numero = 1234567;
    // Three cards in one sale, NSUs 000550 to 000552, each with its own answer text, so the
    // printed NSU shows which index was used.
    for (int i = 0; i < 3; ++i)
        Item(*tef, QString("00055%1").arg(i), 10).DefineTexto(RespostaComVias(1234567, QString("00055%1").arg(i)));
    GravaStsCupom(1234567);
    // True here means the print was accepted, not that paper came out; the work waits in the event
    // queue.
    EXPECT_TRUE(DMTef->PrintTEF_NF_TK(0, Pasta(), vTOTAL));
    EXPECT_TRUE(Impresso().isEmpty()); // later, on the GUI thread
    // Runs the queued print. Without it the following checks would still see an empty printer.
    QCoreApplication::processEvents();
    EXPECT_EQ(Impresso(), QStringList({ "VIA CLIENTE", QString(42, 'C'), "VIA LOJA 000550" }));
    EXPECT_FALSE(ExisteStsCupom());

    // The establishment copy only; the customer copy already printed inside the DANFCe.
    auto antes = Impresso().size();
    DMTef->PrintTEF_NF_TK(2, Pasta(), vESTABELECIMENTO);
    QCoreApplication::processEvents();
    EXPECT_EQ(Impresso().mid(antes), QStringList({ "VIA LOJA 000552" }));
    antes = Impresso().size();
    // Two separate switches: this one drops the customer copy and the setting below drops the
    // establishment copy. With both on, even a request for vTOTAL prints nothing.
    ViasTef.ImprimiuNoDanfe = true;
    config.NaoImprimirViaTefEstabelecimento = true;
    DMTef->PrintTEF_NF_TK(1, Pasta(), vTOTAL);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Impresso().mid(antes).isEmpty());

    // Every receipt saved under the whole document number.
    EXPECT_EQ(home.LeArquivo("LogTef/1234567.cpv"),
        ParaWindows1252("Referente ao cupom 1234567\r\n" + QString(40, '-')
            + "\r\nVIA LOJA 000550\r\n\r\n\r\n"
              "</corte_total>\r\n\r\nVIA CLIENTE\r\n"
            + QString(42, 'C') + "\r\n\r\n"));
    EXPECT_TRUE(QFile::exists(home.Caminho() + "LogTef/1234567_1.cpv"));
    EXPECT_TRUE(QFile::exists(home.Caminho() + "LogTef/1234567_2.cpv"));
    // The mask covers Qt's permission bits for group and others, so the saved receipt must be
    // readable by its owner alone.
    EXPECT_EQ(QFile::permissions(home.Caminho() + "LogTef/1234567.cpv") & 0x0077, 0);
}

TEST_F(RegistrosTef, ComprovantesDeVendasDiferentesNaoSeSobrepoem)
{
    // 1567 and 2567 end in the same three digits, so a file name made from just the last digits
    // would let the second sale overwrite the first.
    DMTef->SalvaComprovanteTef(1567, 0, { "A" }, { "B" });
    DMTef->SalvaComprovanteTef(2567, 0, { "C" }, { "D" });
    // Empty copies still produce a file.
    DMTef->SalvaComprovanteTef(45, 0, {}, {});
    EXPECT_TRUE(home.LeArquivo("LogTef/1567.cpv").contains("A"));
    EXPECT_TRUE(home.LeArquivo("LogTef/2567.cpv").contains("C"));
    EXPECT_TRUE(QFile::exists(home.Caminho() + "LogTef/45.cpv"));
}

TEST_F(RegistrosTef, GeraTefAprovadoImprimeConfirmaEGrava)
{
    // GeraTEF runs the TEF window to its end before returning, so the click is queued first and
    // fires inside it.
    QTimer::singleShot(0, [] { fmTef->btExecClick(); });
    EXPECT_TRUE(TfmTef::GeraTEF(987654, "CRT", 25));
    // The confirmation follows the payment once the receipt has been printed; the next tests show
    // that a failed print leads to the undoing instead.
    EXPECT_EQ(gerenciador->Comandos(), QStringList({ "CRT", "CNF" }));
    EXPECT_EQ(gerenciador->Confirmadas(), QStringList({ "001001" }));
    EXPECT_EQ(Impresso().mid(0, 2), QStringList({ "COMPROVANTE 001001 LINHA 1", "COMPROVANTE 001001 LINHA 2" }));
    EXPECT_EQ(Linhas("SELECT NSU, VLR_VALOR, REDE_CARTAO, REDE_ADQUIRENTE FROM CAD_TEF_AVULSO"),
        QStringList({ "001001|25|VISA|Visa" }));
    // The pending copy is gone after the confirmation, so the next start finds nothing to settle.
    EXPECT_FALSE(Existe("Resp/Cupom.Pen0"));
}

TEST_F(RegistrosTef, GeraTefComImpressoraParadaPerguntaEDesfaz)
{
    portas.Recusa("COM1");
    operador.DefineRegra([](const TPedidoOperador& pedido) {
        // Try the receipt once more, then give up.
        static int tentativas = 0;
        // The first question gets Yes and the second No, so one retry is made and the question
        // appears exactly twice.
        if (pedido.Texto == "ERRO NO CUPOM TEF, Tenta novamente?")
            return TRespostaOperador { ++tentativas == 1 ? mrYes : mrNo, {} };
        return TRespostaOperador { mrOk, {} };
    });
    QTimer::singleShot(0, [] { fmTef->btExecClick(); });
    EXPECT_FALSE(TfmTef::GeraTEF(987654, "CRT", 25));
    EXPECT_EQ(Mensagens().count("ERRO NO CUPOM TEF, Tenta novamente?"), 2);
    EXPECT_EQ(Mensagens().last(), QString("TRANSAÇÃO NÃO EFETUADA!\rFAVOR RETER O CUPOM."));
    // Giving up on the receipt undoes the approved card and leaves no row, so the database holds
    // no payment that was reversed.
    EXPECT_EQ(gerenciador->Desfeitas(), QStringList({ "001001" }));
    EXPECT_TRUE(gerenciador->Confirmadas().isEmpty());
    EXPECT_TRUE(Linhas("SELECT * FROM CAD_TEF_AVULSO").isEmpty());
}

TEST_F(RegistrosTef, GeraTefSemComprovanteNaoConfirmaNemDesfaz)
{
    TGerenciadorTefFalso::TRoteiro semCupom;
    // An answer with no receipt lines and a line count of 0 has nothing to print.
    semCupom.LinhasCupom = 0;
    semCupom.Campos.insert("028-000", "0");
    gerenciador->Programa(semCupom);
    QTimer::singleShot(0, [] { fmTef->btExecClick(); });
    EXPECT_FALSE(TfmTef::GeraTEF(987654, "CEL", 0));
    // Just the request itself went out. The false result therefore does not imply an undoing, in
    // contrast with the printer failure above.
    EXPECT_EQ(gerenciador->Comandos(), QStringList({ "CEL" }));
}

TEST_F(RegistrosTef, GeraTefCanceladoNaJanela)
{
    // The window is cancelled before anything is sent, so the manager has no request to answer or
    // reverse.
    QTimer::singleShot(0, [] { fmTef->btCancelarClick(); });
    EXPECT_FALSE(TfmTef::GeraTEF(987654, "CRT", 25));
    EXPECT_TRUE(gerenciador->Requisicoes().isEmpty());
}
