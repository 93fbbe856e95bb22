#pragma once
// A download or an upload that failed: the text says why (the transport's error text, or the
// server's status line).

#include <QString>

#include <stdexcept>

class EFalhaTransferencia : public std::runtime_error {
public:
    explicit EFalhaTransferencia(const QString& texto)
        : std::runtime_error(texto.toStdString())
        , texto_(texto)
    {
    }
    const QString& Texto() const { return texto_; }

private:
    QString texto_;
};
