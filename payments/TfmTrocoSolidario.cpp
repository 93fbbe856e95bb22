/*
 * Asks for a donation out of the change and settles it before the dialog closes. The shared
 * TrocoSolidario record is both input and output: the constructor shows its charity and proposed
 * amount, which must be filled in beforehand, and the two buttons write the result back. The key
 * handlers lead Enter and Esc towards refusal, so that a donation takes a deliberate "Sim".
 */
#include "payments/TfmTrocoSolidario.h"

#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasTexto.h"
#include "core/TDMDados.h"
#include "payments/TDMPagamentos.h"
#include "platform/os/FormatoRegional.h"
#include "platform/ui/InterfaceOperador.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmTrocoSolidario::TfmTrocoSolidario(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmTrocoSolidario"));
    setWindowTitle(QStringLiteral("Teroco Solidário"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QStringLiteral("Troco solidário"), this);
    QFont fonte = cabecalho->font();
    fonte.setBold(true);
    cabecalho->setFont(fonte);
    layout->addWidget(cabecalho);
    lbEntidade = new QLabel(TrocoSolidario.Nome + QStringLiteral(" (") + TrocoSolidario.CNPJ + QLatin1Char(')'), this);
    layout->addWidget(lbEntidade);
    layout->addWidget(new QLabel(QStringLiteral("Deseja doar o troco?"), this));
    edTroco = new QLineEdit(FormatFloat(QStringLiteral("0.00"), TrocoSolidario.ValorDoado), this);
    edTroco->installEventFilter(this);
    layout->addWidget(edTroco);
    auto* botoes = new QHBoxLayout;
    btConfirma = new QPushButton(QStringLiteral("Sim"), this);
    btCanc = new QPushButton(QStringLiteral("Não"), this);
    botoes->addWidget(btConfirma);
    botoes->addWidget(btCanc);
    layout->addLayout(botoes);
    connect(btConfirma, &QPushButton::clicked, this, &TfmTrocoSolidario::btConfirmaClick);
    connect(btCanc, &QPushButton::clicked, this, &TfmTrocoSolidario::btCancClick);
}

// Invalid input keeps the window open for correction; once the amount passes, the dialog ends with
// mrOk even if the donation could not be sent, so the result code alone does not prove a donation.
void TfmTrocoSolidario::btConfirmaClick()
{
    double doado = 0;
    if (!TryStrToFloat(AjustaSeparadorDecimal(edTroco->text().trimmed()), doado) || doado < 0) {
        MensagemEsc(QStringLiteral("Valor Incorreto!"));
        return;
    }
    // The margin absorbs floating-point noise: with 0.50 of change, 0.50 passes and 0.51 is
    // refused.
    if (doado - TrocoSolidario.ValorTroco > 0.009) {
        MensagemEsc(QStringLiteral("O valor precisa ser menor ou igual ao valor do troco!"));
        return;
    }
    TrocoSolidario.ValorDoado = doado;
    // A donation of zero counts as sent without any call, while a missing DMPagamentos counts as
    // not sent.
    TrocoSolidario.Enviado
        = doado <= 0 || (DMPagamentos && DMPagamentos->EnviaTrocoSolidario(TrocoSolidario.Cupom, doado));
    if (!TrocoSolidario.Enviado) {
        // Nothing is kept that was not handed on: the customer gets the whole change.
        TrocoSolidario.ValorDoado = 0;
        MensagemEsc(QStringLiteral("Não foi possível registrar a doação!\rO troco será devolvido ao cliente."));
    }
    done(mrOk);
}

void TfmTrocoSolidario::btCancClick()
{
    TrocoSolidario.ValorDoado = 0;
    done(mrCancel);
}

bool TfmTrocoSolidario::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edTroco && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Enter moves to "Não". Consuming the key matters, since QDialog would otherwise press
            // its default button.
            btCanc->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfmTrocoSolidario::keyPressEvent(QKeyEvent* evento)
{
    // QDialog's own Esc would close the window with the proposed amount still in ValorDoado;
    // btCancClick sets it to zero first.
    if (evento->key() == Qt::Key_Escape) {
        btCancClick();
        return;
    }
    QDialog::keyPressEvent(evento);
}
