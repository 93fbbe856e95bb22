#pragma once
// The Sunmi dialect (V2, T2 and the NT kiosks): Epson's commands with its own fonts, QR and code
// page; it keeps no stored logo.

#include "printing/TVEZuEscPosEpson.h"

class TVEZuEscSunmi : public TVEZuEscPosEpson {
public:
    explicit TVEZuEscSunmi(TVEZuPosPrinter* dono);

    QByteArray ComandoQrCode(const QByteArray& codigo) override;
    QByteArray ComandoPaginaCodigo(TVEZuPosPaginaCodigo pagina) override;
    QByteArray ComandoFonte(TVEZuPosTipoFonte tipo, bool ligar) override;
    QString LerInfo() override;
    QByteArray ComandoImprimirImagemRasterStr(const QByteArray& raster, int largura, int altura) override;
    QByteArray ComandoLogo() override;
    QByteArray ComandoGravarLogoRasterStr(const QByteArray& raster, int largura, int altura) override;
    QByteArray ComandoApagarLogo() override;
};
