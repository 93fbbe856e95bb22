/*
 * The constructor reads the connection's durability before changing it, so nested objects restore
 * the right value when destroyed in reverse order.
 */
#include "platform/db/TDurabilidadeAdiada.h"

#include "platform/db/TConexaoBanco.h"

TDurabilidadeAdiada::TDurabilidadeAdiada(TConexaoBanco& conexao)
    : conexao_(conexao)
    , anterior_(conexao.Durabilidade())
{
    conexao_.DefineDurabilidade(TDurabilidade::ComAProxima);
}

TDurabilidadeAdiada::~TDurabilidadeAdiada()
{
    conexao_.DefineDurabilidade(anterior_);
}
