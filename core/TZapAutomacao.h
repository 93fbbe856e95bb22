#pragma once
// The customer interaction by messaging, answer of the cloud path "norva/getnorvainteracao".

#include <QString>

#include <nlohmann/json_fwd.hpp>

// One interaction session.
struct TZapAutomacao {
    int id = 0;
    QString MessageSid;
    QString WaId;
    QString Body;
    QString ProfileName;
    int id_sessao = 0;
    QString cnpj;
    QString cpf;
    QString email;
    int forma_pag = 0;
    int forma_danfe = 0;
    int cod_status = 0;

    static TZapAutomacao DeJson(const nlohmann::ordered_json& origem);
};
