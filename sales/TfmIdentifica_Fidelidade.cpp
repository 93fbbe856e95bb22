// The identification dialog's loyalty key line, loyalty panel, fingerprint button and pinpad keys;
// the steps themselves are TIdentificacaoFidelidade's.

#include "sales/TfmIdentifica.h"

#include "core/ParametrosSistema.h"
#include "sales/TBarraStatus.h"
#include "sales/TIdentificacaoFidelidade.h"
#include "sales/TRecursosIdentificacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Adds the widgets and then passes their pointers to fidelidade_. pnDocumento, PageConsumidor,
// edCnpj, edRazao, edEnd, lbMsg, bt01 and PageControl must already exist, because they serve as
// parents, are copied into passos or are connected here.
void TfmIdentifica::CriaFidelidade(QVBoxLayout* pilha, QFormLayout* documento)
{
    btFinger = new QPushButton(QStringLiteral("Biometria"), pnDocumento);
    btFinger->setObjectName(QStringLiteral("btFinger"));
    documento->addRow(QString(), btFinger);

    pnMax = new QFrame(PageConsumidor);
    pnMax->setObjectName(QStringLiteral("pnMax"));
    auto* linha = new QHBoxLayout(pnMax);
    LabelChaveMax = new QLabel(QStringLiteral("Chave:"), pnMax);
    LabelChaveMax->setObjectName(QStringLiteral("LabelChaveMax"));
    edFidelimax = new QLineEdit(pnMax);
    edFidelimax->setObjectName(QStringLiteral("edFidelimax"));
    btMax = new QPushButton(QStringLiteral("Fidelimax"), pnMax);
    btMax->setObjectName(QStringLiteral("btMax"));
    linha->addWidget(LabelChaveMax);
    linha->addWidget(edFidelimax, 1);
    linha->addWidget(btMax);
    // The key's line stands over the document line.
    pilha->insertWidget(0, pnMax);

    pnFidelidade = new QFrame(PageConsumidor);
    pnFidelidade->setObjectName(QStringLiteral("pnFidelidade"));
    auto* campos = new QFormLayout(pnFidelidade);
    edTelefone = new QLineEdit(pnFidelidade);
    edTelefone->setObjectName(QStringLiteral("edTelefone"));
    edTelefone->setMaxLength(20);
    edNasc = new QDateEdit(pnFidelidade);
    edNasc->setObjectName(QStringLiteral("edNasc"));
    edNasc->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The empty date: the box shows no birth date.
    edNasc->setMinimumDate(QDate(1899, 12, 30));
    // Qt shows this text in place of the date only while the date equals the minimum, so the
    // minimum is set first and the box is then put on it.
    edNasc->setSpecialValueText(QStringLiteral(" "));
    edNasc->setDate(edNasc->minimumDate());
    cbGenero = new QComboBox(pnFidelidade);
    cbGenero->setObjectName(QStringLiteral("cbGenero"));
    cbGenero->addItems({ QStringLiteral("Feminino"), QStringLiteral("Masculino"), QStringLiteral("Não Informar") });
    // Index 2 is "Não Informar", so the gender starts as not told.
    cbGenero->setCurrentIndex(2);
    campos->addRow(QStringLiteral("Telefone:"), edTelefone);
    campos->addRow(QStringLiteral("Nascimento:"), edNasc);
    campos->addRow(QStringLiteral("Genero:"), cbGenero);
    // The position is looked up after pnMax went in at 0, which moved the document panel down; a
    // position taken earlier would put this panel above the document line.
    pilha->insertWidget(pilha->indexOf(pnDocumento) + 1, pnFidelidade);

    // The pointers are copied as they stand now, so a widget created after this point would reach
    // the steps as null.
    TCamposIdentificacao passos;
    passos.pnMax = pnMax;
    passos.LabelChaveMax = LabelChaveMax;
    passos.edFidelimax = edFidelimax;
    passos.btMax = btMax;
    passos.pnFidelidade = pnFidelidade;
    passos.edTelefone = edTelefone;
    passos.edNasc = edNasc;
    passos.cbGenero = cbGenero;
    passos.edCnpj = edCnpj;
    passos.edRazao = edRazao;
    passos.edEnd = edEnd;
    passos.lbMsg = lbMsg;
    passos.btConfirmar = bt01;
    passos.Painel = [this](int painel, const QString& texto) { StatusBar->DefineTexto(painel, texto); };
    fidelidade_ = std::make_unique<TIdentificacaoFidelidade>(passos);

    connect(btFinger, &QPushButton::clicked, this, [this] { btFingerClick(); });
    // textEdited fires for the operator's typing and not for setText, so a value filled in by code
    // does not count as typed.
    for (QLineEdit* caixa : { edCnpj, edRazao, edEnd })
        connect(caixa, &QLineEdit::textEdited, this, [this] { fidelidade_->DigitouConsumidor(); });
    // Page changes made while the dialog is still being set up are ignored until ativado_ is set.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        if (ativado_)
            MudouPagina();
    });
}

// Tells the steps when the consumer page is left or entered. Going from it to another page runs
// only the leaving call, and coming back runs only the entering one; a signal for the page already
// recorded does nothing.
void TfmIdentifica::MudouPagina()
{
    QWidget* pagina = PageControl->currentWidget();
    if (pagina == paginaAnterior_)
        return;
    if (paginaAnterior_ == PageConsumidor)
        fidelidade_->SaiPaginaConsumidor();
    // Recorded before the entering call, so a page change made inside that call is compared with
    // the page now shown.
    paginaAnterior_ = pagina;
    if (pagina == PageConsumidor)
        fidelidade_->EntraPaginaConsumidor();
}

void TfmIdentifica::btMaxClick()
{
    fidelidade_->btMaxClick();
}

void TfmIdentifica::btFingerClick()
{
    if (ParametrosSistema.Biometria)
        RecursosIdentificacao().AbreLeitor();
}

void TfmIdentifica::CapturaCpfPinpad(const QString& Tipo)
{
    fidelidade_->CapturaCpfPinpad(Tipo);
}

// QDialog's accept and reject both end here, so the reader is closed whichever way the dialog
// finishes. The test covers a dialog whose CriaFidelidade has not run.
void TfmIdentifica::done(int resultado)
{
    if (fidelidade_)
        fidelidade_->FechaLeitor();
    QDialog::done(resultado);
}

// Returns true when the key was used up. The loyalty key edit gets every key, the other fields
// only Enter, which walks phone, birth date, gender and then the CEP, or the confirm button when
// the address panel is hidden.
bool TfmIdentifica::TeclaFidelidade(QObject* controle, QKeyEvent& Key)
{
    const bool enter = Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter;
    if (controle == edFidelimax)
        return fidelidade_->edFidelimaxTecla(Key.key());
    if (!enter)
        return false;
    if (controle == edTelefone)
        edNasc->setFocus();
    else if (controle == edNasc)
        cbGenero->setFocus();
    else if (controle == cbGenero)
        (pnEndereco->isHidden() ? static_cast<QWidget*>(bt01) : edCep)->setFocus();
    else
        return false;
    return true;
}
