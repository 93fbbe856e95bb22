#include "core/TUsuario.h"

#include "core/SessaoVenda.h"

#include <memory>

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

namespace {

std::unique_ptr<TUsuario>& OperadorLogon()
{
    static std::unique_ptr<TUsuario> operador;
    return operador;
}

} // namespace

TUsuario& GaranteOperadorLogon()
{
    if (!SessaoVenda.FuncLogon) {
        OperadorLogon() = std::make_unique<TUsuario>();
        SessaoVenda.FuncLogon = OperadorLogon().get();
    }
    return *SessaoVenda.FuncLogon;
}

void LiberaOperadorLogon()
{
    SessaoVenda.FuncLogon = nullptr;
    OperadorLogon().reset();
}
