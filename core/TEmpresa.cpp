#include "core/TEmpresa.h"

#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TModulosSistema.h"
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

std::unique_ptr<TEmpresa> empresaDaVenda; // what SessaoVenda.Empresa points to, when made here

} // namespace

TEmpresa& GaranteEmpresaVenda()
{
    return GaranteObjetoRegistro(empresaDaVenda, SessaoVenda.Empresa);
}

void LiberaEmpresaVenda()
{
    LiberaObjetoRegistro(empresaDaVenda, SessaoVenda.Empresa);
}
