/*
 * Shows the rest of a card payment in a small dialog and reports whether the operator agreed to
 * settle it in cash. Confirma describes the question to PerguntaOperador and hands over a callback
 * that opens the dialog when it is called. The two buttons end the dialog with mrYes or mrNo, and
 * Confirma turns that code into its result.
 */
#include "payments/tef/TfmRestaTEF.h"

#include "core/Mensagens.h"
#include "platform/os/FormatoRegional.h"
#include "platform/ui/InterfaceOperador.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TfmRestaTEF::TfmRestaTEF(double resto, QWidget* parent)
    : QDialog(parent)
    , resto_(resto)
{
    setObjectName(QStringLiteral("fmRestaTEF"));
    setWindowTitle(QStringLiteral("Formas de Pagamento"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    auto* layout = new QFormLayout(this);
    edValor = new QLineEdit(FormatFloat(QStringLiteral("#0.00"), resto), this);
    edValor->setReadOnly(true);
    cbForma = new QComboBox(this);
    cbForma->addItems({ QStringLiteral("Dinheiro"), QStringLiteral("POS") });
    // The first entry, "Dinheiro", stays selected because the list is disabled.
    cbForma->setEnabled(false);
    layout->addRow(QStringLiteral("Valor:"), edValor);
    layout->addRow(QStringLiteral("Forma:"), cbForma);
    auto* botoes = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    layout->addRow(botoes);
    connect(ok, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(cancelar, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(edValor, &QLineEdit::editingFinished, this, &TfmRestaTEF::edValorExit);
}

void TfmRestaTEF::edValorExit()
{
    // Text that isn't a number counts as 0 and is therefore replaced by the rest when one is due.
    if (StrToFloatDef(edValor->text(), 0) < resto_) {
        MensagemEnter(QStringLiteral("Valor Inválido"));
        edValor->setText(FormatFloat(QStringLiteral("#0.00"), resto_));
    }
}

bool TfmRestaTEF::Confirma(double resto)
{
    const TPedidoOperador pedido { QStringLiteral("TfmRestaTEF"), QStringLiteral("Formas de Pagamento"),
        QStringLiteral("Dinheiro"), { QStringLiteral("OK"), QStringLiteral("&Cancelar") },
        FormatFloat(QStringLiteral("#0.00"), resto) };
    const TRespostaOperador resposta = PerguntaOperador(pedido, [resto](const TPedidoOperador&) {
        TfmRestaTEF janela(resto);
        return TRespostaOperador { janela.exec(), QString() };
    });
    // Only "OK" gives mrYes; leaving with Esc ends in the dialog's rejected code and so counts as
    // a refusal.
    return resposta.Resultado == mrYes;
}
