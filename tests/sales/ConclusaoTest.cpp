// The completion of a sale whose document was issued: the row confirmed with the document's data,
// the document's item tax rows and payments, totals, the customer's balance, the apportionment, the
// receipts in their order and the next receipt.

#include "core/TDMDados.h"
#include "nfce/TServicosDocumentos.h"
#include "payments/TServicosFechamento.h"
#include "payments/tef/TfmTef.h"
#include "printing/TImpressao.h"
#include "sales/TDMVendas.h"
#include "sales/TFechamentoVenda.h"

#include "tests/sales/FechamentoTeste.h"

#include <stdexcept>

namespace {

// Each test rings up items, sets the payment fields and closes the sale, then reads back the
// tables, the session, the printed lines and the log.
class Conclusao : public TFechamentoTeste {
protected:
    void TearDown() override
    {
        // The services that some tests install are locals of the test body and are gone by now.
        // The pointers are cleared before the base teardown so that nothing can call through them.
        DefineServicosDocumentos(nullptr);
        DefineServicosFechamento(nullptr);
        TFechamentoTeste::TearDown();
    }
    // The customer of the sale, open in qrCli as the customer field leaves it.
    void Cliente(int codigo, double saldo)
    {
        banco->Execute("INSERT INTO CLIENTE (COD_CLI, NOME, VLR_SALDO) VALUES (:c, 'JOSE DA SILVA', :s)", { "c", "s" },
            { codigo, saldo });
        DMDados->qrCli->SetSQL("SELECT * FROM CLIENTE WHERE COD_CLI = :piCli");
        DMDados->AtribuiParametros(DMDados->qrCli, { "piCli" }, { codigo });
        DMDados->qrCli->Open();
        // Writes to the sale's open row, so call this after the items are rung up and before the
        // closing.
        DMDados->tbNota->FieldByName("COD_CLI").SetValue(codigo);
    }
    // The first printed line that contains each text, in the order printed.
    QStringList Ordem(const QStringList& marcas)
    {
        QStringList ordem;
        for (const QString& linha : Impresso()) {
            for (const QString& marca : marcas) {
                // A mark repeated on successive lines is kept once, but one that returns after
                // another is added again: lines A, A, B, A give A, B, A. Receipts that got mixed
                // up therefore fail the comparison.
                if (linha.contains(marca) && (ordem.isEmpty() || ordem.last() != marca))
                    ordem << marca;
            }
        }
        return ordem;
    }
};

// The sale is 10.00 plus 2 x 7.50, so 25.00, paid with 30.00 in cash.
TEST_F(Conclusao, TheRowIsConfirmedWithTheDocumentAndTheNextReceiptOpens)
{
    Registra("7891000100103");
    Registra("7891000100110", 2);
    Paga({ { "VLR_DINHEIRO", 30.00 } });
    Fecha();
    EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
    EXPECT_EQ(DaNota(Cupom, "NF_MODELO").toString(), "65");
    EXPECT_EQ(DaNota(Cupom, "NF_CHAVE").toString(), SessaoVenda.NFCE.CHAVE);
    EXPECT_EQ(DaNota(Cupom, "NF_CHAVE").toString().size(), 44);
    EXPECT_EQ(DaNota(Cupom, "NF_NUMERO").toInt(), 1);
    // The document's numeric code is the sale's own code, which ties the two together.
    EXPECT_EQ(DaNota(Cupom, "NF_CNF").toInt(), Cupom);
    EXPECT_EQ(DaNota(Cupom, "COD_FUNC").toInt(), 15);
    EXPECT_EQ(DaNota(Cupom, "CHK_EXPORTADO").toString(), "F");
    // Change is stored as a negative value: 25.00 - 30.00 = -5.00.
    EXPECT_DOUBLE_EQ(DaNota(Cupom, "VLR_TROCO").toDouble(), -5.00);
    EXPECT_NE(DaNota(Cupom, "AUTENTICA").toInt(), 0);
    EXPECT_EQ(Linhas("SELECT nf_numero, nf_item, cod_vnd_nota, vProd FROM vnd_item_imp_nf ORDER BY nf_item"),
        (QStringList { "1|1|2000001|10", "1|2|2000001|15" }));
    // The payment row holds the 25.00 that pays for the sale, not the 30.00 handed over.
    EXPECT_EQ(Linhas("SELECT cod_vnd_nota, cod_forma_nfe, forma_primaria, vlr_total FROM vnd_nota_forma_pag"),
        QStringList { "2000001|1|1|25" });
    // The drawer keeps the cash less the change; the day's sales grow by the total.
    EXPECT_DOUBLE_EQ(SessaoVenda.nTotalSangria, 25.00);
    EXPECT_DOUBLE_EQ(SessaoVenda.nTotalVenda, 25.00);
    // The next receipt: the following code, in insertion, no item yet.
    EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
    EXPECT_EQ(SessaoVenda.iItem, 0);
    EXPECT_EQ(DMDados->tbNota->State(), dsInsert);
    EXPECT_EQ(DMDados->tbNota->FieldByName("COD_VND_NOTA").AsInteger(), Cupom + 1);
    EXPECT_TRUE(FVendas->PnTroco->isHidden());
}

TEST_F(Conclusao, ADocumentIssuedOffLineIsConfirmedAsWell)
{
    // The document window answers with contingency, as when the authority cannot be reached.
    janela->Padrao = TfmNfceDuplo::TResposta::Contingencia;
    Registra("7891000100103");
    Paga({ { "VLR_DINHEIRO", 10.00 } });
    Fecha();
    EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
    // The 35th character of the access key is the emission type, and 9 is the off-line contingency
    // of the NFC-e.
    EXPECT_EQ(DaNota(Cupom, "NF_CHAVE").toString().mid(34, 1), "9");
    EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
}

TEST_F(Conclusao, ChequeAndPixAreNotCashInTheDrawer)
{
    Registra("7891000100103", 2);
    Paga({ { "VLR_DINHEIRO", 5.00 }, { "VLR_CHEQUE", 15.00 } });
    Fecha();
    // Of the 20.00 sold only the 5.00 in cash counts for the drawer; the cheque counts in the
    // day's sales alone.
    EXPECT_DOUBLE_EQ(SessaoVenda.nTotalSangria, 5.00);
    EXPECT_DOUBLE_EQ(SessaoVenda.nTotalVenda, 20.00);
}

// A discount of 10.00 over three equal items gives 3.33 each and leaves 0.01, which goes to the
// first item. The shares are stored as negative values and must add up to exactly -10.00.
TEST_F(Conclusao, ASaleDiscountIsApportionedWithTheLostCentOnOneItem)
{
    for (int i = 0; i < 3; ++i)
        Registra("7891000100103");
    Paga({ { "VLR_DESCONTO", 10.00 }, { "VLR_DINHEIRO", 20.00 } });
    Fecha();
    ASSERT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
    EXPECT_EQ(Linhas("SELECT VLR_RATEIO, VLR_RATEIO_REAL FROM VND_ITEM ORDER BY COD_VND_ITEM"),
        (QStringList { "-3.34|-3.34", "-3.33|-3.33", "-3.33|-3.33" }));
}

TEST_F(Conclusao, ACreditSaleAddsTheCreditGivenToTheCustomersBalance)
{
    ParametrosSistema.CupAdic = true;
    Registra("7891000100103", 2);
    // Items of 20.00 and a delivery fee of 2.00 make the 22.00 given on credit.
    Paga({ { "VLR_TAXA_ENTREGA", 2.00 }, { "VLR_PRAZO", 22.00 } });
    TConsultaBanco& nota = *DMDados->tbNota;
    nota.FieldByName("VLR_TROCO").SetValue(0.0);
    // Marks the sale as one on credit; this and the change are set by hand because the test does
    // not pass through the payment screen.
    nota.FieldByName("FLG_FORMA_PAG").SetValue("P");
    Cliente(7, 100.00);
    Fecha();
    // The credit given is the total with the delivery fee, not the items' total.
    EXPECT_DOUBLE_EQ(Valor("SELECT VLR_SALDO FROM CLIENTE").toDouble(), 122.00);
    // The last purchase leaves the fee out, unlike the balance: 20.00 against the 22.00 that took
    // it from 100.00 to 122.00.
    EXPECT_DOUBLE_EQ(Valor("SELECT VLR_ULTIMA_COMPRA FROM CLIENTE").toDouble(), 20.00);
    EXPECT_FALSE(Valor("SELECT DATA_PRIMEIRA_COMPRA FROM CLIENTE").isNull());
    // A fee is shared among the items as a positive value, a discount as a negative one.
    EXPECT_EQ(Linhas("SELECT VLR_RATEIO FROM VND_ITEM"), QStringList { "2" });
    const QStringList impresso = Impresso();
    EXPECT_TRUE(impresso.filter("VENDA A PRAZO").size() == 1) << impresso.join("\n").toStdString();
    // The receipt shows the customer's code padded to six digits before the name.
    EXPECT_TRUE(impresso.filter("000007-JOSE DA SILVA").size() == 1);
    // The log names the customer by code only.
    EXPECT_TRUE(log.contains("Cliente: 7")) << log.join("\n").toStdString();
    EXPECT_TRUE(log.filter("JOSE DA SILVA").isEmpty());

    // A cash sale of the customer keeps the balance.
    Registra("7891000100103");
    Paga({ { "VLR_DINHEIRO", 10.00 } });
    DMDados->tbNota->FieldByName("COD_CLI").SetValue(7);
    // Reopened so that the query holds the balance of 122.00 just written and not the row read
    // before the first closing.
    DMDados->qrCli->Close();
    DMDados->qrCli->Open();
    Fecha();
    EXPECT_DOUBLE_EQ(Valor("SELECT VLR_SALDO FROM CLIENTE").toDouble(), 122.00);
    // The cash sale still replaces the last purchase, so the customer's row was updated and only
    // the balance was left alone.
    EXPECT_DOUBLE_EQ(Valor("SELECT VLR_ULTIMA_COMPRA FROM CLIENTE").toDouble(), 10.00);
}

TEST_F(Conclusao, TheReceiptsComeOutInTheirOrder)
{
    config.Imp_Forma = 1;
    // The DANFCe window of a store that has the layouts.
    struct TDanfeImpresso final : TServicosDocumentos {
        bool Ativo() const override { return true; }
        void AbreImprimeDanfe(bool imprime) override
        {
            if (imprime)
                Impressao->PrintTextoNF_TK({ "<ce>DANFE NFC-e</ce>", "</corte_total>" }, 0, 4, QString());
        }
    } danfe;
    // The object is a local of this test; the teardown withdraws it from the global.
    DefineServicosDocumentos(&danfe);
    ParametrosSistema.ImprimeComprovantePOS = true;
    ParametrosSistema.ImprimeComprovanteVendedor = true;
    ParametrosSistema.ImprimeFichaProduto = true;
    Registra("7891000100103", 2);
    Registra("7891000100110");
    // Two at 10.00 and one at 7.50 make 27.50, split between the integrated card and the
    // stand-alone terminal so that both kinds of card receipt are printed.
    Paga({ { "VLR_CARTAO", 20.00 }, { "VLR_TICKETS", 7.50 } });
    DMDados->tbNota->FieldByName("VENDEDOR").SetValue(3);
    // The card has to be approved before the closing, which then only confirms it.
    PagaNoTef();
    Fecha();
    // Lets events still in the queue run before the output is examined.
    QCoreApplication::processEvents();
    // One payment request and then its confirmation, sent once the sale is completed; nothing is
    // cancelled or repeated.
    EXPECT_EQ(gerenciador->Comandos(), (QStringList { "CRT", "CNF" }));
    EXPECT_EQ(Linhas("SELECT STS_TRANSACAO FROM Cad_TEF"), QStringList { "C" });
    // The product tickets follow the item grid: the item rung up last comes first.
    EXPECT_EQ(Ordem({ "DANFE NFC-e", "COMPROVANTE", "CARTAO POS", "VENDEDOR", "ARROZ 5KG", "FEIJAO 1KG" }),
        (QStringList { "DANFE NFC-e", "COMPROVANTE", "CARTAO POS", "VENDEDOR", "FEIJAO 1KG", "ARROZ 5KG" }));
    EXPECT_EQ(Impresso().filter("ARROZ 5KG").size(), 2); // one ticket per unit
}

TEST_F(Conclusao, ACardOnAStandAloneTerminalIsWrittenWithTheBrandPicked)
{
    ParametrosSistema.IdentificaTicket = true;
    // Created by this test only; the next one depends on the table not being there.
    banco->Execute("CREATE TABLE tef_bandeiras (bandeira varchar(30), flg_tipo varchar(1), chk_ativo varchar(1), "
                   "chk_exibir_caixa varchar(1))");
    banco->Execute("INSERT INTO tef_bandeiras VALUES ('Visa', 'C', 'T', 'T'), ('Elo', 'D', 'T', 'T')");
    // Picks a brand in the brand window; the sale confirmation keeps the fixture's answer and
    // other windows get OK.
    operador.DefineRegra([this](const TPedidoOperador& pedido) {
        if (pedido.Janela == QLatin1String("TfmGrvTit"))
            return TRespostaOperador { mrOk, QStringLiteral("Visa Crédito") };
        return TRespostaOperador { pedido.Janela == QLatin1String("TfmConfirmaVenda") ? confirmacao : mrOk, {} };
    });
    Registra("7891000100103", 2);
    Paga({ { "VLR_TICKETS", 20.00 } });
    Fecha();
    QStringList bandeiras;
    for (const TPedidoOperador& pedido : operador.Pedidos()) {
        if (pedido.Janela == QLatin1String("TfmGrvTit"))
            bandeiras << pedido.Botoes;
    }
    // The names come sorted, with the type spelled out from its flag: "D" gives Débito and "C"
    // gives Crédito. A window opened twice would put four names in the list.
    EXPECT_EQ(bandeiras, QStringList({ "Elo Débito", "Visa Crédito" })) << "the brand window, once";
    // The text picked is split again into the brand, Visa, and the flag, C.
    EXPECT_EQ(Linhas("SELECT TIPO_CARTAO, VLR_VALOR, REDE_CARTAO, FLG_DC, STS_TRANSACAO FROM Cad_TEF"),
        QStringList { "-77|20|Visa|C|T" });
    EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
}

TEST_F(Conclusao, ACardOnAStandAloneTerminalGoesOnWhenTheBrandListCannotBeRead)
{
    ParametrosSistema.IdentificaTicket = true; // and no tef_bandeiras table in this database
    Registra("7891000100103", 2);
    Paga({ { "VLR_TICKETS", 20.00 } });
    Fecha();
    // The operator must neither be asked for a brand from a list that was not read nor be shown
    // the database error; the sale goes on without it.
    for (const TPedidoOperador& pedido : operador.Pedidos()) {
        EXPECT_NE(pedido.Janela, QLatin1String("TfmGrvTit"));
        EXPECT_FALSE(pedido.Texto.contains("tef_bandeiras")) << pedido.Texto.toStdString();
    }
    EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
}

// A fidelity voucher whose redemption fails after the document was issued.
class TServicosVoucherFalha : public TServicosFechamento {
public:
    // Only the redemption fails; the other services behave as in the base class.
    bool BaixaVoucherFidelidade(const QString&) override { throw std::runtime_error("Falha de conexão!"); }
};

TEST_F(Conclusao, AnErrorAfterTheDocumentKeepsItOnTheRowAndTheSaleIsNotOpenAgain)
{
    TServicosVoucherFalha servicos;
    DefineServicosFechamento(&servicos);
    Registra("7891000100103");
    // A confirmed voucher makes the closing call the redemption, which throws once the document
    // exists.
    Voucher.Confirmado = true;
    Voucher.ModeloVoucher = 3;
    Voucher.Id = "V1";
    Paga({ { "VLR_DINHEIRO", 10.00 } });
    Fecha();
    // The text of the exception reaches the operator as it is.
    EXPECT_TRUE(Mensagens().contains(QString("Falha de conexão!")));
    EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
    EXPECT_EQ(DaNota(Cupom, "NF_CHAVE").toString(), SessaoVenda.NFCE.CHAVE);
    EXPECT_EQ(DaNota(Cupom, "NF_NUMERO").toInt(), 1);
    // The issued sale left the screen: it cannot be closed (and issued) again.
    EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
}

// Tickets of 25.00 against a sale of 20.00, with no cash: the 5.00 over cannot be given back as
// money and becomes a voucher.
TEST_F(Conclusao, ChangeAboveThePaymentInCashIsAVoucherToWriteByHand)
{
    ParametrosSistema.RecebeVale = true;
    ParametrosSistema.ValeValor = true;
    Registra("7891000100103", 2);
    Paga({ { "VLR_TICKETS", 25.00 } });
    Fecha();
    EXPECT_DOUBLE_EQ(DaNota(Cupom, "VLR_VALE_GERADO").toDouble(), 5.00);
    // The number is grouped by NumeroExibicaoVenda, and the amount keeps the negative sign of
    // change, though VLR_VALE_GERADO stores it as positive.
    EXPECT_TRUE(Mensagens().contains(QString("Faça o Vale-Ticket!\r\rNota: 2 000 001\r\rValor: -R$ 5,00\r")))
        << Mensagens().join(" / ").toStdString();
}

TEST_F(Conclusao, CustomerPricesGoIntoTheItemsOnceWhateverTheQuantity)
{
    ParametrosSistema.DescontoItemAItem = true;
    Registra("7891000100103", 3);
    Registra("7891000100110");
    // The first item is at its customer price already (a discount carried into it before); the
    // second is not yet.
    banco->Execute("UPDATE VND_ITEM SET VLR_PRECO_CLI = 8, VLR_DESCONTO = 2, VLR_PRECO_UNIT = 8, VLR_PRECO_TOTAL = 24 "
                   "WHERE COD_PROD = 1");
    // One unit at 7.50 with 0.50 off still has to come down to 7.00. The first item must stay at 3
    // x 8.00 = 24.00, which gives the 31.00 paid below.
    banco->Execute("UPDATE VND_ITEM SET VLR_PRECO_CLI = 7, VLR_DESCONTO = 0.5 WHERE COD_PROD = 2");
    // The rows were changed directly in the database, so the grid is read again before the closing
    // uses it.
    DMVendas->AtualizaGridItens();
    SessaoVenda.DescontoFidelidade = true;
    Cliente(7, 0);
    Paga({ { "VLR_DINHEIRO", 31.00 } });
    Fecha();
    EXPECT_EQ(Linhas("SELECT COD_PROD, VLR_PRECO_UNIT, VLR_PRECO_TOTAL FROM VND_ITEM ORDER BY COD_PROD"),
        (QStringList { "1|8|24", "2|7|7" }));
    EXPECT_DOUBLE_EQ(DaNota(Cupom, "VLR_TOTAL").toDouble(), 31.00);
    // The discount is already inside the item prices; left on the sale as well, it would be taken
    // off twice.
    EXPECT_DOUBLE_EQ(DaNota(Cupom, "VLR_DESCONTO").toDouble(), 0.0);
    EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
}

TEST_F(Conclusao, ACustomerPriceThatCannotBePostedLeavesTheSaleOpenWithoutADocument)
{
    ParametrosSistema.DescontoItemAItem = true;
    Registra("7891000100110");
    banco->Execute("UPDATE VND_ITEM SET VLR_PRECO_CLI = 7, VLR_DESCONTO = 0.5");
    DMVendas->AtualizaGridItens();
    // Fires only when the price becomes 7, so the step that fails is the one carrying the customer
    // price into the item.
    banco->Execute("CREATE TRIGGER falha BEFORE UPDATE ON VND_ITEM WHEN NEW.VLR_PRECO_UNIT = 7 "
                   "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    // The operator gives up posting it.
    operador.DefineRegra([](const TPedidoOperador& pedido) {
        // Answering no to the message ends the attempts to post; the confirmation of the sale is
        // still answered yes, so the closing does get as far as the prices.
        if (pedido.Janela == QLatin1String("MensagemBox"))
            return TRespostaOperador { mrNo, {} };
        return TRespostaOperador { pedido.Janela == QLatin1String("TfmConfirmaVenda") ? mrYes : mrOk, {} };
    });
    SessaoVenda.DescontoFidelidade = true;
    Cliente(7, 0);
    Paga({ { "VLR_DINHEIRO", 7.50 } });
    Fecha();
    // The document window was not opened: prices are settled before anything is issued, so the
    // sale can stay open.
    EXPECT_TRUE(janela->Vistos.isEmpty());
    EXPECT_TRUE(DaNota(Cupom, "FLG_CONFIRMADA").isNull());
    // The failed update leaves the item whole, with unit price and total both at 7.50.
    EXPECT_EQ(Linhas("SELECT VLR_PRECO_UNIT, VLR_PRECO_TOTAL FROM VND_ITEM"), QStringList { "7.5|7.5" });
    EXPECT_EQ(SessaoVenda.iNota, Cupom);
    EXPECT_TRUE(FVendas->PnTroco->isHidden());
}

TEST_F(Conclusao, ARowThatCannotBePostedAfterTheDocumentIsLoggedAndTheSaleLeavesTheScreen)
{
    Registra("7891000100103");
    // Refuses only the update that sets the flag to "T"; other posts of the same row go through.
    banco->Execute("CREATE TRIGGER falha BEFORE UPDATE ON VND_NOTA WHEN NEW.FLG_CONFIRMADA = 'T' "
                   "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    operador.DefineRegra([](const TPedidoOperador& pedido) {
        if (pedido.Janela == QLatin1String("MensagemBox"))
            return TRespostaOperador { mrNo, {} };
        return TRespostaOperador { pedido.Janela == QLatin1String("TfmConfirmaVenda") ? mrYes : mrOk, {} };
    });
    // Drops the lines written while ringing up, so that the log checked below is that of the
    // closing.
    log.clear();
    Paga({ { "VLR_DINHEIRO", 10.00 } });
    Fecha();
    // The document was issued, which is why this sale must leave the screen, unlike one that fails
    // before that point.
    ASSERT_EQ(janela->Vistos.size(), 1);
    // The row stays unconfirmed with its payments, for the next start to complete from the document:
    // the later posts of the closing carry it unconfirmed, never confirmed without its rows.
    EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "F");
    EXPECT_DOUBLE_EQ(DaNota(Cupom, "VLR_DINHEIRO").toDouble(), 10.00);
    EXPECT_TRUE(log.contains(QStringLiteral("Venda não gravada: confirmação"))) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Venda não confirmada: ") + QString::number(Cupom)));
    // The item tax rows belong to the confirmation, so none may remain when it fails.
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT COUNT(*) FROM vnd_item_imp_nf WHERE cod_vnd_nota = %1").arg(Cupom)).toInt(), 0);
    EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
}

