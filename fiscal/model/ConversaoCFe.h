#pragma once
// Code conversions of the coded fields that only the CF-e uses, with the payment-means descriptions printed
// on the SAT extrato. Each XxxToStr gives the code of a value; each StrToXxx gives the value of a code, with
// ok false and the table's first value for a text without entry.

#include "fiscal/model/TiposCFe.h"

#include <QString>

// "0" and "3" both read as RTRegimeNormal, which writes "3" and is also the failure value.
QString RegTribToStr(TnfRegTrib valor);
TnfRegTrib StrToRegTrib(bool& ok, const QString& s);

QString indRatISSQNToStr(TnfindRatISSQN valor);
TnfindRatISSQN StrToindRatISSQN(bool& ok, const QString& s);

QString indRegraToStr(TnfindRegra valor);
TnfindRegra StrToindRegra(bool& ok, const QString& s);

QString CodigoMPToStr(TnfCodigoMP valor);
TnfCodigoMP StrToCodigoMP(bool& ok, const QString& s);
QString CodigoMPToDescricao(TnfCodigoMP valor);
