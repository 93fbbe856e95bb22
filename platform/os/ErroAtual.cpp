#include "platform/os/ErroAtual.h"

#include <exception>

QString MensagemErroAtual()
{
    const std::exception_ptr atual = std::current_exception();
    if (!atual)
        return QStringLiteral("erro desconhecido");
    try {
        std::rethrow_exception(atual);
    } catch (const std::exception& erro) {
        return QString::fromUtf8(erro.what());
    } catch (...) {
        // No std::exception: it carries no text to give.
        return QStringLiteral("erro desconhecido");
    }
}
