/*
 * Asks for a discount or a surcharge on a whole sale in a modal window and hands the amount back
 * as a double. MostraDescontoTotal builds the window, gives it the operation and the total through
 * Prepara, runs it and reads Valor() only after a confirmed result. The amount and percentage
 * fields mirror each other: editing one recomputes the other and the new total from total_. Only
 * the amount field is returned; the percentage is another way to type it. Keyboard, buttons and
 * the scripted answer in Roteiro all end in the same handlers.
 */
#include "sales/TfmDescontoTotal.h"

#include "core/FerramentasValores.h"
#include "platform/ui/InterfaceOperador.h"
#include "platform/ui/TAplicacaoTerminal.h"
#include "sales/ValoresDigitados.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These texts are both the label shown and the mode itself. Acrescimo() compares operacao_ with
// the second one, accent included, so any other text given to Prepara works as a discount.
const QString kDesconto = QStringLiteral("DESCONTO");
const QString kAcrescimo = QString::fromUtf8("ACRÉSCIMO");

QLineEdit* Campo(QWidget* pai, const char* nome, bool somenteLeitura)
{
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setAlignment(Qt::AlignRight);
    campo->setReadOnly(somenteLeitura);
    if (somenteLeitura)
        campo->setFocusPolicy(Qt::NoFocus);
    QFont fonte = campo->font();
    fonte.setPointSize(14);
    fonte.setBold(true);
    campo->setFont(fonte);
    return campo;
}

} // namespace

