#pragma once
// A serial port (Qt SerialPort), 8 data bits, no parity, 1 stop bit, no flow control.

#include "platform/devices/TPortaDispositivo.h"

#include <QSerialPort>

class TPortaSerial final : public TPortaDispositivo {
public:
    TPortaSerial(const QString& dispositivo, const TConfigPorta& config);
    bool Abre() override;
    void Fecha() override;
    bool Aberta() const override;
    bool Escreve(const QByteArray& bytes) override;
    QByteArray Le(int maximo, int tempoLimiteMs) override;
    void DescartaEntrada() override;
    QString UltimoErro() const override { return erro_; }

private:
    TConfigPorta config_;
    QSerialPort porta_;
    QString erro_;
};
