/*
 * Gives a discount or a surcharge on the unit price of the current record of DMDados->qrItem, the
 * mode being fixed at construction. The amount typed is kept in the record itself, in edit state,
 * and ValorItem reads it back on confirmation. Amount and percentage each recalculate the other
 * and the preview. Confirming checks the amount, asks for authorisation and only then changes the
 * prices and writes the record; cancelling, a refusal or an invalid amount goes through
 * CancelaEdicao, which undoes the edit.
 */
#include "sales/TfmDescItem.h"

#include "core/Autorizacao.h"
#include "core/FerramentasValores.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/FormatoRegional.h"
#include "platform/ui/InterfaceOperador.h"
#include "platform/ui/TAplicacaoTerminal.h"
#include "sales/ValoresDigitados.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

TConsultaBanco* Item()
{
    return DMDados->qrItem;
}

// The mode picks the column, so the rest of the window can read and write the amount without
// asking which one it is.
QString Coluna(bool acrescimo)
{
    return acrescimo ? QStringLiteral("VLR_ACRESCIMO") : QStringLiteral("VLR_DESCONTO");
}

QLineEdit* Campo(QWidget* pai, const char* nome, bool somenteLeitura)
{
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setReadOnly(somenteLeitura);
    // Fields that only show values are left out of the focus order, so Tab moves between the
    // editable ones and the buttons.
    if (somenteLeitura)
        campo->setFocusPolicy(Qt::NoFocus);
    QFont fonte = campo->font();
    fonte.setPointSize(12);
    fonte.setBold(true);
    campo->setFont(fonte);
    return campo;
}

} // namespace

