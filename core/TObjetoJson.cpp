/*
 * Parses the text with exceptions off and reports a malformed or non-object result as
 * std::runtime_error.
 */
#include "core/TObjetoJson.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

TObjetoJson::TObjetoJson(const QString& texto)
    : valor_(
        std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::parse(texto.toStdString(), nullptr, false)))
{
    if (valor_->is_discarded())
        throw std::runtime_error("Texto JSON inválido");
    if (!valor_->is_object())
        throw std::runtime_error("O texto JSON não é um objeto");
}

// Defined here because unique_ptr needs the complete JSON type to delete it.
TObjetoJson::~TObjetoJson() = default;
