// The log line of a catch block that lets an error pass: what was left undone and the error's message.

#include "core/ErroIgnorado.h"

#include "platform/db/EErroBanco.h"
#include "platform/maker/NorvaFls.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ErroIgnorado, RegistraOQueFicouPorFazerComAMensagemDoErro)
{
    QStringList log;
    // The log goes to a local list, so the capture must end before the list is destroyed.
    CapturaLog(&log);
    try {
        throw EErroBanco(QStringLiteral("Invalid object name 'INTEGRADOR_STATUS'"));
    } catch (const std::exception&) {
        // Only the text of what was left undone is passed; the message comes from the exception
        // being handled, so the call belongs inside the catch block.
        GravaErroIgnorado(QStringLiteral("StatusIntegrador: status do integrador não lido"));
    }
    try {
        throw std::runtime_error("porta fechada");
    } catch (...) {
        GravaErroIgnorado(QStringLiteral("TVEZuPosPrinter: porta não desativada ao destruir"));
    }
    try {
        // An int is not a std::exception and has no message, hence the fixed text "erro
        // desconhecido".
        throw 42;
    } catch (...) {
        GravaErroIgnorado(QStringLiteral("Outra"));
    }
    CapturaLog(nullptr);
    EXPECT_EQ(log,
        QStringList({
            QStringLiteral("StatusIntegrador: status do integrador não lido: Invalid object name 'INTEGRADOR_STATUS'"),
            QStringLiteral("TVEZuPosPrinter: porta não desativada ao destruir: porta fechada"),
            QStringLiteral("Outra: erro desconhecido"),
        }));
}
