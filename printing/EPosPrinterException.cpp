/*
 * Stores the message as UTF-8 for what() and unchanged for Mensagem().
 */
#include "printing/EPosPrinterException.h"

EPosPrinterException::EPosPrinterException(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString())
    , mensagem_(mensagem)
{
}
