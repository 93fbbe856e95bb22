#pragma once
// The maker's log and ini library: the program's log, single values of ini files and the
// translation of connection strings.

#include <QString>
#include <QStringList>

// Writes one line to the program's log: the text as a single-byte (Windows-1252) text cut to
// 255 characters, after a time stamp, in LOG/NorvaNFC-yyyymmdd.log of the terminal's home folder.
void GravaLog(const QString& texto);
// The log file of today.
QString ArquivoLog();
// Tests collect the logged texts (after the cut) in `destino`; nullptr stops collecting.
void CapturaLog(QStringList* destino);

// The text as the log keeps it: single-byte, at most 255 characters.
QString TextoLog(const QString& texto);

QString LeIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao);
void GravaIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& valor);

// The connection string that the database layer opens for a connection string of the settings: the
// same ADO-style text as a single-byte text cut to 255 characters.
QString StringConnection(const QString& conexao);
