#pragma once
// The statements of one step as one transaction of a connection, so that the step is written
// whole or not at all and waits for the disk once: begun by the object (a savepoint of the
// caller's transaction when one is open, and the caller's commit then decides), committed by
// Conclui, undone when the object goes without it.

#include <QString>

class TConexaoBanco;

class TTransacaoEtapa {
public:
    explicit TTransacaoEtapa(TConexaoBanco& conexao);
    ~TTransacaoEtapa();
    TTransacaoEtapa(const TTransacaoEtapa&) = delete;
    TTransacaoEtapa& operator=(const TTransacaoEtapa&) = delete;

    // Commits the step (or keeps it in the caller's transaction); raises EErroBanco when the
    // engine refused, the step then undone.
    void Conclui();

private:
    void Desfaz();

    TConexaoBanco& conexao_;
    bool propria_ = false;
    bool aberta_ = false;
    QString ponto_;
};
