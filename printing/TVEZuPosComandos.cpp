/*
 * Cleared commands are empty byte arrays, which add no bytes when appended, while the line and
 * page feeds hold one byte each, so text still breaks into lines on a printer without other
 * commands.
 */
#include "printing/TVEZuPosComandos.h"

void TVEZuPosComandos::Clear()
{
    for (QByteArray* comando : { &Zera, &EspacoEntreLinhas, &EspacoEntreLinhasPadrao, &LigaNegrito, &DesligaNegrito,
             &LigaExpandido, &DesligaExpandido, &LigaAlturaDupla, &DesligaAlturaDupla, &LigaSublinhado,
             &DesligaSublinhado, &LigaItalico, &DesligaItalico, &LigaCondensado, &DesligaCondensado, &LigaInvertido,
             &DesligaInvertido, &FonteNormal, &FonteA, &FonteB, &AlinhadoEsquerda, &AlinhadoDireita, &AlinhadoCentro,
             &Beep, &CorteTotal, &CorteParcial, &LigaModoPagina, &DesligaModoPagina, &ImprimePagina })
        comando->clear();
    PuloDeLinha = QByteArray("\x0A", 1);
    PuloDePagina = QByteArray("\x0C", 1);
}
