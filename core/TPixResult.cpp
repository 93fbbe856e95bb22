/*
 * Turns the provider's JSON answers into value records. TPixResult and TPixResultSimples read the
 * same two keys, success and message, and differ in what message holds: a charge in the first, a
 * plain text in the second. The caller therefore has to pick the record that fits the request it
 * made.
 */
#include "core/TPixResult.h"

#include "core/LeitorJson.h"

TPixHash TPixHash::DeJson(const nlohmann::ordered_json& origem)
{
    TPixHash objeto;
    // The provider names it "hash"; older answers wrote "Hash".
    LeMembro(origem, "hash", objeto.Hash);
    // The lower-case key wins, because the second read happens only when the first left Hash
    // empty. With "a" under hash and "b" under Hash the result is "a"; an empty text under hash
    // also leads to the older key.
    if (objeto.Hash.isEmpty())
        LeMembro(origem, "Hash", objeto.Hash);
    LeMembro(origem, "qrcode", objeto.qrcode);
    LeMembro(origem, "feeMQP", objeto.feeMQP);
    LeMembro(origem, "idpagamento", objeto.idpagamento);
    LeMembro(origem, "feeDistributor", objeto.feeDistributor);
    LeMembro(origem, "distributorDocument", objeto.distributorDocument);
    LeMembro(origem, "valor", objeto.valor);
    LeMembro(origem, "descontoPerc", objeto.descontoPerc);
    LeMembro(origem, "feeProvider", objeto.feeProvider);
    LeMembro(origem, "devolvido", objeto.devolvido);
    LeMembro(origem, "expiracaoSegundos", objeto.expiracaoSegundos);
    LeMembro(origem, "pagoDistributor", objeto.pagoDistributor);
    LeMembro(origem, "expiracaoDiasAposVencimento", objeto.expiracaoDiasAposVencimento);
    LeMembro(origem, "pago", objeto.pago);
    LeMembro(origem, "alias", objeto.alias);
    LeMembro(origem, "jurosPerc", objeto.jurosPerc);
    LeMembro(origem, "multaPerc", objeto.multaPerc);
    LeMembro(origem, "materaReference", objeto.materaReference);
    LeMembro(origem, "valorPago", objeto.valorPago);
    LeMembro(origem, "idcorrentista", objeto.idcorrentista);
    LeMembro(origem, "materaTransactionId", objeto.materaTransactionId);
    LeMembro(origem, "tipo", objeto.tipo);
    // The date members go into QDateTime fields, which start out null, so a caller should test
    // isValid before doing date arithmetic.
    LeMembro(origem, "data", objeto.data);
    LeMembro(origem, "dataPagamento", objeto.dataPagamento);
    LeMembro(origem, "descontoData", objeto.descontoData);
    LeMembro(origem, "email", objeto.email);
    LeMembro(origem, "uf", objeto.uf);
    LeMembro(origem, "callbackAddress", objeto.callbackAddress);
    LeMembro(origem, "vencimento", objeto.vencimento);
    LeMembro(origem, "cep", objeto.cep);
    LeMembro(origem, "cpfCpnj", objeto.cpfCpnj);
    LeMembro(origem, "nome", objeto.nome);
    LeMembro(origem, "cidade", objeto.cidade);
    LeMembro(origem, "endereco", objeto.endereco);
    LeMembro(origem, "tarifaSh", objeto.tarifaSh);
    return objeto;
}

TPixResult TPixResult::DeJson(const nlohmann::ordered_json& origem)
{
    TPixResult objeto;
    LeMembro(origem, "success", objeto.success);
    // This is an optional that starts empty; test it before using the charge, whatever success
    // says.
    LeMembro(origem, "message", objeto.message);
    return objeto;
}

TPixResultSimples TPixResultSimples::DeJson(const nlohmann::ordered_json& origem)
{
    TPixResultSimples objeto;
    LeMembro(origem, "success", objeto.success);
    // The same key as in TPixResult, read here into a text.
    LeMembro(origem, "message", objeto.message);
    return objeto;
}
