// The closing of a sale up to the issuing window: the checks of the change and of the payment mix,
// the authorisation of discounts and surcharges, the confirmation answers, the row posted
// unconfirmed with its payments, and the sale left open when no document is issued, tried again
// without charging twice.

#include "core/RegistrosSistema.h"
#include "core/TDMDados.h"
#include "payments/TServicosFechamento.h"
#include "payments/tef/ArquivosTef.h"
#include "payments/tef/TfmTef.h"
#include "platform/ui/InterfaceOperador.h"
#include "restaurant/TServicosComandas.h"

#include "tests/sales/FechamentoTeste.h"

#include <QFrame>

namespace {

// Fixture for a sale that is still open or has just been closed. It adds to the shared closing
// fixture two checks the tests repeat: whether the issuing window was reached, and whether the
// closing gave the same receipt back to the operator.
class Fechamento : public TFechamentoTeste {
protected:
    // True once the issuing window of the tests has recorded a visit, whatever it answered: a
    // window told to answer NaoEmitida still counts. Vistos must therefore be cleared between the
    // cases of a loop.
    bool Emitiu() const { return !janela->Vistos.isEmpty(); }
    // The sale is still the open receipt, its panel left.
    void ContinuaAberta()
    {
        // The session and the dataset are compared separately, since both must still point at the
        // same receipt for the operator to pay it again.
        EXPECT_EQ(SessaoVenda.iNota, Cupom);
        EXPECT_EQ(DMDados->tbNota->FieldByName("COD_VND_NOTA").AsInteger(), Cupom);
        EXPECT_TRUE(FVendas->PnTroco->isHidden());
        EXPECT_TRUE(FVendas->PnTroco->isEnabled());
    }
};

// The window double notes what the database held at the moment it was called, so the "F" and the
// 50.00 prove that the sale was already posted before the document. The "T" read afterwards proves
// that the confirmation comes after it, and the receipt number then moves from 2000001 to 2000002.
TEST_F(Fechamento, ACashSaleIsPostedUnconfirmedBeforeTheDocumentAndConfirmedAfterIt)
{
    Registra("7891000100103", 2);
    Paga({ { "VLR_DINHEIRO", 50.00 } });
    Fecha();
    // Asserted rather than expected because the next lines index the first visit.
    ASSERT_EQ(janela->Vistos.size(), 1);
    EXPECT_EQ(janela->Vistos[0].ConfirmadaNoBanco, "F");
    EXPECT_DOUBLE_EQ(janela->Vistos[0].DinheiroNoBanco, 50.00);
    EXPECT_TRUE(janela->Vistos[0].InicioDoProcesso);
    EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
    EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
}

struct TCasoVerificacao {
    const char* Nome;
    // An initializer_list only refers to its values. They live as long as the local array of cases
    // they initialise, so a case must not be copied to outlive that array.
    std::initializer_list<std::pair<const char*, double>> Pagamentos;
    QString Mensagem; // empty: the sale reaches the issuing window
    // Last and with a default, so that only the case about the voucher has to name it.
    bool ValeValor = false;
};

// Two sales run in a row, each 10.00 paid with 30.00. The first, with the validation off, must not
// call the services; the second must call them exactly once, with mode 1. Both are issued, so the
// receipt number advances by two.
TEST_F(Fechamento, TheSalesComandasAreCheckedByTheComandaServicesWhenTheStoreValidatesThem)
{
    // The comanda services of a store that has them.
    struct TComandasGravadas final : TServicosComandas {
        QList<int> Modos;
        bool Ativo() const override { return true; }
        void MostraComandas(int modo) override { Modos << modo; }
    } comandas;
    // The services are a local object registered globally, so they have to be unregistered before
    // the test returns.
    DefineServicosComandas(&comandas);
    const QList<int>& modos = comandas.Modos;
    Registra("7891000100103");
    ParametrosSistema.ValidaComanda = false;
    Paga({ { "VLR_DINHEIRO", 30.00 } });
    Fecha();
    EXPECT_TRUE(modos.isEmpty());
    // The first closing opened a new receipt, so this item belongs to the second sale.
    Registra("7891000100103");
    ParametrosSistema.ValidaComanda = true;
    Paga({ { "VLR_DINHEIRO", 30.00 } });
    Fecha();
    DefineServicosComandas(nullptr);
    EXPECT_EQ(modos, QList<int> { 1 });
    EXPECT_EQ(SessaoVenda.iNota, Cupom + 2);
}

TEST_F(Fechamento, ChangeAndPaymentMixChecks)
{
    // The sale is worth 20.00 in each case. Cash of 520.00 gives the highest change accepted,
    // 500.00, and one cent more is refused. Cash 1.00 with 25.00 on a card gives a change of 6.00,
    // more than the cash, and is refused; cash 5.00 with 20.00 gives 5.00, equal to the cash, and
    // passes. The last case has no change at all: 10.00 and 10.00 are refused for the mix alone.
    const TCasoVerificacao casos[] = {
        { "change of 500.00", { { "VLR_DINHEIRO", 520.00 } }, "" },
        { "change of 500.01", { { "VLR_DINHEIRO", 520.01 } }, "Troco Acima do Valor Permitido!" },
        { "POS card with change above the cash", { { "VLR_DINHEIRO", 1.00 }, { "VLR_TICKETS", 25.00 } },
            "Troco não permitido para transação com TEF/POS!" },
        { "the same with the voucher by value", { { "VLR_DINHEIRO", 1.00 }, { "VLR_TICKETS", 25.00 } }, "", true },
        { "POS card with the change within the cash", { { "VLR_DINHEIRO", 5.00 }, { "VLR_TICKETS", 20.00 } }, "" },
        { "cheque with change above the cash", { { "VLR_DINHEIRO", 1.00 }, { "VLR_CHEQUE", 25.00 } },
            "Troco não permitido para transação com TEF/POS!" },
        { "TEF card with change above the cash", { { "VLR_DINHEIRO", 1.00 }, { "VLR_CARTAO", 25.00 } },
            "Troco não permitido para transação com TEF/POS!" },
        { "TEF card and Pix", { { "VLR_CHEQUE", 10.00 }, { "VLR_CARTAO", 10.00 } },
            "Não é possível receber CARTÂO e PIX na mesma transação!" },
    };
    // Rung up once for all the cases: none of them issues a document, so the receipt stays open
    // for the next one.
    Registra("7891000100103", 2);
    for (const TCasoVerificacao& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        ParametrosSistema.ValeValor = caso.ValeValor;
        janela->Vistos.clear();
        janela->Padrao = TfmNfceDuplo::TResposta::NaoEmitida;
        operador.Limpa();
        // A case that reached the window leaves "F" in the row. Back at NULL, the row can show
        // that a refused case stopped before anything was posted.
        banco->Execute("UPDATE VND_NOTA SET FLG_CONFIRMADA = NULL");
        Paga(caso.Pagamentos);
        // A card that reached the TEF window would not pass the checks: the window gives up.
        NoTef([] { fmTef->btCancelarClick(); });
        Fecha();
        EXPECT_EQ(Emitiu(), caso.Mensagem.isEmpty());
        if (!caso.Mensagem.isEmpty()) {
            EXPECT_TRUE(Mensagens().contains(caso.Mensagem)) << Mensagens().join(" / ").toStdString();
            EXPECT_TRUE(DaNota(Cupom, "FLG_CONFIRMADA").isNull());
        }
        ContinuaAberta();
    }
}

TEST_F(Fechamento, AChangeBelowHalfACentIsNoChange)
{
    Registra("7891000100103");
    Paga({ { "VLR_DINHEIRO", 10.00 } });
    // Written after Paga, which puts the change into this column itself, rounded to cents, and
    // leaves the dataset open for editing.
    DMDados->tbNota->FieldByName("VLR_TROCO").SetValue(-0.005);
    Fecha();
    EXPECT_DOUBLE_EQ(DaNota(Cupom, "VLR_TROCO").toDouble(), 0.0);
}

struct TCasoAutorizacao {
    const char* Nome;
    double Desconto;
    double Acrescimo;
    double Taxa; // service fee of the item
    bool Alterado; // the discount was changed at the closing
    double Voucher; // value of a confirmed voucher; 0: none
    bool Precisa;
};

TEST_F(Fechamento, DiscountsAndSurchargesThatNeedAnAuthorisation)
{
    // A surcharge is compared with the service fees of the items with a tolerance of one cent:
    // 1.01 against 1.00 passes, 0.50 against 1.00 does not. A changed discount is covered by a
    // confirmed voucher up to its value: 3.00 against 3.00 passes, 4.00 asks for the supervisor.
    const TCasoAutorizacao casos[] = {
        { "discount changed at the closing", 1.00, 0, 0, true, 0, true },
        { "discount not changed", 1.00, 0, 0, false, 0, false },
        { "surcharge without service fees", 0, 1.00, 0, false, 0, true },
        { "surcharge equal to the service fees", 0, 1.00, 1.00, false, 0, false },
        { "surcharge within a cent of the fees", 0, 1.01, 1.00, false, 0, false },
        { "surcharge other than the fees", 0, 0.50, 1.00, false, 0, true },
        { "discount of a confirmed voucher", 3.00, 0, 0, true, 3.00, false },
        { "discount beyond the voucher", 4.00, 0, 0, true, 3.00, true },
    };
    // The supervisor is not there: every authorisation asked is refused.
    operador.DefineRegra([](const TPedidoOperador& pedido) {
        if (pedido.Janela == QLatin1String("TfmAutoriza"))
            return TRespostaOperador { mrCancel, {} };
        // The rule answers each request it gets, so the sale confirmation needs its mrYes here
        // too; otherwise a case without authorisation would be tested with another answer.
        return TRespostaOperador { pedido.Janela == QLatin1String("TfmConfirmaVenda") ? mrYes : mrOk, {} };
    });
    janela->Padrao = TfmNfceDuplo::TResposta::NaoEmitida;
    for (const TCasoAutorizacao& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // The receipt is reused, so its items are removed to leave one item of 10.00 with the fee
        // of the case.
        banco->Execute("DELETE FROM VND_ITEM");
        ASSERT_TRUE(FVendas->LocalizaProduto("7891000100103"));
        FVendas->InsereNovoItem();
        // Recorded directly because Registra passes a fee of 0.
        ASSERT_TRUE(FVendas->GrvItem(0, 1, 0, caso.Taxa, 0, 0, "F", 0));
        // Set in each case, also to false or 0, so that nothing carries over from the case before.
        SessaoVenda.IsChangeDesc = caso.Alterado;
        Voucher.Confirmado = caso.Voucher > 0;
        Voucher.Valor = caso.Voucher;
        janela->Vistos.clear();
        operador.Limpa();
        // The cash follows the discount and the surcharge, so that no change check interferes: a
        // discount of 4.00 is paid with 6.00.
        Paga({ { "VLR_DESCONTO", caso.Desconto }, { "VLR_ACRESCIMO", caso.Acrescimo },
            { "VLR_DINHEIRO", 10.00 - caso.Desconto + caso.Acrescimo } });
        Fecha();
        EXPECT_EQ(Mensagens().contains(QString("Operação cancelada!")), caso.Precisa);
        EXPECT_EQ(Emitiu(), !caso.Precisa);
    }
}

TEST_F(Fechamento, ConfirmationAnswersAndTheWaysTheDocumentIsSent)
{
    Registra("7891000100103");
    janela->Padrao = TfmNfceDuplo::TResposta::NaoEmitida;

    // A "no" must stop the closing before the row is posted, hence the NULL below and a receipt
    // still open for the cases that follow.
    confirmacao = mrNo;
    Paga({ { "VLR_DINHEIRO", 10.00 } });
    Fecha();
    EXPECT_FALSE(Emitiu());
    EXPECT_TRUE(DaNota(Cupom, "FLG_CONFIRMADA").isNull());
    ContinuaAberta();

    struct TCaso {
        int Resposta;
        int Cliente;
        bool ContingenciaUF;
        bool Cfe;
        int TelaEnvio;
    };
    // Only a plain mrYes without customer or state contingency sends with 2; a customer, the
    // contingency or mrOk each turn it into 0. The last case answers mrNo and is still sent,
    // because under CF-e nobody is asked.
    const TCaso casos[] = {
        { mrYes, 0, false, false, 2 },
        { mrYes, 7, false, false, 0 },
        { mrYes, 0, true, false, 0 },
        { mrOk, 0, false, false, 0 },
        { mrNo, 0, false, true, 0 },
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Resposta * 100 + caso.Cliente);
        confirmacao = caso.Resposta;
        ParametrosSistema.ContingenciaUF = caso.ContingenciaUF;
        SessaoVenda.UF_CFe = caso.Cfe;
        // No case expects 1, so a closing that left the setting alone would be noticed.
        config.Tela_Envio = 1;
        janela->Vistos.clear();
        operador.Limpa();
        Paga({ { "VLR_DINHEIRO", 10.00 } });
        // Set after Paga, which has put the dataset into edit mode if it was browsing.
        DMDados->tbNota->FieldByName("COD_CLI").SetValue(caso.Cliente);
        Fecha();
        ASSERT_EQ(janela->Vistos.size(), 1);
        EXPECT_EQ(janela->Vistos[0].TelaEnvio, caso.TelaEnvio);
        // Under CF-e the question is not asked.
        bool perguntou = false;
        for (const TPedidoOperador& pedido : operador.Pedidos())
            perguntou = perguntou || pedido.Janela == QLatin1String("TfmConfirmaVenda");
        EXPECT_EQ(perguntou, !caso.Cfe);
    }
}

