/*
 * Holds the fingerprint reader in use and runs one identification through it. Until
 * DefineLeitorDigital installs another, calls go to a default object whose operations all decline.
 */
#include "core/AutorizacaoDigital.h"

namespace {

TLeitorDigital padrao;
TLeitorDigital* emUso = nullptr;

} // namespace

bool TLeitorDigital::Ativo() const
{
    return false;
}

bool TLeitorDigital::Inicializa()
{
    return false;
}

void TLeitorDigital::Finaliza() { }

bool TLeitorDigital::AbreDispositivo(int)
{
    return false;
}

bool TLeitorDigital::Captura(int)
{
    return false;
}

int TLeitorDigital::Identifica(int, int& erro)
{
    erro = 0;
    return 0;
}

void DefineLeitorDigital(TLeitorDigital* leitor)
{
    // Only the pointer is kept: the reader must stay alive until another one or nullptr replaces
    // it.
    emUso = leitor;
}

TLeitorDigital& LeitorDigital()
{
    return emUso ? *emUso : padrao;
}

bool LeIdentificacaoDigital(int contexto, int& id, const std::function<void()>& aoAbrir)
{
    // Cleared first, so that both early returns leave 0.
    id = 0;
    TLeitorDigital& leitor = LeitorDigital();
    if (!leitor.AbreDispositivo(contexto))
        return false;
    if (aoAbrir)
        aoAbrir();
    if (!leitor.Captura(contexto))
        return false;
    int erro = 0;
    id = leitor.Identifica(contexto, erro);
    return true;
}
