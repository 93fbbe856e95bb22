#pragma once
// Which USB device stands behind a port: the vendor and product IDs that the kernel shows under
// /sys for a USB printer (/dev/usb/lpN) or a USB serial adapter (/dev/ttyUSBn, /dev/ttyACMn).

#include <QString>

struct TIdUsb {
    QString Vendor; // four hexadecimal digits, lower case ("04b8")
    QString Produto; // four hexadecimal digits, lower case ("0e03")
};

// The IDs of the USB device behind the device path; false when it is no USB device.
bool IdentificaUsb(const QString& caminhoDispositivo, TIdUsb& id);
// Tests point the lookups at a tree of their own (an empty text puts /sys back).
void DefineRaizSysfs(const QString& raiz);
