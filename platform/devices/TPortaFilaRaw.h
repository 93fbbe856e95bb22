#pragma once
// A CUPS queue written to in raw mode: each write is handed to the spooler as one job through
// the CUPS client command "lp", so the bytes reach the printer untouched.

#include "platform/devices/TPortaDispositivo.h"

class TPortaFilaRaw final : public TPortaDispositivo {
public:
    TPortaFilaRaw(const QString& fila, const TConfigPorta& config);
    bool Abre() override;
    void Fecha() override { aberta_ = false; }
    bool Aberta() const override { return aberta_; }
    bool Escreve(const QByteArray& bytes) override;
    QByteArray Le(int, int) override { return QByteArray(); }
    QString UltimoErro() const override { return erro_; }

    // A CUPS queue name: printable, without blanks, "/", "#" or "\", not starting with "-".
    static bool NomeValido(const QString& fila);

private:
    QString fila_;
    TConfigPorta config_;
    bool aberta_ = false;
    QString erro_;
};
