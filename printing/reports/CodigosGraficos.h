#pragma once
// The QR codes and Code 128 barcodes of the report forms, drawn into a band as black rectangles
// (sharp at any resolution of the printer or of the PDF).

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <vector>

class TBandaRelatorio;

// The bytes a QR code carries for a text: UTF-8, with its byte-order mark in front when asked.
QByteArray DadosQrCode(const QString& texto, bool comBOM);
// The QR code (error level M) centred in the area with its quiet zone of four modules, the
// modules as large as the area allows; false when the bytes do not fit a QR code.
bool DesenhaQrCode(TBandaRelatorio& banda, const QRectF& area, const QByteArray& dados);

// The widths in modules of the bars and spaces (a bar first) of a Code 128 set C symbol for an
// even count of digits, with start, checksum and stop; empty for any other text.
std::vector<int> Code128C(const QString& digitos);
// The symbol centred in the area with a quiet zone of ten modules on each side; false when the
// widths are empty.
bool DesenhaCodigoBarras(TBandaRelatorio& banda, const QRectF& area, const std::vector<int>& larguras);
