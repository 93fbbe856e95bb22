#include "printing/TElginUSBPrinter.h"

namespace {

constexpr unsigned int TamanhoLeitura = 1024;

} // namespace

TElginUSBPrinter::TElginUSBPrinter()
{
    PrinterName = QStringLiteral("ELGIN");
    LibName = NomeBiblioteca();
}

TElginUSBPrinter::~TElginUSBPrinter()
{
    ShutdownSemErro();
}

QString TElginUSBPrinter::NomeBiblioteca()
{
    return QStringLiteral("libHprtPrinter.so");
}

bool TElginUSBPrinter::CanInitilize()
{
    return TBibliotecaDinamica::ExisteNaPastaTerminal(NomeBiblioteca());
}

void TElginUSBPrinter::LoadLibFunctions()
{
    if (handle_)
        return;
    creator_ = reinterpret_cast<TCreator>(LoadHookLibFunction("PrtPrinterCreatorW"));
    portOpen_ = reinterpret_cast<TPortOpen>(LoadHookLibFunction("PrtPortOpenW"));
    portClose_ = reinterpret_cast<TPortClose>(LoadHookLibFunction("PrtPortClose"));
    directIO_ = reinterpret_cast<TDirectIO>(LoadHookLibFunction("PrtDirectIO"));
}

void TElginUSBPrinter::UnloadLib()
{
    TVEZuPosPrinterHook::UnloadLib();
    creator_ = nullptr;
    portOpen_ = nullptr;
    portClose_ = nullptr;
    directIO_ = nullptr;
}

void TElginUSBPrinter::Init()
{
    if (handle_)
        return;
    TVEZuPosPrinterHook::Init();
    void* handle = nullptr;
    const int resultado = creator_(&handle, u"i7");
    if (resultado != 0 || !handle) {
        initialized_ = false;
        lib_.Descarrega();
        throw EVEZuPosPrinterHook(
            QStringLiteral("Erro ao criar instância do Objeto da impressora ELGIN: %1").arg(resultado));
    }
    handle_ = handle;
}

void TElginUSBPrinter::Shutdown()
{
    TVEZuPosPrinterHook::Shutdown();
    handle_ = nullptr;
}

void TElginUSBPrinter::Open(const QString& port)
{
    AbrePortaLib(port, [this](const QString& porta) {
        return portOpen_(handle_, reinterpret_cast<const char16_t*>(porta.utf16())) == 0;
    });
}

void TElginUSBPrinter::Close()
{
    FechaPortaLib([this] { return portClose_(handle_) == 0; });
}

void TElginUSBPrinter::WriteData(const QByteArray& bytes)
{
    CheckConnected();
    directIO_(handle_, reinterpret_cast<const unsigned char*>(bytes.constData()),
        static_cast<unsigned int>(bytes.size()), nullptr, 0, nullptr);
}

QByteArray TElginUSBPrinter::ReadData(int, int)
{
    CheckConnected();
    QByteArray buffer(TamanhoLeitura, '\0');
    unsigned int lidos = 0;
    directIO_(handle_, nullptr, 0, reinterpret_cast<unsigned char*>(buffer.data()), TamanhoLeitura, &lidos);
    return buffer.left(static_cast<qsizetype>(qMin(lidos, TamanhoLeitura)));
}
