/*
 * Copies one interaction session from JSON into a flat record, field by field.
 */
#include "core/TZapAutomacao.h"

#include "core/LeitorJson.h"

TZapAutomacao TZapAutomacao::DeJson(const nlohmann::ordered_json& origem)
{
    TZapAutomacao objeto;
    LeMembro(origem, "id", objeto.id);
    // These four keys start with capitals, unlike the others, and the field names follow them.
    LeMembro(origem, "MessageSid", objeto.MessageSid);
    LeMembro(origem, "WaId", objeto.WaId);
    LeMembro(origem, "Body", objeto.Body);
    LeMembro(origem, "ProfileName", objeto.ProfileName);
    LeMembro(origem, "id_sessao", objeto.id_sessao);
    LeMembro(origem, "cnpj", objeto.cnpj);
    LeMembro(origem, "cpf", objeto.cpf);
    LeMembro(origem, "email", objeto.email);
    // The two forms and the status are plain whole-number codes, stored without any check of their
    // range.
    LeMembro(origem, "forma_pag", objeto.forma_pag);
    LeMembro(origem, "forma_danfe", objeto.forma_danfe);
    LeMembro(origem, "cod_status", objeto.cod_status);
    return objeto;
}
