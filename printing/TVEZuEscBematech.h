#pragma once
// The Bematech dialect (MP-4200 and the like, in their ESC/POS mode), the terminal's default brand.

#include "printing/TVEZuPosPrinterClass.h"

class TVEZuEscBematech : public TVEZuPosPrinterClass {
public:
    explicit TVEZuEscBematech(TVEZuPosPrinter* dono);

    QByteArray ComandoCodBarras(const QByteArray& tag, const QByteArray& codigo) override;
    QByteArray ComandoQrCode(const QByteArray& codigo) override;
    QByteArray ComandoPaginaCodigo(TVEZuPosPaginaCodigo pagina) override;
    QByteArray ComandoGaveta(int numero) override;
    QByteArray ComandoInicializa() override;
    void LerStatus(TVEZuPosStatus& status) override;
    QString LerInfo() override;
    QByteArray ComandoImprimirImagemRasterStr(const QByteArray& raster, int largura, int altura) override;
    QByteArray ComandoLogo() override;
    QByteArray ComandoGravarLogoRasterStr(const QByteArray& raster, int largura, int altura) override;
    QByteArray ComandoApagarLogo() override;

private:
    void VerificarKeyCodes() const;
};
