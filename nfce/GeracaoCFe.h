#pragma once
// The CF-e of the open sale (DMDados->tbNota and its items in DMDados->qrItem) for the SAT: the
// header from the SAT settings and the store, the items with their taxes and their shares of the
// sale's discount and surcharge (the delivery fee goes with the surcharge: a CF-e has no freight),
// the payments and the additional information. `documento` and `nome` are the consumer's;
// `tipoCartao` is the kind letter of the card paid through TEF (TfmNfce::AchaTipoPag).

#include <QString>

class TCFe;

void GeraCFeVenda(TCFe& cfe, const QString& documento, const QString& nome, const QString& tipoCartao);

// The GTIN of a CF-e item: the bar code when it is a GTIN (a valid UPC-E in its 12-digit form, a
// code made in the store from the product code kept), empty when it is none.
QString GtinCFe(const QString& codigoBarras);
