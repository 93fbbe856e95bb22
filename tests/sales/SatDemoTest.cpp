// The other windows of a CF-e terminal on the demo home set for São Paulo, with the fake SAT
// service: a CF-e sale cancelled from the cancellation window, and the fiscal tools' "Status S@T"
// page filled from what the service reports.

#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "nfce/TfmNfcTools.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/os/Relogio.h"
#include "sales/TDMVendas.h"
#include "sales/TfmExc.h"
#include "sat/TServicosCancelamentoSatBanco.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/sales/FechamentoSatDemoTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <iterator>

namespace {

// Red, or the normal text colour (no brush of its own).
bool Vermelho(const QTableWidgetItem* item)
{
    return item->foreground().style() != Qt::NoBrush && item->foreground().color() == Qt::red;
}

class SatDemo : public FechamentoSatDemo {
protected:
    void SetUp() override
    {
        FechamentoSatDemo::SetUp();
        DefineServicosCancelamentoSat(&cancelamento);
    }
    void TearDown() override
    {
        DefineServicosCancelamentoSat(nullptr);
        FechamentoSatDemo::TearDown();
    }
    // A sale of two items paid in cash, issued as a CF-e.
    void VendaEmitida()
    {
        Vende();
        Paga({ { "VLR_DINHEIRO", 50.00 } });
        Fecha();
        ASSERT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T") << Mensagens().join(" / ").toStdString();
    }
    QStringList Itens(const char* coluna)
    {
        QStringList valores;
        for (const QVariantList& l :
            banco
                ->Consulta(QStringLiteral("SELECT %1 FROM VND_ITEM WHERE COD_VND_NOTA = :c").arg(QLatin1String(coluna)),
                    { "c" }, { Cupom })
                .Linhas)
            valores << l.value(0).toString();
        return valores;
    }

