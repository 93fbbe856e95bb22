#pragma once
// A TEF manager for tests. It watches the Req/ folder of an exchange folder, takes each request the
// program hands over (Req/IntPos.001), checks it as a manager of the TEF Dial interface reads it
// (8-bit Windows-1252 text, CR LF lines "NNN-SSS = value", the command first, the document number
// second, "999-999 = 0" last, the fields each command needs), acknowledges it (Resp/IntPos.sts) and
// then writes the scripted answer (Resp/IntPos.001). Confirmations and undos are acknowledged and
// recorded.
//
// It runs on the test clock: while it lives it is the program's clock (wrapping the clock it was given,
// which may be another fake manager), and it does its work at every wait of the program, its
// acknowledgements and answers coming after delays of that clock.

#include "platform/os/Relogio.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class TGerenciadorTefFalso final : public TRelogio {
public:
    // What the manager does with the next transaction request.
    enum class TComportamento {
        Aprova, // acknowledges, then approves
        Recusa, // acknowledges, then refuses
        Silencio, // acknowledges and never answers
        IdErrado, // acknowledges, answers first for another document number, then approves
        ComandoErrado, // acknowledges with another command, and nothing more
    };

    struct TRoteiro {
        TComportamento Comportamento = TComportamento::Aprova;
        QString Rede = QStringLiteral("VISA"); // 010-000
        QString CodRede = QStringLiteral("04"); // 010-001
        int TipoCartao = 10; // 011-000
        QString Mensagem; // 030-000; a default text by outcome when empty
        int LinhasCupom = 4; // 028-000 and the 029 lines
        QMap<QString, QString> Campos; // more fields, or fields replaced ("" removes one)
    };

    // A request as the manager took it.
    struct TRequisicao {
        QString Comando; // 000-000
        int Documento = 0; // 001-000
        QMap<QString, QString> Campos;
        QStringList Chaves; // the keys in the order of the file
        QByteArray Bytes;
    };

    // The manager of the exchange folder `pasta` (a folder of this machine); Req/ and Resp/ are created.
    TGerenciadorTefFalso(TRelogio& relogio, const QString& pasta);
    ~TGerenciadorTefFalso() override;

    QDateTime Agora() override;
    void Espera(int milissegundos) override;
    void EsperaProcessando(int milissegundos) override;

    // Scripts for the next transaction requests, in order; without one the manager approves.
    void Programa(const TRoteiro& roteiro) { roteiros_.append(roteiro); }
    void Programa(TComportamento comportamento);
    // The manager is not running: it takes nothing until the program `programa` of its folder is
    // started (the file is written as a small executable that leaves a mark when it runs).
    void Para(const QString& programa);
    bool Parado() const { return parado_; }
    // The next `quantidade` confirmations or undos stay untaken in Req/, as with a manager gone.
    void IgnoraConfirmacoes(int quantidade) { confirmacoesIgnoradas_ = quantidade; }
    // Milliseconds of the test clock before the acknowledgement and before the answer.
    void DefineAtrasos(int acknowledgement, int resposta);
    // Called when a request is taken, before it is acknowledged.
    void AoReceber(std::function<void(const TRequisicao&)> acao) { aoReceber_ = std::move(acao); }

    const QList<TRequisicao>& Requisicoes() const { return requisicoes_; }
    QStringList Comandos() const;
    // The NSUs confirmed (CNF) and undone (NCN), in order.
    const QStringList& Confirmadas() const { return confirmadas_; }
    const QStringList& Desfeitas() const { return desfeitas_; }
    // Problems found in the requests; empty when every request was well formed.
    const QStringList& Erros() const { return erros_; }
    // The answer text written for the last transaction.
    const QString& UltimaResposta() const { return ultimaResposta_; }
    // The answer text the manager writes for a transaction (used by tests that lay files themselves).
    static QString TextoResposta(
        const QString& comando, int documento, const QString& valor, const TRoteiro& roteiro, const QString& nsu);

private:
    struct TSaida {
        QDateTime Quando;
        QString Arquivo; // "IntPos.sts" or "IntPos.001"
        QString Texto;
    };

    void Processa();
    void EscreveSaidasVencidas();
    void TomaRequisicao();
    void Verifica(const TRequisicao& requisicao);
    void Agenda(int atraso, const QString& arquivo, const QString& texto);
    void Escreve(const QString& arquivo, const QString& texto);

    TRelogio& relogio_;
    QString pasta_;
    QString marcaInicio_;
    bool parado_ = false;
    int confirmacoesIgnoradas_ = 0;
    bool ignorando_ = false;
    int atrasoSts_ = 300;
    int atrasoResposta_ = 3000;
    int proximoNsu_ = 1001;
    QList<TRoteiro> roteiros_;
    QList<TSaida> saidas_;
    QList<TRequisicao> requisicoes_;
    QStringList confirmadas_;
    QStringList desfeitas_;
    QStringList erros_;
    QString ultimaResposta_;
    std::function<void(const TRequisicao&)> aoReceber_;
};
