#include "payments/TMinaResult.h"

#include "core/LeitorJson.h"

namespace {

// A member that may come as a text or as a number.
QString Texto(const nlohmann::ordered_json& objeto, const char* nome)
{
    const nlohmann::ordered_json* membro = AchaMembro(objeto, nome);
    if (!membro)
        return QString();
    if (membro->is_string())
        return QString::fromStdString(membro->get<std::string>());
    if (membro->is_number_integer())
        return QString::number(membro->get<long long>());
    if (membro->is_number())
        return QString::number(membro->get<double>());
    return QString();
}

} // namespace

TMinaResponse TMinaResponse::DeJson(const nlohmann::ordered_json& origem)
{
    TMinaResponse objeto;
    objeto.hash = Texto(origem, "hash");
    objeto.status = Texto(origem, "status");
    objeto.qrcode = Texto(origem, "qrcode");
    objeto.codigo_resposta = Texto(origem, "codigo_resposta");
    objeto.id_transacao = Texto(origem, "id_transacao");
    return objeto;
}

TMinaResult TMinaResult::DeJson(const nlohmann::ordered_json& origem)
{
    TMinaResult objeto;
    if (const nlohmann::ordered_json* resposta = AchaMembro(origem, "response"); resposta && resposta->is_object())
        objeto.response = TMinaResponse::DeJson(*resposta);
    objeto.status = Texto(origem, "status");
    return objeto;
}
