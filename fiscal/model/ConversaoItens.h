#pragma once
// Code conversions of an item's product group and its sub-groups (import declaration, vehicle, weapon, fuel
// origin). Each XxxToStr gives the code of a value (the empty text for a value without code); each StrToXxx
// gives the value of a code, with ok false and the table's first value for a text without entry.

#include "fiscal/model/TiposItens.h"

#include <QString>

// "0" not summed, "1" summed; a text without entry gives itNaoSomaTotalNFe.
QString IndicadorTotalToStr(TnfIndicadorTotal valor);
TnfIndicadorTotal StrToIndicadorTotal(bool& ok, const QString& s);

QString IndEscalaToStr(TnfIndEscala valor);
TnfIndEscala StrToIndEscala(bool& ok, const QString& s);

QString TipoViaTranspToStr(TnfTipoViaTransp valor);
TnfTipoViaTransp StrToTipoViaTransp(bool& ok, const QString& s);

QString TipoIntermedioToStr(TnfTipoIntermedio valor);
TnfTipoIntermedio StrToTipoIntermedio(bool& ok, const QString& s);

QString TipoOperacaoToStr(TnfTipoOperacao valor);
TnfTipoOperacao StrToTipoOperacao(bool& ok, const QString& s);

QString CondicaoVeiculoToStr(TnfCondicaoVeiculo valor);
TnfCondicaoVeiculo StrToCondicaoVeiculo(bool& ok, const QString& s);

QString TipoArmaToStr(TnfTipoArma valor);
TnfTipoArma StrToTipoArma(bool& ok, const QString& s);

QString indImportToStr(TindImport valor);
TindImport StrToindImport(bool& ok, const QString& s);
