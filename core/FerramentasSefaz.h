#pragma once
// Readers of the tax authority's answer texts.

#include <QString>

// The status code of an answer: the digits of the 3 characters after the first "<cStat>" (the
// NF-e namespace declarations removed first); -1 when there is no "<cStat>" or no number.
int LeCStat(const QString& resposta);
// Fills RetornoSefaz from the protocol part of an answer: Cod_status (0 when not a number), Chave,
// and from the reason of a 539 rejection Chave539, and Protocolo539.
void LeProtNFe(const QString& resposta);
