#pragma once
// Small text helpers of the tools unit.

#include <QDateTime>
#include <QString>

// Assigns the text to the variable.
void CopiaTexto(const QString& texto, QString& destino);
// True when the text holds "@" and "." and has at least 7 characters.
bool VerificaEmail(const QString& texto);
// False when the GTIN's prefix lies in a range that GS1 leaves unassigned, true otherwise: the
// test of PrefixoGtinAtribuido. (Defined with the code routines.)
bool GtinPrefixoAtribuido(const QString& gtin);
// The date-time of an ISO 8601 text, in UTC (a text without an offset is UTC); throws
// std::invalid_argument when the text is not ISO 8601.
QDateTime IsoParaData(const QString& texto);
