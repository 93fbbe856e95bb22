#pragma once
// One phone of the store.

#include <QString>

enum TTipoTel { Celular, Comercial, Residencial };

class TTelefone {
public:
    QString Prefixo; // area code
    QString Numero;
    TTipoTel Tipo = Celular;
};
