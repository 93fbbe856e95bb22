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
// Creates the empty file (an empty file is an empty SQLite database) and its folder, readable by the
// terminal's user only (0600, the folder 0700).
void CriaCatalogoSqlite(const QString& nome);
// Leaves the catalogue's files and their folder readable by the terminal's user only; raises
// EErroBanco when their mode cannot be changed.
void ProtegeCatalogoSqlite(const QString& nome);
