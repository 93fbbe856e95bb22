#pragma once
// The errors of the receipt-printer component, its dialects and its device: a Portuguese text.

#include <QString>

#include <stdexcept>

class EPosPrinterException : public std::runtime_error {
public:
    explicit EPosPrinterException(const QString& mensagem);
    QString Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};
