#pragma once
// A port of a device (receipt printer, cash drawer, scale, customer terminal) named as the
// settings name it. "COMn" is a serial port (the device of "COMn" in [PORTAS] of the installation
// settings, by default /dev/ttyS<n-1>); "/dev/..." is a device used as given; other names are
// refused. Tests replace the factory by one that gives recording ports.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

struct TConfigPorta {
    QString Nome;           // as the settings write it: "COM1", "/dev/usb/lp0", ...
    int Velocidade = 9600;  // serial ports only
    int TempoLimiteMs = 1000;
};

class TPortaDispositivo {
public:
    virtual ~TPortaDispositivo() = default;
    virtual bool Abre() = 0;
    virtual void Fecha() = 0;
    virtual bool Aberta() const = 0;
    // Writes all the bytes; false when they could not all be written.
    virtual bool Escreve(const QByteArray& bytes) = 0;
    // Reads what arrives within the time limit, at most `maximo` bytes.
    virtual QByteArray Le(int maximo, int tempoLimiteMs) = 0;
    virtual QString UltimoErro() const = 0;
};

using TFabricaPorta = std::function<std::unique_ptr<TPortaDispositivo>(const TConfigPorta&)>;

// The port for the settings' name; nullptr when the name is not a port this machine knows.
std::unique_ptr<TPortaDispositivo> CriaPortaDispositivo(const TConfigPorta& config);
// Replaces the factory (an empty function puts the real one back).
void DefineFabricaPorta(TFabricaPorta fabrica);
// The device path of a serial port name ("COM3"), empty when the name is not "COMn".
QString DispositivoSerial(const QString& nome);
