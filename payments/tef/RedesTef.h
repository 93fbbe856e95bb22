#pragma once
// The names of the card networks by the two-character code of TEF answers (field 010-001).

#include <QString>

// The network's name for a code (compared after trimming); empty for an unknown code.
QString NomeRedeTef(const QString& codigo);
// The number of codes in the table.
int QuantidadeRedesTef();
