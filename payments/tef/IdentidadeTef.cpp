#include "payments/tef/IdentidadeTef.h"

#include "core/SessaoVenda.h"

// The store and the operator records are domain classes of the core; until their headers exist the
// session cannot name them and both answers stay empty.
#if __has_include("core/TEmpresa.h")
#include "core/TEmpresa.h"
#define NORVA_TEF_EMPRESA 1
#endif
#if __has_include("core/TUsuario.h")
#include "core/TUsuario.h"
#define NORVA_TEF_USUARIO 1
#endif

QString CnpjLojaTef()
{
#ifdef NORVA_TEF_EMPRESA
    if (SessaoVenda.Empresa)
        return SessaoVenda.Empresa->CNPJ;
#endif
    return QString();
}

int CodigoOperadorTef()
{
#ifdef NORVA_TEF_USUARIO
    if (SessaoVenda.FuncLogon)
        return SessaoVenda.FuncLogon->Codigo;
#endif
    return 0;
}
