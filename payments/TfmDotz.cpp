/*
 * Builds the balance window in its constructor, which wires the grid's double click to a close
 * with mrOk. The consult button has no handler connected here, so whoever opens the window must
 * connect it.
 */
#include "payments/TfmDotz.h"

#include "platform/ui/InterfaceOperador.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

TfmDotz::TfmDotz(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmDotz"));
    setWindowTitle(QStringLiteral("Dotz"));
    auto* layout = new QFormLayout(this);
    edDocumento = new QLineEdit(this);
    layout->addRow(QStringLiteral("Documento:"), edDocumento);
    edValor = new QLineEdit(this);
    layout->addRow(QStringLiteral("Valor:"), edValor);
    btConsulta = new QPushButton(QStringLiteral("Consulta"), this);
    layout->addRow(btConsulta);
    grdSaldo = new QTableWidget(this);
    layout->addRow(grdSaldo);
    // Created hidden, so its form row stays blank until something shows the waiting text.
    pnAguarde = new QLabel(QStringLiteral("Consultando saldo. Aguarde..."), this);
    pnAguarde->hide();
    layout->addRow(pnAguarde);
    connect(grdSaldo, &QTableWidget::cellDoubleClicked, this, [this] { grdSaldoDblClick(); });
}

void TfmDotz::grdSaldoDblClick()
{
    done(mrOk);
}
