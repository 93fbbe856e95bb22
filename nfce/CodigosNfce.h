#pragma once
// The small code tables of the consumer document built from a sale: the PIS and COFINS situation
// of a product's code, the ICMS code of the product registry, the card brand named in a free text,
// the fiscal-benefit code of a product, the state registration as the document carries it and
// the GTIN of a sale item.

#include "fiscal/model/TiposImpostos.h"
#include "fiscal/model/TiposPagamentos.h"

#include <QString>

// Codes 1 to 9 give CST 01 to 09; 50 to 56, 60 to 67, 70 to 75, 98 and 99 the CST of the same
// number; every other code 49.
TnfCstPis AchaCstPis(int codigo);
TnfCstCofins AchaCstCofins(int codigo);
// The CST of a three-character code of the registry ("000" ... "090"); `achou` false (and cstVazio)
// for a text outside the table.
TnfCSTIcms AchaCstCadastro(const QString& codigo, bool* achou = nullptr);
// The CSOSN of a three-character code ("101" ... "900"); `achou` false (and csosnVazio) outside it.
TnfCSOSNIcms AchaCsoCadastro(const QString& codigo, bool* achou = nullptr);
// The brand found in the lower-cased text, a later match overriding an earlier one: "master" or
// "maestro", "america" or "amex", "soro", "elo", "alelo", "hiper"; Visa when none matches.
TnfBandeiraCartao AchaBandeira(const QString& bandeira);
// The code as the benefit text, cleared when it holds fewer than 5 letters and digits.
void VerificaBeneficio(const QString& codigo, QString& beneficio);
// The digits of the registration; for "MG" left-padded with zeros to 13 digits.
QString FormataIE(const QString& ie, const QString& uf);
// The GTIN of an item's bar code for the document, or "SEM GTIN": codes of up to 7 characters, an
// eight-character code starting with "0" that is no valid UPC-E (a valid one is written in its
// 12-digit form), a code whose prefix GS1 has not assigned, a code whose length or characters no
// GTIN has, and a code made in the store from the product code (13 digits, "000" in places 4 to
// 6 and the product code in places 7 to 12).
QString GtinItemNfce(const QString& barras, int produto);
