#pragma once
// The postal-code lookup: the addresses of a CEP as a public web service gives them (street,
// district, city, state and their IBGE codes). The service is ViaCEP, at the address of
// [CEP] Endereco in the installation settings ("https://viacep.com.br/ws/" when not set); the
// answer is read as JSON and nothing in it is run or stored as it came.

#include <QList>
#include <QString>

struct TEnderecoEncontrado {
    QString CEP;
    QString Logradouro;
    QString Complemento;
    QString Bairro;
    QString Municipio;
    QString UF;
    QString CodigoIBGE; // the municipality's seven digits
    QString CodigoUF; // the state's two digits (the first two of the municipality's)
};

class TVEZuCEP {
public:
    // The web service numbered in the terminal's settings; 0 or less: no lookup.
    int WebService = 1;
    QList<TEnderecoEncontrado> Enderecos;

    // Looks up the eight digits of `cep`; the number of addresses found. Raises std::runtime_error
    // when the service could not be asked or did not answer.
    int BuscarPorCEP(const QString& cep);
};
