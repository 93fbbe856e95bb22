#pragma once
// The demonstration terminal home that the run command prepares (scripts/prepara-terminal), made
// in a test's home folder: the demo store's database, Norva.ini, the NCM list and the certificate.

#include <QString>

// Copies the demo home that the build made with the preparation script into the folder; false (with
// the reason in `erro`) when it could not.
bool PreparaTerminalDemo(const QString& pasta, QString* erro = nullptr);
