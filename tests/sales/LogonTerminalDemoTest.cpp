// The whole start of the till on the demo terminal home, from the start-up to the open receipt: the
// logon by code and password, by badge, with a wrong password first, typed with keys in the real
// logon window, and the recovery of a sale whose closing stopped.

#include "tests/sales/InicioCaixaTeste.h"

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TUsuario.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "sales/TBarraStatus.h"
#include "sales/TFVendas.h"
#include "sales/TGradeDados.h"
#include "sales/TfmLogon.h"

#include "tests/core/AutorizacaoBanco.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

class LogonTerminalDemo : public InicioCaixaTeste {
protected:
    // The operator types these lines in the logon window; every other request is answered OK.
    void Digita(const QString& linhas)
    {
        operador.DefineRegra([linhas](const TPedidoOperador& p) {
            return TRespostaOperador { mrOk, p.Janela == "TfmLogon" ? linhas : QString() };
        });
    }
    QStringList Janelas() const
    {
        QStringList janelas;
        for (const TPedidoOperador& p : operador.Pedidos())
            janelas << p.Janela;
        return janelas;
    }
    // A sale of the demo operator whose closing stopped before its document.
    void VendaInterrompida()
    {
        ExecutaSql("INSERT INTO VND_NOTA (COD_LOJA, COD_VND_NOTA, COD_CLI, COD_FUNC, NF_SERIE, CHK_CUPOM_EXCLUIDO, "
                   "FLG_CONFIRMADA, VLR_TOTAL, VLR_CARTAO, VLR_CHEQUE, VLR_TICKETS, VLR_VALE, VLR_PRAZO, VLR_DINHEIRO, "
                   "VLR_TROCO, DATA_MOVIMENTO) VALUES (1, 1000001, 0, 1, 1, 'F', 'F', 30, 0, 0, 0, 0, 0, 50, -20, "
                   "'2026-12-21 00:00:00.000')");
    }
};

TEST_F(LogonTerminalDemo, CodigoESenhaAbremOMovimentoEUmCupomNovo)
{
    Digita("1\n1234");
    CriaModulos();
    tela->FormCreate();
    ASSERT_FALSE(tela->Terminado());
    EXPECT_EQ(Janelas(), QStringList { "TfmLogon" });
    EXPECT_EQ(SessaoVenda.FuncLogon->Codigo, 1);
    EXPECT_EQ(tela->lbFuncionario->text(), "OPER: OPERADOR DEMONSTRACAO");
    EXPECT_EQ(SessaoVenda.FormAtiva, tela.get());
    EXPECT_EQ(SessaoVenda.dDataMov, QDateTime(QDate(2026, 12, 21), QTime(0, 0)));
    EXPECT_EQ(SessaoVenda.iNota, 1000001);
    EXPECT_EQ(DMDados->tbNota->State(), dsInsert);
    EXPECT_EQ(SessaoVenda.iItem, 0);
    EXPECT_TRUE(tela->sbStatus->Texto(2).startsWith("Cxa: ")) << tela->sbStatus->Texto(2).toStdString();
    EXPECT_TRUE(tela->sbStatus->Texto(2).contains("    Exp: 0-CP / 0-PK")) << tela->sbStatus->Texto(2).toStdString();
    EXPECT_TRUE(log.contains("Logon: operador 1"));
    for (const QString& linha : log)
        EXPECT_FALSE(linha.contains("1234")) << linha.toStdString();
}

// The screen's creation arranges the payment panel as a new sale has it: cash first, the change page
// the only one open.
TEST_F(LogonTerminalDemo, CriacaoDeixaOPagamentoComoNumaVendaNova)
{
    Digita("1\n1234");
    CriaModulos();
    tela->FormCreate();
    ASSERT_FALSE(tela->Terminado());
    EXPECT_EQ(tela->PageTroco->currentIndex(), 0);
    EXPECT_TRUE(tela->PageTroco->isTabEnabled(0));
    EXPECT_FALSE(tela->PageTroco->isTabEnabled(1));
    auto* grade = qobject_cast<QGridLayout*>(tela->ShapeFormasPag->layout());
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->itemAtPosition(0, 0)->widget(), tela->Dnh);
    EXPECT_EQ(grade->itemAtPosition(4, 0)->widget(), tela->Vtk);
}

