#pragma once
// Device ports for tests: while a TFabricaPortaTeste lives, every port the program opens is a
// recording port that keeps what was written to it, per port name, and answers reads from a script
// (a chunk read in part keeps its rest for the next read).

#include "platform/devices/TPortaDispositivo.h"

#include <QMap>
#include <QStringList>

class TFabricaPortaTeste {
public:
    TFabricaPortaTeste();
    ~TFabricaPortaTeste();

    // Bytes written to the port of that name, across every opening.
    QByteArray Escrito(const QString& nome) const { return escrito_.value(nome.toUpper()); }
    // Names of the ports opened, in order.
    const QStringList& Abertas() const { return abertas_; }
    // What reads of that port answer, one chunk per read.
    void Responde(const QString& nome, const QByteArray& resposta) { respostas_[nome.toUpper()].append(resposta); }
    // The time limit of the last read of that port, in ms (-1 before any read).
    int UltimoTempoLeitura(const QString& nome) const { return tempoLeitura_.value(nome.toUpper(), -1); }
    // Ports with these names refuse to open.
    void Recusa(const QString& nome) { recusadas_ << nome.toUpper(); }

private:
    friend class TPortaGravadora;
    QMap<QString, QByteArray> escrito_;
    QMap<QString, QList<QByteArray>> respostas_;
    QMap<QString, int> tempoLeitura_;
    QStringList abertas_;
    QStringList recusadas_;
};
