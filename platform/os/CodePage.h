#pragma once
// Text in the code pages of Windows files and printers ("CP1252", "CP850", "CP437", ...),
// converted with iconv. A character that the code page lacks becomes "?".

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
