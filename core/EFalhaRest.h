#pragma once
// A failure of the REST client that reaches its caller: the host name of a cloud API call was not
// resolved. Its text is the transport's error text.

#include <QString>

#include <stdexcept>

class EFalhaRest : public std::runtime_error {
public:
    explicit EFalhaRest(const QString& texto)
        : std::runtime_error(texto.toStdString())
        , texto_(texto)
    {
    }
    const QString& Texto() const { return texto_; }

private:
    QString texto_;
};
