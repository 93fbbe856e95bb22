/*
 * Resets an operator to one without rights and manages the logon operator, which operadorLogon
 * owns while SessaoVenda.FuncLogon only points to it.
 */
#include "core/TUsuario.h"

#include "core/SessaoVenda.h"
#include "core/TModulosSistema.h"

#include <memory>

TUsuario::TUsuario()
{
    Clear();
}

void TUsuario::Clear()
{
    // Every field is reset, so that nothing of the previous operator carries over; a right added
    // to the class has to be reset here too.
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

namespace {

std::unique_ptr<TUsuario> operadorLogon; // what SessaoVenda.FuncLogon points to, when made here

} // namespace

TUsuario& GaranteOperadorLogon()
{
    return GaranteObjetoRegistro(operadorLogon, SessaoVenda.FuncLogon);
}

void LiberaOperadorLogon()
{
    LiberaObjetoRegistro(operadorLogon, SessaoVenda.FuncLogon);
}
