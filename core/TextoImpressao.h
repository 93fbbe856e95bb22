#pragma once
// Data on the receipt printer: a product name, a customer's data, a TEF receipt line, anything that
// is not the program's own layout, is printed as the text it is, never read as tags. The tag
// language has no escape of its own: every "<" of the data goes alone inside an "<ignorar_tags>"
// block, whose content the printer and the plain-text front end print as written, so no tag can
// start in the rest.

#include <QString>
#include <QStringList>

QString EscapaTagsImpressao(const QString& dado);
QStringList EscapaTagsImpressao(const QStringList& dados);
