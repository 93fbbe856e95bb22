/*
 * Holds one replaceable callback that opens the print window and calls it on request, or writes a
 * log line while none is set.
 */
#include "nfce/ImprimeDanfe.h"

#include "platform/maker/NorvaFls.h"

#include <QString>

namespace {

std::function<void(bool)>& Abertura()
{
    static std::function<void(bool)> abertura;
    return abertura;
}

} // namespace

void AbreImprimeDanfe(bool imprime)
{
    if (Abertura())
        Abertura()(imprime);
    else
        GravaLog(QStringLiteral("Impressão do DANFE não disponível"));
}

void DefineAberturaImprimeDanfe(std::function<void(bool)> abertura)
{
    Abertura() = std::move(abertura);
}
