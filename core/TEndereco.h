#pragma once
// A postal address of the store.

#include <QString>

class TEndereco {
public:
    // Street, a blank, the number, a blank and the complement.
    QString Endereco() const;

    QString Logradouro;
    int Numero = 0;
    QString Complemento;
    QString Bairro;
    QString CodMunicipio;
    QString CodUF;
    QString Municipio;
    QString UF;
    QString CEP;
    QString Pais;
};
