#pragma once
// The built-in table of card acquirers: the CNPJ of the network that authorised a card payment,
// from the network name or code of a TEF answer that does not carry it.

#include <QString>

#include <vector>

class TAdquirente {
public:
    QString cod_rede; // network code of the TEF answers
    QString chave_rede; // network key name
    QString nome_rede; // display name
    QString cnpj_rede; // 14-digit CNPJ
};

class TAdquirentes {
public:
    TAdquirentes();
    std::vector<TAdquirente> Adquirentes;

    // The first entry whose key name or code equals the key ignoring letter case, or whose CNPJ
    // equals it; -1 when none.
    int AchaAdquirente(const QString& chave) const;
    // The CNPJ of that entry; empty when none.
    QString AchaCnpjAdquirente(const QString& chave) const;
};
