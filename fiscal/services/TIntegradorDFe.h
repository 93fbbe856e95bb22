#pragma once
// The fiscal Integrador as the fiscal components reach it: a linked Integrador carries the SOAP
// envelope of an NFC-e service in place of the component's own HTTPS transport. The Integrador's
// client itself (TVEZuIntegrador: its command files and sessions) belongs to the CF-e SAT area; this
// side only declares what the components call.

#include "fiscal/services/EIntegradorException.h"

#include <QString>
#include <QStringList>

class TIntegradorDFe {
public:
    virtual ~TIntegradorDFe() = default;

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
