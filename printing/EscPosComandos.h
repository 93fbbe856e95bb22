#pragma once
// The ESC/POS command builders shared by the Epson dialect and the dialects derived from it.

#include "printing/PosPrinterTipos.h"

#include <QByteArray>
#include <QString>

class TVEZuPosPrinterClass;

QByteArray LE16(int valor);
QByteArray LE32(qint64 valor);

// GS w, GS h, GS H and GS k for the barcode tag; a tag without an ESC/POS system gives the code
// back (it then prints as text).
QByteArray EscPosBarcodeCommand(
    const QByteArray& tag, const QByteArray& codigo, bool mostrarCodigo, int larguraLinha, int altura);
// The same, with every Code128 tag built without a code-set selector.
QByteArray EscPosBarcode128Command(
    const QByteArray& tag, const QByteArray& codigo, bool mostrarCodigo, int larguraLinha, int altura);
// The raster as ESC * 33 bands of 24 dots, between the spacing that the bands need and the
// component's own spacing.
QByteArray EscPosRasterImageCommand(
    TVEZuPosPrinterClass& dialeto, const QByteArray& raster, int largura, int altura, bool puloDeLinha);
// FS q: stores the raster as the printer's legacy logo (position 1 only).
QByteArray EscPosLegacyLogoCommand(const QByteArray& raster, int largura, int altura, quint8 posicao);
// An ASCII digit gives its value; any other byte is itself.
quint8 LogoKeyCodeToNumber(quint8 keyCode);
// Raises "<nome> deve estar entre 32 a 126" for a value outside 32..126.
void CheckKeyCodeRange(quint8 valor, const QString& nome);
// FS p numbers the stored logos from 1: a key that reads as 0 prints the first one.
quint8 NumeroLogoFsP(quint8 numero);
// ESC ! with the whole font state: bit 0 condensed (and font B when `fonteBNoBit0`), 3 bold,
// 4 double height, 5 double width, 6 italic, 7 underline; then `ligaInvertido` when inverted is on.
QByteArray ComandoModoImpressao(const TVEZuPosFonte& fonte, bool fonteBNoBit0, const QByteArray& ligaInvertido);
