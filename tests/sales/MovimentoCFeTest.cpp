// The sale rows made from an issued CF-e: the sale confirmed with the CF-e's number, key, series and
// payments (cash and debit split, a store credit making the sale one on account, the change kept
// negative as the sales keep it) and its items, texts without quotes and commas.

#include "sales/TDMVendas.h"
#include "sat/TCFe.h"

#include "tests/nfce/NumeracaoBancoTeste.h"
#include "tests/sat/CFeTeste.h"
#include "tests/support/ImpressaoQt.h"

namespace {

class MovimentoCFe : public TBancoTerminalTeste {
protected:
    // The SAT's sample sale (one item of 3.40 in cash), with the payments and description given.
    QString Xml(const QList<QPair<TnfCodigoMP, double>>& pagamentos, double troco, const QString& descricao)
    {
        TCFe cfe;
        cfe.SetXMLString(AmostraCFe(kVendaAutorizada));
        cfe.Pagto.Clear();
        for (const auto& [meio, valor] : pagamentos) {
            TCFe::TMPCollectionItem& mp = cfe.Pagto.New();
            mp.cMP = meio;
            mp.vMP = TCurrency(valor);
        }
        cfe.Pagto.vTroco = TCurrency(troco);
        cfe.Det[0].Prod.xProd = descricao;
        return QString::fromUtf8(cfe.GerarXML(false));
    }
    QVariantList Nota(const char* colunas)
    {
        return banco->Consulta(QStringLiteral("SELECT %1 FROM VND_NOTA WHERE COD_VND_NOTA = 1000077").arg(colunas))
            .Linhas.value(0);
    }
};

TEST_F(MovimentoCFe, TheSaleAndItsItemComeFromTheCFe)
{
    DMVendas->GeraMovimentoCFe(1000077, 5, 12, 1,
        Xml({ { TnfCodigoMP::mpDinheiro, 2.00 }, { TnfCodigoMP::mpCartaodeDebito, 1.70 } }, 0.30,
            "REFRIGERANTE 'COLA', 2L"));
    EXPECT_EQ(Nota("FLG_FORMA_PAG, VLR_DINHEIRO, VLR_CARTAO, VLR_PRAZO, VLR_TROCO, VLR_TOTAL, FLG_CONFIRMADA, "
                   "NF_MODELO, NF_NUMERO, NF_SERIE, NF_CHAVE, SAT_SERIE, COD_FUNC, COD_CLI"),
        (QVariantList { "V", 2.0, 1.7, 0.0, -0.3, 3.4, "T", "59", 48, 1, "35210814200166000166599000238700000482452078",
            "900023870", 5, 12 }));
    const QVariantList item = banco
                                  ->Consulta("SELECT DESCPROD, COD_PROD, QTDE_SAIDA, VLR_PRECO_TOTAL, NF_ITEM, "
                                             "NF_CSOSN, NF_CFOP FROM VND_ITEM WHERE COD_VND_NOTA = 1000077")
                                  .Linhas.value(0);
    EXPECT_EQ(item.value(0).toString(), "REFRIGERANTE COLA 2L");
    EXPECT_EQ(item.value(1).toInt(), 26);
    EXPECT_DOUBLE_EQ(item.value(2).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(item.value(3).toDouble(), 3.4);
    EXPECT_EQ(item.value(4).toInt(), 1);
}

TEST_F(MovimentoCFe, AStoreCreditMakesASaleOnAccount)
{
    DMVendas->GeraMovimentoCFe(1000077, 5, 12, 1, Xml({ { TnfCodigoMP::mpCreditoLoja, 3.40 } }, 0, "ARROZ"));
    EXPECT_EQ(Nota("FLG_FORMA_PAG, VLR_PRAZO, VLR_DINHEIRO"), (QVariantList { "P", 3.4, 0.0 }));
}

} // namespace
