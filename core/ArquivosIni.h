#pragma once
// Single values of the program's ini files, file lists by mask, and the ini Booleans.

#include <QString>
#include <QStringList>

// The folder of the program (the terminal's home folder), ending with "/".
QString PastaPrograma();

// The value of a key; the default when the file or the key is missing (the file is not created).
// A name without a path separator lies in the program's folder. Files are Windows-1252.
QString LeValorIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao);
// The same for a UTF-8 file; a file that cannot be read gives an empty text.
QString LeValorIniUtf8(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao);
// Writes a key, creating the file, the section or the key when missing.
void GravaValorIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& valor);

// Adds to `lista` the name of every entry matching the mask (folder and pattern), but "." and
// "..", and returns the number of entries found, "." and ".." included when the pattern matches them.
int ListaArquivos(const QString& mascara, QStringList& lista);
// The same, each name without its last 4 characters (a dot and a three-letter extension).
int ListaNomesSemExtensao(const QString& mascara, QStringList& lista);
// Deletes the files of `pasta` matching `padrao`; returns the number listed, not the number deleted.
int ApagaArquivos(const QString& pasta, const QString& padrao);

// "Sim" or "Nao" (without accent).
QString BoolToSimNao(bool valor);
// An ini Boolean: true when the value, upper-cased and (when `apara`) trimmed, equals "SIM".
bool SimNaoToBool(const QString& valor, bool apara = true);
