#pragma once
// The maker's cloud and the loyalty partners of a store, on one loopback HTTPS server with the test
// certificates: the cloud's login and its partner tokens ("norva/getapitoken": CRC and MAX), the
// discount partner (Cresce Vendas, under /cresce), the points partner (Dotz, under /dotz) and the
// loyalty partner (Fidelimax, under /max). Every request is recorded. `Configura` writes the
// installation settings of the terminal home in use that point the program at them.

#include "tests/fakes/http/TServidorHttpTeste.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A JSON answer with status 200.
TRespostaFalsa RespostaParceiro(const QByteArray& corpo);

struct TProdutoCresceFalso {
    QString Codigo;
    double Quantidade = 0.0;
    double Desconto = 0.0;
};

class TParceirosFalsos {
public:
    TParceirosFalsos();

    // The installation settings: the cloud's address and account, the partners' addresses.
    void Configura() const;
    // The CA bundle that the servers' certificate chains to.
    static QString PacoteCa();

    // The answer of the discount query: code, discounted products and the subtotal discount.
    void DescontosCresce(const QList<TProdutoCresceFalso>& produtos, double subtotal = 0.0, int codigo = 200);
    // The consumer the loyalty partner knows (code 100), or none (code 103).
    void ConsumidorFidelimax(const QByteArray& consumidor);
    void ConsumidorDesconhecidoFidelimax();
    // The consent the points partner answers ("true" or "false").
    void OptinDotz(bool aceito);
    // The discount partner's address points at a port where nobody listens.
    void DerrubaCresce() const;

    // The requests received on a path (of the whole server), in order.
    QList<TRequisicaoRecebida> Recebidas(const QString& caminho) const;

    TServidorHttpTeste Servidor;
};
