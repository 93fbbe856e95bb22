#pragma once
// Time, machine and file helpers of the tools unit.

#include <QString>

// Seconds of the current time x 1000 plus its milliseconds (0 to 59999).
int SegundosMs();
// The computer's name; empty when it cannot be read.
QString NomeComputador();
// Writes CliSiTef.ini in the program's folder when it is missing, with the shared pinpad on the
// automatic USB port; an error while writing is ignored.
void CriaCliSiTefIni();
// Unpacks the package "schemas.pak" of the program's folder into the folder "Schemas" beside it.
void ExtraiSchemas();
// The number of directory entries matching the mask (folder and pattern), "." and ".." not counted.
int ContaArquivos(const QString& mascara);
