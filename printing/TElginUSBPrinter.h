#pragma once
// The hook over Elgin's USB printer library (HprtPrinter): a printer object opened on "USB",
// written and read through its direct I/O call, 1024 bytes at most per read.

#include "printing/TVEZuPosPrinterHook.h"

class TElginUSBPrinter : public TVEZuPosPrinterHook {
public:
    TElginUSBPrinter();
    ~TElginUSBPrinter() override;

    static QString NomeBiblioteca();
    static bool CanInitilize();
    static QString Brand() { return QStringLiteral("ELGIN"); }

    bool Initialized() const override { return handle_ != nullptr; }
    void LoadLibFunctions() override;
    void UnloadLib() override;
    void Init() override;
    void Shutdown() override;
    void Open(const QString& port) override;
    void Close() override;
    void WriteData(const QByteArray& bytes) override;
    QByteArray ReadData(int count, int timeout) override;

protected:
    QString NomeClasse() const override { return QStringLiteral("TElginUSBPrinter"); }

private:
    using TCreator = int (*)(void** handle, const char16_t* modelo);
    using TPortOpen = int (*)(void* handle, const char16_t* porta);
    using TPortClose = int (*)(void* handle);
    using TDirectIO = int (*)(void* handle, const unsigned char* escrita, unsigned int tamanhoEscrita,
        unsigned char* leitura, unsigned int tamanhoLeitura, unsigned int* lidos);

    void* handle_ = nullptr;
    TCreator creator_ = nullptr;
    TPortOpen portOpen_ = nullptr;
    TPortClose portClose_ = nullptr;
    TDirectIO directIO_ = nullptr;
};
