/*
 * Looks up a product by barcode, code or scale label and shows it without touching a sale. Mostra
 * fills the field and runs the window; Enter calls Consulta, which clears the earlier result,
 * turns a scale label into its product code and asks DMVendas for the product. The window stays
 * open for further lookups until it is closed. The scale and promotion panels stay hidden unless
 * the last lookup had something to put in them.
 */
#include "sales/TfmConsultaBarras.h"

#include "platform/os/FormatoRegional.h"
#include "platform/ui/InterfaceOperador.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"

#include <QFormLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Read-only unless told otherwise, since edBarras is the only field the operator types in.
QLineEdit* Campo(QWidget* pai, const char* nome, bool leitura = true)
{
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setReadOnly(leitura);
    return campo;
}

} // namespace

TfmConsultaBarras::TfmConsultaBarras(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmConsultaBarras"));
    setWindowTitle(QStringLiteral("Código de Barras"));
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    edBarras = Campo(this, "edBarras", false);
    edBarras->setMaxLength(20);
    edCod = Campo(this, "edCod");
    edDesc = Campo(this, "edDesc");
    edUni = Campo(this, "edUni");
    edDepto = Campo(this, "edDepto");
    edPreco = Campo(this, "edPreco");
    campos->addRow(QStringLiteral("Código de barras:"), edBarras);
    campos->addRow(QStringLiteral("Código:"), edCod);
    campos->addRow(QStringLiteral("Descrição:"), edDesc);
    campos->addRow(QStringLiteral("Unidade:"), edUni);
    campos->addRow(QStringLiteral("Departamento:"), edDepto);
    campos->addRow(QStringLiteral("Preço:"), edPreco);
    layout->addLayout(campos);
    pnBal = new QFrame(this);
    auto* balanca = new QFormLayout(pnBal);
    edQtde = Campo(pnBal, "edQtde");
    edTot = Campo(pnBal, "edTot");
    balanca->addRow(QStringLiteral("Quantidade:"), edQtde);
    balanca->addRow(QStringLiteral("Total:"), edTot);
    pnBal->hide();
    layout->addWidget(pnBal);
    pnPromo = new QFrame(this);
    auto* promocao = new QFormLayout(pnPromo);
    lbPromo = new QLabel(pnPromo);
    promocao->addRow(QStringLiteral("Promoção válida até:"), lbPromo);
    pnPromo->hide();
    layout->addWidget(pnPromo);
    lbMsg = new QLabel(this);
    lbMsg->setObjectName(QStringLiteral("lbMsg"));
    layout->addWidget(lbMsg);
}

void TfmConsultaBarras::Mostra(const QString& texto)
{
    edBarras->setText(texto);
    // A text shorter than seven characters puts the cursor at its end: 789 gives position 3.
    edBarras->setCursorPosition(static_cast<int>(std::min<qsizetype>(7, texto.size())));
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmConsultaBarras");
    pedido.Titulo = windowTitle();
    pedido.Valor = texto;
    // The window runs inside this function, so focus is set before exec starts. The result is
    // dropped: callers get nothing back from a price check.
    PerguntaOperador(pedido, [this](const TPedidoOperador&) {
        edBarras->setFocus();
        return TRespostaOperador { exec(), QString() };
    });
}

void TfmConsultaBarras::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        // Escape closes with accept, so exec returns Accepted here too.
        accept();
        return;
    }
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        // Enter is used up here and not passed to QDialog, whose own handling of the key would
        // look for a default button.
        Consulta();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TfmConsultaBarras::Consulta()
{
    // Cleared before the lookup, so a product that is not found leaves nothing of the previous one
    // on screen.
    for (QLineEdit* campo : { edCod, edDesc, edUni, edDepto, edPreco, edQtde, edTot })
        campo->clear();
    lbMsg->clear();
    pnBal->hide();
    pnPromo->hide();

    QString texto = edBarras->text().trimmed();
    double valor = 0.0;
    // More than 12 characters starting with 2 is taken as a scale label, which carries a product
    // code and a total price. The code replaces the text for the lookup; a label that cannot be
    // read goes on as code 0.
    if (texto.size() > 12 && texto.startsWith(QLatin1Char('2'))) {
        int codigo = 0;
        if (!TFVendas::LeEtiquetaBalanca(texto, codigo, valor))
            codigo = 0;
        texto = QString::number(codigo);
        edTot->setText(FormatFloat(QStringLiteral("R$ 0.00"), valor));
        pnBal->show();
    }
    int codigo = 0;
    int depart = 0;
    QString descricao;
    QString nomeDepart;
    QString unidade;
    double preco = 0.0;
    bool vinculado = false;
    QDateTime fimPromocao;
    if (DMVendas->ConsultaBarras(
            texto, codigo, depart, descricao, nomeDepart, unidade, preco, vinculado, fimPromocao)) {
        edDesc->setText(descricao);
        edDepto->setText(QString::number(depart) + QLatin1Char('-') + nomeDepart);
        edUni->setText(unidade);
        edCod->setText(FormatFloat(QStringLiteral("0000"), codigo));
        edPreco->setText(FormatFloat(QStringLiteral("R$ 0.00"), preco));
        if (vinculado)
            lbMsg->setText(QStringLiteral("Vinculado!"));
        // An invalid date means no promotion, and the panel stays hidden.
        if (fimPromocao.isValid()) {
            lbPromo->setText(FormatDateTime(QStringLiteral("dd/mm/yyyy"), fimPromocao));
            pnPromo->show();
        }
        // The label holds the total, so the quantity is worked out from it: 15.00 at a price of
        // 30.00 gives 0.500. A price of zero is skipped to avoid the division. isVisibleTo tells
        // whether the panel was shown in this lookup even if the window itself is not on screen.
        if (pnBal->isVisibleTo(this) && preco > 0)
            edQtde->setText(FormatFloat(QStringLiteral("0.000"), valor / preco));
    } else {
        lbMsg->setText(QStringLiteral("Produto não encontrado!"));
    }
    // Selects the text so that the next code read replaces it, whether or not this one was found.
    edBarras->selectAll();
}
