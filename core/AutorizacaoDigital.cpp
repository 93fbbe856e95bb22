#include "core/AutorizacaoDigital.h"

namespace {
TLeitorDigital* leitorAtual = nullptr;
}

void DefineLeitorDigital(TLeitorDigital* leitor)
{
    leitorAtual = leitor;
}

TLeitorDigital* LeitorDigital()
{
    return leitorAtual;
}

bool LeIdentificacaoDigital(int contexto, int& id, const std::function<void()>& aoAbrir)
{
    id = 0;
    if (!leitorAtual || !leitorAtual->AbreDispositivo(contexto))
        return false;
    if (aoAbrir)
        aoAbrir();
    if (!leitorAtual->Captura(contexto))
        return false;
    int erro = 0;
    id = leitorAtual->Identifica(contexto, erro);
    return true;
}
