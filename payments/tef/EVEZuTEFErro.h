#pragma once
// The errors of the TEF component: every one carries a Portuguese text for the operator.
// EVEZuTEFErro is the base of all; EVEZuTEFArquivo a TEF file that cannot be read or written;
// EVEZuTEFDErro the errors of the component and its interfaces, with the manager that did not
// acknowledge (EVEZuTEFDGPNaoResponde), an interface not started (EVEZuTEFDGPNaoInicializado), an
// acknowledgement that does not match the request (EVEZuTEFDSTSInvalido) and a failure on the fiscal
// printer's side (EVEZuTEFDECF).

#include <QString>

#include <stdexcept>

class EVEZuTEFErro : public std::runtime_error {
public:
    explicit EVEZuTEFErro(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString())
        , mensagem_(mensagem)
    {
    }
    const QString& Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

class EVEZuTEFArquivo : public EVEZuTEFErro {
public:
    using EVEZuTEFErro::EVEZuTEFErro;
};

class EVEZuTEFDErro : public EVEZuTEFErro {
public:
    using EVEZuTEFErro::EVEZuTEFErro;
};

class EVEZuTEFDGPNaoResponde : public EVEZuTEFDErro {
public:
    using EVEZuTEFDErro::EVEZuTEFDErro;
};

class EVEZuTEFDGPNaoInicializado : public EVEZuTEFDErro {
public:
    using EVEZuTEFDErro::EVEZuTEFDErro;
};

class EVEZuTEFDSTSInvalido : public EVEZuTEFDErro {
public:
    using EVEZuTEFDErro::EVEZuTEFDErro;
};

class EVEZuTEFDECF : public EVEZuTEFDErro {
public:
    using EVEZuTEFDErro::EVEZuTEFDErro;
};