TEST_F(Fechamento, OnLineStatusClearsTheContingencyBeforeTheWindow)
{
    // The terminal's own row: each terminal reads its own.
    const TStatusTerminal anterior = StatusTerminal;
    // The status row is found by this token, so it must match the one inserted below.
    StatusTerminal.token32 = "T";
    banco->Execute("INSERT INTO nfe_terminal_status (token32, modo_envio_atual, ultimo_tempo_transmissao) "
                   "VALUES ('T', 1, 3)");
    Registra("7891000100103");
    SessaoVenda.NFCE.CONTINGENCIA = true;
    Paga({ { "VLR_DINHEIRO", 10.00 } });
    Fecha();
    // Given back before the assertion, which would leave the test at once on failure and keep the
    // token for later tests.
    StatusTerminal = anterior;
    ASSERT_EQ(janela->Vistos.size(), 1);
    EXPECT_FALSE(janela->Vistos[0].Contingencia);
}

TEST_F(Fechamento, ADocumentNotIssuedLeavesTheSaleOpenAndTheCardUndone)
{
    Registra("7891000100103", 3);
    // One answer is queued for the first closing; the second finds none left and gets the default,
    // which issues.
    janela->Respostas = { TfmNfceDuplo::TResposta::NaoEmitida };
    Paga({ { "VLR_CARTAO", 30.00 } });
    PagaNoTef();
    Fecha();
    EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "F");
    EXPECT_DOUBLE_EQ(DaNota(Cupom, "VLR_CARTAO").toDouble(), 30.00);
    ContinuaAberta();
    // The card was charged before the window opened, so a sale without a document has to undo it:
    // CRT is followed by NCN, and the transaction row ends as "N".
    EXPECT_EQ(gerenciador->Comandos(), (QStringList { "CRT", "NCN" }));
    EXPECT_EQ(banco->Consulta("SELECT STS_TRANSACAO FROM Cad_TEF").Linhas.value(0).value(0).toString(), "N");
    EXPECT_TRUE(Mensagens().contains(QString("TRANSAÇÃO NÃO EFETUADA!\rFAVOR RETER O CUPOM.")));

    // Tried again: charged once more, then confirmed; one document.
    Paga({ { "VLR_CARTAO", 30.00 } });
    PagaNoTef();
    Fecha();
    EXPECT_EQ(gerenciador->Comandos(), (QStringList { "CRT", "NCN", "CRT", "CNF" }));
    EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
    // Each try has its own transaction row: the undone charge stays as "N" beside the confirmed
    // "C", rather than being overwritten.
    EXPECT_EQ(Linhas("SELECT STS_TRANSACAO FROM Cad_TEF ORDER BY NSU"), (QStringList { "N", "C" }));
    EXPECT_EQ(DMConnect->dbXml->Consulta("SELECT COUNT(*) FROM nfe_documento").Linhas.value(0).value(0).toInt(), 1);
    EXPECT_FALSE(ExisteStsCupom());
}

