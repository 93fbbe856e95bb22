#pragma once
// The Custom dialect (K3, Q3X, KUBE II): Epson's commands with its own fonts and QR, no page mode
// and no stored logo of its own.

#include "printing/TVEZuEscPosEpson.h"

class TVEZuEscCustomPos : public TVEZuEscPosEpson {
public:
    explicit TVEZuEscCustomPos(TVEZuPosPrinter* dono);

    QByteArray ComandoQrCode(const QByteArray& codigo) override;
    QByteArray ComandoFonte(TVEZuPosTipoFonte tipo, bool ligar) override;
    QByteArray ComandoConfiguraModoPagina() override;
    QString LerInfo() override;
    QByteArray ComandoImprimirImagemRasterStr(const QByteArray& raster, int largura, int altura) override;
    QByteArray ComandoGravarLogoRasterStr(const QByteArray& raster, int largura, int altura) override;
    QByteArray ComandoApagarLogo() override;
    void VerificarKeyCodes() override;
};
