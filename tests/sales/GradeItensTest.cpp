#include "core/ParametrosSistema.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "sales/TDMVendas.h"

#include "tests/sales/ItensTelaTeste.h"

namespace {

// The item grid after each item recorded must be what reading it in full shows.
class GradeItens : public TItensTelaTeste {
protected:
    void SetUp() override
    {
        TItensTelaTeste::SetUp();
        InsereProduto(*banco, ProdutoComum(10, "7891000100103", "ARROZ", 4.0));
        InsereProduto(*banco, ProdutoComum(11, "7891000100110", "FEIJAO", 7.5));
        auto oleo = ProdutoComum(12, "7891000100127", "OLEO", 9.9);
        oleo["COD_DEPART"] = 2;
        InsereProduto(*banco, oleo);
        banco->Execute("INSERT INTO IMAGEM_DEPART VALUES (2, :b)", { "b" }, { QByteArray("BM\x03", 3) });
        tela->InsereNovoCupom();
    }

    struct TGrade {
        QList<TLinhaDados> itens;
        int atual = 0;
        QList<TLinhaDados> grupos;
        int grupoAtual = 0;
    };
    static TGrade Grade()
    {
        TGrade g { DMDados->qrItem->Linhas(), DMDados->qrItem->RecNo(), {}, 0 };
        if (DMDados->cdsGroupItens->Active()) {
            g.grupos = DMDados->cdsGroupItens->Linhas();
            g.grupoAtual = DMDados->cdsGroupItens->RecNo();
        }
        return g;
    }
    // The grid as it stands, then as a full reading gives it.
    void ComparaComLeituraCompleta(const char* passo)
    {
        SCOPED_TRACE(passo);
        const TGrade antes = Grade();
        DMVendas->AtualizaGridItens();
        const TGrade depois = Grade();
        EXPECT_EQ(antes.itens, depois.itens);
        EXPECT_EQ(antes.atual, depois.atual);
        EXPECT_EQ(antes.grupos, depois.grupos);
        EXPECT_EQ(antes.grupoAtual, depois.grupoAtual);
    }
    QString Coluna(int linha, const char* campo)
    {
        return DMDados->qrItem->Linhas()
            .value(linha)
            .value(DMDados->qrItem->IndiceCampo(QString::fromLatin1(campo)))
            .toString();
    }
};

TEST_F(GradeItens, ItemAItemIgualALeituraCompleta)
{
    for (const bool atalho : { false, true }) {
        SCOPED_TRACE(atalho ? "com atalhos" : "sem atalhos");
        ParametrosSistema.AtalhoAtivo = atalho;
        const QStringList codigos { "7891000100103", "11", "7891000100103", "7891000100127", "11", "10" };
        for (int i = 0; i < codigos.size(); ++i) {
            ASSERT_TRUE(Registra(codigos[i], i + 1)) << qPrintable(codigos[i]);
            // Every other item: two refreshes in a row between full readings.
            if (i % 2 == 1)
                ComparaComLeituraCompleta(qPrintable(codigos[i]));
        }
        EXPECT_EQ(DMDados->qrItem->RecordCount(), 6 * (atalho ? 2 : 1));
        if (atalho) {
            // The products by their latest item, with their sums and the department's icon.
            ASSERT_EQ(DMDados->cdsGroupItens->RecordCount(), 3);
            EXPECT_EQ(DMDados->cdsGroupItens->FieldByName("Codigo").AsInteger(), 10);
            EXPECT_DOUBLE_EQ(DMDados->cdsGroupItens->FieldByName("Qtde").AsFloat(), 1 + 3 + 6 + 1 + 3 + 6);
            DMDados->cdsGroupItens->Last();
            EXPECT_EQ(DMDados->cdsGroupItens->FieldByName("Codigo").AsInteger(), 12);
            EXPECT_EQ(DMDados->cdsGroupItens->FieldByName("Icone").Value().toByteArray(), QByteArray("BM\x03", 3));
        }
    }
}

TEST_F(GradeItens, MudancaPorComandoLeTudoDeNovo)
{
    ParametrosSistema.AtalhoAtivo = true;
    ASSERT_TRUE(Registra("10"));
    ASSERT_TRUE(Registra("11"));
    // A change that the grid does not hear of and that keeps the count: only the new row is read.
    banco->Execute("UPDATE VND_ITEM SET DESCPROD = 'X' WHERE COD_PROD = 10");
    ASSERT_TRUE(Registra("12"));
    EXPECT_EQ(Coluna(2, "COD_PROD"), "10");
    EXPECT_NE(Coluna(2, "DESCPROD"), "X");

    // The data module's own statements on the items: the next item reads the grid again in full.
    DMVendas->GravaKitItem(SessaoVenda.iNota, 7, 0);
    ASSERT_TRUE(Registra("10"));
    EXPECT_EQ(Coluna(3, "DESCPROD"), "X");
    EXPECT_EQ(Coluna(3, "ID_KIT"), "7");
    ComparaComLeituraCompleta("kit");

    // An item excluded behind the grid changes the count of the total: read in full.
    banco->Execute("UPDATE VND_ITEM SET CHK_EXCLUIDO = 'T' WHERE COD_PROD = 11");
    ASSERT_TRUE(Registra("12"));
    EXPECT_EQ(DMDados->qrItem->RecordCount(), 5);
    int cancelados = 0;
    for (int i = 0; i < 5; ++i)
        cancelados += Coluna(i, "STS_CANCEL") == "CANCELADO";
    EXPECT_EQ(cancelados, 1);
    EXPECT_EQ(DMDados->cdsGroupItens->RecordCount(), 2); // the excluded product has no group
    ComparaComLeituraCompleta("excluido");
}

} // namespace
