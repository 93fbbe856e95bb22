#pragma once
// The terminal's home folder ("beside the program"): the folder named by NORVA_HOME, or the folder of
// the program as it was started (a link's own folder, so that a program linked into a home runs
// there). Windows paths of the settings become paths under it.

#include <QString>

// The home folder, ending with "/".
QString PastaTerminal();
// Replaces the home folder (an empty text goes back to NORVA_HOME or the executable's folder).
void DefinePastaTerminal(const QString& pasta);

// A file name of the settings as a path of this machine: a bare name lies in the home folder;
// a name with a path separator is used as given, its backslashes turned into "/" and a drive
// ("C:\Client") turned into a folder of the same name under the home folder.
QString CaminhoTerminal(const QString& nome);
