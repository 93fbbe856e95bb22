#pragma once
// Code conversions of an item's taxes: ICMS (origin, CST, CSOSN, bases, relief reasons), IPI, PIS and COFINS
// with their ST groups, the ISSQN of the item and the ISSQN regime of the totals; and the names the ICMS
// writer gives its groups. Each XxxToStr gives the code of a value (the empty text for a value without code);
// each StrToXxx gives the value of a code, with ok false and the table's first value for a text without entry.

#include "fiscal/model/TiposImpostos.h"

#include <QString>

QString OrigemMercadoriaToStr(TnfOrigemMercadoria valor);
TnfOrigemMercadoria StrToOrigemMercadoria(bool& ok, const QString& s);

// The CST written and the CST read differ: the partition and repasse values and cstICMSOutraUF write the
// plain digits, and read back only from "10part", "90part", "41rep", "60rep" and "91". A text without entry
// gives cstVazio. CSTIcmsToIdCampo gives the suffix of the ICMS group's field id ("02" for N02).
QString CSTIcmsToStr(TnfCSTIcms valor);
TnfCSTIcms StrToCSTIcms(bool& ok, const QString& s);
QString CSTIcmsToIdCampo(TnfCSTIcms valor);

// CSOSNIcmsToGrupo gives the number that follows "ICMSSN" in the group name and CSOSNIcmsToIdCampo the suffix
// of its field id; both the empty text for csosnVazio.
QString CSOSNIcmsToStr(TnfCSOSNIcms valor);
TnfCSOSNIcms StrToCSOSNIcms(bool& ok, const QString& s);
QString CSOSNIcmsToGrupo(TnfCSOSNIcms valor);
QString CSOSNIcmsToIdCampo(TnfCSOSNIcms valor);

QString DeterminacaoBaseIcmsToStr(TnfDeterminacaoBaseIcms valor);
TnfDeterminacaoBaseIcms StrToDeterminacaoBaseIcms(bool& ok, const QString& s);

// dbisNaoInformado (255) owns the empty code.
QString DeterminacaoBaseIcmsSTToStr(TnfDeterminacaoBaseIcmsST valor);
TnfDeterminacaoBaseIcmsST StrToDeterminacaoBaseIcmsST(bool& ok, const QString& s);

// mdiNaoInformado (255) owns the empty code.
QString MotivoDesoneracaoICMSToStr(TnfMotivoDesoneracaoICMS valor);
TnfMotivoDesoneracaoICMS StrToMotivoDesoneracaoICMS(bool& ok, const QString& s);

QString IndicadorExToStr(TIndicadorEx valor);
TIndicadorEx StrToIndicadorEx(bool& ok, const QString& s);

QString motRedAdRemToStr(TmotRedAdRem valor);
TmotRedAdRem StrTomotRedAdRem(bool& ok, const QString& s);

QString CstIpiToStr(TnfCstIpi valor);
TnfCstIpi StrToCstIpi(bool& ok, const QString& s);

QString CstPisToStr(TnfCstPis valor);
TnfCstPis StrToCstPis(bool& ok, const QString& s);

QString CstCofinsToStr(TnfCstCofins valor);
TnfCstCofins StrToCstCofins(bool& ok, const QString& s);

QString IndSomaPISSTToStr(TIndSomaPISST valor);
TIndSomaPISST StrToIndSomaPISST(bool& ok, const QString& s);

QString IndSomaCOFINSSTToStr(TIndSomaCOFINSST valor);
TIndSomaCOFINSST StrToIndSomaCOFINSST(bool& ok, const QString& s);

QString ISSQNcSitTribToStr(TnfISSQNcSitTrib valor);
TnfISSQNcSitTrib StrToISSQNcSitTrib(bool& ok, const QString& s);

QString indISSToStr(TnfindISS valor);
TnfindISS StrToindISS(bool& ok, const QString& s);

QString indIncentivoToStr(TnfindIncentivo valor);
TnfindIncentivo StrToindIncentivo(bool& ok, const QString& s);

// "0" for RTISSNenhum, which is also the failure value.
QString RegTribISSQNToStr(TnfRegTribISSQN valor);
TnfRegTribISSQN StrToRegTribISSQN(bool& ok, const QString& s);
