#include "core/ErroIgnorado.h"

#include "core/RotinasEstrutura.h"
#include "platform/maker/NorvaFls.h"

#include <exception>

namespace {

QString MensagemErroAtual()
{
    const std::exception_ptr atual = std::current_exception();
    if (!atual)
        return QStringLiteral("erro desconhecido");
    try {
        std::rethrow_exception(atual);
    } catch (const std::exception& erro) {
        return MensagemErro(erro);
    } catch (...) {
        return QStringLiteral("erro desconhecido");
    }
}

} // namespace

void GravaErroIgnorado(const QString& oQue)
{
    GravaLog(oQue + QStringLiteral(": ") + MensagemErroAtual());
}
