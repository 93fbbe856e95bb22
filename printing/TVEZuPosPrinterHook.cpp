#include "printing/TVEZuPosPrinterHook.h"

#include "core/ErroIgnorado.h"
#include "printing/TElginUSBPrinter.h"
#include "printing/TEpsonUSBPrinter.h"

namespace {

std::vector<TClasseHook>& Registro()
{
    static std::vector<TClasseHook> registro = [] {
        std::vector<TClasseHook> lista;
        lista.push_back({ QStringLiteral("ELGIN"), [] { return TElginUSBPrinter::CanInitilize(); },
            [] { return std::make_unique<TElginUSBPrinter>(); } });
        lista.push_back({ QStringLiteral("EPSON"), [] { return TEpsonUSBPrinter::CanInitilize(); },
            [] { return std::make_unique<TEpsonUSBPrinter>(); } });
        return lista;
    }();
    return registro;
}

} // namespace

void RegisterPosPrinterHook(const TClasseHook& classe)
{
    for (const TClasseHook& existente : Registro()) {
        if (existente.Brand == classe.Brand)
            return;
    }
    Registro().push_back(classe);
}

const std::vector<TClasseHook>& HooksRegistrados()
{
    return Registro();
}

TVEZuPosPrinterHook::TVEZuPosPrinterHook() = default;

TVEZuPosPrinterHook::~TVEZuPosPrinterHook()
{
    ShutdownSemErro();
}

void TVEZuPosPrinterHook::ShutdownSemErro()
{
    try {
        Shutdown();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("Hook %1: porta não fechada ao destruir").arg(PrinterName));
    }
}

void TVEZuPosPrinterHook::CheckInitialized() const
{
    if (!Initialized())
        throw EVEZuPosPrinterHook(QStringLiteral("%1 não foi inicializada").arg(NomeClasse()));
}

void TVEZuPosPrinterHook::CheckConnected() const
{
    if (!Connected())
        throw EVEZuPosPrinterHook(QStringLiteral("Não conectado a impressora %1").arg(PrinterName));
}

void TVEZuPosPrinterHook::LoadLibFunctions() { }

void* TVEZuPosPrinterHook::LoadHookLibFunction(const char* nome)
{
    void* funcao = lib_.Carrega(LibName) ? lib_.Funcao(nome) : nullptr;
    if (!funcao)
        throw EVEZuPosPrinterHook(
            QStringLiteral("Erro ao carregar a função: %1 na Biblioteca: %2").arg(QString::fromLatin1(nome), LibName));
    return funcao;
}

void TVEZuPosPrinterHook::UnloadLib()
{
    if (Initialized())
        lib_.Descarrega();
}

void TVEZuPosPrinterHook::Init()
{
    if (Initialized())
        return;
    LoadLibFunctions();
    initialized_ = true;
    connected_ = false;
    port_.clear();
}

void TVEZuPosPrinterHook::Open(const QString& port)
{
    if (Connected())
        return;
    const QString inicio = port.left(3).toUpper();
    port_ = inicio == QLatin1String("USB") || inicio == QLatin1String("DLL") ? QStringLiteral("USB") : port;
    CheckInitialized();
    connected_ = true;
}

void TVEZuPosPrinterHook::Close()
{
    if (!Connected())
        return;
    port_.clear();
    connected_ = false;
}

void TVEZuPosPrinterHook::WriteData(const QByteArray&)
{
    CheckConnected();
}

QByteArray TVEZuPosPrinterHook::ReadData(int, int)
{
    CheckConnected();
    return QByteArray();
}

void TVEZuPosPrinterHook::Shutdown()
{
    if (!Initialized())
        return;
    Close();
    UnloadLib();
    initialized_ = false;
}

void TVEZuPosPrinterHook::AbrePortaLib(const QString& port, const std::function<bool(const QString& porta)>& abre)
{
    if (Connected())
        return;
    try {
        TVEZuPosPrinterHook::Open(port);
        if (!abre(port_))
            throw EPosPrinterException(
                QStringLiteral("Erro ao Abrir porta %1 da impressora %2").arg(port_, PrinterName));
    } catch (...) {
        connected_ = false;
        port_.clear();
        throw;
    }
}

void TVEZuPosPrinterHook::FechaPortaLib(const std::function<bool()>& fecha)
{
    if (!Connected())
        return;
    if (!fecha())
        throw EPosPrinterException(
            QStringLiteral("Erro ao Fechar a porta %1 da impressora %2").arg(port_, PrinterName));
    TVEZuPosPrinterHook::Close();
}
