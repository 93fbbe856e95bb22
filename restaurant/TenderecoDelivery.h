#pragma once
// The delivery address of a delivery order, as the delivery service sends it (its members are the
// service's JSON keys).

#include <QString>

class TenderecoDelivery {
public:
    int id = 0;
    int id_cliente = 0;
    QString cep;
    QString logradouro;
    QString local;
    QString bairro;
    QString municipio;
    QString complemento;
    QString numero;
    QString ponto_referencia;
    QString uf;
    QString cod_uf;
    QString cod_municipio; // IBGE code of the city
    QString cod_cidade; // the city code as the service sends it
};
