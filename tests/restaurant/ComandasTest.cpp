/*
 * Runs the comanda operations of DMRestaurante and the restaurant windows on the demo database,
 * then checks the rows left in CMD_NOTA and CMD_ITEM. Comandas are reached through Cmd(), while
 * products and sales are on DBVenda. Windows are driven by calling their methods directly, and
 * their questions are answered by the scripted operator, whose answers must be set before the call
 * that asks.
 */
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "restaurant/TDMRestaurante.h"
#include "restaurant/TfmAgrupaComanda.h"
#include "restaurant/TfmDivideConta.h"
#include "restaurant/TfmGestaoComanda.h"
#include "restaurant/TfmObsEntrega.h"

#include "tests/restaurant/BancoComandasTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QLineEdit>
#include <QLabel>
#include <QListWidget>

namespace {

using Comandas = BancoComandas;

TEST_F(Comandas, TransferenciaParaComandaSemDocumentoAbreUmComOsDadosDaOrigem)
{
    // Type T differs from the helper's default C, so finding T on the new document shows that it
    // was copied from the source.
    const int origem = Documento(101, QStringLiteral("T"));
    const int a = Item(origem, 101, 1, 1);
    const int b = Item(origem, 101, 2, 2);
    DMRestaurante->TransfereItemComanda(101, 102, a);

    const int novo = Valor(QStringLiteral("SELECT DOCUMENTO FROM CMD_NOTA WHERE NUM_COMANDA = 102")).toInt();
    // A missing row would read as 0 and fail here; a higher number than the source's shows a newly
    // inserted document.
    ASSERT_GT(novo, origem);
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT FLG_TIPO_DOC FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { novo }).toString(), "T");
    EXPECT_EQ(Valor(QStringLiteral("SELECT COD_LOJA FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { novo }).toInt(), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT CHK_BAIXA FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { novo }).toString(), "F");
    EXPECT_EQ(Valor(QStringLiteral("SELECT DOCUMENTO FROM CMD_ITEM WHERE AUTONUM = :p0"), { a }).toInt(), novo);
    // The item remembers 101 as its origin while its current comanda becomes 102.
    EXPECT_EQ(Valor(QStringLiteral("SELECT CMD_ORIGEM FROM CMD_ITEM WHERE AUTONUM = :p0"), { a }).toInt(), 101);
    EXPECT_EQ(Valor(QStringLiteral("SELECT NUM_COMANDA FROM CMD_ITEM WHERE AUTONUM = :p0"), { a }).toInt(), 102);
    // The source keeps an item: it stays open, its COO back to 0.
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT CHK_BAIXA FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { origem }).toString(), "F");
    EXPECT_EQ(Valor(QStringLiteral("SELECT COO FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { origem }).toInt(), 0);

    // The last item closes the source; a destination with an open document takes it.
    DMRestaurante->TransfereItemComanda(101, 102, b);
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT CHK_BAIXA FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { origem }).toString(), "T");
    // Still one document for 102: the second transfer reused the one that the first transfer
    // opened.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM CMD_NOTA WHERE NUM_COMANDA = 102")).toInt(), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM CMD_ITEM WHERE DOCUMENTO = :p0"), { novo }).toInt(), 2);
}

TEST_F(Comandas, TransferenciaDeTudoIncluiCanceladosEOrigemVaziaNadaMuda)
{
    const int origem = Documento(101);
    Item(origem, 101, 1, 1);
    // A cancelled item. It has to move too, or the source would keep a row and the destination
    // would count 1 instead of 2.
    Item(origem, 101, 2, 1, 0, QStringLiteral("T"));
    const int destino = Documento(103);
    DMRestaurante->TransfereComanda(101, 103);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM CMD_ITEM WHERE DOCUMENTO = :p0"), { destino }).toInt(), 2);
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT CHK_BAIXA FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { origem }).toString(), "T");

    // Comanda 555 has no document. The equal count before and after shows that none was opened for
    // it.
    const int documentos = Valor(QStringLiteral("SELECT COUNT(*) FROM CMD_NOTA")).toInt();
    DMRestaurante->TransfereComanda(555, 103);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM CMD_NOTA")).toInt(), documentos);
}

