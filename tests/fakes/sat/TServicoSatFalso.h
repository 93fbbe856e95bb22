#pragma once
// The SAT hand-off service of the tests and of the SAT demo home: it watches nfe_sat_documento on
// the terminal's SAT database (a connection of its own), takes the pending requests ('F') and
// answers each in its row ('C' or 'E'), as the outside service does. A CF-e ("V") and its
// cancellation ("X") go to the fake SAT library, which answers with the complete document this
// service made of the request (key, number, date, totals and QR signature filled in, no signature);
// "S" refreshes the status columns of nfe_sat_cfg; a card payment written into nfe_sat_pagamento
// gets its id_pagamento at the next pass, and the MF-e card steps "2", "3" and "4" fill id_pagamento
// and resposta_fiscal.
//
// On the test clock it answers at every wait of the program (AcompanhaRelogio), after the delay
// asked, so that a wait of 75 s takes no time; in the demo home it runs on a thread of its own.

#include "tests/fakes/sat/TSatFalso.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>

class TConexaoBanco;
class TVEZuSAT;
class TRelogio;

class TServicoSatFalso {
public:
    // pasta: the terminal's home, where the fake SAT library is put; conexao: the connection text
    // of the SAT database (the terminal's DBSatFiscal).
    TServicoSatFalso(const QString& pasta, const QString& conexao);
    ~TServicoSatFalso();
    TServicoSatFalso(const TServicoSatFalso&) = delete;
    TServicoSatFalso& operator=(const TServicoSatFalso&) = delete;

    enum class TModo { Conclui, Erro, Silencio };
    TModo Modo = TModo::Conclui;
    int CodigoErro = 1999; // the answer code of an 'E'
    QString TextoErro = QStringLiteral("Código de ativação inválido");
    int Atraso = 3; // seconds of the program's clock between the request and its answer
    int Versao = 210; // COD_VERSAO_SAT
    int ProximoCFe = 101; // number of the next CF-e (the cancellation takes one too)
    QString Serie = QStringLiteral("900004019");
    QString RespostaFiscal = QStringLiteral("RESPFISCAL01"); // empty: the fiscal answer comes back empty
    int ProximoIdPagamento = 501;
    bool Homologacao = false; // the CF-e of the test environment
    // What the SAT itself knows of the issuer (name and address).
    QString RazaoEmitente = QStringLiteral("NORVA COMERCIO DE ALIMENTOS LTDA");
    QString FantasiaEmitente = QStringLiteral("MERCADO NORVA");

    // Requests answered, in order: kind and sale code ("V:1000001").
    QStringList Atendidos;
    // The CF-e issued of each sale (its XML as answered).
    QMap<int, QByteArray> Emitidos;
    int Emissoes() const { return Emitidos.size() + duplicadas_; }
    // Passes of its own thread that the database's failure ended (tried again at the next one).
    int PassesFalhos() const { return passesFalhos_; }

    // One pass: answers every pending request that is due.
    void AtendePendentes();
    // While this lives (or until Solta), the program's clock is one that gives the service a pass
    // after every wait; the time itself is that of the clock in use before.
    void AcompanhaRelogio();
    void Solta();
    // Its own thread, a pass every `intervalo` ms of real time, until Para.
    void Inicia(int intervalo);
    void Para();

private:
    void Atende(TConexaoBanco& banco, int cupom, const QString& tipo, const QString& xml);
    void AtendeVenda(TConexaoBanco& banco, int cupom, const QString& xml);
    void AtendeCancelamento(TConexaoBanco& banco, int cupom, const QString& xml);
    void AtendeStatus(TConexaoBanco& banco, int cupom);
    void AtendeCartao(TConexaoBanco& banco, int cupom, const QString& tipo);
    QString Chave(const QString& cnpj, int cUF, int nCFe, int cNF, const QDateTime& quando) const;
    void Conclui(TConexaoBanco& banco, int cupom, int codigo, const QString& texto, const QVariant& xml,
        const QString& chave, int numero);

    QString pasta_;
    QString conexao_;
    std::unique_ptr<TSatFalso> biblioteca_;
    std::unique_ptr<TVEZuSAT> sat_;
    std::unique_ptr<TConexaoBanco> banco_;
    std::unique_ptr<TRelogio> relogio_;
    TRelogio* anterior_ = nullptr;
    std::thread linha_;
    std::atomic<bool> parar_ { false };
    bool atendendo_ = false;
    int duplicadas_ = 0;
    std::atomic<int> passesFalhos_ { 0 };
};
