/*
 * Lets the operator pick a row of a table and returns its numeric code, or 0 when there is none.
 * FormActivate runs the query into the in-memory table tbCons and copies the rows to the grid; the
 * search text, the arrows and the grid then move the table's cursor, and Escolhe reads the code
 * under it. Table, fields and position must be set before the window is shown or Roteiro is
 * called. tbCons and qrCons belong to DMDados, so a new lookup replaces the rows of the last one.
 */
#include "core/TfmConsultaTabela.h"

#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/maker/NorvaFls.h"
#include "platform/ui/CorWindows.h"
#include "platform/ui/InterfaceOperador.h"
#include "platform/ui/TAplicacaoTerminal.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {
constexpr quint32 CorTitulos = 8388608; // navy
}

TfmCons::TfmCons(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("fmCons"));
    setWindowTitle(QStringLiteral("Consulta"));
    setFixedSize(342, 138);
    setAutoFillBackground(true);

    dbgCons = new QTableWidget(this);
    dbgCons->setObjectName(QStringLiteral("dbgCons"));
    dbgCons->setGeometry(0, 0, 342, 121);
    dbgCons->setFont(QFont(QStringLiteral("Comic Sans MS")));
    dbgCons->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgCons->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgCons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgCons->verticalHeader()->hide();
    dbgCons->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { color: %1; }").arg(CorWindows(CorTitulos).name(QColor::HexRgb)));
    dbgCons->installEventFilter(this);
    connect(dbgCons, &QTableWidget::cellDoubleClicked, this, [this] { Escolhe(); });
    // A click or key in the grid takes the table's cursor along. VaiPara moves the cursor before
    // the grid, so the signal it raises finds both rows equal and does not call it again.
    connect(dbgCons, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (linha >= 0 && linha != LinhaAtual())
            VaiPara(linha);
    });

    lbProcura = new QLabel(QStringLiteral("Procura:"), this);
    lbProcura->move(4, 121);
    lbProcura->adjustSize();
    edCons = new QLineEdit(this);
    edCons->setObjectName(QStringLiteral("edCons"));
    edCons->setGeometry(60, 121, 282, 17);
    edCons->installEventFilter(this);
    // textEdited fires for typing but not for setText, which is why Roteiro calls edConsChange
    // itself.
    connect(edCons, &QLineEdit::textEdited, this, &TfmCons::edConsChange);
    move(Esquerda, TopoBase + 25);
}

// With CODIGO, NOME, table CLIENTE and order NOME this gives "SELECT CODIGO, NOME FROM CLIENTE
// ORDER BY NOME;".
QString TfmCons::TextoConsulta() const
{
    QString sql = QStringLiteral("SELECT ") + CampoCodigo + QStringLiteral(", ") + CampoDescricao
        + QStringLiteral(" FROM ") + Tabela;
    // FiltroAtivo works as a switch: its text never enters the query, and whatever it holds adds
    // the same condition.
    if (!FiltroAtivo.isEmpty())
        sql += QStringLiteral(" where chk_ativo = 'T' ");
    return sql + QStringLiteral(" ORDER BY ") + CampoOrdem + QLatin1Char(';');
}

void TfmCons::FormActivate()
{
    TTabelaMemoria* tb = DMDados->tbCons;
    tb->Close();
    DMDados->qrCons->Close();
    DMDados->qrCons->SetSQL(TextoConsulta());

    dbgCons->clear();
    dbgCons->setColumnCount(2);
    dbgCons->setHorizontalHeaderLabels({ CampoCodigo, CampoDescricao });
    dbgCons->setColumnWidth(0, 40);
    dbgCons->setColumnWidth(1, 280);
    // Repeated from the constructor, because ConsultaTabela sets the position only afterwards. A
    // TopoBase of 100 puts the window at 125.
    move(Esquerda, TopoBase + 25);
    repaint();

    try {
        tb->Open();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("Consulta ") + Tabela + QStringLiteral(": ") + QString::fromLocal8Bit(erro.what()));
    }
    // A query that failed to open was logged above and gives an empty list; the window still
    // works, and choosing then returns 0.
    dbgCons->setRowCount(tb->Active() ? tb->RecordCount() : 0);
    for (int linha = 0; linha < dbgCons->rowCount(); ++linha) {
        const TLinhaDados& valores = tb->Linhas().at(linha);
        for (int coluna = 0; coluna < 2; ++coluna)
            dbgCons->setItem(linha, coluna, new QTableWidgetItem(valores.value(coluna).toString()));
    }
    // The list opens on its first row.
    if (tb->Active())
        VaiPara(0);
    edCons->setFocus();
}

// Records count from 1 and grid rows from 0, so record 3 is row 2; -1 means there is no row.
int TfmCons::LinhaAtual() const
{
    TTabelaMemoria* tb = DMDados->tbCons;
    return tb->Active() && !tb->IsEmpty() ? tb->RecNo() - 1 : -1;
}

