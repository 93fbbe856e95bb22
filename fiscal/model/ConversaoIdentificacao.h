#pragma once
// Code conversions of the identification group, the issuer and recipient, a referenced fiscal-printer
// receipt, the state codes, and the model, layout version and QR-code version settings.
// Each XxxToStr gives the code of a value (the empty text for a value without code); each StrToXxx gives the
// value of a code, with ok false and the table's first value for a text without entry (see Conversao.h).

#include "fiscal/model/TiposIdentificacao.h"

#include <QString>

QString TipoAmbienteToStr(TnfTipoAmbiente valor);
TnfTipoAmbiente StrToTipoAmbiente(bool& ok, const QString& s);

QString TipoEmissaoToStr(TnfTipoEmissao valor);
TnfTipoEmissao StrToTipoEmissao(bool& ok, const QString& s);

QString TipoImpressaoToStr(TnfTipoImpressao valor);
TnfTipoImpressao StrToTipoImpressao(bool& ok, const QString& s);

QString ProcessoEmissaoToStr(TnfProcessoEmissao valor);
TnfProcessoEmissao StrToProcessoEmissao(bool& ok, const QString& s);

QString IndicadorPagamentoToStr(TnfIndicadorPagamento valor);
TnfIndicadorPagamento StrToIndicadorPagamento(bool& ok, const QString& s);

QString FinalidadeNFeToStr(TnfFinalidadeNFe valor);
TnfFinalidadeNFe StrToFinalidadeNFe(bool& ok, const QString& s);

QString TipoNFeToStr(TnfTipoNFe valor);
TnfTipoNFe StrToTipoNFe(bool& ok, const QString& s);

QString DestinoOperacaoToStr(TnfDestinoOperacao valor);
TnfDestinoOperacao StrToDestinoOperacao(bool& ok, const QString& s);

QString ConsumidorFinalToStr(TnfConsumidorFinal valor);
TnfConsumidorFinal StrToConsumidorFinal(bool& ok, const QString& s);

QString PresencaCompradorToStr(TnfPresencaComprador valor);
TnfPresencaComprador StrToPresencaComprador(bool& ok, const QString& s);

QString indIntermedToStr(TindIntermed valor);
TindIntermed StrToindIntermed(bool& ok, const QString& s);

// "3" for crtRegimeNormal; the empty text also reads as crtRegimeNormal, which is the failure value too.
QString CRTToStr(TnfCRT valor);
TnfCRT StrToCRT(bool& ok, const QString& s);

QString indIEDestToStr(TnfindIEDest valor);
TnfindIEDest StrToindIEDest(bool& ok, const QString& s);

QString ECFModRefToStr(TnfECFModRef valor);
TnfECFModRef StrToECFModRef(bool& ok, const QString& s);

// "55" and "65"; ModeloDFToNome gives "NFCe" for moNFCe and "NFe" for every other value.
QString ModeloDFToStr(TnfModeloDF valor);
TnfModeloDF StrToModeloDF(bool& ok, const QString& s);
QString ModeloDFToNome(TnfModeloDF valor);

// "2.00" to "4.00"; the numbers 2.0, 3.0, 3.1 and 4.0 (0 for any other ordinal). DblToVersaoDF takes the
// highest version not above the number (below 3 ve200) and always sets ok.
QString VersaoDFToStr(TnfVersaoDF valor);
double VersaoDFToDbl(TnfVersaoDF valor);
TnfVersaoDF DblToVersaoDF(bool& ok, double numero);

// "0", "1", "2"; the numbers 0, 1, 2 (0 for any other ordinal).
QString VersaoQrCodeToStr(TnfVersaoQrCode valor);
double VersaoQrCodeToDbl(TnfVersaoQrCode valor);

// The 26 states and the Federal District with their IBGE codes ("EX" is not a state). The abbreviation is
// compared exactly: -1 for one outside the table; the empty text for a code outside it.
int UFToCodigoUF(const QString& uf);
QString CodigoUFToUF(int codigo);
