/*
 * Both functions block the caller on the device's own wait calls, so no event loop is needed.
 */
#include "platform/devices/EntradaSaida.h"

#include <QIODevice>

bool EscreveTudo(QIODevice& dispositivo, const QByteArray& bytes, int tempoLimiteMs, QString& erro)
{
    if (dispositivo.write(bytes) != bytes.size()) {
        erro = dispositivo.errorString();
        return false;
    }
    // The time limit applies to each wait, not to the whole write, so a slow device that keeps
    // accepting bytes may take longer in total.
    while (dispositivo.bytesToWrite() > 0) {
        if (!dispositivo.waitForBytesWritten(tempoLimiteMs)) {
            erro = dispositivo.errorString();
            return false;
        }
    }
    return true;
}

QByteArray LeChegou(QIODevice& dispositivo, int maximo, int tempoLimiteMs)
{
    // Bytes already buffered are returned without waiting.
    if (dispositivo.bytesAvailable() == 0)
        dispositivo.waitForReadyRead(tempoLimiteMs);
    return dispositivo.read(maximo);
}