void TfmCons::VaiPara(int linha)
{
    TTabelaMemoria* tb = DMDados->tbCons;
    if (!tb->Active() || tb->IsEmpty())
        return;
    // The limits here let Anterior and Proximo go one step without testing the ends: of five rows,
    // -1 becomes 0 and 5 becomes 4.
    linha = qBound(0, linha, tb->RecordCount() - 1);
    // The cursor is walked from the first record and the grid follows afterwards; the
    // currentCellChanged handler relies on this order.
    tb->First();
    for (int i = 0; i < linha; ++i)
        tb->Next();
    // Keeps the column the operator was in; before there is one, currentColumn is -1 and column 0
    // is used.
    dbgCons->setCurrentCell(linha, dbgCons->currentColumn() < 0 ? 0 : dbgCons->currentColumn());
    dbgCons->selectRow(linha);
}

void TfmCons::edConsChange(const QString& texto)
{
    TTabelaMemoria* tb = DMDados->tbCons;
    if (!tb->Active() || tb->IsEmpty())
        return;
    // The nearest row in the order: the first whose order field is not below the text.
    int linha = tb->RecordCount() - 1;
    try {
        tb->First();
        for (int i = 0; !tb->Eof(); ++i, tb->Next()) {
            // Relies on rows sorted by CampoOrdem. With ARROZ, FEIJAO and SAL, the text "f" stops
            // at row 1, an empty text at row 0, and "z" finds nothing and keeps the last row.
            if (tb->FieldByName(CampoOrdem).AsString().compare(texto, Qt::CaseInsensitive) >= 0) {
                linha = i;
                break;
            }
        }
    } catch (const std::exception&) {
        linha = LinhaAtual();
    }
    VaiPara(linha);
}

void TfmCons::Anterior()
{
    VaiPara(LinhaAtual() - 1);
}

void TfmCons::Proximo()
{
    VaiPara(LinhaAtual() + 1);
}

void TfmCons::Escolhe()
{
    // Set to 0 first, so that an empty or closed table answers 0. A code that is not a whole
    // number does too, and the dialog still ends with mrOk, so the caller must look at the code
    // and not at the result.
    CodigoEscolhido = 0;
    TTabelaMemoria* tb = DMDados->tbCons;
    if (tb->Active() && !tb->IsEmpty()) {
        bool ok = false;
        const int codigo = tb->FieldByName(CampoCodigo).AsString().trimmed().toInt(&ok);
        CodigoEscolhido = ok ? codigo : 0;
    }
    done(mrOk);
}

void TfmCons::Desiste()
{
    CodigoEscolhido = 0;
    done(mrCancel);
}

// Plays an answer without showing the window, so it must load the rows itself. The text picks the
// nearest row, as typing does, and not only an exact match.
int TfmCons::Roteiro(const TRespostaOperador& resposta)
{
    FormActivate();
    if (resposta.Resultado == mrCancel) {
        Desiste();
    } else {
        edCons->setText(resposta.Valor);
        edConsChange(resposta.Valor);
        Escolhe();
    }
    return CodigoEscolhido;
}

void TfmCons::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    FormActivate();
}

bool TfmCons::eventFilter(QObject* objeto, QEvent* evento)
{
    return ProtegeEvento(objeto, evento, [&] {
        if ((objeto == edCons || objeto == dbgCons) && evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                Escolhe();
                return true;
            }
            if (tecla == Qt::Key_Escape) {
                Desiste();
                return true;
            }
            // Up and Down in the search edit move the selected row while the typing focus stays
            // put. In the grid they are left to the grid, whose cell change moves the cursor.
            if (objeto == edCons && (tecla == Qt::Key_Up || tecla == Qt::Key_Down)) {
                tecla == Qt::Key_Up ? Anterior() : Proximo();
                return true;
            }
        }
        return QDialog::eventFilter(objeto, evento);
    });
}

int ConsultaTabela(const QString& tabela, const QString& ordem, const QString& codigo, const QString& descricao,
    const QString& filtro, int topo, int esquerda)
{
    TfmCons fm(QApplication::activeWindow());
    fm.Tabela = tabela;
    fm.CampoOrdem = ordem;
    fm.CampoCodigo = codigo;
    fm.CampoDescricao = descricao;
    fm.FiltroAtivo = filtro;
    fm.TopoBase = topo;
    fm.Esquerda = esquerda;
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmCons");
    pedido.Titulo = fm.windowTitle();
    pedido.Texto = tabela;
    bool mostrou = false;
    // The mrOk returned here is not read: once the window was shown, the answer is in
    // CodigoEscolhido.
    const TRespostaOperador resposta = PerguntaOperador(pedido, [&](const TPedidoOperador&) {
        mostrou = true;
        fm.exec();
        return TRespostaOperador { mrOk, QString() };
    });
    // If the seam answered without showing the window, its reply is played on the dialog instead.
    return mostrou ? fm.CodigoEscolhido : fm.Roteiro(resposta);
}
