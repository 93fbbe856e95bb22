/*
 * Reads the list of table versions from JSON and looks up one version by table name.
 */
#include "core/TTabela.h"

#include "core/LeitorJson.h"

TItemTabela TItemTabela::DeJson(const nlohmann::ordered_json& origem)
{
    TItemTabela objeto;
    LeMembro(origem, "tabela", objeto.tabela);
    LeMembro(origem, "cod_versao", objeto.cod_versao);
    return objeto;
}

TTabela TTabela::DeJson(const nlohmann::ordered_json& origem)
{
    TTabela objeto;
    LeMembro(origem, "tabelas", objeto.tabelas);
    return objeto;
}

int TTabela::AchaVersaoTabela(const QString& Tab) const
{
    int versao = -1;
    for (const TItemTabela& item : tabelas) {
        // The loop goes on after a match, so versions 3 and then 5 under one name give 5.
        if (item.tabela == Tab)
            versao = item.cod_versao;
    }
    return versao;
}
