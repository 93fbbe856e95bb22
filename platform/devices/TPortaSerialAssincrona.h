#pragma once
// A serial port whose received bytes are announced as they arrive: the port is watched by Qt's
// notifier and each arrival is delivered on the GUI thread through `AoReceber`, with the number
// of bytes waiting. 9600 baud, 8 data bits, no parity, 1 stop bit unless changed before opening.

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <functional>

class TPortaSerialAssincrona : public QObject {
public:
    explicit TPortaSerialAssincrona(QObject* parent = nullptr);

    // The device: a serial port name of the settings ("COM3", mapped by [PORTAS]) or a device path.
    void DefineDispositivo(const QString& nome);
    QString Dispositivo() const { return porta_.portName(); }
    int Velocidade = 9600;
    int TempoLimiteMs = 1000; // of a write

    // False with the reason in UltimoErro() when the port did not open.
    bool Abre();
    void Fecha();
    bool Aberta() const { return porta_.isOpen(); }
    bool Escreve(const QByteArray& bytes);
    // What arrived, at most `maximo` bytes.
    QByteArray Le(int maximo);
    QString UltimoErro() const { return erro_; }

    std::function<void(int quantos)> AoReceber;

private:
    QSerialPort porta_;
    QString erro_;
};
