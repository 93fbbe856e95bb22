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

    // A write the engine could not make for want of space: the disk (or the database's allotted
    // space) is full. `local` says where: the folder of the database file, or the server's database.
    static EErroBanco DeDiscoCheio(const QString& mensagem, const QString& local)
    {
        EErroBanco erro(mensagem);
        erro.localDiscoCheio_ = local;
        return erro;
    }

    const QString& Message() const { return mensagem_; }
    bool PerdaConexao() const { return perdaConexao_; }
    bool DiscoCheio() const { return !localDiscoCheio_.isEmpty(); }
    const QString& LocalDiscoCheio() const { return localDiscoCheio_; }

private:
    QString mensagem_;
    bool perdaConexao_ = false;
    QString localDiscoCheio_;
};
