#pragma once
// The file exchange with the MF-e Integrador: a command is written into its input folder (".tmp"
// renamed to ".xml"), written again under a new name every 5 seconds while the Integrador has not
// taken it, and its answer is the file of the output folder that carries the same session number.
// Waits go through the program's clock. Failures raise EComandoIntegradorException.

#include "sat/TRespostaVFPe.h"

#include <QString>

#include <functional>
#include <stdexcept>

class EComandoIntegradorException : public std::runtime_error {
public:
    explicit EComandoIntegradorException(const QString& msg)
        : std::runtime_error(msg.toStdString())
    {
    }
};

class TComandoIntegrador {
public:
    QString PastaInput, PastaOutput, PastaBackup;
    int Timeout = 30;
    std::function<void(const QString&)> Log;

    bool ErroTimeout() const { return erroTimeout_; }
    const QString& Erro() const { return erro_; }
    const QString& Resposta() const { return resposta_; }
    const TIntegradorResposta& IntegradorResposta() const { return cabecalho_; }

    // The answer: the whole text when its header's code is "EE"; else the text of its "retorno"
    // element, or of its "Resposta" element, or the whole text.
    QString EnviaComando(int numeroSessao, const QString& Nome, int TimeOutComando, const QString& Comando);

private:
    QString EscreveComando(const QString& base, const QString& comando);
    QString ProcuraResposta(int numeroSessao);
    [[noreturn]] void Falha(const QString& msg);
    void Registra(const QString& linha) const
    {
        if (Log)
            Log(linha);
    }

    bool erroTimeout_ = false;
    QString erro_, resposta_;
    TIntegradorResposta cabecalho_;
};
