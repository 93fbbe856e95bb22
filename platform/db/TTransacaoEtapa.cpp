#include "platform/db/TTransacaoEtapa.h"

#include "platform/db/TConexaoBanco.h"
#include "platform/maker/NorvaFls.h"

TTransacaoEtapa::TTransacaoEtapa(TConexaoBanco& conexao)
    : conexao_(conexao)
    , propria_(!conexao.InTransaction())
    , ponto_(QStringLiteral("norva_etapa"))
{
    if (propria_)
        conexao_.BeginTrans();
    else
        conexao_.MarcaPonto(ponto_);
    aberta_ = true;
}

TTransacaoEtapa::~TTransacaoEtapa()
{
    if (aberta_)
        Desfaz();
}

void TTransacaoEtapa::Conclui()
{
    if (!aberta_)
        return;
    try {
        if (propria_)
            conexao_.CommitTrans();
        else
            conexao_.LiberaPonto(ponto_);
    } catch (...) {
        Desfaz();
        throw;
    }
    aberta_ = false;
}

void TTransacaoEtapa::Desfaz()
{
    aberta_ = false;
    if (propria_) {
        // A commit that failed already undid the transaction; nothing is open then.
        conexao_.RollbackTrans();
        return;
    }
    try {
        conexao_.DesfazAtePonto(ponto_);
    } catch (const std::exception& erro) {
        // The engine ended the caller's transaction: there is nothing of the step left to undo.
        GravaLog(QStringLiteral("Etapa não desfeita: ") + QString::fromUtf8(erro.what()));
    }
}
