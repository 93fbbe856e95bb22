#pragma once
// The error that the database layer raises: the engine's message, as the callers log or show it.

#include <QString>

#include <stdexcept>

class EErroBanco : public std::runtime_error {
public:
    explicit EErroBanco(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString())
        , mensagem_(mensagem)
    {
    }
    // Whether the link to the database was lost (the server ended the session or went away).
    EErroBanco(const QString& mensagem, bool perdaConexao)
        : EErroBanco(mensagem)
    {
        perdaConexao_ = perdaConexao;
    }

    const QString& Message() const { return mensagem_; }
    bool PerdaConexao() const { return perdaConexao_; }

private:
    QString mensagem_;
    bool perdaConexao_ = false;
};
