#pragma once
// The Diebold dialect (IM402, IM453): Epson's commands with its own QR, barcode and logo.

#include "printing/TVEZuEscPosEpson.h"

class TVEZuEscDiebold : public TVEZuEscPosEpson {
public:
    explicit TVEZuEscDiebold(TVEZuPosPrinter* dono);

    QByteArray ComandoCodBarras(const QByteArray& tag, const QByteArray& codigo) override;
    QByteArray ComandoQrCode(const QByteArray& codigo) override;
    QString LerInfo() override;
    QByteArray ComandoLogo() override;
};
