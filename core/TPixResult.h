/*
 * Plain value records whose initializers give numbers 0, flags false and texts empty, so that a
 * fresh object has defined content before anything is read. Each record has a static DeJson that
 * returns a new object by value. A charge travels inside TPixResult, while TPixResultSimples
 * serves the answers without one.
 */
#pragma once
// The answers of the Pense Bank Pix provider.

#include <QDateTime>
#include <QString>

#include <nlohmann/json_fwd.hpp>
#include <optional>

// One Pix charge.
struct TPixHash {
    QString Hash;
    QString qrcode;
    double feeMQP = 0.0;
    int idpagamento = 0;
    double feeDistributor = 0.0;
    QString distributorDocument;
    double valor = 0.0;
    double descontoPerc = 0.0;
    double feeProvider = 0.0;
    bool devolvido = false;
    int expiracaoSegundos = 0;
    bool pagoDistributor = false;
    int expiracaoDiasAposVencimento = 0;
    bool pago = false;
    QString alias;
    double jurosPerc = 0.0;
    double multaPerc = 0.0;
    QString materaReference;
    double valorPago = 0.0;
    int idcorrentista = 0;
    QString materaTransactionId;
    QString tipo;
    // A default QDateTime is null, which is how a date that was not set shows.
    QDateTime data;
    QDateTime dataPagamento;
    QDateTime descontoData;
    QString email;
    QString uf;
    QString callbackAddress;
    QDateTime vencimento;
    QString cep;
    QString cpfCpnj;
    QString nome;
    QString cidade;
    QString endereco;
    double tarifaSh = 0.0;

    static TPixHash DeJson(const nlohmann::ordered_json& origem);
};

// An answer that carries a charge.
struct TPixResult {
    bool success = false;
    // Empty until a charge is read, which differs from a charge with blank fields.
    std::optional<TPixHash> message;

    static TPixResult DeJson(const nlohmann::ordered_json& origem);
};

// An answer that carries a text.
struct TPixResultSimples {
    bool success = false;
    QString message;

    static TPixResultSimples DeJson(const nlohmann::ordered_json& origem);
};
