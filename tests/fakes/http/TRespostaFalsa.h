#pragma once
// One scripted answer of the loopback server.

#include <QByteArray>
#include <QList>
#include <QPair>

struct TRespostaFalsa {
    int Status = 200;
    QByteArray Corpo;
    QByteArray TipoConteudo = "application/json";
    QList<QPair<QByteArray, QByteArray>> Cabecalhos;
    // Waits this long before answering (cut short when the server stops).
    int AtrasoMs = 0;
};
