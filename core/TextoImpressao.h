#pragma once
// Data on the receipt printer: a product name, a customer's data, a TEF receipt line, anything that
// is not the program's own layout, is printed as the text it is, never read as tags nor as the
// printer's commands. The tag language has no escape of its own. A layout puts its data texts
// through EscapaTagsImpressao, which turns each "<" of the data into one character of its own (one
// column, like the "<" it stands for, so that the layout's widths, wraps and cuts stay right and can
// never split it) and each control character (ESC, GS, DLE, FS, a line break, a tab...) into a
// blank. The printer turns the data's "<" back after its code-page conversion, into a "<" alone
// inside an "<ignorar_tags>" block where tags are decoded (a character that the code page itself
// turns into "<" goes the same way), and the plain-text front end turns it into a plain "<"
// (ResolveDadosImpressao). Only the layout's own tags act. The same character found in data
// resolves to an escaped "<" too.

#include <QString>
#include <QStringList>

// The character that stands for a "<" of data until the text is printed.
inline constexpr QChar MenorDadoImpressao = QChar(0xE03C);
// A "<" of data as tag text: it prints "<" where the tags are decoded.
inline constexpr const char* MenorDadoComoTag = "<ignorar_tags><</ignorar_tags>";

QString EscapaTagsImpressao(const QString& dado);
QStringList EscapaTagsImpressao(const QStringList& dados);
// The text with each "<" of data made printable: as tag text that prints a "<" when `decodificaTags`
// (the text then goes through the tag processor), as a plain "<" otherwise.
QString ResolveDadosImpressao(const QString& texto, bool decodificaTags);
