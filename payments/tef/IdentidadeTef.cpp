/*
 * Reads the store and the logged operator from SessaoVenda at each call, with a neutral value when
 * either pointer is null.
 */
#include "payments/tef/IdentidadeTef.h"

#include "core/SessaoVenda.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"

QString CnpjLojaTef()
{
    return SessaoVenda.Empresa ? SessaoVenda.Empresa->CNPJ : QString();
}

int CodigoOperadorTef()
{
    return SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
}
