#pragma once
// Small readers of the JSON answers of the cloud and of the partner services. The readers keep the
// document's order of properties (the first match in the text wins).

#include <QString>

#include <nlohmann/json_fwd.hpp>

// The text of the first string or integer value at the path; empty when the text is empty or
// nothing matches. The path is made of property names joined by "/": the k-th name is the last
// property name seen while k arrays were open, objects adding no level. In a top-level array of
// flat objects a property's path is its bare name; in {"data":[{"id":1}]} the id is "data/id".
// Throws std::runtime_error when the text is not valid JSON up to the match.
QString ValorJson(const QString& json, const QString& caminho);
// The JSON text of the key's value in the first element of the array (a string keeps its double
// quotes unless `removeAspas`, which removes every quote); empty when the array is empty, its first
// element is not an object or the key is missing.
QString ValorObjetoJson(const nlohmann::ordered_json& lista, const QString& chave, bool removeAspas);
// The key's value in the first object of the text once every "[" and "]" is removed from it, as
// text without single or double quotes; empty on any error.
QString ValorChaveJson(const QString& texto, const QString& chave);
// Every "[", "]" and backslash removed, then "\"{" -> "{", "}\"" -> "}", "\"(" -> "[" and ")\"" -> "]".
QString LimpaJson(const QString& texto);

class TConjuntoDados;

// The rows of the dataset, from the first to the last, as a JSON array of objects: one pair per
// field, the field name and the field's value as text in the terminal's regional form (decimal
// comma, dd/mm/yyyy dates; null as an empty text). The dataset is closed afterwards; an error ends
// the walk and what was built is returned.
nlohmann::ordered_json DataSetParaJson(TConjuntoDados* dataset);
