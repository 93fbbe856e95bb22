// The SAT status panel over nfe_sat_cfg: the status request it writes, where it shows, the pictures
// of each state, the days since the last communication and the CF-e not yet transmitted.

#include "tests/sat/SatBancoTeste.h"

#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "sat/TfmStatusSat.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

class StatusSat : public TBancoSatTeste {
protected:
    void SetUp() override
    {
        TBancoSatTeste::SetUp();
        // The panel reads what is there; the service does not refresh it in these tests.
        servico->Modo = TServicoSatFalso::TModo::Silencio;
        banco->Execute("INSERT INTO nfe_sat_cfg (cnpj, sat_serie, sat_status, lan_status, ultimo_cupom_sat, "
                       "ultimo_cupom_sefaz, data_ultima_comunicacao) VALUES ('14200166000166', '900004019', "
                       "'DESBLOQUEADO', 'CONECTADO', 120, 117, :d)",
            { "d" }, { QDateTime(QDate(2026, 12, 15), QTime(8, 0)) });
    }
    void TearDown() override
    {
        FechaStatusSat();
        TBancoSatTeste::TearDown();
    }
    void Estado(const char* sat, const char* lan, int sefaz = 117)
    {
        banco->Execute("UPDATE nfe_sat_cfg SET sat_status = :s, lan_status = :l, ultimo_cupom_sefaz = :u",
            { "s", "l", "u" }, { sat, lan, sefaz });
        fmStatusSat->tmSatTimer();
    }
};

TEST_F(StatusSat, ThePanelAsksForAStatusAndShowsTheState)
{
    MostraStatusSat(200, 0);
    ASSERT_TRUE(fmStatusSat);
    EXPECT_EQ(banco->Consulta("SELECT FLG_TIPO, FLG_ENVIADA FROM nfe_sat_documento WHERE COD_VND_NOTA = -777")
                  .Linhas.value(0),
        (QVariantList { "S", "F" }));
    const int largura = QGuiApplication::primaryScreen()->geometry().width();
    EXPECT_EQ(fmStatusSat->pos(), QPoint((largura - 300) / 2, 200));
    EXPECT_TRUE(fmStatusSat->tmSat->isActive());
    EXPECT_EQ(fmStatusSat->tmSat->interval(), 4000);
    EXPECT_EQ(SessaoVenda.DiasSat, 6);
    EXPECT_EQ(fmStatusSat->DBText2->text(), "3");
    EXPECT_EQ(fmStatusSat->DBText3->text(), "900004019");
    EXPECT_FALSE(fmStatusSat->SpeedButtonLock->isVisibleTo(fmStatusSat));
    EXPECT_TRUE(fmStatusSat->SpeedButtonUnLock->isVisibleTo(fmStatusSat));
    EXPECT_TRUE(fmStatusSat->SpeedButtonConnect->isVisibleTo(fmStatusSat));
    EXPECT_FALSE(fmStatusSat->ImageConnect->isVisibleTo(fmStatusSat));

    Estado("BLOQUEADO", "DESCONECTADO", 0);
    EXPECT_TRUE(fmStatusSat->SpeedButtonLock->isVisibleTo(fmStatusSat));
    EXPECT_FALSE(fmStatusSat->ImagePower->isVisibleTo(fmStatusSat));
    EXPECT_TRUE(fmStatusSat->SpeedButtonDisconnect->isVisibleTo(fmStatusSat));
    EXPECT_TRUE(fmStatusSat->ImageConnect->isVisibleTo(fmStatusSat));
    EXPECT_EQ(fmStatusSat->DBText2->text(), "0");
    Estado("DESLIGADO", "CONECTADO");
    EXPECT_TRUE(fmStatusSat->SpeedButtonLock->isVisibleTo(fmStatusSat));
    EXPECT_TRUE(fmStatusSat->ImagePower->isVisibleTo(fmStatusSat));

    FechaStatusSat();
    EXPECT_FALSE(fmStatusSat);
    EXPECT_FALSE(DMDados->qrStsSat->Active());
    FechaStatusSat();
    MostraStatusSat(10, 33);
    EXPECT_EQ(fmStatusSat->pos(), QPoint(33, 10));
}

TEST_F(StatusSat, ADayCountThatCannotBeReadLeavesTheDaysAsTheyWere)
{
    banco->Execute("UPDATE nfe_sat_cfg SET data_ultima_comunicacao = NULL");
    SessaoVenda.DiasSat = 9;
    MostraStatusSat(0, 0);
    EXPECT_EQ(SessaoVenda.DiasSat, 9);
}

// A start-up that ends before it closes the panel: the panel goes with the SAT area's object, and
// its global with it.
TEST_F(StatusSat, APanelLeftOpenGoesWithTheModules)
{
    MostraStatusSat(0, 0);
    ASSERT_TRUE(fmStatusSat);
    modulos.Libera();
    EXPECT_EQ(fmStatusSat, nullptr);
    for (QWidget* janela : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<TfmStatusSat*>(janela), nullptr);
}

} // namespace
