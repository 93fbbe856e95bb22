#include "core/TEmpresa.h"

#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TEndereco.h"
#include "core/TTelefone.h"

TEmpresa::TEmpresa()
    : Endereco(std::make_unique<TEndereco>())
{
}

TEmpresa::~TEmpresa() = default;

int TEmpresa::AddTelefone()
{
    Telefones.push_back(std::make_unique<TTelefone>());
    ++TelefoneCount;
    return TelefoneCount - 1;
}

QString TEmpresa::GetFone(int indice) const
{
    if (indice < 0 || indice >= TelefoneCount || indice >= static_cast<int>(Telefones.size()))
        return QString();
    const TTelefone& fone = *Telefones[static_cast<size_t>(indice)];
    return SoNumeros(fone.Prefixo) + SoNumeros(fone.Numero);
}

namespace {

std::unique_ptr<TEmpresa>& EmpresaDaVenda()
{
    static std::unique_ptr<TEmpresa> empresa;
    return empresa;
}

} // namespace

TEmpresa& GaranteEmpresaVenda()
{
    if (!SessaoVenda.Empresa) {
        EmpresaDaVenda() = std::make_unique<TEmpresa>();
        SessaoVenda.Empresa = EmpresaDaVenda().get();
    }
    return *SessaoVenda.Empresa;
}

void LiberaEmpresaVenda()
{
    SessaoVenda.Empresa = nullptr;
    EmpresaDaVenda().reset();
}
