// The customer page of the payment panel: a credit sale on the customer's account ("Prazo"), checked
// against the customer's credit, or a cash sale with the customer's discount ("Vista").

#include "core/Autorizacao.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "platform/os/FormatoRegional.h"
#include "sales/PagamentoNota.h"
#include "sales/TDMVendas.h"
#include "sales/TDescontosVenda.h"
#include "sales/TFVendas.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QTabWidget>

namespace {

// Groups the thousands, so 1234.5 shows a separator between 1 and 234.
QString Dinheiro(double valor)
{
    return FormatFloat(QStringLiteral("R$ #,##0.00"), valor);
}

} // namespace

// Focus alone makes the choice: the two boxes exclude each other, and the loyalty discount is
// looked up again for the chosen kind of sale.
void TFVendas::dbCkPzEnter()
{
    dbCkPz->setChecked(true);
    dbCkVt->setChecked(false);
    DescontosVenda().ConsultaDescontoFidelidade(QLatin1Char('P'));
}

void TFVendas::dbCkVtEnter()
{
    dbCkVt->setChecked(true);
    dbCkPz->setChecked(false);
    DescontosVenda().ConsultaDescontoFidelidade(QLatin1Char('V'));
}

// While the customer page is open, leaving this box leads to the credit box. Code that sends the
// focus elsewhere must disable page 1 first, or it is pulled back here.
void TFVendas::dbCkVtExit()
{
    if (PageTroco->isTabEnabled(1))
        dbCkPz->setFocus();
}

bool TFVendas::dbCkPzKeyPress(QKeyEvent& Key)
{
    if (Key.key() == Qt::Key_Escape) {
        // Esc gives up the customer as well, so the sale returns to the payment page without one.
        NotaPagamento().FieldByName(QStringLiteral("COD_CLI")).SetValue(0);
        ChangePageTroco(0);
        CancelaTroco();
        return true;
    }
    if (Key.key() != Qt::Key_Return && Key.key() != Qt::Key_Enter)
        return false;
    TConsultaBanco& cliente = *DMDados->qrCli;
    // The order of the tests matters: the field is read only from an open query that has a row.
    if (!cliente.Active() || cliente.IsEmpty() || cliente.FieldByName(QStringLiteral("CHK_ATIVO")).AsString() != u"T") {
        MensagemEsc(QStringLiteral("O cliente não está ativo!"));
        return true;
    }
    lbStatus->setText(ParametrosSistema.DebitoCliRestAtivo ? QStringLiteral("Verificando crédito remoto...")
                                                           : QStringLiteral("Verificando crédito..."));
    pnAguarde->show();
    // Paints the waiting panel at once; show() alone would wait for the event loop, which the
    // credit check holds up.
    repaint();
    const bool credito = DMVendas->NewSaldoPrazo(true);
    lbStatus->setText(QStringLiteral("..."));
    pnAguarde->hide();
    lbSaldoCli->setText(Dinheiro(SessaoVenda.nTotalDebito));
    // Insufficient credit can still be authorised for the items' total. A refusal leaves the
    // customer page open and closes nothing.
    if (!credito) {
        TConsultaBanco& nota = NotaPagamento();
        const double total = DMDados->qrTotal->FieldByName(QStringLiteral("Total")).AsFloat();
        if (!AutorizaOperacao(QStringLiteral("CHK_LIMITE_CLIENTE"), QStringLiteral("LC"),
                nota.FieldByName(QStringLiteral("COD_FUNC")).AsInteger(), 0,
                nota.FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger(), total))
            return true;
    }
    ChangePageTroco(0);
    DescontosVenda().AplicaDescontoFidelidade(QStringLiteral("P"));
    // Closes without testing FaltaPagar, since the amount goes to the customer's account.
    ChamaFechaNota();
    return true;
}

// F5 refreshes the balance shown and ignores the credit result, so nothing is decided or closed.
bool TFVendas::dbCkPzKeyDown(QKeyEvent& Key)
{
    if (Key.key() != Qt::Key_F5)
        return false;
    DMVendas->NewSaldoPrazo(false);
    lbSaldoCli->setText(Dinheiro(SessaoVenda.nTotalDebito));
    return true;
}

bool TFVendas::dbCkVtKeyPress(QKeyEvent& Key)
{
    // Esc means the same on both boxes, so the credit box's handler does it.
    if (Key.key() == Qt::Key_Escape)
        return dbCkPzKeyPress(Key);
    if (Key.key() != Qt::Key_Return && Key.key() != Qt::Key_Enter)
        return false;
    DescontosVenda().AplicaDescontoFidelidade(QStringLiteral("V"));
    // Disables the customer page before the focus moves, so that dbCkVtExit does not send it to
    // the credit box.
    ChangePageTroco(0);
    AjustaFormas('N');
    DbDnh->setFocus();
    return true;
}
