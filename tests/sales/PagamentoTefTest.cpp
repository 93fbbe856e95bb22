// The quick close on the TEF card through the whole closing: the card charged by the fake manager,
// the document issued, and the confirmation of the card after it, acknowledged or left pending when
// the manager never takes it.

#include "core/TDMDados.h"
#include "payments/tef/ArquivosTef.h"

#include "tests/sales/FechamentoTeste.h"

#include <QTableWidget>

namespace {

class PagamentoTef : public TFechamentoTeste {
protected:
    // F11 in the code field: the whole amount due on the TEF card, paid at once in the TEF window.
    void FechaNoCartao()
    {
        PagaNoTef();
        FVendas->FechaRapido(DMDados->tbNota->FieldByName("VLR_CARTAO"));
        QCoreApplication::processEvents();
    }
    QStringList Cartoes() { return Linhas("SELECT NSU, STS_TRANSACAO FROM Cad_TEF ORDER BY NSU"); }
};

TEST_F(PagamentoTef, CartaoConfirmadoDepoisDoDocumento)
{
    Registra("7891000100103", 2);
    FechaNoCartao();
    EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
    EXPECT_DOUBLE_EQ(DaNota(Cupom, "VLR_CARTAO").toDouble(), 20.00);
    EXPECT_EQ(gerenciador->Comandos(), (QStringList { "CRT", "CNF" }));
    ASSERT_EQ(Cartoes().size(), 1);
    EXPECT_TRUE(Cartoes()[0].endsWith("|C"));
    EXPECT_FALSE(Existe("Resp/Cupom.Pen0"));
    EXPECT_TRUE(Mensagens().filter("O TEF não confirmou").isEmpty());
}

// Three tries the manager never takes: the sale is issued and completed, but the card stays pending
// (its row, its grid status and its answer) and the next start settles it.
TEST_F(PagamentoTef, ConfirmacaoSemRespostaTresVezesFicaPendente)
{
    Registra("7891000100103", 2);
    gerenciador->IgnoraConfirmacoes(3);
    FechaNoCartao();
    EXPECT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
    EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
    const QStringList comandos = gerenciador->Comandos();
    EXPECT_EQ(comandos, (QStringList { "CRT" })); // the confirmations were never taken
    EXPECT_TRUE(gerenciador->Confirmadas().isEmpty());
    EXPECT_EQ(Mensagens()
                  .filter("O TEF não confirmou o recebimento da confirmação! Verifique se a transação ficou "
                          "pendente!")
                  .size(),
        1);
    ASSERT_EQ(Cartoes().size(), 1);
    EXPECT_TRUE(Cartoes()[0].endsWith("|P"));
    EXPECT_NE(FVendas->sgTef->item(0, 3)->text(), "Confirmada");
    EXPECT_TRUE(Existe("Resp/Cupom.Pen0"));

    // The next start finds the card and, the sale having been completed, confirms it unasked.
    EXPECT_FALSE(ExisteStsCupom());
    FVendas->ChecarPendenciaTef();
    EXPECT_EQ(gerenciador->Confirmadas().size(), 1);
    EXPECT_FALSE(Existe("Resp/Cupom.Pen0"));
}

} // namespace
