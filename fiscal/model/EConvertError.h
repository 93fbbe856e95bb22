#pragma once
// A text that cannot be converted to the type asked for (a date that is no date, a number beyond
// its type): the readers raise it and the message readers above them report the failure.

#include <QString>

#include <stdexcept>

class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString())
        , mensagem_(mensagem)
    {
    }
    const QString& Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};
