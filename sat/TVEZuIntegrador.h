#pragma once
// The MF-e Integrador reached through its folders: generic commands (a component, a method and
// name=value parameters, answered by a "|"-separated text) and the VFP-e payment messages. The
// validator's access key never reaches the log in the clear.

#include "fiscal/services/EIntegradorException.h"
#include "sat/TComandoIntegrador.h"
#include "sat/TPagamentoVFPe.h"
#include "sat/TRespostaVFPe.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TVEZuIntegrador {
public:
    TVEZuIntegrador();

    const QString& PastaInput() const { return comando_.PastaInput; }
    const QString& PastaOutput() const { return comando_.PastaOutput; }
    // Stored with a trailing delimiter.
    void SetPastaInput(const QString& pasta);
    void SetPastaOutput(const QString& pasta);
    QString PastaBackup;
    int Timeout = 30;
    QString ArqLOG;
    std::function<void(const QString&, bool&)> OnGravarLog;
    std::function<void(int&)> OnGetNumeroSessao;

    QString NomeComponente, NomeMetodo;
    QStringList Parametros; // name=value, in order

    bool ErroTimeout() const { return comando_.ErroTimeout(); }
    const QString& ErroResposta() const { return comando_.Erro(); }
    const QString& UltimaResposta() const { return comando_.Resposta(); }
    const QStringList& Respostas() const { return respostas_; }
    int NumeroSessao() const { return numeroSessao_; }
    TComandoIntegrador& ComandoIntegrador() { return comando_; }

    void Clear();
    void SetNomeMetodo(const QString& nome, bool Homologacao);
    int GerarNumeroSessao();
    QString Enviar(bool AdicionarNumeroSessao);
    QString ConsultarNumeroSessaoIntegrador(int ANumeroSessao);

    std::unique_ptr<TRespostaPagamento> EnviarPagamento(TEnviarPagamento& Pagamento);
    std::unique_ptr<TRespostaStatusPagamento> EnviarStatusPagamento(TStatusPagamento& StatusPagamento);
    std::unique_ptr<TRespostaVerificarStatusValidador> VerificarStatusValidador(
        TVerificarStatusValidador& AVerificarStatusValidador);
    std::unique_ptr<TRetornoRespostaFiscal> RespostaFiscal(TRespostaFiscal& ARespostaFiscal);

    void DoLog(const QString& texto);

private:
    template <typename R, typename Q> std::unique_ptr<R> Troca(const char* operacao, Q& pedido);
    [[noreturn]] void Falha(const QString& msg);

    TComandoIntegrador comando_;
    QStringList respostas_;
    int numeroSessao_ = 0;
};
