#pragma once
// The maker's menu service, delivery service and endpoint directory, and the postal-code lookup
// of the delivery windows, on one loopback server. The
// orders are the JSON fixtures "pedido-<number>.json" of this folder (as the services send them:
// numbers as numeric strings, the order in a one-element array or bare). Each service answers only
// its own login and the bearer token it gave; marking an order done records its document, which
// later lookups of that order return.

#include "tests/fakes/http/TServidorHttpTeste.h"

#include <QMap>
#include <QString>

class TServicoDeliveryFalso {
public:
    TServicoDeliveryFalso();

    // Writes the addresses and logins of the three services into the terminal's installation
    // settings (section DELIVERY), with `cnpjTeste` as the CNPJ of the test environment, and the
    // postal-code lookup's address ([CEP] Endereco).
    void ConfiguraInstalacao(const QString& cnpjTeste = QStringLiteral("99999999000191")) const;

    TServidorHttpTeste Servidor;
    // The body of each mark-done request, by order number.
    QMap<int, QByteArray> Baixas;
    // Every login request, by path.
    QStringList Logins;
    // The CEPs looked up at the postal-code service that it also plays (ViaCEP's answers; only
    // 90010000 exists).
    QStringList CepsConsultados;

private:
    TRespostaFalsa Atende(const TRequisicaoRecebida& requisicao);
    TRespostaFalsa Pedido(const TRequisicaoRecebida& requisicao, const QByteArray& token);
    QMap<int, int> documentos_;
};
