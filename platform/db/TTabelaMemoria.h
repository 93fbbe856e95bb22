#pragma once
// A dataset kept in memory: its fields defined by code and its rows appended by code, or copied from
// another dataset (its provider) each time it opens. Posted rows stay in memory.

#include "platform/db/TConjuntoDados.h"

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

protected:
    void Carrega(QStringList& campos, QList<TLinhaDados>& linhas) override;

private:
    QStringList definicao_;
    TConjuntoDados* origem_ = nullptr;
};
