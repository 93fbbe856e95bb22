#pragma once
// Synchronous writes and reads on the Qt devices behind the ports (serial port, TCP socket).

#include <QByteArray>
#include <QString>

class QIODevice;

// Writes every byte and waits until they are gone; false with the reason in `erro` otherwise.
bool EscreveTudo(QIODevice& dispositivo, const QByteArray& bytes, int tempoLimiteMs, QString& erro);
// What arrived within the time limit, at most `maximo` bytes.
QByteArray LeChegou(QIODevice& dispositivo, int maximo, int tempoLimiteMs);
