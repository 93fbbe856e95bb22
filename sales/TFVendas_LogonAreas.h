#pragma once
// The special shift of an employee, kept by the shift routines a store may not have: until they are
// part of the program an employee has no special shift.

template <class D>
bool TemMovimentoTurnoEspecialDe(D& dados, int funcionario)
{
    if constexpr (requires { dados.TemMovimentoTurnoEspecial(funcionario); })
        return dados.TemMovimentoTurnoEspecial(funcionario);
    else
        return false;
}
