/*
 * Lets the operator pick one product among those listed in DMDados->qrRefer. Escolhe binds the
 * grid to that query, shows the window through PerguntaOperador and turns the chosen row into a
 * product code. MostraLinha repeats the current row in the labels under the grid. The query must
 * be open and filled before the call, since nothing here opens it.
 */
#include "sales/TfmRefer.h"

#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/FormatoRegional.h"
#include "platform/ui/InterfaceOperador.h"
#include "sales/TGradeDados.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfmRefer* fmRefer = nullptr;

namespace {

// Formats the price for both the grid column and the label, so the two agree. A null value counts
// as zero.
QString Preco(const QVariant& valor)
{
    return FormatFloat(QStringLiteral("#,##0.00"), valor.toDouble());
}

} // namespace

TfmRefer::TfmRefer(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmRefer"));
    setWindowTitle(QStringLiteral("Referência"));
    auto* layout = new QVBoxLayout(this);
    edRefer = new QLineEdit(this);
    edRefer->setObjectName(QStringLiteral("edRefer"));
    edRefer->setReadOnly(true);
    edRefer->setMaxLength(6);
    dbgRefer = new TGradeDados(this);
    dbgRefer->setObjectName(QStringLiteral("dbgRefer"));
    dbgRefer->DefineColunas({
        { QStringLiteral("COD_PROD"), QStringLiteral("Código"), 70, Qt::AlignRight | Qt::AlignVCenter, {} },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 330, Qt::AlignLeft | Qt::AlignVCenter, {} },
        { QStringLiteral("Preco"), QStringLiteral("Preco"), 90, Qt::AlignRight | Qt::AlignVCenter, Preco },
    });
    lbDescricao = new QLabel(this);
    lbPreco = new QLabel(this);
    lbStatus = new QLabel(QStringLiteral("Escolha o produto"), this);
    layout->addWidget(edRefer);
    layout->addWidget(dbgRefer, 1);
    layout->addWidget(lbDescricao);
    layout->addWidget(lbPreco);
    layout->addWidget(lbStatus);
    resize(560, 360);
}

void TfmRefer::MostraLinha()
{
    TConjuntoDados* dados = DsRefer.DataSet;
    // Without a current row the first one is taken. On an empty list row 0 is not below the count
    // of 0, so the labels are cleared instead of reading past the end.
    const int linha = dbgRefer->currentIndex().isValid() ? dbgRefer->currentIndex().row() : 0;
    if (!dados || !dados->Active() || linha >= dados->RecordCount()) {
        lbDescricao->clear();
        lbPreco->clear();
        return;
    }
    const TLinhaDados& valores = dados->Linhas().at(linha);
    lbDescricao->setText(valores.value(dados->IndiceCampo(QStringLiteral("DESCRICAO"))).toString());
    lbPreco->setText(Preco(valores.value(dados->IndiceCampo(QStringLiteral("Preco")))));
}

void TfmRefer::keyPressEvent(QKeyEvent* evento)
{
    // Esc accepts just as Enter does, so it does not cancel: the current row is still the choice.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter || evento->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

int TfmRefer::Escolhe(const QString& referencia)
{
    TConsultaBanco* lista = DMDados->qrRefer;
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmRefer");
    pedido.Titulo = windowTitle();
    pedido.Texto = referencia;
    const TRespostaOperador resposta = PerguntaOperador(pedido, [this, lista, &referencia](const TPedidoOperador&) {
        edRefer->setText(referencia);
        DsRefer.DataSet = lista;
        dbgRefer->DefineFonte(&DsRefer);
        // The first row is selected before the signal is connected, hence the direct call to
        // MostraLinha. The source has to be set first, so that there are rows to select.
        dbgRefer->selectRow(0);
        MostraLinha();
        // The same window can serve several calls; a unique connection keeps MostraLinha from
        // running twice per move when the selection model is still the same.
        connect(dbgRefer->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfmRefer::MostraLinha,
            Qt::UniqueConnection);
        dbgRefer->setFocus();
        // The result of exec() is not used; whichever way the window closes, the row is read from
        // the grid afterwards.
        exec();
        const int linha = dbgRefer->currentIndex().isValid() ? dbgRefer->currentIndex().row() : 0;
        TRespostaOperador escolha;
        escolha.Resultado = mrOk;
        if (lista->Active() && linha < lista->RecordCount())
            escolha.Valor = lista->Linhas().at(linha).value(lista->IndiceCampo(QStringLiteral("COD_PROD"))).toString();
        return escolha;
    });
    // With no row to read the value stays empty, and toInt() makes it 0.
    return resposta.Valor.toInt();
}