// A transfer is written whole or not at all: a failure half-way leaves every row as it was.
TEST_F(Comandas, TransferenciaQueFalhaNaoDeixaNadaEscrito)
{
    const int origem = Documento(101);
    const int a = Item(origem, 101, 1, 1);
    // The hook sees each statement before it runs and throws at the COO reset. That statement is
    // issued even here, where the only item leaves the source.
    Cmd().AntesDeExecutar = [](const QString& sql) {
        if (sql.contains(QLatin1String("SET COO = 0")))
            throw std::runtime_error("falha do banco");
    };
    EXPECT_ANY_THROW(DMRestaurante->TransfereItemComanda(101, 104, a));
    // Removed before the checks, so that the statements from here on run normally.
    Cmd().AntesDeExecutar = nullptr;
    // Neither the document for 104 nor the item's move may survive the exception.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM CMD_NOTA WHERE NUM_COMANDA = 104")).toInt(), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT DOCUMENTO FROM CMD_ITEM WHERE AUTONUM = :p0"), { a }).toInt(), origem);
}

// In a group the item leaves the document it is on, not the one of the comanda typed.
TEST_F(Comandas, ItemDeOutraComandaDoGrupoSaiDoSeuDocumento)
{
    // The link is the document's own number, known only after the insert, so it starts at 0 and is
    // set by the update below.
    const int d101 = Documento(101, QStringLiteral("C"), 0);
    Item(d101, 101, 1, 1);
    const int d102 = Documento(102, QStringLiteral("C"), d101);
    Cmd().Execute(QStringLiteral("UPDATE CMD_NOTA SET COD_VINCULO = :v WHERE DOCUMENTO = :d"),
        { QStringLiteral("v"), QStringLiteral("d") }, { d101, d101 });
    const int item = Item(d102, 102, 2, 1);
    // The call names 101, but the item is on 102. Document d102 is left empty and closes, d101
    // keeps its item and stays open, and the recorded origin is 102.
    DMRestaurante->TransfereItemComanda(101, 109, item);
    EXPECT_EQ(Valor(QStringLiteral("SELECT CHK_BAIXA FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { d102 }).toString(), "T");
    EXPECT_EQ(Valor(QStringLiteral("SELECT CHK_BAIXA FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { d101 }).toString(), "F");
    EXPECT_EQ(Valor(QStringLiteral("SELECT CMD_ORIGEM FROM CMD_ITEM WHERE AUTONUM = :p0"), { item }).toInt(), 102);
}

TEST_F(Comandas, ConsultasDeComandaReferenciaEVinculo)
{
    Cmd().Execute(QStringLiteral("INSERT INTO COMANDA (NUM_COMANDA, id_referencia) VALUES (55, 'CARTAO-00055')"));
    EXPECT_EQ(DMRestaurante->AchaComandaReferencia(QStringLiteral("CARTAO-00055")), 55);
    // If this text were pasted into the SQL, its condition would hold for every row and return 55.
    // Getting 0 shows that it is compared as a plain value.
    EXPECT_EQ(DMRestaurante->AchaComandaReferencia(QStringLiteral("x' OR '1'='1")), 0);
    const int d = Documento(55);
    EXPECT_TRUE(DMRestaurante->AchaComanda(55));
    EXPECT_FALSE(DMRestaurante->AchaComanda(56));
    // Starting at -1 shows that the call writes both results, even when the answer is 0.
    int documento = -1, vinculo = -1;
    // A NULL link must read as 0, the same as no group.
    Cmd().Execute(QStringLiteral("UPDATE CMD_NOTA SET COD_VINCULO = NULL"));
    DMRestaurante->AchaVinculoComanda(55, documento, vinculo);
    EXPECT_EQ(documento, d);
    EXPECT_EQ(vinculo, 0);
    // An unknown comanda overwrites the number left by the previous call with 0 and raises no
    // error.
    DMRestaurante->AchaVinculoComanda(56, documento, vinculo);
    EXPECT_EQ(documento, 0);
}

TEST_F(Comandas, StatusMesaDaGradeMostraOrigemECancelado)
{
    const int d = Documento(20);
    const int item = Item(d, 20, 1, 1, 0, QStringLiteral("T"));
    // Item inserts an origin of 0, so the transfer from 12 has to be written afterwards.
    Cmd().Execute(
        QStringLiteral("UPDATE CMD_ITEM SET CMD_ORIGEM = 12 WHERE AUTONUM = :i"), { QStringLiteral("i") }, { item });
    DMRestaurante->AbreGradeComanda(20);
    EXPECT_EQ(
        DMDados->qrGridMultiCmd->FieldByName(QStringLiteral("StatusMesa")).AsString(), "Transferencia (12)  Cancelado");
    // The two grids word the same state differently: "Transferencia (12)" in one and "Transf. da
    // mesa 12" in the other. The parameter must be set before the query opens.
    DMDados->AtribuiParametros(DMDados->qrGridCmd, { QStringLiteral("psCart") }, { 20 });
    DMDados->qrGridCmd->Open();
    EXPECT_EQ(
        DMDados->qrGridCmd->FieldByName(QStringLiteral("StatusMesa")).AsString(), "Transf. da mesa 12  Cancelado");
}

TEST_F(Comandas, LiberacaoDuasVezesDeixaUmaLinha)
{
    DMRestaurante->LiberaComanda(31);
    // The second release must leave the existing L row as the only one for comanda 31.
    DMRestaurante->LiberaComanda(31);
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT COUNT(*) FROM ctr_cmd WHERE num_comanda = 31 AND flg_status = 'L'")).toInt(), 1);
}

TEST_F(Comandas, ServicoDaTaxaPeloPrecoAtualDoProduto)
{
    // The promotion ended on 2026-12-20, so the normal price counts: 2 x 12.50 = 25.00, and 10 %
    // of that is 2.50. The item row itself has price 0, so the charge can come only from the
    // product.
    DMConnect->DBVenda->Execute(QStringLiteral("UPDATE PRODUTO SET VLR_PRECO = 12.50, VLR_PRECO_PROMOCAO = 10.00, "
                                               "DATA_PROM_FINAL = '2026-12-20 00:00:00' WHERE COD_PROD = 1"));
    const int d = Documento(40);
    const int item = Item(d, 40, 1, 2);
    ASSERT_TRUE(DMRestaurante->ServicoComandas(true, d, 0));
    EXPECT_DOUBLE_EQ(
        Valor(QStringLiteral("SELECT ACRESCIMO FROM CMD_ITEM WHERE AUTONUM = :p0"), { item }).toDouble(), 2.5);
    // A running promotion: its price.
    DMConnect->DBVenda->Execute(
        QStringLiteral("UPDATE PRODUTO SET DATA_PROM_FINAL = '2026-12-31 00:00:00' WHERE COD_PROD = 1"));
    ASSERT_TRUE(DMRestaurante->ServicoComandas(true, d, 0));
    // With the promotion price, 2 x 10.00 = 20.00 and 10 % gives 2.00. The new charge replaces the
    // 2.50 and isn't added to it.
    EXPECT_DOUBLE_EQ(
        Valor(QStringLiteral("SELECT ACRESCIMO FROM CMD_ITEM WHERE AUTONUM = :p0"), { item }).toDouble(), 2.0);
    // Passing false takes the charge off again.
    ASSERT_TRUE(DMRestaurante->ServicoComandas(false, d, 0));
    EXPECT_DOUBLE_EQ(
        Valor(QStringLiteral("SELECT ACRESCIMO FROM CMD_ITEM WHERE AUTONUM = :p0"), { item }).toDouble(), 0.0);
}

TEST_F(Comandas, RestauracaoDepoisDoCancelamentoDaVenda)
{
    const int d = Documento(60);
    Item(d, 60, 1, 1);
    // Puts the comanda in the state a finished sale leaves: closed and carrying the sale's number.
    // The VND_ITEM row below ties that sale to comanda 60.
    Cmd().Execute(QStringLiteral("UPDATE CMD_NOTA SET CHK_BAIXA = 'T', CUPOM = 1000001 WHERE DOCUMENTO = :d"),
        { QStringLiteral("d") }, { d });
    // Closes every item in the table, so the count of open items after the restore sees only what
    // the restore reopened.
    Cmd().Execute(QStringLiteral("UPDATE CMD_ITEM SET CHK_BAIXA = 'T'"));
    DMConnect->DBVenda->Execute(
        QStringLiteral("INSERT INTO VND_ITEM (COD_VND_NOTA, COD_PROD, NUM_COMANDA) VALUES (1000001, 1, 60)"));
    QString mensagem;
    DMRestaurante->RestauraComandas(1000001, mensagem);
    // This message pads the number to three digits; the one for an already open comanda below
    // shows it unpadded.
    EXPECT_EQ(mensagem, "A comanda 060 foi restaurada!");
    EXPECT_EQ(Valor(QStringLiteral("SELECT CUPOM FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { d }).toInt(), 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM CMD_ITEM WHERE CHK_BAIXA = 'F'")).toInt(), 1);
    // Open again: nothing more is restored.
    Cmd().Execute(
        QStringLiteral("UPDATE CMD_NOTA SET CUPOM = 1000001 WHERE DOCUMENTO = :d"), { QStringLiteral("d") }, { d });
    DMRestaurante->RestauraComandas(1000001, mensagem);
    EXPECT_EQ(mensagem, QString::fromUtf8("A comanda 60 já foi reaberta.\rNenhuma comanda foi restaurada!"));
}

TEST_F(Comandas, AgrupamentoPegaOMenorVinculoOuOPrimeiroDocumento)
{
    const int d101 = Documento(101);
    Item(d101, 101, 1, 1);
    const int d102 = Documento(102);
    Item(d102, 102, 1, 1);
    DMRestaurante->AgrupaComandas({ 101, 102 });
    // The test accepts either document's number as the link; what counts is that both documents
    // share it.
    const int vinculo
        = Valor(QStringLiteral("SELECT COD_VINCULO FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { d101 }).toInt();
    EXPECT_TRUE(vinculo == d101 || vinculo == d102);
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT COD_VINCULO FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { d102 }).toInt(), vinculo);
    // A group is shown as its size in two digits, then its comandas in four digits each.
    EXPECT_EQ(DMRestaurante->GruposComandas(), QStringList { QStringLiteral("02 - 0101 | 0102") });
    EXPECT_TRUE(DMRestaurante->ComandasSemGrupo().isEmpty());

    // A new comanda with a grouped one: its own document is the new link; the members left out keep theirs.
    const int d103 = Documento(103);
    Item(d103, 103, 2, 1);
    DMRestaurante->AgrupaComandas({ 101, 103 });
    EXPECT_EQ(Valor(QStringLiteral("SELECT COD_VINCULO FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { d103 }).toInt(), d103);
    // 101 leaves its earlier group for the new one, so 102 is now alone under the old link.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COD_VINCULO FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { d101 }).toInt(), d103);
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT COD_VINCULO FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { d102 }).toInt(), vinculo);
}

// Taking one grouped comanda back out of the selection ungroups that comanda alone.
TEST_F(Comandas, RetirarUmaComandaDaSelecaoDesagrupaSoEla)
{
    for (int c : { 101, 102, 103 })
        Item(Documento(c), c, 1, 1);
    DMRestaurante->AgrupaComandas({ 101, 102, 103 });
    TfmAgrupaComanda janela;
    janela.Carrega();
    // Loads the first group into ListSpace, the selection. Carrega has to run before it to fill
    // the window.
    janela.CarregaGrupo(0);
    ASSERT_EQ(janela.ListSpace->count(), 3);
    // Answers yes to whatever Retira asks.
    operador.DefineRespostaPadrao(mrYes);
    janela.Retira(0);
    int documento = 0, v101 = 0, v102 = 0, v103 = 0;
    DMRestaurante->AchaVinculoComanda(101, documento, v101);
    DMRestaurante->AchaVinculoComanda(102, documento, v102);
    DMRestaurante->AchaVinculoComanda(103, documento, v103);
    // Index 0 was comanda 101: its link is cleared, while 102 and 103 still share one above 0.
    EXPECT_EQ(v101, 0);
    EXPECT_GT(v102, 0);
    EXPECT_EQ(v102, v103);
    // The comanda moves between the lists: the selection drops from 3 to 2, and ListCmd now offers
    // 101.
    EXPECT_EQ(janela.ListSpace->count(), 2);
    EXPECT_EQ(janela.ListCmd->count(), 1);
}

TEST_F(Comandas, GrupoPedeDuasComandasEComandaDigitadaPrecisaEstarNaLista)
{
    // The only comanda with a document. Typing 7 therefore gives "not found", and 101 alone is one
    // short of the two that a group needs.
    Item(Documento(101), 101, 1, 1);
    TfmAgrupaComanda janela;
    janela.Carrega();
    operador.DefineRespostaPadrao(mrYes);
    janela.edCart->setText(QStringLiteral("7"));
    janela.AdicionaDigitada();
    janela.edCart->setText(QStringLiteral("101"));
    janela.AdicionaDigitada();
    janela.BitBtn1Click();
    const QStringList textos = operador.Textos();
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Comanda não encontrada!")))
        << textos.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Selecione pelo menos duas comandas para agrupar!")))
        << textos.join(QStringLiteral(" | ")).toStdString();
}

} // namespace

namespace {

// With bill splitting off the payer count is 0: the share shown is the whole bill.
TEST_F(BancoComandas, RateioSemDivisaoDeContaMostraAContaInteira)
{
    ParametrosSistema.DivideConta = false;
    const int d = Documento(90);
    Item(d, 90, 1, 2); // 2 x 24.90
    TfmGestaoComanda janela(true);
    janela.edCart->setText(QStringLiteral("90"));
    janela.MostraComanda();
    // Called after MostraComanda, which loads the bill to be shared. A payer count of 0 must not
    // be used as a divisor: 2 x 24.90 stays 49,80.
    janela.Rateio();
    EXPECT_EQ(janela.edPagantes->text(), "0");
    EXPECT_EQ(janela.LabelRateio->text(), "R$ 49,80");
}

TEST_F(BancoComandas, DivisaoDaContaComZeroOuCancelamentoNaoMudaOsPagantes)
{
    const int d = Documento(91);
    TfmDivideConta zero(d, 0);
    // The scripted answer holds the payers and then the occupants. Zero payers returns -1, yet the
    // 4 occupants are still stored.
    operador.Responde(mrOk, QStringLiteral("0;4"));
    EXPECT_EQ(zero.Executa(), -1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT NUM_OCUPANTE FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { d }).toInt(), 4);
    TfmDivideConta cancelada(d, 4);
    // Cancelling also returns -1, so the caller can't tell it from an answer of zero payers.
    operador.Responde(mrCancel);
    EXPECT_EQ(cancelada.Executa(), -1);
    TfmDivideConta dois(d, 4);
    // With 2 payers the result is 2, and the occupants change from 4 to 5.
    operador.Responde(mrOk, QStringLiteral("2;5"));
    EXPECT_EQ(dois.Executa(), 2);
    EXPECT_EQ(Valor(QStringLiteral("SELECT NUM_OCUPANTE FROM CMD_NOTA WHERE DOCUMENTO = :p0"), { d }).toInt(), 5);
}

TEST_F(BancoComandas, TicketDeEntregaCentraONomeComMeiosParaOPar)
{
    TEmpresa empresa;
    // The session only points at this local object, so the pointer is cleared at the end of the
    // test.
    SessaoVenda.Empresa = &empresa;
    TfmObsEntrega janela;
    // The expected blanks follow from centring on 40 columns with halves going to the even number:
    // (40 - 10) / 2 = 15, (40 - 11) / 2 = 14.5 gives 14, and (40 - 13) / 2 = 13.5 gives 14. Plain
    // rounding up would give 15 for the second name.
    const struct {
        const char* nome;
        int brancos;
    } casos[] = { { "ABCDEFGHIJ", 15 }, { "ABCDEFGHIJK", 14 }, { "ABCDEFGHIJKLM", 14 } };
    for (const auto& caso : casos) {
        empresa.Fantasia = QLatin1String(caso.nome);
        // Rebuilds the lines from the current name. If they piled up from one round to the next,
        // the size check below would fail.
        janela.IniciaObs();
        const QStringList linhas = janela.Linhas();
        ASSERT_EQ(linhas.size(), 4); // no customer in the sale
        EXPECT_EQ(linhas[1], QString(caso.brancos, QLatin1Char(' ')) + QLatin1String(caso.nome));
    }
    SessaoVenda.Empresa = nullptr;
}

} // namespace
