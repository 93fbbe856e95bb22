#pragma once
// Event type codes and names, the NF-e event converter, and the codes of the event details (author type,
// authorisation, reason). The registry that finds an event converter by document kind is in
// ConversaoRegistroEventos.h.

#include "fiscal/model/TiposEventos.h"

#include <QString>

// The six-digit code of every event type ("-99999" for teNaoMapeado); several types share a code.
QString TpEventoToStr(TnfTpEvento valor);
// The short name used as a folder name; the empty text for the types without one.
QString TpEventoToNome(TnfTpEvento valor);
// The NF-e event converter: reads the 31 codes of the NF-e events ("110112" as teCancSubst); any other text
// gives teNaoMapeado with ok false.
TnfTpEvento StrToTpEventoNFe(bool& ok, const QString& s);

QString TipoAutorToStr(TnfTipoAutor valor);
TnfTipoAutor StrToTipoAutor(bool& ok, const QString& s);

QString AutorizacaoToStr(TAutorizacao valor);
TAutorizacao StrToAutorizacao(bool& ok, const QString& s);

QString tpMotivoToStr(TtpMotivo valor);
TtpMotivo StrTotpMotivo(bool& ok, const QString& s);
