#pragma once
// The files of the TEF exchange: 8-bit texts in Windows-1252, one field per line ended by CR LF.
// Requests are handed to the manager by a rename that never replaces a file already there, so the
// manager never sees a half-written request nor loses one it has not taken yet. Copies that hold
// card answers (pending answers, audit copies, saved receipts) are readable by the terminal's user
// only.

#include <QString>
#include <QStringList>

// Writes the lines, each ended by CR LF, replacing the file; false with the system's error text
// when it cannot be written. `privado` makes the file readable by its owner only.
bool GravaLinhasTef(const QString& caminho, const QStringList& linhas, QString* erro = nullptr, bool privado = false);
// Renames `de` to `para` unless `para` exists; false when the file was not renamed.
bool RenomeiaArquivoTef(const QString& de, const QString& para);
// Copies a file for the terminal's user only, replacing the target; false on failure.
bool CopiaArquivoPrivadoTef(const QString& de, const QString& para);
// Creates the folder when missing, for the terminal's user only; false when it cannot.
bool CriaPastaPrivadaTef(const QString& pasta);
bool ExisteArquivoTef(const QString& caminho);
void ApagaArquivoTef(const QString& caminho);

// The open-sale marker StsCupom.tef beside the program: a sale with a TEF payment was opened and
// not yet finished.
void GravaStsCupom(int documento);
void ApagaStsCupom();
bool ExisteStsCupom();

// Copies a request or an answer, as the manager wrote it, into LOGTEF/TEF_yymmdd/ beside the
// program, named after the document number, the time and the file.
void CopiaLogTef(int documento, const QString& pastaOrigem, const QString& arquivo);
