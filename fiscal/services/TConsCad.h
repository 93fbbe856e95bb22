#pragma once
// The taxpayer registry query (ConsCad), written by plain concatenation.

#include <QString>

class TConsCad {
public:
    QString UF;
    QString IE;
    QString CNPJ;
    QString CPF;
    QString Versao;

    // Exactly one identification: IE when filled, else CNPJ when filled, else CPF (even empty).
    QString GerarXML() const;
};
