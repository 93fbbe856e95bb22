#pragma once
// The program's own package of files (the fiscal schemas come as "schemas.pak"): one zlib stream
// holding a little-endian 32-bit count and, per entry, the name length (at most 255), the name in
// the Windows code page, the content size, the content and one separator byte.

#include <QString>

// Writes every entry of the package into the folder, in package order, creating or overwriting each
// file. Throws std::runtime_error when the package is missing, is not a zlib stream, ends early or
// holds an entry that is not valid (a name longer than 255 bytes, empty, absolute, or climbing out
// of the folder with ".."), or when a file cannot be created; the entries written before stay.
void DescompactaPacote(const QString& arquivoPacote, const QString& pastaDestino);
