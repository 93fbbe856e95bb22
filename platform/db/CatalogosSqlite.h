#pragma once
// The SQLite files of the catalogues: one file per catalogue name in the BancoDados folder of the
// terminal's home, found ignoring letter case (as SQL Server compares database names). Only plain
// names are accepted, so that no name reaches outside that folder.

#include <QString>

// The folder, ending with "/".
QString PastaBancosSqlite();
// The file of a catalogue: the existing one whose name matches ignoring case, or "<nome>.db".
// Raises EErroBanco for a name that is not plain.
QString ArquivoCatalogoSqlite(const QString& nome);
bool CatalogoSqliteExiste(const QString& nome);
// Creates the empty file (an empty file is an empty SQLite database) and its folder.
void CriaCatalogoSqlite(const QString& nome);
