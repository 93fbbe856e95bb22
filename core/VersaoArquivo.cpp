#include "core/VersaoArquivo.h"

QString VersaoArquivo()
{
    return QStringLiteral(NORVA_VERSAO_ARQUIVO);
}
