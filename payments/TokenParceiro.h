#pragma once
// The partner credentials that the maker's cloud keeps for the store ("norva/getapitoken"): the
// body carries the store's CNPJ and the partner's code ("MCH", "CRC", "MAX"), the call the cloud's
// bearer token. Without a bearer token nothing is asked.

#include <QString>

// The first object of the cloud's answer for the partner, as a JSON text: backslashes removed,
// embedded objects unquoted, the text between the first "[" and the next "]". Empty when there is
// no bearer token, the call failed or the cloud holds nothing for the store.
QString ConsultaTokenParceiro(const QString& api);
