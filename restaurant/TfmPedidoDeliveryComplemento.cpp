/*
 * Asks for the customer and address data a delivery order lacks. The caller fills the fields,
 * calls Executa and, if it returns true, reads them back; the order itself is not changed here.
 * btOkClick judges the data by the delivery fee in PedidoDelivery: with a fee, gaps reject the
 * window, without one they are accepted and marked in RComplemento.SemIdentificacao.
 * VerificaEndereco takes no part in that decision; it just tells keyPressEvent where Enter should
 * go.
 */
#include "restaurant/TfmPedidoDeliveryComplemento.h"

#include "core/Mensagens.h"
#include "platform/net/TVEZuCEP.h"
#include "platform/ui/InterfaceOperador.h"
#include "restaurant/CepDelivery.h"
#include "restaurant/PedidosDelivery.h"
#include "restaurant/TCarrinhoDelivery.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

TfmPedidoDeliveryComplemento::TfmPedidoDeliveryComplemento(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmPedidoDeliveryComplemento"));
    setWindowTitle(QStringLiteral("Dados da entrega"));
    auto* layout = new QFormLayout(this);
    auto campo = [this, layout](const QString& rotulo) {
        auto* e = new QLineEdit(this);
        layout->addRow(rotulo, e);
        return e;
    };
    edCpf = campo(QStringLiteral("CPF/CNPJ"));
    edNome = campo(QStringLiteral("Nome"));
    edCep = campo(QStringLiteral("CEP"));
    auto* btCep = new QPushButton(QStringLiteral("..."), this);
    layout->addRow(QString(), btCep);
    edNum = campo(QString::fromUtf8("Número"));
    edComp = campo(QStringLiteral("Complemento"));
    edLogra = campo(QStringLiteral("Logradouro"));
    edBai = campo(QStringLiteral("Bairro"));
    edCid = campo(QStringLiteral("Cidade"));
    edUf = campo(QString());
    auto* botoes = new QHBoxLayout;
    auto* ok = btOk = new QPushButton(QStringLiteral("Confirmar"), this);
    auto* cancela = new QPushButton(QStringLiteral("Cancelar"), this);
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    layout->addRow(botoes);
    connect(btCep, &QPushButton::clicked, this, [this] { btCepClick(); });
    connect(ok, &QPushButton::clicked, this, [this] { btOkClick(); });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfmPedidoDeliveryComplemento::VerificaEndereco() const
{
    // An order picked up at the store counts as complete whatever the address fields hold.
    if (RComplemento.RetirarLoja >= 1)
        return true;
    if (DigitosDelivery(edCep->text()).size() != 8)
        return false;
    // The complement is left out of the list because many addresses have none.
    for (const QLineEdit* e : { edLogra, edNum, edBai, edCid, edUf }) {
        if (e->text().trimmed().isEmpty())
            return false;
    }
    return true;
}

void TfmPedidoDeliveryComplemento::btCepClick()
{
    TEnderecoEncontrado endereco;
    // If the CEP is not found, what the operator typed stays. The focus goes to the number in both
    // cases, as the lookup does not supply it.
    if (ConsultaCepDelivery(edCep->text(), endereco)) {
        edLogra->setText(endereco.Logradouro);
        edBai->setText(endereco.Bairro);
        edCid->setText(endereco.Municipio);
        edUf->setText(endereco.UF);
    }
    edNum->setFocus();
}

int TfmPedidoDeliveryComplemento::btOkClick()
{
    // The fee makes identification and address mandatory; without a loaded order there is no fee
    // and gaps are let through.
    const bool taxa = PedidoDelivery && PedidoDelivery->vlr_taxa > 0;
    if (edCpf->text().trimmed().isEmpty()) {
        RComplemento.SemIdentificacao = true;
        if (taxa) {
            MensagemEsc(QStringLiteral("Pedidos com taxa de entrega precisam informar o CPF ou CNPJ do cliente!"));
            // The window closes as rejected instead of waiting for a correction, so Executa
            // returns false and the caller keeps the order as it was.
            done(QDialog::Rejected);
            return result();
        }
    }
    // The first blank field settles the matter: with a fee the window is rejected, without one the
    // order is marked and the loop ends, since further blanks would change nothing.
    for (const QLineEdit* e : { edCep, edNum, edLogra, edCid, edUf }) {
        if (!e->text().trimmed().isEmpty())
            continue;
        RComplemento.SemIdentificacao = true;
        if (taxa) {
            MensagemEsc(
                QString::fromUtf8("Pedidos com taxa de entrega precisam informar o endereço completo do cliente!"));
            done(QDialog::Rejected);
            return result();
        }
        break;
    }
    RComplemento.CPF = edCpf->text();
    done(QDialog::Accepted);
    return result();
}

bool TfmPedidoDeliveryComplemento::Executa()
{
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmPedidoDeliveryComplemento");
    pedido.Titulo = windowTitle();
    QStringList valores;
    // The order of this list is the format of the value, joined with "|"; the list that reads the
    // answer below must keep the same order, or data would land in the wrong fields.
    for (const QLineEdit* e : { edCpf, edNome, edCep, edNum, edComp, edLogra, edBai, edCid, edUf })
        valores << e->text();
    pedido.Valor = valores.join(QLatin1Char('|'));
    const TRespostaOperador resposta = PerguntaOperador(pedido, [this](const TPedidoOperador&) {
        exec();
        TRespostaOperador r;
        // With mrNone neither branch below runs, so the result left by the window's own buttons
        // stands.
        r.Resultado = mrNone;
        return r;
    });
    if (resposta.Resultado == mrYes || resposta.Resultado == mrOk) {
        const QStringList partes = resposta.Valor.split(QLatin1Char('|'));
        int i = 0;
        // value() gives an empty string past the end, so a short answer such as "1|ANA" fills
        // edCpf and edNome and blanks the other seven fields.
        for (QLineEdit* e : { edCpf, edNome, edCep, edNum, edComp, edLogra, edBai, edCid, edUf })
            e->setText(partes.value(i++));
        // A ready answer passes the same checks as the button, so a confirmation can still end as
        // rejected.
        btOkClick();
    } else if (resposta.Resultado != mrNone) {
        done(QDialog::Rejected);
    }
    return result() == QDialog::Accepted;
}

void TfmPedidoDeliveryComplemento::keyPressEvent(QKeyEvent* evento)
{
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    const bool esc = evento->key() == Qt::Key_Escape;
    // In the two customer fields Esc leaves the window; further on it first returns to edCpf, so
    // leaving from there takes a second Esc.
    if (edCpf->hasFocus() || edNome->hasFocus()) {
        if (esc) {
            reject();
            return;
        }
        if (enter) {
            // With a complete address Enter jumps straight to the confirm button; otherwise it
            // goes to the CEP, where filling in the address starts.
            if (VerificaEndereco())
                btOk->setFocus();
            else
                edCep->setFocus();
            return;
        }
    }
    if (esc) {
        edCpf->setFocus();
        return;
    }
    if (enter) {
        // Enter walks to the next field. Passed on to QDialog, it could press the default button
        // and close the window halfway through the form.
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(evento);
}
