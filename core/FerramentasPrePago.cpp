/*
 * Runs a key and answer exchange whose steps depend on each other: the key, the answer made from
 * it, then the session.
 */
#include "core/FerramentasPrePago.h"

#include "core/RegistrosPagamento.h"
#include "platform/maker/Qelprepago.h"

bool IniciaPrePago(const QString& texto)
{
    const QString chave = GetKey(texto);
    const QString resposta = TransformaChavePrepago(chave);
    // Overwrites the earlier state, so a failed start also clears a previous login.
    SessaoPrePago.LogadoApp = IniciaSistemaPrepago(texto, resposta);
    return SessaoPrePago.LogadoApp;
}
