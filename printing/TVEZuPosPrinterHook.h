#pragma once
// A port hook: replaces the device's open, close, write and read by calls into a printer maker's
// library loaded at run time, for the USB printers that are driven through it (port names that
// begin "DLL", the brand after a ":"). The hooks of the brands are kept in a registry, in the order
// they were registered.

#include "platform/devices/TBibliotecaDinamica.h"
#include "printing/EPosPrinterException.h"
#include "printing/PosPrinterTipos.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class EVEZuPosPrinterHook : public EPosPrinterException {
public:
    using EPosPrinterException::EPosPrinterException;
};

class TVEZuPosPrinterHook {
public:
    TVEZuPosPrinterHook();
    virtual ~TVEZuPosPrinterHook();
    TVEZuPosPrinterHook(const TVEZuPosPrinterHook&) = delete;
    TVEZuPosPrinterHook& operator=(const TVEZuPosPrinterHook&) = delete;

    virtual bool Initialized() const { return initialized_; }
    virtual bool Connected() const { return connected_; }
    QString PrinterName = QStringLiteral("NONE");
    QString LibName;
    TVEZuPosPrinterModelo PosPrinterModel = ppEscPosEpson;
    const QString& Port() const { return port_; }

    virtual void CheckInitialized() const;
    virtual void CheckConnected() const;
    virtual void LoadLibFunctions();
    virtual void UnloadLib();
    virtual void Init();
    virtual void Shutdown();
    virtual void Open(const QString& port);
    virtual void Close();
    virtual void WriteData(const QByteArray& bytes);
    virtual QByteArray ReadData(int count, int timeout);

protected:
    // The library's function of that name; raises when the library or the function is missing.
    void* LoadHookLibFunction(const char* nome);
    // Runs in the hooks' destructors (a base destructor cannot reach their own Shutdown).
    void ShutdownSemErro();
    virtual QString NomeClasse() const { return QStringLiteral("TVEZuPosPrinterHook"); }
    // Open and Close of a maker's library: `abre` and `fecha` give the library's success. A port
    // that does not open leaves the hook not connected, with no port.
    void AbrePortaLib(const QString& port, const std::function<bool(const QString& porta)>& abre);
    void FechaPortaLib(const std::function<bool()>& fecha);

    bool initialized_ = false;
    bool connected_ = false;
    QString port_;
    TBibliotecaDinamica lib_;
};

// A registered hook class: its brand, whether its library is at hand, and how to make one.
struct TClasseHook {
    QString Brand;
    std::function<bool()> CanInitilize;
    std::function<std::unique_ptr<TVEZuPosPrinterHook>()> Cria;
};

// Appends a class whose brand is not registered yet; a brand already present is ignored.
void RegisterPosPrinterHook(const TClasseHook& classe);
// The registry, ELGIN and EPSON first, in that order.
const std::vector<TClasseHook>& HooksRegistrados();
