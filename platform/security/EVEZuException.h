#pragma once
// The ordinary exception of the fiscal utility layer: an error with a message text.

#include <QString>

#include <stdexcept>

class EVEZuException : public std::runtime_error {
public:
    explicit EVEZuException(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString())
        , mensagem_(mensagem)
    {
    }
    // The message as it was given (what() holds its UTF-8 form).
    const QString& Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};
