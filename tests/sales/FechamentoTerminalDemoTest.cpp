// Whole sales on the demo terminal home: the till starts, the demo operator logs on, items are rung
// up by barcode, the payment is typed as the panel leaves it and the sale is closed with the issuing
// window of the tests: paid in cash, with a discount a supervisor authorises, and with a document
// that is not issued the first time.

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "nfce/TDMNfce.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "sales/TFVendas.h"

#include "tests/sales/FechamentoDemoTeste.h"

#include <QCoreApplication>
#include <QFrame>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

class FechamentoTerminalDemo : public FechamentoDemoTeste {
protected:
    void SetUp() override
    {
        FechamentoDemoTeste::SetUp();
        ASSERT_EQ(SessaoVenda.iNota, Cupom);
    }
    QVariant DaNota(const char* coluna)
    {
        return DMConnect->DBVenda
            ->Consulta(QStringLiteral("SELECT %1 FROM VND_NOTA WHERE COD_VND_NOTA = :c").arg(QLatin1String(coluna)),
                { "c" }, { Cupom })
            .Linhas.value(0)
            .value(0);
    }
    int Conta(TConexaoBanco* conexao, const QString& sql)
    {
        return conexao->Consulta(sql).Linhas.value(0).value(0).toInt();
    }

    static constexpr int Cupom = 1000001;
};

TEST_F(FechamentoTerminalDemo, ACashSaleIsIssuedCompletedAndTheNextReceiptOpens)
{
    Registra("7891000100103");
    Registra("7891000100110", 2);
    Paga({ { "VLR_DINHEIRO", 50.00 } });
    Fecha();
    ASSERT_EQ(janela->Vistos.size(), 1);
    EXPECT_EQ(janela->Vistos[0].ConfirmadaNoBanco, "F");
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
    EXPECT_EQ(DaNota("NF_CHAVE").toString(), SessaoVenda.NFCE.CHAVE);
    EXPECT_EQ(DaNota("NF_NUMERO").toInt(), 1);
    EXPECT_DOUBLE_EQ(DaNota("VLR_TROCO").toDouble(), -8.12);
    EXPECT_EQ(Conta(DMConnect->DBVenda, "SELECT COUNT(*) FROM vnd_item_imp_nf WHERE cod_vnd_nota = 1000001"), 2);
    EXPECT_EQ(
        Conta(DMConnect->DBVenda, "SELECT cod_forma_nfe FROM vnd_nota_forma_pag WHERE cod_vnd_nota = 1000001"), 1);
    EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
    EXPECT_EQ(DMDados->tbNota->State(), dsInsert);
    EXPECT_TRUE(tela->PnTroco->isHidden());
    // The approximate taxes of the receipt, by the demo products' rates.
    EXPECT_NEAR(SessaoVenda.nTribEst, 41.88 * 0.125, 0.001);
}

TEST_F(FechamentoTerminalDemo, DrinksWithTheirTaxPaidAheadTakeTheirCestFromTheListLoadedAtStartUp)
{
    QString cest;
    DMNfce->AchaCest(QStringLiteral("22011000"), cest);
    EXPECT_EQ(cest, "0300200");
    Registra("7891000100141"); // mineral water
    Registra("7891000100134"); // cola
    Paga({ { "VLR_DINHEIRO", 20.00 } });
    Fecha();
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
    EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
}

TEST_F(FechamentoTerminalDemo, ADiscountChangedAtTheClosingIsAuthorisedAndApportioned)
{
    Registra("7891000100103");
    Registra("7891000100110", 2);
    SessaoVenda.IsChangeDesc = true;
    Paga({ { "VLR_DESCONTO", 1.88 }, { "VLR_DINHEIRO", 40.00 } });
    Fecha();
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
    EXPECT_GE(Conta(DMConnect->DBVenda, "SELECT COUNT(*) FROM log_autoriza"), 1);
    const TResultadoSql partes = DMConnect->DBVenda->Consulta(
        "SELECT VLR_RATEIO FROM VND_ITEM WHERE COD_VND_NOTA = 1000001 ORDER BY COD_VND_ITEM");
    ASSERT_EQ(partes.Linhas.size(), 2);
    // 24.90 and 16.98 of 41.88 share 1.88: 1.11 and 0.76 truncated, the lost cent to the larger item.
    EXPECT_DOUBLE_EQ(partes.Linhas[0].value(0).toDouble(), -1.12);
    EXPECT_DOUBLE_EQ(partes.Linhas[1].value(0).toDouble(), -0.76);
}

TEST_F(FechamentoTerminalDemo, ChangeAndPaymentMixChecks)
{
    // A sale of 41.88 (rice and two beans).
    struct TCaso {
        const char* Nome;
        double Dinheiro, Cartao, Pix;
        QString Mensagem; // empty: the sale reaches the issuing window
    };
    const TCaso casos[] = {
        { "change of 500.00", 541.88, 0, 0, "" },
        { "change of 500.01", 541.89, 0, 0, "Troco Acima do Valor Permitido!" },
        { "card with a change of 20.00 within the cash", 31.88, 30.00, 0, "" },
        { "card with a change of 30.00 above the cash", 10.00, 61.88, 0,
            "Troco não permitido para transação com TEF/POS!" },
        { "card and Pix", 0, 20.00, 21.88, "Não é possível receber CARTÂO e PIX na mesma transação!" },
    };
    // The card is paid through the TEF manager; none is configured, so no TEF window opens and
    // every sale that passes the checks stops at the issuing window, not issued.
    ParametrosSistema.TefCartao = true;
    SessaoVenda.ATef.clear();
    janela->Padrao = TfmNfceDuplo::TResposta::NaoEmitida;
    Registra("7891000100103");
    Registra("7891000100110", 2);
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        janela->Vistos.clear();
        operador.Limpa();
        Paga({ { "VLR_DINHEIRO", caso.Dinheiro }, { "VLR_CARTAO", caso.Cartao }, { "VLR_CHEQUE", caso.Pix } });
        ASSERT_DOUBLE_EQ(DMDados->tbNota->FieldByName("VLR_TOTAL").AsFloat(), 41.88);
        Fecha();
        EXPECT_EQ(janela->Vistos.size(), caso.Mensagem.isEmpty() ? 1 : 0);
        if (!caso.Mensagem.isEmpty()) {
            EXPECT_TRUE(operador.Textos().contains(caso.Mensagem)) << operador.Textos().join(" / ").toStdString();
        }
        EXPECT_EQ(SessaoVenda.iNota, Cupom);
        EXPECT_TRUE(tela->PnTroco->isHidden());
    }
    EXPECT_EQ(Conta(DMConnect->dbXml, "SELECT COUNT(*) FROM nfe_documento"), 0);
}

TEST_F(FechamentoTerminalDemo, ADocumentNotIssuedTheFirstTimeIsIssuedOnceWhenTriedAgain)
{
    janela->Respostas = { TfmNfceDuplo::TResposta::NaoEmitida };
    Registra("7891000100127");
    Paga({ { "VLR_DINHEIRO", 20.00 } });
    Fecha();
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "F");
    EXPECT_EQ(SessaoVenda.iNota, Cupom);
    EXPECT_EQ(Conta(DMConnect->dbXml, "SELECT COUNT(*) FROM nfe_documento"), 0);

    Paga({ { "VLR_DINHEIRO", 20.00 } });
    Fecha();
    EXPECT_EQ(janela->Vistos.size(), 2);
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
    EXPECT_EQ(Conta(DMConnect->dbXml, "SELECT COUNT(*) FROM nfe_documento"), 1);
    EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
}

} // namespace
