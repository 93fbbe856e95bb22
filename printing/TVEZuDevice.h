#pragma once
// The communication device of the receipt printer: the port named by the settings (serial, USB
// printer, parallel, TCP, CUPS raw queue or file; see platform/devices/TPortaDispositivo.h),
// opened and closed on demand, with the reads that status queries need. Errors are raised as
// EPosPrinterException.

#include "printing/PosPrinterTipos.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class TPortaDispositivo;
class TVEZuUSBID;

class TVEZuDevice {
public:
    TVEZuDevice();
    ~TVEZuDevice();
    TVEZuDevice(const TVEZuDevice&) = delete;
    TVEZuDevice& operator=(const TVEZuDevice&) = delete;

    QString Name = QStringLiteral("VEZuDevice");
    int TimeOutMilissegundos = 300;
    int SendBytesInterval = 0; // ms between the bytes sent; 0 sends them at once
    int Baud = 9600; // serial ports only
    TVEZuUSBHardwareType HardwareUSB = htPOSPrinter; // the kind of USB equipment looked for

    // A port hook (a port named "DLL..." ) opens, closes, writes and reads through these.
    std::function<void(const QString& porta)> HookAtivar;
    std::function<void()> HookDesativar;
    std::function<void(const QByteArray& bytes)> HookEnviaString;
    std::function<QByteArray(int numBytes, int timeOutMs)> HookLeString;
    bool TemHook() const { return static_cast<bool>(HookEnviaString); }
    void LimpaHook();

    const QString& Porta() const { return porta_; }
    // Closes the port when it changes.
    void SetPorta(const QString& porta);
    TVEZuDeviceType DeviceType() const;
    bool IsSerialPort() const { return DeviceType() == dtSerial; }
    bool IsTCPPort() const { return DeviceType() == dtTCP; }
    // The serial parameters as text ("9600,8,N,1").
    QString DeviceToString() const;

    bool Ativo() const;
    void Ativar();
    void Desativar();
    void EnviaString(const QByteArray& bytes);
    // `numBytes` bytes, or up to the terminator (which is not returned); a time-out raises.
    // Without either, whatever arrives within the time-out.
    QByteArray LeString(int timeOutMs, int numBytes, const QByteArray& terminador);
    void Limpar();

    // For a serial or USB port, the kind and protocol of the USB device behind it, from the USB
    // identification table; other ports, and devices not in the table, leave the values as given.
    void DetectarTipoEProtocoloDispositivoUSB(TVEZuUSBHardwareType& tipo, int& protocolo);

private:
    TPortaDispositivo& PortaAberta();

    QByteArray LeStringHook(int timeOutMs, int numBytes, const QByteArray& terminador);

    QString porta_;
    bool hookAberto_ = false;
    std::unique_ptr<TPortaDispositivo> dispositivo_;
    std::unique_ptr<TVEZuUSBID> tabelaUsb_;
};