TEST_F(Fechamento, ACardTheManagerRefusesLeavesTheSaleOpenWithoutADocument)
{
    Registra("7891000100103", 3);
    gerenciador->Programa(TGerenciadorTefFalso::TComportamento::Recusa);
    Paga({ { "VLR_DINHEIRO", 10.00 }, { "VLR_CARTAO", 20.00 } });
    // After the refusal the TEF window stays open for another attempt, so the operator also has to
    // cancel it for the closing to go on.
    NoTef([] {
        fmTef->btExecClick();
        fmTef->btCancelarClick();
    });
    Fecha();
    EXPECT_FALSE(Emitiu());
    // NULL and not "F": the card is settled before the sale is posted, so a refusal leaves the row
    // untouched.
    EXPECT_TRUE(DaNota(Cupom, "FLG_CONFIRMADA").isNull());
    ASSERT_FALSE(Mensagens().isEmpty());
    // Searched in the joined text because only the end of the message is compared, not what
    // precedes the line break.
    EXPECT_TRUE(Mensagens().join("|").contains("\rEscolha Outra Forma de Pagamento!"));
    ContinuaAberta();
}

TEST_F(Fechamento, CashAndCardWithTheChangeWithinTheCashPassTheChecks)
{
    // Cash 50.00 and card 30.00 for 60.00: the change of 20.00 is not more than the cash.
    Registra("7891000100103", 6);
    Paga({ { "VLR_DINHEIRO", 50.00 }, { "VLR_CARTAO", 30.00 } });
    PagaNoTef();
    Fecha();
    EXPECT_TRUE(Emitiu());
    EXPECT_EQ(gerenciador->Comandos(), (QStringList { "CRT", "CNF" }));
}

