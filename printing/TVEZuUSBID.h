#pragma once
// The USB identification table: which printer (or label printer, or SAT device) a vendor and
// product ID stand for, and the printer model to speak to it. Read on the first lookup from
// "VEZuUSBID.ini" beside the program when that file exists, else from the built-in table.

#include "printing/PosPrinterTipos.h"

#include <QString>

#include <memory>

class TIniFile;

class TVEZuUSBID {
public:
    TVEZuUSBID();
    ~TVEZuUSBID();
    TVEZuUSBID(const TVEZuUSBID&) = delete;
    TVEZuUSBID& operator=(const TVEZuUSBID&) = delete;

    struct TResultado {
        bool Encontrado = false; // the vendor or the product is in the table
        TVEZuUSBHardwareType Tipo = htUnknown;
        int Protocolo = 0; // for POS printers, the TVEZuPosPrinterModelo ordinal
        QString Modelo;
        QString Fabricante;
    };
    // Both IDs must be hexadecimal ("%S inválido [%s]" otherwise).
    TResultado FindDeviceByID(const QString& vendorId, const QString& productId);

private:
    void Carrega();
    std::unique_ptr<TIniFile> tabela_;
};
