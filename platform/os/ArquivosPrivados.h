#pragma once
// Files and folders that only the terminal's user may read or write (mode 0600 and 0700): the
// databases, which hold the operators' passwords, and the documents the program saves.

#include <QFileDevice>
#include <QString>

inline constexpr QFileDevice::Permissions PermissoesArquivoPrivado = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the folder (and its parents) when missing and gives the folder itself mode 0700; false
// when it cannot be made so.
bool CriaPastaPrivada(const QString& pasta);
// Gives an existing file mode 0600; true when the file is missing or has that mode now.
bool RestringeArquivo(const QString& arquivo);
