#pragma once
// The monthly archives of the fiscal tools: files put into zip archives with deflate, a new part
// starting after the file whose addition makes the compressed size of the current part exceed the
// limit (a negative limit gives every file a part of its own). The parts are named by a pattern
// whose "%s" becomes "-01", "-02", ...

#include <QString>
#include <QStringList>

#include <functional>

struct TParteZip {
    QString Arquivo; // the part's file
    QStringList Entradas; // the names of its entries, in order
    qint64 Compactado = 0; // the compressed size of its entries
};

// The compressed size of the data with deflate as the archive stores it.
qint64 TamanhoCompactado(const QByteArray& dados);
// The parts made of `arquivos` (in that order), each entry under the file's name; `aposCada` runs
// after each file. Raises std::runtime_error when a part cannot be written.
QList<TParteZip> CompactaEmPartes(
    const QStringList& arquivos, const QString& padrao, qint64 limite, const std::function<void()>& aposCada = {});
