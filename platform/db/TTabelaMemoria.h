#pragma once
// A dataset kept in memory: its fields defined by code and its rows appended by code, or copied from
// another dataset (its provider) each time it opens. Posted rows stay in memory. Like a client
// dataset it shows its rows in the order of a named index and only those that pass its filter.

#include "platform/db/TConjuntoDados.h"

#include <QPair>

#include <functional>

class TTabelaMemoria : public TConjuntoDados {
public:
    explicit TTabelaMemoria(const QString& nome = QString(), QObject* parent = nullptr);
    ~TTabelaMemoria() override;

    // The fields of a table filled by code; opens it empty.
    void CreateDataSet(const QStringList& campos);
    // The dataset whose rows this one takes when it opens (nullptr for none).
    void DefineOrigem(TConjuntoDados* origem) { origem_ = origem; }
    TConjuntoDados* Origem() const { return origem_; }
    // Removes every row, keeping the fields.
    void EmptyDataSet();

    // An index over one field: texts ordered ignoring letter case, numbers by value, rows of equal
    // values in the order they came.
    void AddIndex(const QString& nome, const QString& campo);
    // Shows the rows in the order of that index ("" for the order they came) and moves to the first.
    void SetIndexName(const QString& nome);
    const QString& IndexName() const { return indice_; }
    // Shows only the rows for which the filter answers true (an empty filter shows them all) and
    // moves to the first. The filter is given the field names and a row.
    using TFiltroLinha = std::function<bool(const QStringList& campos, const TLinhaDados& linha)>;
    void SetFilter(TFiltroLinha filtro);
    bool Filtered() const { return static_cast<bool>(filtro_); }
    // Moves to the first row whose value in the field of the current index is not below `valor`
    // (the last row when there is none); the first row without an index.
    void FindNearest(const QVariant& valor);

protected:
    void Carrega(QStringList& campos, QList<TLinhaDados>& linhas) override;
    void GravaInclusao(TLinhaDados& linha, const QVector<bool>& alterados) override;
    void GravaAlteracao(const TLinhaDados& original, TLinhaDados& linha, const QVector<bool>& alterados) override;
    void GravaExclusao(const TLinhaDados& linha) override;
    void LinhaReposta(int antiga, int nova, const TLinhaDados& linha) override;

private:
    void Reaplica();
    // The shown row at that position (and the row behind it) removed; none when out of range.
    void RetiraMostrada(int mostrada);
    int CampoDoIndice() const;

    QStringList definicao_;
    TConjuntoDados* origem_ = nullptr;
    QList<TLinhaDados> todas_; // every row, whatever the index and the filter
    QVector<int> mostradas_; // the row of todas_ behind each row shown
    QList<QPair<QString, QString>> indices_;
    QString indice_;
    TFiltroLinha filtro_;
    bool reaplicando_ = false;
};

// The order of two field values as the indexes compare them: negative, 0 or positive.
int ComparaValoresIndice(const QVariant& a, const QVariant& b);
