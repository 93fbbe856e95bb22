#pragma once
// The additional settings of the store that the maker's cloud keeps per CNPJ (nfe_cfg_adicional).

#include <QDateTime>

struct TConfiguracaoAdicional {
    bool PedidoPermiteAlteracao = true; // delivery and comanda orders may be changed at the till
    bool AlterarRegimeTributario = false; // a change of the tax regime is scheduled
    int NovoRegimeTributario = 0;
    QDateTime DataNovoRegimeTributario; // from when the new regime holds
    int VersaoMinima = 0; // lowest program version the store accepts
};

extern TConfiguracaoAdicional ConfiguracaoAdicional;
