#include "core/Tmax_resposta.h"

#include "core/LeitorJson.h"

Tmax_resposta Tmax_resposta::DeJson(const nlohmann::ordered_json& origem)
{
    Tmax_resposta objeto;
    LeMembro(origem, "saldo", objeto.saldo);
    LeMembro(origem, "cartao_duplicado", objeto.cartao_duplicado);
    LeMembro(origem, "CodigoResposta", objeto.CodigoResposta);
    LeMembro(origem, "MensagemErro", objeto.MensagemErro);
    return objeto;
}
