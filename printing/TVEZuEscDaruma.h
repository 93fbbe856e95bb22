#pragma once
// The Daruma dialect (DR700, DR800): its own barcode, QR and status commands, and a configuration
// command sent once per activation.

#include "printing/TVEZuPosPrinterClass.h"

class TVEZuEscDaruma : public TVEZuPosPrinterClass {
public:
    explicit TVEZuEscDaruma(TVEZuPosPrinter* dono);

    bool Configurado = false;

    QByteArray ComandoCodBarras(const QByteArray& tag, const QByteArray& codigo) override;
    QByteArray ComandoQrCode(const QByteArray& codigo) override;
    QByteArray ComandoGaveta(int numero) override;
    QByteArray ComandoInicializa() override;
    void Configurar() override;
    void LerStatus(TVEZuPosStatus& status) override;
    QString LerInfo() override;
    QByteArray ComandoLogo() override;

    // ESC C6, thirty "X", the character, nine "X".
    static QByteArray ComandoConfiguracao(char caractere);
};
