#pragma once
// Images for the receipt printer. A raster holds the rows from top to bottom, each of
// (width / 8, rounded up) bytes, the most significant bit the leftmost dot, 1 a printed dot.
// Column slices cut a raster into bands of B x 8 rows; in a band, for every column from the
// left, B bytes from the top, the most significant bit the upper dot.

#include <QByteArray>
#include <QList>
#include <QStringList>

class QImage;

// True when the bytes start with "BM" (and, when asked, have 1 colour plane and 1 bit per pixel).
bool IsMonochromeBmp(const QByteArray& stream, bool checkMonochrome);
// A monochrome BMP file in memory as a raster; the width comes back rounded up to a multiple of 8.
void BmpStreamToRasterStr(const QByteArray& stream, bool invert, int& width, QByteArray& raster, int& height);
// Any picture as a raster: a 1-bit picture as its BMP; others by luminance against the threshold.
void BitmapToRasterStr(const QImage& bitmap, bool invert, int threshold, int& width, QByteArray& raster, int& height);
// A raster as lines of "0" and "1", one per row.
void RasterStrToAscII(const QByteArray& raster, int width, bool invert, QStringList& lines);
// Lines of "0" and "1" as a raster; the width is the length of the first line.
void AscIIToRasterStr(const QStringList& lines, int& width, int& height, QByteArray& raster);
// The raster in bands of `bytesPerColumn` x 8 rows (0: one band holding the whole height).
void RasterStrToColumnSlices(const QByteArray& raster, int width, int bytesPerColumn, QList<QByteArray>& slices);

// How PaintQRCodeBitmap puts the text into the QR code.
enum class TQRCodeEncoding { qrAuto, qrNumeric, qrAlphanumeric, qrISO88591, qrUTF8NoBOM, qrUTF8BOM };
// The QR code of the text (error level M) with a quiet zone of one module: one pixel per module,
// black for dark modules and white for the others; callers scale it. Raises EVEZuImage when the
// text does not fit a QR code or the encoding refuses it.
void PaintQRCodeBitmap(const QString& text, QImage& bitmap, TQRCodeEncoding encoding);
