#pragma once
// The steps of the logon and the movement start that other areas of the sales screen and of the
// data module carry out: the payment panel, the fiscal documents of a sale, the special shift and
// the delivery fee. Each step runs when its area is part of the program; until its area is built
// the step does nothing and a lookup answers as for a missing row.

#include <QString>

// --- The sales screen ---

template <class T>
void CancelaTrocoDe(T& tela)
{
    if constexpr (requires { tela.CancelaTroco(); })
        tela.CancelaTroco();
}

template <class T>
void MostraTaxaDe(T& tela, bool mostra)
{
    if constexpr (requires { tela.MostraTaxa(mostra); })
        tela.MostraTaxa(mostra);
}

// --- The data module ---

// The status of the sale's NFC-e of that emission mode; -777 when it has none.
template <class D>
int AchaDocNfcDe(D& dados, int cupom, int tipoEmissao)
{
    if constexpr (requires { dados.AchaDocNfc(cupom, tipoEmissao); })
        return dados.AchaDocNfc(cupom, tipoEmissao);
    else
        return -777;
}

template <class D>
void VerificaStatusDocumentoDe(D& dados, int cupom)
{
    if constexpr (requires { dados.VerificaStatusDocumento(cupom); })
        dados.VerificaStatusDocumento(cupom);
}

template <class D>
bool TemMovimentoTurnoEspecialDe(D& dados, int funcionario)
{
    if constexpr (requires { dados.TemMovimentoTurnoEspecial(funcionario); })
        return dados.TemMovimentoTurnoEspecial(funcionario);
    else
        return false;
}

