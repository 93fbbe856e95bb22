#pragma once
// The loyalty partner (Fidelimax): the consumer looked up by the programme's key (CPF or telephone,
// as the store's programme is set up), registered or updated when the identification is confirmed,
// and the purchase credited as points when the sale closes. The store's key (AuthToken) and the key
// kind come from the maker's cloud; the address is an installation setting
// (payments/ConfigParceiros.h). Each call gives False when no answer object could be read.

#include <QString>

struct Tmax_consumidor;
struct Tmax_resposta;

// The store's AuthToken, kept in ConsumidorFidelidade.Token for the rest of the run once obtained;
// empty when none. A key kind of the cloud other than ConsumidorFidelidade.TipoDocumento is written
// to Norva.ini [FIDELIMAX] Tipochave and taken.
QString ObtemTokenFidelimax(const QString& CNPJ);

// The consumer of the key ("cpf" or "telefone" by ConsumidorFidelidade.TipoDocumento).
bool Max_RetornaDadosCliente(const QString& chave, Tmax_consumidor& consumidor);
// Registration: true when the answer's code is 100. Empty values are not sent.
bool Max_CadastrarConsumidor(Tmax_resposta& resposta, const QString& cpf, const QString& nome, const QString& sexo,
    const QString& email, const QString& nascimento, const QString& telefone);
// Update: true when the answer's code is 100 or more.
bool Max_AtualizarConsumidor(Tmax_resposta& resposta, const QString& cpf, const QString& nome, const QString& sexo,
    const QString& email, const QString& nascimento, const QString& telefone);
// The purchase credited as points (pontuacao_reais = valor): true when the code is 100 or more.
bool Max_PontuaConsumidor(Tmax_resposta& resposta, const QString& chave, int cupom, double valor);
