#pragma once
// The electronic order ticket: the number the customer waits for, printed on the ticket printer
// when a sale is completed.

#include <QStringList>

// The lines of the ticket of that number: store, date, operator, the title and the number, in
// large print with its CODE39 barcode on a printer that speaks the tag language.
QStringList MontaSenhaEletronica(int numero);
// The sales screen prints them (TFVendas::ImprimeSenhaEletronica) on ImpressaoSenha.Impressora_Senha,
// 4 lines of paper after them.
