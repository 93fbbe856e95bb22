#pragma once
// Code conversions of the payment group (tPag, tBand, tpIntegra), of transport (modFrete) and of the
// referenced processes (indProc, tpAto), with the descriptions that the DANFE prints. Each XxxToStr gives the
// code of a value (the empty text for a value without code); each StrToXxx gives the value of a code, with
// ok false and the table's first value for a text without entry.

#include "fiscal/model/TiposPagamentos.h"

#include <QString>

// FormaPagamentoToDescricao: xPag itself for fpOutro with a description typed; the table's text otherwise.
QString FormaPagamentoToStr(TnfFormaPagamento valor);
TnfFormaPagamento StrToFormaPagamento(bool& ok, const QString& s);
QString FormaPagamentoToDescricao(TnfFormaPagamento valor, const QString& xPag);

// bcNaoInformado (255) owns the empty code and has no description.
QString BandeiraCartaoToStr(TnfBandeiraCartao valor);
TnfBandeiraCartao StrToBandeiraCartao(bool& ok, const QString& s);
QString BandeiraCartaoToDescricao(TnfBandeiraCartao valor);

QString tpIntegraToStr(TtpIntegra valor);
TtpIntegra StrTotpIntegra(bool& ok, const QString& s);

QString ModalidadeFreteToStr(TnfModalidadeFrete valor);
TnfModalidadeFrete StrToModalidadeFrete(bool& ok, const QString& s);

QString IndicadorProcessoToStr(TnfIndicadorProcesso valor);
TnfIndicadorProcesso StrToIndicadorProcesso(bool& ok, const QString& s);
QString IndicadorProcessoToDescricao(TnfIndicadorProcesso valor);

QString tpAtoToStr(TtpAto valor);
TtpAto StrTotpAto(bool& ok, const QString& s);
