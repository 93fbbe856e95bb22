#pragma once
// The steps of ringing up kept by areas a store may not have: the customer's messaging interaction,
// the restaurant's identification rule and the cash drawer's sensor. Until an area is part of the
// program its step does nothing, and the drawer reads as closed.

#include <QString>

template <class D>
void IniciaInteracaoDe(D& dados, int cupom)
{
    if constexpr (requires { dados.IniciaInteracao(cupom); })
        dados.IniciaInteracao(cupom);
}

template <class D>
void VerificaRestIdentificacaoDe(D& dados, int cupom)
{
    if constexpr (requires { dados.VerificaRestIdentificacao(cupom); })
        dados.VerificaRestIdentificacao(cupom);
}

// Whether the cash drawer is open; false while the printing area has no drawer.
template <class D>
bool StatusGavetaDe(D& dados)
{
    if constexpr (requires { dados.StatusGaveta(); })
        return dados.StatusGaveta();
    else
        return false;
}
