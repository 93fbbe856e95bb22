#pragma once
// The data files that fill a reference table ("ncmlist.dll", "NorvaCest.dll": SQL text despite the
// extension). They are read only from the program's own folder and run only when they are what they
// claim to be: INSERT statements of plain values into their own table, and for a table that the
// structure upgrade does not create, one CREATE TABLE of that table with plain columns. Anything else
// (another table, another statement, an expression, a sub-select) refuses the whole file.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

struct TLinhaCarga {
    QStringList Colunas; // empty: every column of the table, in its order
    QVariantList Valores; // texts, numbers, nulls; dates written dd/mm/yyyy or yyyy-mm-dd as dates
};

struct TCargaTabela {
    QString CriaTabela; // the file's CREATE TABLE of the table; empty when it has none
    QList<TLinhaCarga> Linhas;
};

// Raises std::runtime_error with the reason when the text holds anything else.
TCargaTabela LeCargaTabela(const QString& texto, const QString& tabela);
// The file of that name in the program's folder, as UTF-8 (Windows-1252 when it is not valid UTF-8).
// Raises std::runtime_error when it is missing, unreadable or refused.
TCargaTabela LeArquivoCarga(const QString& arquivo, const QString& tabela);
