#pragma once
// The small dialog that asks the operator for one line of text, through the operator seam (window
// "InputQuery", its caption, its prompt and the proposed value).

#include <QString>

// True, with the text typed in `Valor`, when the operator confirmed; false (and `Valor` unchanged)
// when the dialog was cancelled.
bool InputQuery(const QString& Titulo, const QString& Rotulo, QString& Valor);
