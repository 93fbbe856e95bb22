/*
 * Fills the command table with fixed sequences and lists the tags this dialect cannot honour.
 * There is no other behaviour here: everything else comes from the base class, which works from
 * these two pieces of data.
 */
#include "printing/TVEZuEscEpsonP2.h"

TVEZuEscEpsonP2::TVEZuEscEpsonP2(TVEZuPosPrinter* dono)
    : TVEZuPosPrinterClass(dono)
{
    ModeloStr = QStringLiteral("EscEpsonP2");
    // The reset ends with 0F, the same byte as LigaCondensado and FonteNormal, so printing resumes
    // condensed; FonteA sends 12, which cancels that.
    Cmd.Zera = QByteArray("\x1B\x40\x0F", 3);
    Cmd.PuloDeLinha = QByteArray("\x0A", 1);
    Cmd.PuloDePagina = QByteArray("\x0C", 1);
    Cmd.EspacoEntreLinhasPadrao = QByteArray("\x1B\x32", 2);
    Cmd.EspacoEntreLinhas = QByteArray("\x1B\x30", 2);
    Cmd.LigaNegrito = QByteArray("\x1B\x47", 2);
    Cmd.DesligaNegrito = QByteArray("\x1B\x48", 2);
    Cmd.LigaExpandido = QByteArray("\x1B\x57\x31", 3);
    Cmd.DesligaExpandido = QByteArray("\x1B\x57\x30", 3);
    Cmd.LigaSublinhado = QByteArray("\x1B\x2D\x01", 3);
    // The explicit length keeps the final zero byte, which a plain C string would lose.
    Cmd.DesligaSublinhado = QByteArray("\x1B\x2D\x00", 3);
    Cmd.LigaItalico = QByteArray("\x1B\x34", 2);
    Cmd.DesligaItalico = QByteArray("\x1B\x35", 2);
    Cmd.LigaCondensado = QByteArray("\x0F", 1);
    Cmd.DesligaCondensado = QByteArray("\x12", 1);
    Cmd.FonteNormal = QByteArray("\x0F", 1);
    Cmd.FonteA = QByteArray("\x12", 1);
    Cmd.FonteB = QByteArray("\x0F", 1);
    for (const char* tag : { "<ean8>", "<ean13>", "<std>", "<inter>", "<code11>", "<code39>", "<code93>", "<code128>",
             "<upca>", "<upce>", "<codabar>", "<msi>", "<code128a>", "<code128b>", "<code128c>", "<qrcode>", "<ad>",
             "<ae>", "<ce>", "<in>", "</in>", "</corte_parcial>", "</corte_total>", "<logo_imprimir>", "</abre_gaveta>",
             "<abre_gaveta>", "</beep>", "<mp>" })
        TagsNaoSuportadas << QString::fromLatin1(tag);
}
