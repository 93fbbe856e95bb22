/*
 * Stores tag names in one normal form: " CE" becomes "<ce>".
 */
#include "printing/TVEZuTag.h"

void TVEZuTag::SetNome(const QByteArray& nome)
{
    QByteArray n = nome.trimmed().toLower();
    if (!n.startsWith('<'))
        n.prepend('<');
    if (!n.endsWith('>'))
        n.append('>');
    nome_ = n;
}