TfmDescItem::TfmDescItem(bool acrescimo, QWidget* parent)
    : QDialog(parent)
    , acrescimo_(acrescimo)
{
    setObjectName(QStringLiteral("fmDescItem"));
    setWindowTitle(acrescimo ? QString::fromUtf8("Acréscimo no item") : QStringLiteral("Desconto no item"));
    auto* coluna = new QVBoxLayout(this);
    lbTitulo = new QLabel(this);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    lbOperacao = new QLabel(this);
    lbOperacao->setObjectName(QStringLiteral("lbOperacao"));
    for (QLabel* rotulo : { lbTitulo, lbOperacao }) {
        QFont fonte = rotulo->font();
        fonte.setPointSize(rotulo == lbTitulo ? 12 : 16);
        fonte.setBold(true);
        rotulo->setFont(fonte);
        rotulo->setAlignment(Qt::AlignCenter);
        coluna->addWidget(rotulo);
    }
    auto* campos = new QFormLayout;
    dbCodProd = Campo(this, "dbCodProd", true);
    dbDescricao = Campo(this, "dbDescricao", true);
    dbPrecoUnit = Campo(this, "dbPrecoUnit", true);
    dbQtde = Campo(this, "dbQtde", true);
    dbPrecoTotal = Campo(this, "dbPrecoTotal", true);
    dbDesconto = Campo(this, "dbDesconto", false);
    dbAcrescimo = Campo(this, "dbAcrescimo", false);
    edPerc = Campo(this, "edPerc", false);
    edPreco = Campo(this, "edPreco", true);
    edTotal = Campo(this, "edTotal", true);
    campos->addRow(QStringLiteral("Código:"), dbCodProd);
    campos->addRow(QStringLiteral("Descrição:"), dbDescricao);
    campos->addRow(QStringLiteral("Preço unitário:"), dbPrecoUnit);
    campos->addRow(QStringLiteral("Quantidade:"), dbQtde);
    campos->addRow(QStringLiteral("Total:"), dbPrecoTotal);
    campos->addRow(QStringLiteral("Desconto (R$):"), dbDesconto);
    campos->addRow(QStringLiteral("Acréscimo (R$):"), dbAcrescimo);
    campos->addRow(QStringLiteral("Percentual (%):"), edPerc);
    campos->addRow(QStringLiteral("Novo preço:"), edPreco);
    campos->addRow(QStringLiteral("Novo total:"), edTotal);
    coluna->addLayout(campos);
    // Only the amount of the mode is shown.
    campos->setRowVisible(dbAcrescimo, acrescimo);
    campos->setRowVisible(dbDesconto, !acrescimo);
    auto* botoes = new QHBoxLayout;
    btConfirma = new QPushButton(QStringLiteral("Confirmar"), this);
    btConfirma->setObjectName(QStringLiteral("btConfirma"));
    btCancela = new QPushButton(QStringLiteral("Cancelar"), this);
    btCancela->setObjectName(QStringLiteral("btCancela"));
    for (QPushButton* botao : { btConfirma, btCancela }) {
        // In a dialog an auto-default button can be pressed by an Enter meant for another control;
        // eventFilter decides what Enter does here.
        botao->setAutoDefault(false);
        botao->installEventFilter(this);
        botoes->addWidget(botao);
    }
    coluna->addLayout(botoes);
    lbStatus = new QLabel(this);
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    lbStatus->setFrameShape(QFrame::Panel);
    coluna->addWidget(lbStatus);

    // textEdited is not emitted by setText, so ValorChange and edPercChange can fill each other's
    // field without calling one another in a loop.
    connect(CampoValor(), &QLineEdit::textEdited, this, [this] { ValorChange(); });
    connect(edPerc, &QLineEdit::textEdited, this, [this] { edPercChange(); });
    connect(btConfirma, &QPushButton::clicked, this, [this] { btConfirmaClick(); });
    connect(btCancela, &QPushButton::clicked, this, [this] { btCancelaClick(); });
    CampoValor()->installEventFilter(this);
    edPerc->installEventFilter(this);

    TConsultaBanco* item = Item();
    dbCodProd->setText(item->FieldByName(QStringLiteral("COD_PROD")).AsString());
    dbDescricao->setText(item->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    // The product's whole description is shown: the window widens to it.
    dbDescricao->setMinimumWidth(dbDescricao->fontMetrics().horizontalAdvance(dbDescricao->text()) + 16);
    dbPrecoUnit->setText(ValorCampo(PrecoUnitario()));
    dbQtde->setText(FormatFloat(QStringLiteral("0.000"), Quantidade()));
    dbPrecoTotal->setText(ValorCampo(item->FieldByName(QStringLiteral("VLR_PRECO_TOTAL")).AsFloat()));
    // An amount already in the record is shown and previewed; the percentage starts at zero and is
    // worked out once something is typed.
    CampoValor()->setText(ValorCampo(ValorItem()));
    MostraNovoPreco(ValorItem());
    edPerc->setText(ValorCampo(0.0));
    MostraOperacao();
}

double TfmDescItem::PrecoUnitario() const
{
    return Item()->FieldByName(QStringLiteral("VLR_PRECO_UNIT")).AsFloat();
}

double TfmDescItem::Quantidade() const
{
    return Item()->FieldByName(QStringLiteral("QTDE_SAIDA")).AsFloat();
}

double TfmDescItem::ValorItem() const
{
    return Item()->FieldByName(Coluna(acrescimo_)).AsFloat();
}

// The first change puts the record in edit state and later ones reuse it, which gives
// CancelaEdicao a single edit to undo.
void TfmDescItem::DefineValorItem(double valor)
{
    TConsultaBanco* item = Item();
    if (item->State() != dsEdit)
        item->Edit();
    item->FieldByName(Coluna(acrescimo_)).SetValue(valor);
}

void TfmDescItem::MostraOperacao()
{
    const QString operacao = acrescimo_ ? QString::fromUtf8("ACRÉSCIMO") : QStringLiteral("DESCONTO");
    lbOperacao->setText(operacao);
    lbOperacao->setStyleSheet(acrescimo_ ? QStringLiteral("color: navy;") : QStringLiteral("color: red;"));
    lbTitulo->setText(acrescimo_ ? QString::fromUtf8("Acréscimo no preço unitário")
                                 : QString::fromUtf8("Desconto no preço unitário"));
    lbStatus->setText(QStringLiteral("Informe o ") + operacao + QString::fromUtf8(" sobre o preço unitário"));
}

void TfmDescItem::FormActivate()
{
    MostraOperacao();
    CampoValor()->setFocus();
    CampoValor()->selectAll();
}

// Focus and selection are set each time the window is shown, so the first key typed replaces the
// amount.
void TfmDescItem::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    FormActivate();
}

