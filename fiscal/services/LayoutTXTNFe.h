#pragma once
// The record templates of the NF-e TXT layout: the pipe-separated text records ("NOTA FISCAL") that
// the NF-e writer fills beside the XML when asked to. A template is "<group id> " followed by the
// record name and, for every field, "|" + the field name + "¨" (a fixed value has no "¨"); the tag
// writer fills the places while it writes the groups.

#include <QString>

// The layout of a layout version given as text ("4.00"): one upper-cased template per line, each
// followed by a line feed and a carriage return. Only "4.00" has a layout here; any other text
// gives the empty text.
QString LayoutTXTNFe(const QString& Versao);
// Appends one template to the layout text as the layout holds it.
void AdicionarLinhaLayout(QString& layout, const QString& linha);
