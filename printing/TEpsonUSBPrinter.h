#pragma once
// The hook over Epson's USB printer library (InterfaceEpsonNF). The library has no reads of its
// own: the hook recognises the status (DLE EOT) and information (GS I, FS b) queries in what the
// component writes and answers the next read from the library's status calls, as the printer would.

#include "printing/TVEZuPosPrinterHook.h"

class TEpsonUSBPrinter : public TVEZuPosPrinterHook {
public:
    TEpsonUSBPrinter();
    ~TEpsonUSBPrinter() override;

    static QString NomeBiblioteca();
    static bool CanInitilize();
    static QString Brand() { return QStringLiteral("EPSON"); }

    void LoadLibFunctions() override;
    void UnloadLib() override;
    void Init() override;
    void Open(const QString& port) override;
    void Close() override;
    void WriteData(const QByteArray& bytes) override;
    QByteArray ReadData(int count, int timeout) override;

protected:
    QString NomeClasse() const override { return QStringLiteral("TEpsonUSBPrinter"); }

private:
    using TIniciaPorta = int (*)(const char* porta);
    using TSemArgumento = int (*)();
    using TComandoTX = int (*)(const char* bytes, int tamanho);
    using TLeTexto = int (*)(char* buffer);

    quint8 LeStatus(quint8 consulta);
    QByteArray LeInformacao(quint8 consulta);
    QByteArray LeTexto(TLeTexto funcao, int tamanho, bool& lido);

    TIniciaPorta iniciaPorta_ = nullptr;
    TSemArgumento fechaPorta_ = nullptr;
    TComandoTX comandoTX_ = nullptr;
    TSemArgumento leStatus_ = nullptr;
    TSemArgumento leStatusGaveta_ = nullptr;
    TLeTexto leStatusSlip_ = nullptr;
    TLeTexto leModelo_ = nullptr;
    TLeTexto leNumeroSerie_ = nullptr;
    TLeTexto leMICR_ = nullptr;
    quint8 statusPendente_ = 0;
    quint8 infoPendente_ = 0x20;
    QString modelo_;
};
