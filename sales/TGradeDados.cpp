#include "sales/TGradeDados.h"

#include "platform/db/TConjuntoDados.h"
#include "sales/TDataSource.h"

#include <QEvent>
#include <QHeaderView>
#include <QPalette>

namespace {

// A window shown over the grid, or closed, repaints nothing of it when its colours are the same in
// an active and in an inactive window (an item view repaints itself at every change of activation).
bool AtivacaoSemEfeito(const QWidget& vista, const QEvent& evento)
{
    const bool ativacao = evento.type() == QEvent::WindowActivate || evento.type() == QEvent::WindowDeactivate;
    return ativacao && vista.palette().isEqual(QPalette::Active, QPalette::Inactive);
}

// The grid's column titles, under the same rule as its cells.
class TCabecalhoGrade final : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    bool viewportEvent(QEvent* evento) override
    {
        if (AtivacaoSemEfeito(*this, *evento))
            return QAbstractScrollArea::viewportEvent(evento);
        return QHeaderView::viewportEvent(evento);
    }
};

TConjuntoDados* Dados(const TDataSource* fonte)
{
    TConjuntoDados* dados = fonte ? fonte->DataSet : nullptr;
    return dados && dados->Active() ? dados : nullptr;
}

} // namespace

int TModeloGrade::rowCount(const QModelIndex& pai) const
{
    const TConjuntoDados* dados = Dados(DataSource);
    return pai.isValid() || !dados ? 0 : dados->RecordCount();
}

int TModeloGrade::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : Colunas.size();
}

QVariant TModeloGrade::data(const QModelIndex& indice, int papel) const
{
    TConjuntoDados* dados = Dados(DataSource);
    if (!dados || !indice.isValid() || indice.row() >= dados->RecordCount() || indice.column() >= Colunas.size())
        return {};
    const TColunaGrade& coluna = Colunas.at(indice.column());
    if (papel == Qt::TextAlignmentRole)
        return QVariant::fromValue(coluna.Alinhamento);
    if (papel != Qt::DisplayRole)
        return {};
    int achado = -1;
    for (int i = 0; i < dados->FieldCount(); ++i) {
        if (dados->FieldNames().at(i).compare(coluna.Campo, Qt::CaseInsensitive) == 0) {
            achado = i;
            break;
        }
    }
    if (achado < 0)
        return {};
    const QVariant valor = dados->Linhas().at(indice.row()).value(achado);
    if (coluna.Formato)
        return coluna.Formato(valor);
    return valor.isNull() ? QString() : valor.toString();
}

QVariant TModeloGrade::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < Colunas.size())
        return Colunas.at(secao).Titulo;
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}

void TModeloGrade::Recarrega()
{
    beginResetModel();
    endResetModel();
}

TGradeDados::TGradeDados(QWidget* parent)
    : QTableView(parent)
    , modelo_(new TModeloGrade(this))
{
    // The titles as the view makes its own (clickable), with the grid's rule for activation.
    auto* titulos = new TCabecalhoGrade(Qt::Horizontal, this);
    titulos->setSectionsClickable(true);
    setHorizontalHeader(titulos);
    setModel(modelo_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    setAlternatingRowColors(true);
}

void TGradeDados::DefineColunas(const QVector<TColunaGrade>& colunas)
{
    modelo_->Colunas = colunas;
    Recarrega();
    for (int i = 0; i < colunas.size(); ++i)
        setColumnWidth(i, colunas.at(i).Largura);
    // The last column takes the room left, unless a column of the grid was made to take it.
    bool esticada = false;
    for (int i = 0; i < colunas.size(); ++i)
        esticada = esticada || horizontalHeader()->sectionResizeMode(i) == QHeaderView::Stretch;
    if (!colunas.isEmpty())
        horizontalHeader()->setStretchLastSection(!esticada);
}

void TGradeDados::Recarrega()
{
    modelo_->Recarrega();
}

void TGradeDados::DispoeLinhas()
{
    executeDelayedItemsLayout();
}

bool TGradeDados::viewportEvent(QEvent* evento)
{
    if (AtivacaoSemEfeito(*this, *evento))
        return QAbstractScrollArea::viewportEvent(evento);
    return QTableView::viewportEvent(evento);
}
