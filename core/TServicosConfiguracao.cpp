/*
 * Keeps one program-wide pointer to the services in use and falls back to a built-in object that
 * shows nothing while it is null.
 */
#include "core/TServicosConfiguracao.h"

namespace {

TServicosConfiguracao padrao;
TServicosConfiguracao* emUso = nullptr;

} // namespace

bool TServicosConfiguracao::Ativo() const
{
    return false;
}

void TServicosConfiguracao::MostraConfiguracao(const QString&) { }

TServicosConfiguracao& ServicosConfiguracao()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosConfiguracao(TServicosConfiguracao* servicos)
{
    emUso = servicos;
}
