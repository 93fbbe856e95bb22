#pragma once
// The client of the fiscal Integrador as the fiscal components use it: a linked Integrador carries
// the SOAP envelope of an NFC-e service in place of the component's own HTTPS transport. The client
// itself (its command files and sessions) belongs to the CF-e SAT area; nothing in the program links
// one, so this side only declares what the components call.

#include "platform/security/EVEZuException.h"

#include <QString>
#include <QStringList>

class EIntegradorException : public EVEZuException {
public:
    using EVEZuException::EVEZuException;
};

class TVEZuIntegrador {
public:
    virtual ~TVEZuIntegrador() = default;

    QString NomeComponente;
    QString NomeMetodo;
    // "name=value" lines, each one named parameter of the command that Enviar builds.
    QStringList Parametros;
    // The answer's fields in order: the third holds the Integrador's message, the seventh the
    // payload of a fiscal web-service call.
    QStringList Respostas;
    int NumeroSessao = 0;

    // Session 0, no method, component or parameter.
    virtual void Clear();
    // Sets the parameter (replacing the line of the same name, or appending one).
    void DefineParametro(const QString& Nome, const QString& Valor);
    QString Parametro(const QString& Nome) const;
    // The method, with "H" in front in homologation.
    void SetNomeMetodo(const QString& Nome, bool Homologacao);

    // Hands the command to the Integrador and returns its answer (split into Respostas); raises
    // EIntegradorException ("NomeMetodo não definido", no answer).
    virtual QString Enviar(bool AdicionarNumeroSessao) = 0;
};
