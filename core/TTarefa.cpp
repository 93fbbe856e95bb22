/*
 * Reads a nested answer into records, one DeJson per level. TTarefa holds an optional
 * TConfigTarefa, which holds the list of TTarefas; each of these has optional mail settings, which
 * in turn hold a list of further recipients. Days and times are kept as the texts received, so the
 * code that runs the tasks has to interpret them.
 */
#include "core/TTarefa.h"

#include "core/LeitorJson.h"

Tdestino Tdestino::DeJson(const nlohmann::ordered_json& origem)
{
    Tdestino objeto;
    LeMembro(origem, "email", objeto.email);
    return objeto;
}

TTarefasParametro TTarefasParametro::DeJson(const nlohmann::ordered_json& origem)
{
    TTarefasParametro objeto;
    LeMembro(origem, "email", objeto.email);
    LeMembro(origem, "emailcopia1", objeto.emailcopia1);
    LeMembro(origem, "emailcopia2", objeto.emailcopia2);
    LeMembro(origem, "emailcopia3", objeto.emailcopia3);
    LeMembro(origem, "destino", objeto.destino);
    return objeto;
}

TTarefas TTarefas::DeJson(const nlohmann::ordered_json& origem)
{
    TTarefas objeto;
    LeMembro(origem, "tarefa", objeto.tarefa);
    LeMembro(origem, "recorrencia", objeto.recorrencia);
    LeMembro(origem, "dia", objeto.dia);
    LeMembro(origem, "horario", objeto.horario);
    LeMembro(origem, "smtpnorva", objeto.smtpnorva);
    LeMembro(origem, "tempociclo", objeto.tempociclo);
    // Optional and empty at first, so test it before reading any address.
    LeMembro(origem, "parametros", objeto.parametros);
    return objeto;
}

TConfigTarefa TConfigTarefa::DeJson(const nlohmann::ordered_json& origem)
{
    TConfigTarefa objeto;
    LeMembro(origem, "id", objeto.id);
    LeMembro(origem, "cod_cli", objeto.cod_cli);
    LeMembro(origem, "cnpj", objeto.cnpj);
    LeMembro(origem, "js_tarefas", objeto.js_tarefas);
    return objeto;
}

TTarefa TTarefa::DeJson(const nlohmann::ordered_json& origem)
{
    TTarefa objeto;
    // Test this optional too before going through js_tarefas.
    LeMembro(origem, "trf", objeto.trf);
    return objeto;
}
