#pragma once
// The document checks of the fiscal layer: CNPJ and CPF (through the signing layer's validator), state
// registration (IE, by the rules of each state), GTIN (mod-10) and the GS1 prefix of a GTIN.
// Formatting characters of CNPJ, CPF and IE are ignored.

#include <QString>

bool ValidarCNPJ(const QString& ACNPJ);
bool ValidarCPF(const QString& ACPF);
// More than 11 digits: checked as a CNPJ, otherwise as a CPF.
bool ValidarCNPJouCPF(const QString& ADocumento);
// The state registration AIE of a taxpayer of the state AUF; "ISENTO" (exempt) is accepted.
bool ValidarIE(const QString& AIE, const QString& AUF);
// GTIN-8, GTIN-12, GTIN-13 or GTIN-14 with a correct check digit.
bool ValidarGTIN(const QString& AGTIN);
// The GS1 prefix of the GTIN is assigned to a member organisation or to publications, and is not
// one of the prefixes kept for internal use, coupons or refund receipts.
bool ValidarPrefixoGTIN(const QString& AGTIN);
