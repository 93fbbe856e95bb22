#pragma once
// The routines of other areas of the sales screen and of the data module that the payment panel
// calls. Each runs when its area is part of the program; until then the step does nothing (a check
// passes), as the comment of each says.

#include <QLineEdit>
#include <QString>
#include <QTabWidget>

namespace {

// The closing of the sale.
template <class T>
void FechaNotaDe(T& tela, int itens)
{
    if constexpr (requires { tela.FechaNota(itens); })
        tela.FechaNota(itens);
}

// Back to item entry: the page controls enabled and the code field focused.
template <class T>
void FocusBarrasDe(T& tela)
{
    if constexpr (requires { tela.FocusBarras(); })
        tela.FocusBarras();
    else {
        tela.PageCabec->setEnabled(true);
        tela.PageMeio->setEnabled(true);
        tela.EdBarras->setFocus();
    }
}

// The consumer identification of the sale cleared.
template <class D>
void LimpaIdentificaDe(D& dados)
{
    if constexpr (requires { dados.LimpaIdentifica(); })
        dados.LimpaIdentifica();
}

// The customer-price columns of the sale's items cleared.
template <class D>
void ZeraDescontoItemDe(D& dados, int cupom)
{
    if constexpr (requires { dados.ZeraDescontoItem(cupom); })
        dados.ZeraDescontoItem(cupom);
}

} // namespace
