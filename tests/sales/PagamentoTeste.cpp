/*
 * Puts the payment state shared across tests into a known condition, then drives the sales screen
 * with simulated keys. SetUp clears the records, turns on the payment means and installs a
 * callback that copies the sale row into fechamentos whenever the closing is called. Venda then
 * rings up the items, and the remaining helpers type, read the row or collect messages. Focus
 * checks need the screen to be the active window, so SetUp waits for that last.
 */
#include "tests/sales/PagamentoTeste.h"

#include "tests/sales/TFechamentoObservado.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

const QStringList ColunasNota = { "VLR_TOTAL", "VLR_DINHEIRO", "VLR_TICKETS", "VLR_CHEQUE", "VLR_CARTAO", "VLR_VALE",
    "VLR_PRAZO", "VLR_DESCONTO", "VLR_ACRESCIMO", "VLR_TAXA_ENTREGA", "VLR_TROCO", "VLR_TROCO_SOLIDARIO" };

// Runs before and after each test, because these records are globals that outlive the fixture and
// would carry discounts or vouchers into the next test.
void LimpaRegistros()
{
    TotaisDesconto = TTotaisDesconto();
    LimpaDescontosAplicados();
    LimpaVoucher();
    Voucher.ModeloVoucher = 0;
    SessaoPrePago = TSessaoPrePago();
}

} // namespace

void TPagamentoTeste::SetUp()
{
    TItensTelaTeste::SetUp();
    LimpaRegistros();
    // The capture writes into a member of the fixture, so TearDown detaches it before that member
    // is destroyed.
    CapturaLog(&log);
    ParametrosSistema.RecebeTicket = true;
    ParametrosSistema.RecebeCheque = true;
    ParametrosSistema.RecebeCartao = true;
    ParametrosSistema.RecebeVale = true;
    ParametrosSistema.ValeValor = true;
    ParametrosSistema.AcrescimoTot = true;
    ParametrosSistema.DescontoTot = true;
    ParametrosSistema.GravaLog = true;
    FVendas = tela.get();
    TFechamentoObservado::Define(*FVendas, [this](int itens) {
        TNota nota;
        for (const QString& coluna : ColunasNota)
            nota.insert(coluna, Nota(coluna.toLatin1().constData()));
        // Stored beside the columns under a key that is no column, so a test reads the item count
        // from the same map.
        nota.insert("itens", itens);
        fechamentos << nota;
    });
    FVendas->resize(1024, 768);
    FVendas->show();
    FVendas->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FVendas));
}

void TPagamentoTeste::TearDown()
{
    FVendas = nullptr;
    CapturaLog(nullptr);
    LimpaRegistros();
    TItensTelaTeste::TearDown();
}

void TPagamentoTeste::Venda(std::initializer_list<TItem> itens)
{
    tela->InsereNovoCupom();
    int codigo = 100;
    for (const TItem& item : itens) {
        ++codigo;
        InsereProduto(*banco, ProdutoComum(codigo, QString(), QStringLiteral("PRODUTO %1").arg(codigo), item.Total));
        ASSERT_TRUE(tela->LocalizaProduto(QString::number(codigo)));
        tela->InsereNovoItem();
        ASSERT_TRUE(tela->GrvItem(0, 1, 0, item.Taxa, 0, 0, "F", 0));
        if (item.Cancelado)
            banco->Execute("UPDATE VND_ITEM SET CHK_EXCLUIDO = 'T' WHERE ITEM = :i", { "i" }, { SessaoVenda.iItem });
    }
    // Called only to move the mark: messages from ringing up the items are dropped, and a test's
    // next call returns just what came afterwards.
    NovasMensagens();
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
    const QStringList todas = operadorUi.Textos();
    // With 3 texts already seen and 5 in total, this returns the last 2.
    const QStringList novas = todas.mid(mensagensVistas);
    mensagensVistas = static_cast<int>(todas.size());
    return novas;
}
