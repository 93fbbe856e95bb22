#pragma once
// The ICMS codes of an item as texts and letters: the tax situation letter (T taxed, F tax
// substitution, I exempt, N not taxed) of a CST or CSOSN, the code texts ("000", "102" ...) of the
// enumerations and back, and the codes the terminal issues.

#include "fiscal/model/TiposImpostos.h"

#include <QString>

// The letter of a CST; empty for the codes the terminal does not map.
QString CSTIcmsToSitTrib(TnfCSTIcms cst);
// The letter of a CSOSN; empty for csosnVazio.
QString CSOSNIcmsToSitTrib(TnfCSOSNIcms csosn);
// True when the text is one of the codes the terminal issues ("000-020-040-041-060-102-103-300-
// 400-500-900"); an empty text is not.
bool CSTValido(const QString& codigo);
// The three-digit text of the 14 plain CSTs; any other value leaves `texto` as it was.
void NfCstToString(TnfCSTIcms cst, QString& texto);
// The CST of a text of that table; cstVazio for any other text.
TnfCSTIcms StringCstNfCst(const QString& texto);
// The text of a CSOSN; csosnVazio leaves `texto` as it was.
void PcnCsosnToString(TnfCSOSNIcms csosn, QString& texto);
// The CSOSN of a text of that table; csosnVazio for any other text.
TnfCSOSNIcms StringCsosnNfCsosn(const QString& texto);
// The code of a tax situation letter: CSOSN in Simples Nacional, CST in regime normal (T 102/000,
// F 500/060, I 300/040, N 300/041); empty for a letter outside the table.
QString CodigoDaLetra(const QString& letra, bool simples);
// Whether an item's ICMS base is reduced: the gross rate is above 0 and exceeds the normal rate by
// more than 1 point (a difference of exactly 1 is no reduction). The one rule of the sale's
// document, its effective-rate fields and the delivery-order documents.
bool BaseIcmsReduzida(double bruto, double normal);
