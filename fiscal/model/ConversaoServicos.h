#pragma once
// Service names of the web services, the schema kinds of their requests and events, the schema kinds of the
// documents in a distribution answer, and the codes of the CSC administration and distribution messages.

#include "fiscal/model/TiposServicos.h"

#include <QString>

// The name of the service in the table of service addresses; the empty text for the three address-only
// layouts. ServicoToLayOut reads "RecepcaoEvento" as LayNFeEventoAN (the last of its three entries) and a
// name without entry as LayNfeRecepcao with ok false.
QString LayOutToServico(TLayOut valor);
TLayOut ServicoToLayOut(bool& ok, const QString& s);
// The schema kind of the layout's request; schErro for the address-only layouts.
TSchemaNFe LayOutToSchema(TLayOut valor);

// The kind's name without "sch": "Nfe", "consReciNFe", "Erro".
QString SchemaNFeToStr(TSchemaNFe valor);
// The event schema name ("e110111" for schcancNFe); the empty text for the kinds that are not events.
QString SchemaEventoToStr(TSchemaNFe valor);

// The schema attribute of a distribution document ("resNFe_v1.01.xsd"): the text before the first "_", with
// "sch" put before it unless it starts so, looked up among the kind names ignoring ASCII letter case.
// The only conversion that raises: std::runtime_error (UTF-8 message) for a text that names no kind.
TSchemaDFe StrToSchemaDFe(const QString& atributo);

QString IndOperacaoToStr(TnfIndOperacao valor);
TnfIndOperacao StrToIndOperacao(bool& ok, const QString& s);

TSituacaoDFe StrToSituacaoDFe(bool& ok, const QString& s);

TpcteModal StrToModal(bool& ok, const QString& s);