// Digits are grouped in threes from the right with a space; up to three digits there is no
// separator.
TEST_F(Conclusao, TheSaleNumberOfTheVoucherMessage)
{
    EXPECT_EQ(TFechamentoVenda::NumeroExibicaoVenda(123), "123");
    EXPECT_EQ(TFechamentoVenda::NumeroExibicaoVenda(1234), "1 234");
    EXPECT_EQ(TFechamentoVenda::NumeroExibicaoVenda(12345), "12 345");
    EXPECT_EQ(TFechamentoVenda::NumeroExibicaoVenda(1234567), "1 234 567");
}

TEST_F(Conclusao, EveryThirdQualifyingSaleGetsThePromotionCoupon)
{
    Promocao.Ativo = true;
    Promocao.Frequencia = 3;
    Promocao.Valor = 20.00;
    // One day ahead of the test clock, so the promotion is still running.
    Promocao.DataFinal = relogio.Agora().addDays(1);
    Promocao.ImprimeCupom = true;
    Promocao.TituloPromocao = "SORTEIO DE NATAL";
    Promocao.TextoPromocao = "Boa sorte | Deposite na urna";
    // Totals of 20.00, 10.00, 20.00 and 20.00 against a minimum of 20.00: reaching it exactly is
    // enough, so the count goes 1, 1, 2, 3.
    for (const int quantidade : { 2, 1, 2, 2 }) {
        Registra("7891000100103", quantidade);
        Paga({ { "VLR_DINHEIRO", 10.00 * quantidade } });
        Fecha();
    }
    QCoreApplication::processEvents();
    // The sale of 10.00 does not count: the coupon goes with the fourth sale, the third that does.
    EXPECT_EQ(Promocao.Concorrentes, 0);
    EXPECT_EQ(Impresso().filter("SORTEIO DE NATAL").size(), 1);
    EXPECT_EQ(Impresso().filter("Deposite na urna").size(), 1);
    // Receipts start at 2000001, so the fourth sale is 2000004.
    EXPECT_TRUE(Impresso().filter("Cupom: 2000004").size() == 1) << Impresso().join("\n").toStdString();
}

} // namespace
