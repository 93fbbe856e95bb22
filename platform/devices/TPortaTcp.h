#pragma once
// A TCP connection to a device (network printers listen on 9100), used synchronously.

#include "platform/devices/TPortaDispositivo.h"

#include <QTcpSocket>

class TPortaTcp final : public TPortaDispositivo {
public:
    TPortaTcp(const QString& host, quint16 porta, const TConfigPorta& config);
    bool Abre() override;
    void Fecha() override;
    bool Aberta() const override;
    bool Escreve(const QByteArray& bytes) override;
    QByteArray Le(int maximo, int tempoLimiteMs) override;
    void DescartaEntrada() override;
    QString UltimoErro() const override { return erro_; }

private:
    QString host_;
    quint16 porta_;
    TConfigPorta config_;
    QTcpSocket socket_;
    QString erro_;
};
