#include "core/Tmax_consumidor.h"

#include "core/LeitorJson.h"

Tmax_consumidor Tmax_consumidor::DeJson(const nlohmann::ordered_json& origem)
{
    Tmax_consumidor objeto;
    LeMembro(origem, "cpf", objeto.cpf);
    LeMembro(origem, "nome", objeto.nome);
    LeMembro(origem, "sexo", objeto.sexo);
    LeMembro(origem, "data_nascimento", objeto.data_nascimento);
    LeMembro(origem, "email", objeto.email);
    LeMembro(origem, "telefone", objeto.telefone);
    LeMembro(origem, "CodigoResposta", objeto.CodigoResposta);
    LeMembro(origem, "MensagemErro", objeto.MensagemErro);
    return objeto;
}
