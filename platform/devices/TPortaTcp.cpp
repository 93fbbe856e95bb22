#include "platform/devices/TPortaTcp.h"

#include "platform/devices/EntradaSaida.h"

TPortaTcp::TPortaTcp(const QString& host, quint16 porta, const TConfigPorta& config)
    : host_(host)
    , porta_(porta)
    , config_(config)
{
}

bool TPortaTcp::Abre()
{
    if (Aberta())
        return true;
    socket_.abort();
    socket_.connectToHost(host_, porta_);
    if (!socket_.waitForConnected(config_.TempoLimiteMs)) {
        erro_ = socket_.errorString();
        socket_.abort();
        return false;
    }
    return true;
}

void TPortaTcp::Fecha()
{
    if (socket_.state() == QAbstractSocket::UnconnectedState)
        return;
    // Whatever is still queued goes out before the connection closes.
    socket_.disconnectFromHost();
    if (socket_.state() != QAbstractSocket::UnconnectedState)
        socket_.waitForDisconnected(config_.TempoLimiteMs);
    socket_.abort();
}

bool TPortaTcp::Aberta() const
{
    return socket_.state() == QAbstractSocket::ConnectedState;
}

bool TPortaTcp::Escreve(const QByteArray& bytes)
{
    if (!Aberta()) {
        erro_ = socket_.errorString();
        return false;
    }
    return EscreveTudo(socket_, bytes, config_.TempoLimiteMs, erro_);
}

QByteArray TPortaTcp::Le(int maximo, int tempoLimiteMs)
{
    return LeChegou(socket_, maximo, tempoLimiteMs);
}

void TPortaTcp::DescartaEntrada()
{
    socket_.readAll();
}
