#pragma once
// Small pieces of the REST client: addresses, parameters and headers made from JSON, and JSON text.

#include "platform/net/TRequisicaoHttp.h"

#include <QList>
#include <QPair>
#include <QString>

#include <nlohmann/json.hpp>

using TParametrosRest = QList<QPair<QString, QString>>;

// The address less one trailing "/".
QString SemBarraFinal(const QString& endereco);
// The compact JSON text of a value (UTF-8 kept as it is).
QString TextoJson(const nlohmann::ordered_json& valor);
// A string's own text; the JSON text of any other value.
QString ValorTexto(const nlohmann::ordered_json& valor);
// The top-level pairs of a JSON object, values as ValorTexto(); nothing for anything else.
TParametrosRest ParametrosDeObjeto(const nlohmann::ordered_json& objeto);
// The address with the parameters in its query string, encoded.
QString ComConsulta(const QString& endereco, const TParametrosRest& parametros);
// "name=value&..." encoded as an HTML form.
QByteArray CorpoFormulario(const TParametrosRest& parametros);
// The header of every pair of a JSON object.
TCabecalhosHttp CabecalhosDeObjeto(const nlohmann::ordered_json& objeto);
// The one header named by "key" with the value of "value"; nothing when "key" is missing or empty.
TCabecalhosHttp CabecalhoChaveValor(const nlohmann::ordered_json& objeto);
// The body content type of a body type name ("JSON", "XML", "TEXT_PLAIN", "URLENCODED").
QByteArray TipoCorpo(const QString& nome);
