#pragma once
// A line of printer tag text as plain text, for printers that do not speak the tag language:
// simple tags vanish, text blocks (alignment, barcodes, QR codes) keep their content, blocks
// that only change settings or draw images vanish with their content, "<ignorar_tags>" keeps
// its content as written, and what is no tag of the language stays.

#include <QString>

QString TextoSemTags(const QString& texto);
