/*
 * Declares the command builders and device queries that derived dialects replace one by one, while
 * inheriting the command table filled by the constructor. The builders return bytes for the caller
 * to send; LerStatus and LerInfo exchange data with the printer themselves.
 */
#pragma once
// The Epson ESC/POS dialect, from which most other dialects derive.

#include "printing/TVEZuPosPrinterClass.h"

class TVEZuEscPosEpson : public TVEZuPosPrinterClass {
public:
    explicit TVEZuEscPosEpson(TVEZuPosPrinter* dono);

    QByteArray ComandoCodBarras(const QByteArray& tag, const QByteArray& codigo) override;
    QByteArray ComandoQrCode(const QByteArray& codigo) override;
    // Empty for a page that has no number in this dialect.
    QByteArray ComandoPaginaCodigo(TVEZuPosPaginaCodigo pagina) override;
    QByteArray ComandoGaveta(int numero) override;
    QByteArray ComandoFonte(TVEZuPosTipoFonte tipo, bool ligar) override;
    QByteArray ComandoConfiguraModoPagina() override;
    QByteArray ComandoPosicionaModoPagina(const QPoint& posicao) override;
    // Adds to the flags already in the set.
    void LerStatus(TVEZuPosStatus& status) override;
    QString LerInfo() override;
    QByteArray ComandoImprimirImagemRasterStr(const QByteArray& raster, int largura, int altura) override;
    QByteArray ComandoLogo() override;
    QByteArray ComandoGravarLogoRasterStr(const QByteArray& raster, int largura, int altura) override;
    QByteArray ComandoApagarLogo() override;
    // Both key codes of the stored-graphics logo must lie in 32..126.
    virtual void VerificarKeyCodes();
};
