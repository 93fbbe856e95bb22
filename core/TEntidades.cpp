#include "core/TEntidades.h"

#include "core/LeitorJson.h"

TEntidade TEntidade::DeJson(const nlohmann::ordered_json& origem)
{
    TEntidade objeto;
    LeMembro(origem, "cnpj", objeto.cnpj);
    LeMembro(origem, "nome", objeto.nome);
    LeMembro(origem, "status", objeto.status);
    return objeto;
}

TEntidades TEntidades::DeJson(const nlohmann::ordered_json& origem)
{
    TEntidades objeto;
    LeMembro(origem, "Items", objeto.Items);
    return objeto;
}