// Preview only; nothing is written to the record. A price of 10.00, quantity 3 and a discount of
// 1.50 show 8.50 and 25.50.
void TfmDescItem::MostraNovoPreco(double valor)
{
    const double unitario = acrescimo_ ? PrecoUnitario() + valor : PrecoUnitario() - valor;
    edPreco->setText(ValorCampo(unitario));
    edTotal->setText(ValorCampo(ArredondaValor(1, unitario * Quantidade())));
}

void TfmDescItem::ValorChange()
{
    const QString texto = CampoValor()->text();
    // Text without a digit, such as an empty field or a lone comma, is passed over: record,
    // percentage and preview stay as they were.
    if (!std::any_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); }))
        return;
    const double valor = ValorDigitado(texto);
    DefineValorItem(valor);
    const double unitario = PrecoUnitario();
    // An amount of 5.00 on a price of 20.00 shows 25; a price of zero shows 0 instead of dividing.
    edPerc->setText(ValorCampo(unitario > 0 ? ArredondaValor(1, valor / unitario * 100.0) : 0.0));
    MostraNovoPreco(valor);
}

void TfmDescItem::edPercChange()
{
    const double percentual = ValorDigitado(edPerc->text());
    if (percentual <= 0)
        return;
    const double valor = ArredondaValor(1, percentual / 100.0 * PrecoUnitario());
    DefineValorItem(valor);
    CampoValor()->setText(ValorCampo(valor));
    MostraNovoPreco(valor);
}

void TfmDescItem::CancelaEdicao()
{
    TConsultaBanco* item = Item();
    // Cancel is called only with an edit or insert open, as the window may close before anything
    // was typed.
    if (item->State() == dsEdit || item->State() == dsInsert)
        item->Cancel();
    // Named with its class because this class's reject calls CancelaEdicao; a plain call would
    // recurse without end.
    QDialog::reject();
}

// QDialog also calls reject when the window is closed by its frame, so that way out undoes the
// edit as well.
void TfmDescItem::reject()
{
    CancelaEdicao();
}

void TfmDescItem::btCancelaClick()
{
    CancelaEdicao();
}

