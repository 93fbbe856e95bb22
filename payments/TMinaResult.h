#pragma once
// The answers of the wallet Pix provider (MinaCash): the status of the call and the payment request.

#include <QString>

#include <nlohmann/json_fwd.hpp>

// The payment request.
struct TMinaResponse {
    QString hash;
    QString status;
    QString qrcode;
    QString codigo_resposta;
    QString id_transacao;

    static TMinaResponse DeJson(const nlohmann::ordered_json& origem);
};

struct TMinaResult {
    TMinaResponse response;
    QString status;

    static TMinaResult DeJson(const nlohmann::ordered_json& origem);
};
