/*
 * Joins the caller's text and the current error's message into one log line.
 */
#include "core/ErroIgnorado.h"

#include "platform/maker/NorvaFls.h"
#include "platform/os/ErroAtual.h"

void GravaErroIgnorado(const QString& oQue)
{
    GravaLog(oQue + QStringLiteral(": ") + MensagemErroAtual());
}
