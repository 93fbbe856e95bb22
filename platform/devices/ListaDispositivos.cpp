/*
 * Printer names come from the CUPS destinations and port names from Qt's list, each copied into
 * the caller's list.
 */
#include "platform/devices/ListaDispositivos.h"

#include <QSerialPortInfo>

#include <cups/cups.h>

void ListaImpressoras(QStringList& lista)
{
    lista.clear();
    cups_dest_t* destinos = nullptr;
    const int quantidade = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinos);
    for (int i = 0; i < quantidade; ++i) {
        QString nome = QString::fromUtf8(destinos[i].name);
        // A saved instance of a queue is listed as "queue/instance", which keeps it apart from the
        // queue itself.
        if (destinos[i].instance)
            nome += u'/' + QString::fromUtf8(destinos[i].instance);
        lista.append(nome);
    }
    cupsFreeDests(quantidade, destinos);
}

void ListaPortasSeriais(QStringList& lista)
{
    for (const QSerialPortInfo& porta : QSerialPortInfo::availablePorts())
        lista.append(porta.systemLocation());
}
