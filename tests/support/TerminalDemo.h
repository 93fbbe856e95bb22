#pragma once
// The demonstration terminal home that the run command prepares (scripts/prepara-terminal), made
// in a test's home folder: the demo store's database, Norva.ini, the NCM list and the certificate.

#include <QString>

// Runs the preparation script on the folder; false (with the script's output in `erro`) when it
// failed.
bool PreparaTerminalDemo(const QString& pasta, QString* erro = nullptr);
