#pragma once
// The daily log of the program's own (the exchanges with the discount partner): LOG/ in the
// terminal's home folder, a folder per month named like "DEZ2026", a file per day named like
// "21122026.Log", one line per call: "dd/mm/yyyy hh:mm:ss - text".

#include <QString>

// The file of today's daily log.
QString ArquivoLogDiario();
// Appends one line. Missing folders are created (errors while creating them are ignored); an error
// while opening or writing the file is thrown as std::ios_base::failure.
void GravaLogDiario(const QString& texto);
