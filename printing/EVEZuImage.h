#pragma once
// The errors of the image routines (a BMP that is not monochrome, a bad height or width).

#include <QString>

#include <stdexcept>

class EVEZuImage : public std::runtime_error {
public:
    explicit EVEZuImage(const QString& mensagem);
    QString Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};
