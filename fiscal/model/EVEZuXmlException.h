/*
 * Carries one message in two forms, UTF-8 for catchers of std::runtime_error and the unchanged
 * QString for Mensagem.
 */
#pragma once
// Every error of the XML document object.

#include <QString>

#include <stdexcept>

class EVEZuXmlException : public std::runtime_error {
public:
    explicit EVEZuXmlException(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString())
        , mensagem_(mensagem)
    {
    }
    const QString& Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};
