#pragma once
// Every error raised by the SAT component, its settings and its device command set.

#include <stdexcept>
#include <string>

#include <QString>

class EVEZuSATErro : public std::runtime_error {
public:
    explicit EVEZuSATErro(const QString& msg)
        : std::runtime_error(msg.toStdString())
    {
    }
    QString Mensagem() const { return QString::fromUtf8(what()); }
};
