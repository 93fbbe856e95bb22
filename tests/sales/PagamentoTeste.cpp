#include "tests/sales/PagamentoTeste.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TFVendas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

const QStringList ColunasNota = {"VLR_TOTAL", "VLR_DINHEIRO", "VLR_TICKETS", "VLR_CHEQUE", "VLR_CARTAO", "VLR_VALE",
                                 "VLR_PRAZO", "VLR_DESCONTO", "VLR_ACRESCIMO", "VLR_TAXA_ENTREGA", "VLR_TROCO",
                                 "VLR_TROCO_SOLIDARIO"};

void LimpaSessao()
{
    SessaoVenda.iNota = 0;
    SessaoVenda.iItem = 0;
    SessaoVenda.VClienteNF = TClienteNF();
    SessaoVenda.Cliente_Identificado_Ini = 0;
    SessaoVenda.TefAprovado = false;
    SessaoVenda.IsIniVale = false;
    SessaoVenda.CpfNota = false;
    SessaoVenda.ForcarFechamento = false;
    SessaoVenda.EcfOffLine = false;
    TotaisDesconto = TTotaisDesconto();
    LimpaDescontosAplicados();
    LimpaVoucher();
    SessaoPrePago = TSessaoPrePago();
    ParametrosSistema.RecebeTicket = true;
    ParametrosSistema.RecebeCheque = true;
    ParametrosSistema.RecebeCartao = true;
    ParametrosSistema.RecebeVale = true;
    ParametrosSistema.ValeValor = true;
    ParametrosSistema.AcrescimoTot = true;
    ParametrosSistema.DescontoTot = true;
    ParametrosSistema.DesbloqueiaAcServico = false;
    ParametrosSistema.CartaoPrePago = false;
    ParametrosSistema.ContactLess = false;
    ParametrosSistema.GravaLog = true;
}

} // namespace

void TPagamentoTeste::SetUp()
{
    TAmbienteTef::SetUp();
    LimpaSessao();
    IniciaBanco();
    TConexaoBanco& banco = *DMConnect->DBVenda;
    banco.Execute("CREATE TABLE VND_NOTA (COD_VND_NOTA int PRIMARY KEY, COD_CLI int DEFAULT 0, COD_FUNC int DEFAULT 0, "
                  "ECF int DEFAULT 0, VLR_TOTAL float DEFAULT 0, VLR_DINHEIRO float DEFAULT 0, VLR_TICKETS float DEFAULT 0, "
                  "VLR_CHEQUE float DEFAULT 0, VLR_CARTAO float DEFAULT 0, VLR_VALE float DEFAULT 0, "
                  "VLR_PRAZO float DEFAULT 0, VLR_DESCONTO float DEFAULT 0, VLR_ACRESCIMO float DEFAULT 0, "
                  "VLR_TAXA_ENTREGA float DEFAULT 0, VLR_TROCO float DEFAULT 0, VLR_TROCO_SOLIDARIO float DEFAULT 0, "
                  "FLG_CONFIRMADA varchar(1) DEFAULT 'F')");
    banco.Execute("CREATE TABLE VND_ITEM (COD_VND_ITEM int PRIMARY KEY, COD_VND_NOTA int, VLR_PRECO_TOTAL float, "
                  "VLR_TAXA_SERVICO float DEFAULT 0, CHK_EXCLUIDO varchar(1))");
    DMDados->tbNota->SetSQL("SELECT * FROM VND_NOTA WHERE COD_VND_NOTA = :piNot");
    DMDados->tbItem->SetSQL("SELECT * FROM VND_ITEM WHERE COD_VND_NOTA = :piNot");
    DMDados->qrTotal->SetSQL("SELECT SUM(VLR_PRECO_TOTAL) AS Total FROM VND_ITEM WHERE COD_VND_NOTA = :prNota "
                             "AND ISNULL(CHK_EXCLUIDO, 'F') = 'F'");
    FVendas = new TFVendas;
    FVendas->AoFecharNota = [this](int itens) {
        TNota nota;
        for (const QString& coluna : ColunasNota)
            nota.insert(coluna, Nota(coluna.toLatin1().constData()));
        nota.insert("itens", itens);
        fechamentos << nota;
    };
    FVendas->resize(1024, 768);
    FVendas->show();
    FVendas->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FVendas));
}

void TPagamentoTeste::TearDown()
{
    delete FVendas;
    FVendas = nullptr;
    LimpaSessao();
    TAmbienteTef::TearDown();
}

void TPagamentoTeste::Venda(std::initializer_list<TItem> itens)
{
    TConexaoBanco& banco = *DMConnect->DBVenda;
    banco.Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, COD_FUNC, ECF) VALUES (:c, 7, 3)", {"c"}, {Cupom});
    int codigo = 1;
    for (const TItem& item : itens)
        banco.Execute("INSERT INTO VND_ITEM VALUES (:i, :c, :t, :s, :e)", {"i", "c", "t", "s", "e"},
                      {codigo++, Cupom, item.Total, item.Taxa, item.Excluido});
    SessaoVenda.iNota = Cupom;
    SessaoVenda.iItem = static_cast<int>(itens.size());
    TConsultaBanco& nota = *DMDados->tbNota;
    nota.Close();
    nota.ParamByName("piNot").Value = Cupom;
    nota.Open();
    DMDados->qrTotal->Close();
    DMDados->qrTotal->ParamByName("prNota").Value = Cupom;
    DMDados->qrTotal->Open();
    FVendas->EdBarras->setFocus();
}

double TPagamentoTeste::Nota(const char* coluna) const
{
    return DMDados->tbNota->FieldByName(QLatin1String(coluna)).AsFloat();
}

void TPagamentoTeste::Digita(QWidget* campo, const QString& texto, int tecla)
{
    QTest::keyClicks(campo, texto);
    if (tecla)
        Tecla(campo, tecla);
}

void TPagamentoTeste::Tecla(QWidget* campo, int tecla)
{
    QTest::keyClick(campo, static_cast<Qt::Key>(tecla));
}

QWidget* TPagamentoTeste::Foco() const
{
    return QApplication::focusWidget();
}

QStringList TPagamentoTeste::NovasMensagens()
{
    const QStringList todas = Mensagens();
    const QStringList novas = todas.mid(mensagensVistas);
    mensagensVistas = static_cast<int>(todas.size());
    return novas;
}
