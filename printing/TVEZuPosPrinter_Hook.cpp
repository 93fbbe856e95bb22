// The receipt-printer component's choice of port hook for the USB printers driven through their
// maker's library.

#include "printing/TVEZuPosPrinter.h"

#include "printing/EPosPrinterException.h"
#include "printing/TVEZuPosPrinterHook.h"

void TVEZuPosPrinter::LiberaHook()
{
    Device.LimpaHook();
    hook_.reset();
    marcaHook_.clear();
}

void TVEZuPosPrinter::SelectPosPrinterHook()
{
    if (Device.DeviceType() != dtHook) {
        LiberaHook();
        return;
    }
    const QString porta = Porta();
    const qsizetype doisPontos = porta.indexOf(QLatin1Char(':'));
    QString marca = doisPontos < 0 ? QString() : porta.mid(doisPontos + 1).toUpper().trimmed();
    const auto& registrados = HooksRegistrados();
    if (marca.isEmpty()) {
        for (const TClasseHook& classe : registrados) {
            if (classe.CanInitilize()) {
                marca = classe.Brand;
                break;
            }
        }
        if (marca.isEmpty())
            throw EPosPrinterException(QStringLiteral("Nenhuma biblioteca de modo USB encontrada"));
    }
    if (hook_) {
        if (marcaHook_ == marca)
            return;
        LiberaHook();
    }
    const TClasseHook* escolhida = nullptr;
    for (const TClasseHook& classe : registrados) {
        if (classe.Brand == marca)
            escolhida = &classe;
    }
    if (!escolhida)
        throw EPosPrinterException(QStringLiteral("Marca ") + marca + QStringLiteral(", não tem suporte em modo USB"));
    std::unique_ptr<TVEZuPosPrinterHook> hook = escolhida->Cria();
    GravarLog("SelectPosPrinterHook(" + marca.toLatin1() + ')');
    SetModelo(hook->PosPrinterModel);
    hook->Init();
    TVEZuPosPrinterHook* h = hook.get();
    hook_ = std::move(hook);
    marcaHook_ = marca;
    Device.HookAtivar = [h](const QString& p) { h->Open(p); };
    Device.HookDesativar = [h] { h->Close(); };
    Device.HookEnviaString = [h](const QByteArray& bytes) { h->WriteData(bytes); };
    Device.HookLeString = [h](int numBytes, int tempo) { return h->ReadData(numBytes, tempo); };
}
