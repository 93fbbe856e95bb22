#include "core/TUsuario.h"

TUsuario::TUsuario()
{
    Clear();
}

void TUsuario::Clear()
{
    Codigo = 0;
    Nome.clear();
    Senha.clear();
    CodBarras.clear();
    Caixa = false;
    Exclusao = false;
    Sangrias = false;
    ExclusaoNotas = false;
    ExclusaoItens = false;
    LimiteCliente = false;
    RotinasFiscais = false;
}
