/*
 * Asks for the employee who served the customer and writes the code into the current sale item.
 * Each change of the edit's text runs a lookup that leaves its outcome in achado_ and its row open
 * in the shared query; Enter then relies on both to store the code, and Esc clears the seller.
 * Changes reach the item through DefineVendedor, and Roteiro drives the same Enter and Esc methods
 * from a prepared answer instead of the keyboard.
 */
#include "sales/TfmAtendimento.h"

#include "core/Mensagens.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/ui/InterfaceOperador.h"
#include "platform/ui/TAplicacaoTerminal.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TfmAtendimento* fmAtendimento = nullptr;

namespace {

// Badges are longer than employee codes.
constexpr int MaiorCodigo = 6;
// A barcode that no employee has: the lookup is by code alone.
const QString SemBarras = QStringLiteral("xyxyxy");

// Hands out the shared query and gives it its SQL on the first call only. The OR in the statement
// means a row matches by code or by badge, so callers must set both parameters.
TConsultaBanco* Funcionario()
{
    TConsultaBanco* consulta = DMDados->qrFunPag;
    if (consulta->SQL().isEmpty())
        consulta->SetSQL(QStringLiteral("SELECT COD_FUNC, CODIGO_BARRAS, NOME, VLR_SALARIO_REAL, FLG_TIPO_PAGAMENTO "
                                        "FROM FUNCIONARIO WHERE COD_FUNC = :piCod OR CODIGO_BARRAS = :psBar"));
    return consulta;
}

} // namespace

TfmAtendimento::TfmAtendimento(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmAtendimento"));
    setWindowTitle(QStringLiteral("Vendedor"));
    auto* coluna = new QVBoxLayout(this);
    lbTitulo = new QLabel(QStringLiteral("Identificação do vendedor"), this);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    QFont negrito = lbTitulo->font();
    negrito.setBold(true);
    negrito.setPointSize(13);
    lbTitulo->setFont(negrito);
    coluna->addWidget(lbTitulo);
    dbVend = new QLineEdit(this);
    dbVend->setObjectName(QStringLiteral("dbVend"));
    dbVend->setMaxLength(8);
    // The edit stands for an integer column: digits only.
    dbVend->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,8}")), dbVend));
    dbVend->setFont(negrito);
    dbVend->installEventFilter(this);
    coluna->addWidget(dbVend);
    lbVend = new QLabel(this);
    lbVend->setObjectName(QStringLiteral("lbVend"));
    coluna->addWidget(lbVend);
    btVend = new QPushButton(QStringLiteral("OK"), this);
    btVend->setObjectName(QStringLiteral("btVend"));
    btVend->setAutoDefault(false);
    coluna->addWidget(btVend);
    // textChanged also fires for changes made by setText, so a text filled in by code is looked up
    // just like typed digits.
    connect(dbVend, &QLineEdit::textChanged, this, [this] { dbVendChange(); });
    connect(btVend, &QPushButton::clicked, this, [this] { btVendClick(); });
    resize(360, 150);
}

TfmAtendimento::~TfmAtendimento()
{
    if (fmAtendimento == this)
        fmAtendimento = nullptr;
}

void TfmAtendimento::FormActivate()
{
    // The edit shows the item's seller, as a field of the item.
    const int vendedor
        = DMDados->qrItem->Active() ? DMDados->qrItem->FieldByName(QStringLiteral("COD_VEND")).AsInteger() : 0;
    // Without an open item query, or with a code of 0 or less, the edit starts empty rather than
    // showing 0.
    dbVend->setText(vendedor > 0 ? QString::number(vendedor) : QString());
    dbVend->setFocus();
    dbVend->selectAll();
    btVend->setEnabled(false);
}

void TfmAtendimento::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    FormActivate();
}

// An empty text returns before the query is touched, so achado_ then still tells of the former
// lookup.
void TfmAtendimento::dbVendChange()
{
    const QString texto = dbVend->text().trimmed();
    if (texto.isEmpty())
        return;
    TConsultaBanco* consulta = Funcionario();
    consulta->Close();
    // The length decides the kind of search: "123" looks for code 123, while "1234567" goes in as
    // a barcode with code 0. Each branch gives the other parameter a filler value, so that only
    // one side of the OR is meant to match.
    if (texto.size() > MaiorCodigo) {
        consulta->ParamByName(QStringLiteral("piCod")).Value = 0;
        consulta->ParamByName(QStringLiteral("psBar")).Value = texto;
    } else {
        consulta->ParamByName(QStringLiteral("piCod")).Value = texto.toInt();
        consulta->ParamByName(QStringLiteral("psBar")).Value = SemBarras;
    }
    consulta->Open();
    achado_ = !consulta->IsEmpty();
    lbVend->setText(achado_ ? consulta->FieldByName(QStringLiteral("NOME")).AsString() : QString());
}

void TfmAtendimento::DefineVendedor(int codigo)
{
    TConsultaBanco* item = DMDados->qrItem;
    if (item->State() != dsEdit)
        item->Edit();
    // An invalid QVariant stands for no seller, so the column is emptied instead of receiving 0.
    item->FieldByName(QStringLiteral("COD_VEND")).SetValue(codigo > 0 ? QVariant(codigo) : QVariant());
}

void TfmAtendimento::dbVendReturn()
{
    if (dbVend->text().trimmed().isEmpty())
        dbVend->setText(QStringLiteral("0"));
    // Tested before achado_, which an empty edit does not refresh. An empty text becomes "0",
    // takes this branch and removes the seller from the item.
    if (dbVend->text().trimmed().toInt() <= 0) {
        dbVend->clear();
        DefineVendedor(0);
    } else if (!achado_) {
        // An unknown employee leaves the item untouched and the window open for another try, since
        // accept is not reached.
        MensagemEnter(QString::fromUtf8("Funcionário Não Encontrado!"));
        dbVend->clear();
        return;
    } else {
        // A badge read is replaced by the employee's code.
        const int codigo = Funcionario()->FieldByName(QStringLiteral("COD_FUNC")).AsInteger();
        // The new text fires dbVendChange, which closes and reopens the query by code. The code
        // therefore has to be in its local variable before this line.
        dbVend->setText(QString::number(codigo));
        DefineVendedor(codigo);
    }
    btVend->setEnabled(true);
    accept();
}

void TfmAtendimento::dbVendEscape()
{
    dbVend->clear();
    DefineVendedor(0);
    reject();
}

void TfmAtendimento::btVendClick()
{
    Funcionario()->Close();
    accept();
}

bool TfmAtendimento::eventFilter(QObject* objeto, QEvent* evento)
{
    return ProtegeEvento(objeto, evento, [&] {
        // Both keys are consumed here. Left to QDialog, Esc would close the window without
        // dbVendEscape clearing the item's seller.
        if (objeto == dbVend && evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                dbVendReturn();
                return true;
            }
            if (tecla == Qt::Key_Escape) {
                dbVendEscape();
                return true;
            }
        }
        return QDialog::eventFilter(objeto, evento);
    });
}

QString TfmAtendimento::ValorProposto() const
{
    return dbVend->text();
}

int TfmAtendimento::Roteiro(const TRespostaOperador& resposta)
{
    FormActivate();
    // The window can be used many times, so the result is reset first. An employee not found never
    // reaches accept, and the caller then gets Rejected instead of the result of an earlier use.
    setResult(QDialog::Rejected);
    if (resposta.Resultado == mrOk) {
        dbVend->setText(resposta.Valor);
        dbVendReturn();
    } else {
        dbVendEscape();
    }
    return result();
}