TEST_F(LogonTerminalDemo, CrachaSemSenhaESenhaErradaAntes)
{
    GravaIni("Norva.ini", "CAIXA", "LogonBarras", "Sim");
    Digita("20000001");
    CriaModulos();
    tela->FormCreate();
    ASSERT_FALSE(tela->Terminado());
    EXPECT_EQ(SessaoVenda.FuncLogon->Codigo, 1);
    EXPECT_EQ(SessaoVenda.FuncLogon->CodBarras, "20000001");
    EXPECT_EQ(Janelas(), QStringList { "TfmLogon" });

    // Change of operator: a wrong password first, then the right one.
    operador.Limpa();
    Digita("1\n4321\n1\n1234");
    EXPECT_TRUE(tela->Logon());
    EXPECT_EQ(Janelas(), (QStringList { "TfmLogon", "MensagemEsc" }));
    EXPECT_EQ(operador.Textos()[1], "Senha Inválida !");
}

TEST_F(LogonTerminalDemo, AbandonarNoLogonEncerra)
{
    operador.Responde(mrCancel); // Esc in the logon window
    operador.Responde(mrYes); // "Abandonar o Caixa?"
    CriaModulos();
    tela->FormCreate();
    EXPECT_TRUE(tela->Terminado());
    EXPECT_EQ(SessaoVenda.iAbort, 1);
    EXPECT_EQ(operador.Textos().value(1), "Abandonar o Caixa?");
}

TEST_F(LogonTerminalDemo, VendaNuncaEmitidaVoltaComoCupomAberto)
{
    for (const char* recupera : { "Sim", "Nao" }) {
        VendaInterrompida();
        GravaIni("Norva.ini", "CAIXA", "Recupera", recupera);
        operador.Limpa();
        Digita("1\n1234");
        CriaModulos();
        tela->FormCreate();
        ASSERT_FALSE(tela->Terminado()) << recupera;
        EXPECT_EQ(SessaoVenda.iNota, 1000001) << recupera;
        EXPECT_EQ(DMDados->tbNota->State(), dsEdit) << recupera;
        EXPECT_TRUE(operador.Textos().contains("Cupom anterior não foi encerrado!\rEle será recuperado.")) << recupera;
        // Not booked as a cash sale.
        EXPECT_EQ(DMDados->tbNota->FieldByName("VLR_DINHEIRO").AsFloat(), 50.0) << recupera;
        EXPECT_EQ(DMDados->tbNota->FieldByName("FLG_CONFIRMADA").AsString(), "F") << recupera;
        TearDown();
        SetUp();
    }
}

TEST_F(LogonTerminalDemo, VendaRecuperadaApareceNaTela)
{
    VendaInterrompida();
    ExecutaSql("INSERT INTO VND_ITEM (COD_LOJA, ITEM, COD_VND_NOTA, COD_PROD, CODIGO_BARRAS, DESCPROD, "
               "CHK_EXCLUIDO, QTDE_SAIDA, VLR_PRECO_UNIT, VLR_PRECO_TOTAL, NF_ITEM) VALUES "
               "(1, 1, 1000001, 1, '7891000100103', 'ARROZ TIPO 1 5KG', 'F', 1, 24.90, 24.90, 1), "
               "(1, 2, 1000001, 5, '7891000100141', 'AGUA MINERAL 500ML', 'F', 2, 2.50, 5.00, 2), "
               "(1, 3, 1000001, 2, '7891000100110', 'FEIJAO CARIOCA 1KG', 'T', 1, 8.49, 8.49, 3)");
    Digita("1\n1234");
    CriaModulos();
    tela->FormCreate();
    ASSERT_FALSE(tela->Terminado());
    ASSERT_TRUE(operador.Textos().contains("Cupom anterior não foi encerrado!\rEle será recuperado."));
    EXPECT_EQ(SessaoVenda.iItem, 3);
    // The rows the grid shows (the view's own count, not the dataset's).
    EXPECT_EQ(tela->dbgItem->verticalHeader()->count(), 3);
    // The cancelled item stays in the grid, out of the total.
    EXPECT_EQ(tela->DBSubtotal->text(), QStringLiteral("29,90"));
    EXPECT_TRUE(tela->sbStatus->Texto(0).startsWith("[Enter]-Fecha Nota")) << tela->sbStatus->Texto(0).toStdString();
}

TEST_F(LogonTerminalDemo, LogonDigitadoNaJanelaReal)
{
    DigitaLogonReal("1", "1234", [](TfmLogon& fm) { EXPECT_EQ(fm.lbUsuario->text(), "OPERADOR DEMONSTRACAO"); });
    CriaModulos();
    tela->FormCreate();
    ASSERT_FALSE(tela->Terminado());
    EXPECT_EQ(SessaoVenda.FuncLogon->Codigo, 1);
    EXPECT_EQ(SessaoVenda.iNota, 1000001);
    EXPECT_TRUE(operador.Pedidos().isEmpty());
}

} // namespace