// Runs its checks in order, and the first that fails cancels the edit and closes the window: a
// zero amount, an amount out of range, then a refused authorisation. The unit price is read at the
// start, before it is overwritten.
void TfmDescItem::btConfirmaClick()
{
    const double valor = ValorItem();
    const double unitario = PrecoUnitario();
    // Nothing to apply, so the window closes as a cancellation, with no message and no
    // authorisation asked.
    if (qFuzzyIsNull(valor)) {
        CancelaEdicao();
        return;
    }
    // The amount must be below the unit price in both modes: on 10.00, 9.99 passes and 10.00 is
    // refused, for a surcharge too.
    if (valor < 0 || valor >= unitario) {
        MensagemEsc(acrescimo_ ? QString::fromUtf8("Valor de acréscimo inválido!")
                               : QString::fromUtf8("Valor de desconto inválido!"));
        CancelaEdicao();
        return;
    }
    TConsultaBanco* item = Item();
    TConsultaBanco* nota = DMDados->tbNota;
    // The operator comes from the open sale; without one, 0 is passed.
    const int operador = nota->Active() ? nota->FieldByName(QStringLiteral("COD_FUNC")).AsInteger() : 0;
    // Asked before the prices are touched, so a refusal has only the typed amount to undo.
    if (!AutorizaOperacao(QStringLiteral("CHK_DESCONTOS"), acrescimo_ ? QStringLiteral("AI") : QStringLiteral("DI"),
            operador, item->FieldByName(QStringLiteral("ITEM")).AsInteger(), SessaoVenda.iNota, valor)) {
        CancelaEdicao();
        return;
    }
    const double novoUnitario = acrescimo_ ? unitario + valor : unitario - valor;
    // Opens the edit if typing has not done so already; the two SetValue calls below count on it.
    DefineValorItem(valor);
    item->FieldByName(QStringLiteral("VLR_PRECO_UNIT")).SetValue(novoUnitario);
    // The total is worked out again from the new unit price, not by adjusting the old total: a
    // surcharge of 2.00 on 10.00 with quantity 1.5 gives 12.00 and 18.00. The rounding mode comes
    // from the settings.
    item->FieldByName(QStringLiteral("VLR_PRECO_TOTAL"))
        .SetValue(ArredondaValor(ParametrosSistema.iArredonda, Quantidade() * novoUnitario));
    // Read before the write, so AutenticaItem does not depend on where qrItem stands afterwards.
    const int codigo = item->FieldByName(QStringLiteral("COD_VND_ITEM")).AsInteger();
    if (DMDados->GravaRegistro(item, acrescimo_ ? QString::fromUtf8("Acréscimo") : QStringLiteral("Desconto"))) {
        DMDados->AutenticaItem(codigo);
        // Closing and opening runs the query again, so the sale's total takes in the new price;
        // this is done only when the record was written.
        DMDados->qrTotal->Close();
        DMDados->qrTotal->Open();
    }
    accept();
}

QString TfmDescItem::TextoProposto() const
{
    return lbOperacao->text();
}

// Works the window from a ready answer instead of the keyboard. A value ending in % goes to the
// percentage and any other to the amount, so 10% and 2,50 take different paths; an empty one
// leaves the amount alone. The handlers are called by hand because setText does not emit
// textEdited. The code returned is the one set when the confirm or cancel handler closed the
// window.
int TfmDescItem::Roteiro(const TRespostaOperador& resposta)
{
    const QString valor = resposta.Valor.trimmed();
    if (valor.endsWith(QLatin1Char('%'))) {
        edPerc->setText(valor.chopped(1));
        edPercChange();
    } else if (!valor.isEmpty()) {
        CampoValor()->setText(valor);
        ValorChange();
    }
    if (resposta.Resultado == mrOk)
        btConfirmaClick();
    else
        btCancelaClick();
    return result();
}

bool TfmDescItem::eventFilter(QObject* objeto, QEvent* evento)
{
    return ProtegeEvento(objeto, evento, [&] {
        if (evento->type() != QEvent::KeyPress)
            return QDialog::eventFilter(objeto, evento);
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Escape) {
            btCancelaClick();
            return true;
        }
        // Enter moves from the amount to the percentage, then to the confirm button, and only
        // there confirms; on the cancel button it cancels. Returning true keeps the key from the
        // control and the dialog.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            if (objeto == CampoValor()) {
                edPerc->setFocus();
                edPerc->selectAll();
            } else if (objeto == edPerc) {
                btConfirma->setFocus();
            } else if (objeto == btConfirma) {
                btConfirmaClick();
            } else {
                btCancelaClick();
            }
            return true;
        }
        auto* campo = qobject_cast<QLineEdit*>(objeto);
        // A key that TeclaDecimal changes is inserted in its changed form and the original is
        // dropped. The field's handler is then called so that the record and the preview follow.
        // On a button campo is null and the key passes on.
        if (campo && TeclaDecimal(tecla->text()) != tecla->text()) {
            campo->insert(TeclaDecimal(tecla->text()));
            if (campo == edPerc)
                edPercChange();
            else
                ValorChange();
            return true;
        }
        return QDialog::eventFilter(objeto, evento);
    });
}
