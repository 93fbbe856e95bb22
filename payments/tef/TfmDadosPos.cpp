/*
 * Collects the receipt data of a card payment and hands it to the caller through the global
 * DadosCartaoPos. MostraDadosPos empties that record, loads the two lists and lets MostraJanelaTef
 * run the window. A click on "Confirmar" and a confirming answer in Roteiro both end in
 * btConfirmarClick, so both pass the same checks. The record is filled only after the checks pass,
 * so a cancelled window leaves it empty.
 */
#include "payments/tef/TfmDadosPos.h"

#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "payments/TDMPagamentos.h"
#include "payments/tef/DialogosTef.h"
#include "payments/tef/TVEZuInformacao.h"
#include "platform/ui/InterfaceOperador.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString PromptPos = QStringLiteral("Escolha o POS");
const QString PromptForma = QStringLiteral("Débito ou Crédito");
const QString PromptBandeira = QStringLiteral("Bandeira do Cartão");

QComboBox* Lista(const char* nome, const QString& prompt)
{
    auto* lista = new QComboBox;
    lista->setObjectName(QString::fromLatin1(nome));
    lista->setPlaceholderText(prompt);
    return lista;
}

// An index below 0 means that nothing is picked, and the prompt itself is returned: with no
// terminal selected, Serie becomes "Escolha o POS", as the terminal is not among the checked
// fields.
QString Escolhido(const QComboBox* lista, const QString& prompt)
{
    return lista->currentIndex() < 0 ? prompt : lista->currentText();
}

} // namespace

TfmDadosPos::TfmDadosPos(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmDadosPos"));
    setWindowTitle(QStringLiteral("Informações do POS"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("DADOS DO COMPROVANTE")));
    auto* campos = new QFormLayout;
    cbPos = Lista("cbPos", PromptPos);
    cbForma = Lista("cbForma", PromptForma);
    cbForma->addItems({ QStringLiteral("Credito"), QStringLiteral("Debito") });
    // No kind is preselected, so the prompt shows and btConfirmarClick can tell an untouched list
    // from a choice.
    cbForma->setCurrentIndex(-1);
    edValor = new QLineEdit;
    edValor->setObjectName(QStringLiteral("edValor"));
    cbBandeira = Lista("cbBandeira", PromptBandeira);
    edNsu = new QLineEdit;
    edNsu->setObjectName(QStringLiteral("edNsu"));
    edNsu->setMaxLength(11);
    campos->addRow(QStringLiteral("POS/Terminal:"), cbPos);
    campos->addRow(QStringLiteral("Forma Pagamento:"), cbForma);
    campos->addRow(QStringLiteral("Valor:"), edValor);
    campos->addRow(QStringLiteral("Bandeira:"), cbBandeira);
    campos->addRow(QStringLiteral("NSU:"), edNsu);
    layout->addLayout(campos);
    auto* botoes = new QHBoxLayout;
    btConfirmar = new QPushButton(QStringLiteral("Confirmar"));
    btConfirmar->setObjectName(QStringLiteral("btConfirmar"));
    btCancelar = new QPushButton(QStringLiteral("Cancelar"));
    btCancelar->setObjectName(QStringLiteral("btCancelar"));
    botoes->addWidget(btConfirmar);
    botoes->addWidget(btCancelar);
    layout->addLayout(botoes);
    connect(btConfirmar, &QPushButton::clicked, this, &TfmDadosPos::btConfirmarClick);
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
    for (QWidget* campo : std::initializer_list<QWidget*> { cbPos, cbForma, edValor, cbBandeira, edNsu })
        campo->installEventFilter(this);
}

void TfmDadosPos::LimpaPos()
{
    // The record outlives the window, so without this a cancel would leave the "C" of an earlier
    // receipt in Status.
    DadosCartaoPos = TDadosCartaoPos();
}

void TfmDadosPos::CarregaListas(const QStringList& terminais, const QStringList& bandeiras)
{
    cbPos->clear();
    cbPos->addItems(terminais);
    cbPos->setCurrentIndex(-1);
    cbBandeira->clear();
    cbBandeira->addItems(bandeiras);
    cbBandeira->setCurrentIndex(-1);
}

void TfmDadosPos::btConfirmarClick()
{
    if (cbBandeira->currentIndex() < 0) {
        MensagemEnter(QStringLiteral("Selecione a Bandeira do cartão!"));
        return;
    }
    if (cbForma->currentIndex() < 0) {
        MensagemEnter(QStringLiteral("Selecione a forma de pagamento!"));
        return;
    }
    // The comparison allows half a cent for binary rounding: with 50.00 being received, 50.00
    // passes and 50.01 is refused, since 0.01 is above 0.005.
    if (std::fabs(NumeroDigitado(edValor->text(), 0.0) - SessaoPrePago.ValorCredito) > 0.005) {
        MensagemEnter(QStringLiteral("Valor Incorreto!"));
        return;
    }
    if (edNsu->text().trimmed().isEmpty()) {
        MensagemEnter(QStringLiteral("Informe o NSU impresso no comprovante!"));
        return;
    }
    DadosCartaoPos.Serie = Escolhido(cbPos, PromptPos);
    DadosCartaoPos.DebCred = cbForma->currentText();
    DadosCartaoPos.Bandeira = cbBandeira->currentText();
    DadosCartaoPos.Nsu = edNsu->text();
    DadosCartaoPos.Status = QStringLiteral("C");
    accept();
}

void TfmDadosPos::Roteiro(const TRespostaOperador& resposta)
{
    if (resposta.Resultado == mrCancel) {
        reject();
        return;
    }
    // A missing part reads as an empty string. As the NSU comes last, an answer that is too short
    // fails the NSU check at the latest.
    const QStringList partes = resposta.Valor.split(QLatin1Char(';'));
    cbPos->setCurrentIndex(cbPos->findText(partes.value(0)));
    // The text must match the list entry exactly, as "Credito" without the accent; an unknown text
    // gives -1, which clears the selection and makes btConfirmarClick refuse.
    cbForma->setCurrentIndex(cbForma->findText(partes.value(1)));
    edValor->setText(partes.value(2));
    cbBandeira->setCurrentIndex(cbBandeira->findText(partes.value(3)));
    edNsu->setText(partes.value(4));
    btConfirmarClick();
}

bool TfmDadosPos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Enter moves through the fields instead of reaching the dialog, which would press its
        // default button; returning true consumes the key. btConfirmar has no filter, so Enter
        // presses it as usual.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // Terminal, kind, amount, brand, NSU, then "Confirmar".
            if (objeto == edNsu)
                btConfirmar->setFocus();
            else
                focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void MostraDadosPos()
{
    TfmDadosPos fm(QApplication::activeWindow());
    fm.LimpaPos();
    QStringList terminais;
    QStringList bandeiras;
    // Without DMPagamentos both lists stay empty, so no brand can be picked, a confirmation is
    // refused and cancelling is the way out.
    if (DMPagamentos) {
        DMPagamentos->CarregaPOS(terminais);
        DMPagamentos->CarregaBandeiras(bandeiras);
    }
    fm.CarregaListas(terminais, bandeiras);
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmDadosPos");
    pedido.Titulo = fm.windowTitle();
    MostraJanelaTef(fm, pedido, [&fm](const TRespostaOperador& resposta) { fm.Roteiro(resposta); });
}