TEST_F(Fechamento, AFailedPostOfTheSaleStopsTheClosingBeforeTheDocument)
{
    Registra("7891000100103", 3);
    // The trigger fails only the update that posts the sale as unconfirmed; other updates of the
    // row still work. ABORT undoes the failing statement, so the column is still NULL afterwards.
    banco->Execute("CREATE TRIGGER falha BEFORE UPDATE ON VND_NOTA WHEN NEW.FLG_CONFIRMADA = 'F' "
                   "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    operador.DefineRegra([](const TPedidoOperador& pedido) {
        if (pedido.Janela == QLatin1String("MensagemBox"))
            return TRespostaOperador { mrNo, {} };
        return TRespostaOperador { pedido.Janela == QLatin1String("TfmConfirmaVenda") ? mrYes : mrOk, {} };
    });
    Paga({ { "VLR_CARTAO", 30.00 } });
    PagaNoTef();
    Fecha();
    EXPECT_FALSE(Emitiu());
    // The post fails after the card was charged, so the closing must undo the charge even though
    // the issuing window never opened.
    EXPECT_EQ(gerenciador->Comandos(), (QStringList { "CRT", "NCN" }));
    EXPECT_TRUE(DaNota(Cupom, "FLG_CONFIRMADA").isNull());
    ContinuaAberta();
}

