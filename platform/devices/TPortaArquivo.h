#pragma once
// A file or a device node. A regular file is appended to; a device node ("/dev/usb/lp0") is
// opened for reading and writing when it allows both, else for writing only.

#include "platform/devices/TPortaDispositivo.h"

#include <QFile>

class TPortaArquivo final : public TPortaDispositivo {
public:
    explicit TPortaArquivo(const QString& caminho);
    bool Abre() override;
    void Fecha() override;
    bool Aberta() const override;
    bool Escreve(const QByteArray& bytes) override;
    QByteArray Le(int maximo, int tempoLimiteMs) override;
    QString UltimoErro() const override { return erro_; }

private:
    QFile arquivo_;
    QString erro_;
};
