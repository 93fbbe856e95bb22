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
// Unpacks the package "schemas.pak" of the program's folder, when it has one, into the folder
// "Schemas" beside it; the program's own schemas then fill what the folder lacks (InstalaSchemas).
void ExtraiSchemas();
// Copies each official schema that the program carries (layout 4.00) into the folder "Schemas"
// beside it when the folder lacks that file; files already there stay. Returns how many were
// copied; raises std::runtime_error when the folder or a file cannot be written.
int InstalaSchemas();
// The number of directory entries matching the mask (folder and pattern), "." and ".." not counted.
int ContaArquivos(const QString& mascara);
