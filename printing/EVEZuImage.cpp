/*
 * Stores the message as UTF-8 for what() and unchanged for Mensagem().
 */
#include "printing/EVEZuImage.h"

EVEZuImage::EVEZuImage(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString())
    , mensagem_(mensagem)
{
}
