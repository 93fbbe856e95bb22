#pragma once
// Text in the code pages of Windows files and printers ("CP1252", "CP850", "CP437", ...),
// converted with iconv. A character that the code page lacks becomes "?".
//
// Each thread keeps its converters open for its whole life, one per pair of encodings: the code
// page's module is loaded once instead of at every conversion, and no descriptor is ever shared
// between threads (iconv descriptors hold state), so the routines below are safe on any thread.

#include <QByteArray>
#include <QString>

QByteArray ParaCodePage(const QString& texto, const char* codePage);
QString DeCodePage(const QByteArray& bytes, const char* codePage);

inline QByteArray ParaWindows1252(const QString& texto)
{
    return ParaCodePage(texto, "CP1252");
}
inline QString DeWindows1252(const QByteArray& bytes)
{
    return DeCodePage(bytes, "CP1252");
}