TfmDescontoTotal::TfmDescontoTotal(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmDescontoTotal"));
    setWindowTitle(QStringLiteral("Descontos e acréscimos"));
    auto* coluna = new QVBoxLayout(this);
    lbOperacao = new QLabel(kDesconto, this);
    lbOperacao->setObjectName(QStringLiteral("lbOperacao"));
    lbOperacao->setAlignment(Qt::AlignCenter);
    QFont titulo = lbOperacao->font();
    titulo.setPointSize(16);
    titulo.setBold(true);
    lbOperacao->setFont(titulo);
    coluna->addWidget(lbOperacao);

    auto* grade = new QGridLayout;
    edTotalNota = Campo(this, "edTotalNota", true);
    edValor = Campo(this, "edValor", false);
    edPerc = Campo(this, "edPerc", false);
    edNovoTotal = Campo(this, "edNovoTotal", true);
    grade->addWidget(new QLabel(QStringLiteral("Total da nota:"), this), 0, 0);
    grade->addWidget(edTotalNota, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Valor (R$):"), this), 1, 0);
    grade->addWidget(edValor, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Percentual (%):"), this), 2, 0);
    grade->addWidget(edPerc, 2, 1);
    grade->addWidget(new QLabel(QStringLiteral("Novo total:"), this), 3, 0);
    grade->addWidget(edNovoTotal, 3, 1);
    coluna->addLayout(grade);

    auto* botoes = new QHBoxLayout;
    btConfirma = new QPushButton(QStringLiteral("Confirmar"), this);
    btConfirma->setObjectName(QStringLiteral("btConfirma"));
    BitBtn2 = new QPushButton(QStringLiteral("Cancelar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* botao : { btConfirma, BitBtn2 }) {
        QFont negrito = botao->font();
        negrito.setBold(true);
        botao->setFont(negrito);
        botao->setAutoDefault(false);
        botoes->addWidget(botao);
    }
    coluna->addLayout(botoes);

    // textEdited comes from the operator's editing, not from setText. The two handlers write into
    // each other's field, so with textChanged each would trigger the other, and the rounded
    // percentage would overwrite the amount just typed.
    connect(edValor, &QLineEdit::textEdited, this, [this] { edValorChange(); });
    connect(edPerc, &QLineEdit::textEdited, this, [this] { edPercChange(); });
    connect(btConfirma, &QPushButton::clicked, this, [this] { btConfirmaClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    for (QWidget* componente : { static_cast<QWidget*>(edValor), static_cast<QWidget*>(edPerc),
             static_cast<QWidget*>(btConfirma), static_cast<QWidget*>(BitBtn2) })
        componente->installEventFilter(this);
    setTabOrder(edValor, edPerc);
    setTabOrder(edPerc, btConfirma);
    setTabOrder(btConfirma, BitBtn2);
    // Done last, because Prepara writes to the widgets created above. It leaves the window usable
    // as a discount on 0 until the real values come.
    Prepara(kDesconto, 0.0);
}

bool TfmDescontoTotal::Acrescimo() const
{
    return operacao_ == kAcrescimo;
}

void TfmDescontoTotal::Prepara(const QString& operacao, double total)
{
    operacao_ = operacao;
    total_ = total;
    lbOperacao->setText(operacao);
    // The discount keeps the window's red; the surcharge is shown in navy.
    const QString cor = Acrescimo() ? QStringLiteral("navy") : QStringLiteral("red");
    lbOperacao->setStyleSheet(QStringLiteral("color: %1;").arg(cor));
    edValor->setStyleSheet(QStringLiteral("color: %1;").arg(cor));
    edTotalNota->setText(MoedaTela(total));
    edValor->setText(ValorCampo(0.0));
    edPerc->setText(ValorCampo(0.0));
    MostraNovoTotal(0.0);
}

void TfmDescontoTotal::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    edValor->setFocus();
    edValor->selectAll();
}

double TfmDescontoTotal::Valor() const
{
    return ValorDigitado(edValor->text());
}

void TfmDescontoTotal::MostraNovoTotal(double valor)
{
    edNovoTotal->setText(MoedaTela(Acrescimo() ? total_ + valor : total_ - valor));
}

// A discount of 20 on a total of 200 shows 20 / 200 * 100 = 10 percent and a new total of 180; as
// a surcharge the new total is 220. The typed amount itself is not rewritten, so the cursor stays
// where the operator is typing.
void TfmDescontoTotal::edValorChange()
{
    const double valor = ValorDigitado(edValor->text());
    if (valor <= 0) {
        edPerc->setText(ValorCampo(0.0));
        MostraNovoTotal(0.0);
        return;
    }
    // With a sale of no value the percentage stays 0.
    edPerc->setText(ValorCampo(total_ > 0 ? ArredondaValor(1, valor / total_ * 100.0) : 0.0));
    MostraNovoTotal(valor);
}

// The same rounded amount goes to the amount field and to the new total, so both are computed from
// one value. 15 percent of 80 gives 0.15 * 80 = 12; a percentage of zero or less gives 0.
void TfmDescontoTotal::edPercChange()
{
    const double percentual = ValorDigitado(edPerc->text());
    const double valor = percentual <= 0 ? 0.0 : ArredondaValor(1, percentual / 100.0 * total_);
    edValor->setText(ValorCampo(valor));
    MostraNovoTotal(valor);
}

void TfmDescontoTotal::btConfirmaClick()
{
    accept();
}

void TfmDescontoTotal::BitBtn2Click()
{
    reject();
}

// QDialog also comes here for its own Escape and for the window's close button, so those ways out
// clear the amount as the cancel button does.
void TfmDescontoTotal::reject()
{
    // Leaving without confirming gives no amount, whatever was typed.
    edValor->setText(ValorCampo(0.0));
    QDialog::reject();
}

QString TfmDescontoTotal::TextoProposto() const
{
    return operacao_;
}

QString TfmDescontoTotal::ValorProposto() const
{
    return ValorCampo(total_);
}

// setText does not emit textEdited, so each branch calls the handler itself to bring the other
// field and the new total in line. " 10% " loses its blanks and its sign and is read as 10; an
// empty value leaves the fields as they are.
int TfmDescontoTotal::Roteiro(const TRespostaOperador& resposta)
{
    const QString& valor = resposta.Valor;
    if (valor.trimmed().endsWith(QLatin1Char('%'))) {
        edPerc->setText(valor.trimmed().chopped(1));
        edPercChange();
    } else if (!valor.isEmpty()) {
        edValor->setText(valor);
        edValorChange();
    }
    if (resposta.Resultado == mrOk)
        btConfirmaClick();
    else
        BitBtn2Click();
    return this->result();
}

bool TfmDescontoTotal::eventFilter(QObject* objeto, QEvent* evento)
{
    return ProtegeEvento(objeto, evento, [&] {
        if (evento->type() != QEvent::KeyPress)
            return QDialog::eventFilter(objeto, evento);
        auto* tecla = static_cast<QKeyEvent*>(evento);
        switch (tecla->key()) {
        case Qt::Key_Escape:
            BitBtn2Click();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter in the percentage goes back to the amount, where the operator sees the
            // computed value, then to the confirm button, which needs another Enter to accept.
            if (objeto == edPerc) {
                edValor->setFocus();
                edValor->selectAll();
            } else if (objeto == edValor) {
                btConfirma->setFocus();
            } else if (objeto == btConfirma) {
                btConfirmaClick();
            } else if (objeto == BitBtn2) {
                BitBtn2Click();
            }
            return true;
        default:
            break;
        }
        auto* campo = qobject_cast<QLineEdit*>(objeto);
        if (campo && TeclaDecimal(tecla->text()) != tecla->text()) {
            campo->insert(TeclaDecimal(tecla->text()));
            if (campo == edValor)
                edValorChange();
            else
                edPercChange();
            return true;
        }
        return QDialog::eventFilter(objeto, evento);
    });
}

double InformaDescontoTotal(double total)
{
    return MostraDescontoTotal(kDesconto, total);
}

double InformaAcrescimoTotal(double total)
{
    return MostraDescontoTotal(kAcrescimo, total);
}

double MostraDescontoTotal(const QString& operacao, double total)
{
    TfmDescontoTotal janela(QApplication::activeWindow());
    janela.Prepara(operacao, total);
    MostraJanelaModal(&janela);
    // 0 stands for a cancel and for a confirmed amount of 0 alike; the caller cannot tell them
    // apart.
    return janela.result() == QDialog::Accepted ? janela.Valor() : 0.0;
}
