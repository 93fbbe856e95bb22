// The pending NFC-e at a new sale: the pending-documents window is opened through the document
// services when documents are pending and the deferral has passed, and not before.

#include "tests/sales/ItensTelaTeste.h"

#include "nfce/TServicosDocumentos.h"

#include <QPushButton>

namespace {

struct TJanelaPendentes final : TServicosDocumentos {
    void MostraNfcPendentes(QWidget*) override { ++Aberturas; }
    int Aberturas = 0;
};

class NfcPendenteVenda : public TItensTelaTeste {
protected:
    void SetUp() override
    {
        TItensTelaTeste::SetUp();
        DefineServicosDocumentos(&janela);
        DMConnect->dbXml->Execute("INSERT INTO nfe_documento (cod_vnd_nota, flg_enviada, nf_modelo, modo_emissao) "
                                  "VALUES (1999999, 'F', '65', 9)");
    }
    void TearDown() override
    {
        DefineServicosDocumentos(nullptr);
        TItensTelaTeste::TearDown();
    }
    TJanelaPendentes janela;
};

TEST_F(NfcPendenteVenda, NovaVendaAbreAJanelaDepoisDoAdiamento)
{
    SessaoVenda.NFCE.CONTINGENCIA_TEMPO = QDateTime(QDate(2026, 12, 21), QTime(9, 59));
    tela->InsereNovoCupom();
    EXPECT_EQ(janela.Aberturas, 1);
    EXPECT_FALSE(tela->btNfcPendentes->isHidden());
}

TEST_F(NfcPendenteVenda, AdiadaNaoAbreAntesDaHora)
{
    SessaoVenda.NFCE.CONTINGENCIA_TEMPO = QDateTime(QDate(2026, 12, 21), QTime(10, 20));
    tela->InsereNovoCupom();
    EXPECT_EQ(janela.Aberturas, 0);
    EXPECT_EQ(tela->btNfcPendentes->text(), "01 NFC-e pendente ");
}

} // namespace
