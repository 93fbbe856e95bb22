#include "platform/devices/TPortaSerialAssincrona.h"

#include "platform/devices/EntradaSaida.h"
#include "platform/devices/TPortaDispositivo.h"

TPortaSerialAssincrona::TPortaSerialAssincrona(QObject* parent)
    : QObject(parent)
{
    connect(&porta_, &QSerialPort::readyRead, this, [this] {
        if (AoReceber)
            AoReceber(static_cast<int>(porta_.bytesAvailable()));
    });
}

void TPortaSerialAssincrona::DefineDispositivo(const QString& nome)
{
    const QString serial = DispositivoSerial(nome.trimmed());
    porta_.setPortName(serial.isEmpty() ? nome.trimmed() : serial);
}

bool TPortaSerialAssincrona::Abre()
{
    if (porta_.isOpen())
        return true;
    porta_.setBaudRate(Velocidade);
    porta_.setDataBits(QSerialPort::Data8);
    porta_.setParity(QSerialPort::NoParity);
    porta_.setStopBits(QSerialPort::OneStop);
    porta_.setFlowControl(QSerialPort::NoFlowControl);
    if (!porta_.open(QIODevice::ReadWrite)) {
        erro_ = porta_.errorString();
        return false;
    }
    return true;
}

void TPortaSerialAssincrona::Fecha()
{
    porta_.close();
}

bool TPortaSerialAssincrona::Escreve(const QByteArray& bytes)
{
    if (!porta_.isOpen()) {
        erro_ = QStringLiteral("porta fechada");
        return false;
    }
    return EscreveTudo(porta_, bytes, TempoLimiteMs, erro_);
}

QByteArray TPortaSerialAssincrona::Le(int maximo)
{
    return porta_.read(maximo);
}
