#pragma once
// A JSON object read from a text, and the cloud data classes read from such a text:
//     const TConfig config = JsonParaObjeto<TConfig>(resposta);
// The text must hold one JSON object; anything else raises std::runtime_error.

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <memory>

class TObjetoJson {
public:
    explicit TObjetoJson(const QString& texto);
    ~TObjetoJson();
    TObjetoJson(const TObjetoJson&) = delete;
    TObjetoJson& operator=(const TObjetoJson&) = delete;

    const nlohmann::ordered_json& Valor() const { return *valor_; }

private:
    std::unique_ptr<nlohmann::ordered_json> valor_;
};

template <class T> T JsonParaObjeto(const QString& texto)
{
    return T::DeJson(TObjetoJson(texto).Valor());
}
