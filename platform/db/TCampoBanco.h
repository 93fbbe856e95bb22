#pragma once
// One field of the current row of a dataset, read and written by name: typed reads with the
// terminal's conventions, a null test, and assignment while the dataset is in insert or edit state.

#include <QDateTime>
#include <QString>
#include <QVariant>

class TConjuntoDados;

class TCampoBanco {
public:
    TCampoBanco(TConjuntoDados* dataset, int indice)
        : dataset_(dataset)
        , indice_(indice)
    {
    }

    QString FieldName() const;
    QVariant Value() const;
    bool IsNull() const;
    // Null gives "", 0, 0.0, an invalid date and false.
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    QDateTime AsDateTime() const;
    // "T", "S", "SIM", "TRUE" and non-zero numbers are true.
    bool AsBoolean() const;

    void SetValue(const QVariant& valor) const;
    void Clear() const { SetValue(QVariant()); }

private:
    TConjuntoDados* dataset_;
    int indice_;
};

// A date-time stored as text by an engine ("yyyy-MM-dd hh:mm:ss.zzz", ISO forms, "dd/MM/yyyy").
QDateTime LeDataHoraBanco(const QVariant& valor);