    TServicosCancelamentoSatBanco cancelamento;
};

TEST_F(SatDemo, ACFeSaleIsCancelledFromTheCancellationWindow)
{
    VendaEmitida();
    const QString chaveVenda = DaNota("NF_CHAVE").toString();
    // The extract of the cancellation goes to the receipt printer linked to the SAT holder.
    auto impressora = std::make_unique<TExtratoGravado>();
    AcSAT().CFe.Clear();
    operador.Limpa();

    ASSERT_TRUE(DMVendas->AbreNotaExclusao(Cupom));
    TfmExc fm;
    fm.tmIniciaTimer();
    EXPECT_EQ(fm.edTipo->text(), "SAT");
    EXPECT_EQ(fm.Acao, TfmExc::acSat);
    EXPECT_EQ(AcSAT().CFe.infCFe.ID, chaveVenda);
    fm.btCancelamentoClick();
    const QByteArray impresso = impressora->Escrito();
    impressora.reset();
    EXPECT_EQ(fm.result(), QDialog::Accepted) << Mensagens().join(" / ").toStdString();
    EXPECT_TRUE(Mensagens().contains("CF-e cancelado com sucesso!")) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(servico->Atendidos, (QStringList { "V:1000001", "X:1000001" }));

    // The cancellation CF-e the SAT gave is stored, its key and the protocol made of it.
    const QString chaveCanc = SessaoVenda.NFCE.CHAVE;
    ASSERT_EQ(chaveCanc.size(), 44);
    EXPECT_NE(chaveCanc, chaveVenda);
    const QVariantList canc = DMConnect->dbXml
                                  ->Consulta("SELECT nf_chave, protocolo_canc, documento_xml FROM nfe_cancelada "
                                             "WHERE cod_vnd_nota = :c",
                                      { "c" }, { Cupom })
                                  .Linhas.value(0);
    ASSERT_FALSE(canc.isEmpty());
    EXPECT_EQ(canc.value(0).toString(), chaveCanc);
    EXPECT_EQ(canc.value(1).toString(), QStringLiteral("KV") + chaveCanc.mid(31, 13));
    TCFeCanc guardado;
    guardado.SetXMLString(
        DMConnect->dbXml->Dialeto().XmlDoBanco(canc.value(2).toString()).replace("UTF-16", "UTF-8").toUtf8());
    EXPECT_EQ(guardado.infCFe.ID, chaveCanc);
    EXPECT_EQ(guardado.infCFe.chCanc, QStringLiteral("CFe") + chaveVenda);

    // The sale's rows are cancelled.
    EXPECT_EQ(DaNota("CHK_CUPOM_EXCLUIDO").toString(), "T");
    EXPECT_EQ(DaNota("CHK_CANCELADO_ECF").toString(), "T");
    EXPECT_EQ(Itens("CHK_EXCLUIDO"), (QStringList { "T", "T" }));
    EXPECT_EQ(Itens("CHK_CANCELADO_ECF"), (QStringList { "T", "T" }));

    // The extract of the cancellation printed.
    const TDecodificadorEscPos leitura(impresso);
    EXPECT_TRUE(leitura.Textos().join(u'\n').contains("CANCELAMENTO")) << leitura.Textos().join(u'\n').toStdString();

    // Loaded again, the sale shows as cancelled and offers nothing.
    ASSERT_TRUE(DMVendas->AbreNotaExclusao(Cupom));
    TfmExc outra;
    outra.tmIniciaTimer();
    EXPECT_FALSE(outra.btCancelamento->isEnabled());
    EXPECT_FALSE(outra.pnCancelado->isHidden());
}

TEST_F(SatDemo, TheStatusPageShowsWhatTheSatServiceReports)
{
    VendaEmitida();
    // A service that answers within the 2 s the page waits.
    servico->Atraso = 1;
    TfmNfcTools fm;
    fm.PageControl1->setCurrentWidget(fm.TabSheet4);
    EXPECT_EQ(servico->Atendidos.last(), "S:-777");
    ASSERT_EQ(fm.DBCtrlGrid1->rowCount(), 1);
    auto celula = [&](int coluna) { return fm.DBCtrlGrid1->item(0, coluna)->text(); };
    EXPECT_EQ(celula(0), "900004019");
    // The last CF-e with the date and time of its sale.
    EXPECT_TRUE(celula(1).startsWith(QStringLiteral("101 - ") + DaNota("DATA_EMISSAO").toDate().toString("dd/MM/yyyy")))
        << celula(1).toStdString();
    EXPECT_TRUE(celula(2).startsWith(QStringLiteral("101 - ") + Hoje().toString("dd/MM/yyyy")))
        << celula(2).toStdString();
    EXPECT_TRUE(celula(3).startsWith(Hoje().toString("dd/MM/yyyy"))) << celula(3).toStdString();
    EXPECT_EQ(celula(4), celula(3));
    EXPECT_EQ(celula(5), "CONECTADO");
    EXPECT_EQ(celula(6), "DESBLOQUEADO");
    EXPECT_TRUE(fm.tmStsSat->isActive());
    EXPECT_EQ(fm.tmStsSat->interval(), 30000);
    // The progress line steps towards the next refresh, which starts it over.
    for (int i = 0; i < 3; ++i)
        fm.Timer1Timer();
    EXPECT_EQ(fm.pbStatusSat->value(), 3);
    fm.tmStsSatTimer();
    EXPECT_EQ(fm.pbStatusSat->value(), 0);
    EXPECT_EQ(servico->Atendidos.count("S:-777"), 2);

    // Another page: no refresh any more and the status query closed.
    fm.PageControl1->setCurrentIndex(0);
    EXPECT_FALSE(fm.tmStsSat->isActive());
    EXPECT_FALSE(fm.Timer1->isActive());
    EXPECT_FALSE(DMDados->qrStsSat->Active());
}

TEST_F(SatDemo, TheStatusPageMarksAnUnconnectedOrBlockedSatInRed)
{
    // The page shows what the table holds: the service does not answer here.
    servico->Modo = TServicoSatFalso::TModo::Silencio;
    banco->Execute("DELETE FROM nfe_sat_cfg");
    struct TCaso {
        const char *Lan, *Sat;
        bool ConexaoVermelha, SatVermelho;
    };
    const TCaso casos[] = {
        { "CONECTADO", "DESBLOQUEADO", false, false },
        { "NAO_CONECTADO", "DESBLOQUEADO", true, false },
        { "CONECTADO", "BLOQUEIO_SEFAZ", false, true },
        { "NAO_CONECTADO", "DESLIGADO", true, true },
    };
    const int n = static_cast<int>(std::size(casos));
    for (int i = 0; i < n; ++i)
        banco->Execute("INSERT INTO nfe_sat_cfg (cnpj, sat_serie, lan_status, sat_status) VALUES (:c, :s, :l, :t)",
            { "c", "s", "l", "t" }, { QString::number(i), QString::number(900000 + i), casos[i].Lan, casos[i].Sat });
    TfmNfcTools fm;
    fm.AtualizaStatusSat();
    ASSERT_EQ(fm.DBCtrlGrid1->rowCount(), n);
    for (int linha = 0; linha < n; ++linha) {
        const TCaso& c = casos[linha];
        EXPECT_EQ(Vermelho(fm.DBCtrlGrid1->item(linha, 5)), c.ConexaoVermelha) << c.Lan;
        EXPECT_EQ(Vermelho(fm.DBCtrlGrid1->item(linha, 6)), c.SatVermelho) << c.Sat;
    }
}

} // namespace
