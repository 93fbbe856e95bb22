/*
 * Runs the fingerprint SDK's numbered contexts through the Bio_ functions. Context 1 decides
 * whether start-up succeeds; the stored templates are loaded only after the attempts on the
 * contexts, and the remaining calls pass the caller's context number straight on.
 */
#include "sales/TLeitorDigitalVenda.h"

#include "core/TDMDados.h"
#include "platform/maker/NorvaFls.h"
#include "sales/BiometriaDigital.h"
#include "sales/TDMVendas.h"

bool TLeitorDigitalVenda::Inicializa()
{
    // Without the employees' context the other two are not made either.
    if (!Bio_Inicializa(1))
        return false;
    // The || stops at the first failure: if context 2 does not start, context 3 is not tried.
    // Either way the result stays true.
    if (!Bio_Inicializa(2) || !Bio_Inicializa(3))
        GravaLog(QStringLiteral("Biometria: contextos de clientes não iniciados"));
    if (DMVendas)
        DMVendas->CarregaTemplate();
    return true;
}

void TLeitorDigitalVenda::Finaliza()
{
    // A standard exception is logged here and does not reach the caller.
    try {
        for (int n = 1; n <= 3; ++n)
            Bio_Finaliza(n);
    } catch (const std::exception&) {
        GravaLog(QStringLiteral("Biometria: finalização interrompida"));
    }
}

bool TLeitorDigitalVenda::AbreDispositivo(int contexto)
{
    return Bio_AbreDispositivo(contexto);
}

bool TLeitorDigitalVenda::Captura(int contexto)
{
    return Bio_Captura(contexto);
}

int TLeitorDigitalVenda::Identifica(int contexto, int& erro)
{
    return Bio_Identifica(contexto, erro);
}
