#include "platform/devices/TPortaSerial.h"

#include "platform/devices/EntradaSaida.h"

TPortaSerial::TPortaSerial(const QString& dispositivo, const TConfigPorta& config)
    : config_(config)
{
    porta_.setPortName(dispositivo);
    porta_.setBaudRate(config.Velocidade);
}

bool TPortaSerial::Abre()
{
    if (porta_.isOpen())
        return true;
    if (!porta_.open(QIODevice::ReadWrite)) {
        erro_ = porta_.errorString();
        return false;
    }
    return true;
}

void TPortaSerial::Fecha()
{
    if (porta_.isOpen())
        porta_.flush();
    porta_.close();
}

bool TPortaSerial::Aberta() const
{
    return porta_.isOpen();
}

bool TPortaSerial::Escreve(const QByteArray& bytes)
{
    return EscreveTudo(porta_, bytes, config_.TempoLimiteMs, erro_);
}

QByteArray TPortaSerial::Le(int maximo, int tempoLimiteMs)
{
    return LeChegou(porta_, maximo, tempoLimiteMs);
}

void TPortaSerial::DescartaEntrada()
{
    porta_.clear(QSerialPort::Input);
    porta_.readAll();
}
