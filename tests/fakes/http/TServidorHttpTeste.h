#pragma once
// A loopback HTTP or HTTPS server for tests, on a free port of 127.0.0.1, running on threads of its
// own from construction to destruction. Routes are scripted by method and path; every request is
// recorded before it is answered, so a test reads it as soon as its client call returned.
// A request that no route matches is answered 404 with an empty body.
//
// HTTPS uses the test certificates (CertificadosTeste()): the loopback server certificate signed by
// the test CA unless others are given; with `caClientes` the server asks for a client certificate
// signed by that CA and refuses the connection without one.

#include "tests/fakes/http/TRequisicaoRecebida.h"
#include "tests/fakes/http/TRespostaFalsa.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

enum class TModoServidor { Http, Https };

struct TOpcoesServidorHttp {
    TModoServidor Modo = TModoServidor::Http;
    QString Certificado; // empty: the test certificates
    QString Chave;
    QString CaClientes; // not empty: a client certificate signed by this CA is required
    int Porta = 0; // 0: a free port
    // Requests one connection may carry; 1 closes it after each answer.
    int RequisicoesPorConexao = 1;
};

class TServidorHttpTeste {
public:
    using TTratador = std::function<TRespostaFalsa(const TRequisicaoRecebida&)>;

    explicit TServidorHttpTeste(TModoServidor modo = TModoServidor::Http, const QString& certificado = QString(),
        const QString& chave = QString(), const QString& caClientes = QString());
    // Aborts the program when the server cannot be set up or the port is taken.
    explicit TServidorHttpTeste(const TOpcoesServidorHttp& opcoes);
    ~TServidorHttpTeste();
    TServidorHttpTeste(const TServidorHttpTeste&) = delete;
    TServidorHttpTeste& operator=(const TServidorHttpTeste&) = delete;

    int Porta() const;
    // "http://127.0.0.1:<port>" or "https://localhost:<port>", without a trailing "/".
    QString Endereco() const;

    // `caminho` is the decoded path, without the query. "*" as `metodo` matches every method and as
    // `caminho` every path; an exact method and path win over "*".
    // Every request of the route gets this answer (replacing an earlier one) ...
    void Responde(const QString& metodo, const QString& caminho, const TRespostaFalsa& resposta);
    // ... or the answer that `tratador` computes ...
    void Trata(const QString& metodo, const QString& caminho, TTratador tratador);
    // ... but queued answers come first, one per request, in order.
    void Enfileira(const QString& metodo, const QString& caminho, const TRespostaFalsa& resposta);

    QList<TRequisicaoRecebida> Recebidas() const;
    int QuantidadeRecebida() const;
    // The last request received; an empty one when none came.
    TRequisicaoRecebida Ultima() const;
    void LimpaRecebidas();

private:
    struct TEstado;
    std::unique_ptr<TEstado> estado_;
};
