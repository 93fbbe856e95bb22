/*
 * Keeps one shared set of window callbacks, built on first use.
 */
#include "nfce/DocumentosVenda.h"

TDocumentosVenda& DocumentosVenda()
{
    static TDocumentosVenda documentos;
    return documentos;
}
