#pragma once
// Row stamps: the number that the back office and the terminal compute from the texts of selected
// columns of a row, stored in its AUTENTICA column. A change made outside the programs leaves a row
// whose stamp no longer matches its columns.
//
// The texts are those of the terminal's Brazilian formatting, whatever the machine's locale:
// integers in decimal, amounts in the general form with up to 15 significant digits and a decimal
// comma, date-times as dd/mm/yyyy followed by a blank and hh:nn:ss unless the time is midnight,
// texts as stored, NULL as an empty text.

#include <QString>
#include <QStringList>
#include <QVariant>

// How a column's value is read for its text: by the kind of the stored value, or as the kind that
// the column holds (an engine may hand dates and amounts over as texts).
enum class TTipoCampoAutentica { Automatico, Inteiro, Valor, DataHora, Texto };

// The text of a column's value as the stamps take it.
QString TextoCampoAutentica(const QVariant& valor, TTipoCampoAutentica tipo = TTipoCampoAutentica::Automatico);

// The stamp of a text: its first 255 bytes in Windows-1252 (a character that the code page lacks
// counts as "?"), the sum of each byte's code times its position counted from 1. 0 for an empty
// text; at most 8,323,200.
int CalculaAutentica(const QString& texto);
