#pragma once
// A read-only grid over the rows of a data source: one column per field, with its title, width and
// the text shown for a value. Whoever changes the dataset calls Recarrega.

#include <QAbstractTableModel>
#include <QTableView>
#include <QVector>

#include <functional>

class TDataSource;

struct TColunaGrade {
    QString Campo;
    QString Titulo;
    int Largura = 80;
    Qt::Alignment Alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    // The text of a value; empty means the value's own text.
    std::function<QString(const QVariant&)> Formato;
};

class TModeloGrade : public QAbstractTableModel {
public:
    explicit TModeloGrade(QObject* parent = nullptr)
        : QAbstractTableModel(parent)
    {
    }

    TDataSource* DataSource = nullptr;
    QVector<TColunaGrade> Colunas;

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    // Reads the rows of the dataset again.
    void Recarrega();
};

class TGradeDados : public QTableView {
public:
    explicit TGradeDados(QWidget* parent = nullptr);

    TModeloGrade* Modelo() const { return modelo_; }
    void DefineFonte(TDataSource* fonte)
    {
        modelo_->DataSource = fonte;
        Recarrega();
    }
    TDataSource* DataSource() const { return modelo_->DataSource; }
    void DefineColunas(const QVector<TColunaGrade>& colunas);
    void Recarrega();
    // The rows read again laid out now instead of at a later turn of the event loop, so that the
    // pass that paints the screen next paints them in their places (no second pass for the layout).
    void DispoeLinhas();

protected:
    // A window shown over the grid, or closed, repaints nothing of it (its cells and its titles)
    // when its colours are the same in an active and in an inactive window.
    bool viewportEvent(QEvent* evento) override;

private:
    TModeloGrade* modelo_;
};