// Services of a store with prepaid cards, Pix and change donation that count what they charge.
class TServicosCobrando : public TServicosFechamento {
public:
    int Debitos = 0;
    int Cobrancas = 0;
    int Doacoes = 0;
    QString DebitoPrePago(const QString&, double, int, int, const QString&) override
    {
        ++Debitos;
        return QStringLiteral("777{hash:ab12}{autentica:linha}");
    }
    void MostraPix(double) override
    {
        ++Cobrancas;
        // Leaves the Pix marked as paid in the session, which is the state the next try finds.
        CobrancaPix.Confirmado = true;
    }
    void MostraTrocoSolidario() override
    {
        ++Doacoes;
        // Marks the donation as sent, so that a repeated closing can tell it from a new one.
        TrocoSolidario.Enviado = true;
    }
};

// The sale of 20.00 is paid with 5.00 prepaid, 10.00 by Pix and 5.50 in cash, so 0.50 of change is
// donated. It is closed three times and issued only the third; each service must still be called
// once.
TEST_F(Fechamento, ATryAgainAfterADocumentNotIssuedChargesNothingTwice)
{
    TServicosCobrando servicos;
    DefineServicosFechamento(&servicos);
    Registra("7891000100103", 2);
    // Set after the first item, which clears the prepaid card of the sale before.
    ParametrosSistema.CartaoPrePago = true;
    SessaoPrePago.VendaConfirmada = true;
    SessaoPrePago.Cartao = "6000111122223333";
    SessaoPrePago.ValorDebito = 5.00;
    ConfigPense.Ativo = true;
    TrocoSolidario.Ativo = true;
    ParametrosSistema.TefCartao = false;
    // Two failures are queued, so the third closing gets the default answer and issues.
    janela->Respostas = { TfmNfceDuplo::TResposta::NaoEmitida, TfmNfceDuplo::TResposta::NaoEmitida };
    for (int vez = 0; vez < 3; ++vez) {
        // Paga sets the donation column back to 0 on each round. The 0.50 expected at the end
        // therefore has to be written again by the closing, although the donation itself is not
        // repeated.
        Paga({ { "VLR_VALE", 5.00 }, { "VLR_CHEQUE", 10.00 }, { "VLR_DINHEIRO", 5.50 } });
        Fecha();
    }
    // The registered services are local to this test and must not stay reachable after it.
    DefineServicosFechamento(nullptr);
    EXPECT_EQ(janela->Vistos.size(), 3);
    EXPECT_EQ(servicos.Debitos, 1);
    EXPECT_EQ(servicos.Cobrancas, 1);
    EXPECT_EQ(servicos.Doacoes, 1);
    EXPECT_DOUBLE_EQ(DaNota(Cupom, "VLR_TROCO_SOLIDARIO").toDouble(), 0.50);
    EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
}

TEST_F(Fechamento, APrepaidCardRefusedLeavesWithItsAnswer)
{
    Registra("7891000100103");
    ParametrosSistema.CartaoPrePago = true;
    // Set after the item, since the first item of a sale clears the prepaid card. No charging
    // services are registered here, so the debit is refused.
    SessaoPrePago.VendaConfirmada = true;
    Paga({ { "VLR_VALE", 10.00 } });
    Fecha();
    EXPECT_FALSE(Emitiu());
    EXPECT_TRUE(Mensagens().contains(QString("Cartão pré-pago não disponível!")));
    // The refused card is dropped from the session, so a new try does not start with it still
    // confirmed.
    EXPECT_FALSE(SessaoPrePago.VendaConfirmada);
}

} // namespace
