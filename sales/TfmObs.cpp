/*
 * Edits the observation of one sale item in a one-line dialog. The item number is fixed at
 * construction and goes to DMVendas->GravaObsItem together with the text; leaving with Esc stores
 * nothing. The keyboard, through eventFilter, and a scripted answer, through Roteiro, end in the
 * same edObsReturn or reject, so both close the dialog alike.
 */
#include "sales/TfmObs.h"

#include "platform/ui/InterfaceOperador.h"
#include "platform/ui/TAplicacaoTerminal.h"
#include "sales/TDMVendas.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfmObs::TfmObs(int item, const QString& produto, const QString& observacao, QWidget* parent)
    : QDialog(parent)
    , item_(item)
{
    setObjectName(QStringLiteral("fmObs"));
    setWindowTitle(QStringLiteral("Obseervação"));
    auto* coluna = new QVBoxLayout(this);
    LabelProduto = new QLabel(produto, this);
    LabelProduto->setObjectName(QStringLiteral("LabelProduto"));
    QFont negrito = LabelProduto->font();
    negrito.setBold(true);
    negrito.setPointSize(12);
    LabelProduto->setFont(negrito);
    coluna->addWidget(LabelProduto);
    coluna->addWidget(new QLabel(QStringLiteral("Observação"), this));
    edObs = new QLineEdit(observacao, this);
    edObs->setObjectName(QStringLiteral("edObs"));
    edObs->setMaxLength(255);
    // The filter sees a key before the field does. It is what ties Enter to edObsReturn; no signal
    // of the field is connected here.
    edObs->installEventFilter(this);
    coluna->addWidget(edObs);
    resize(520, 120);
}

void TfmObs::FormActivate()
{
    edObs->setFocus();
}

void TfmObs::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    FormActivate();
}

void TfmObs::edObsReturn()
{
    // Stored before accept(), so an exception from the store leaves the dialog open with the text
    // still in it.
    DMVendas->GravaObsItem(item_, edObs->text());
    accept();
}

bool TfmObs::eventFilter(QObject* objeto, QEvent* evento)
{
    return ProtegeEvento(objeto, evento, [&] {
        if (objeto == edObs && evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                edObsReturn();
                return true;
            }
            if (tecla == Qt::Key_Escape) {
                reject();
                return true;
            }
        }
        return QDialog::eventFilter(objeto, evento);
    });
}

QString TfmObs::TextoProposto() const
{
    return LabelProduto->text();
}

QString TfmObs::ValorProposto() const
{
    return edObs->text();
}

int TfmObs::Roteiro(const TRespostaOperador& resposta)
{
    if (resposta.Resultado == mrOk) {
        // Cut to the field's limit of 255 characters, the same that holds for typing.
        edObs->setText(resposta.Valor.left(edObs->maxLength()));
        edObsReturn();
    } else {
        reject();
    }
    return result();
}
