#include "printing/TVEZuDevice.h"

#include "platform/devices/IdentificacaoUsb.h"
#include "platform/devices/TPortaDispositivo.h"
#include "platform/os/Relogio.h"
#include "printing/EPosPrinterException.h"
#include "printing/TVEZuUSBID.h"

#include <QElapsedTimer>

TVEZuDevice::TVEZuDevice() = default;

TVEZuDevice::~TVEZuDevice()
{
    Desativar();
}

void TVEZuDevice::SetPorta(const QString& porta)
{
    if (porta == porta_)
        return;
    Desativar();
    dispositivo_.reset();
    porta_ = porta;
}

TVEZuDeviceType TVEZuDevice::DeviceType() const
{
    if (porta_.left(3).compare(QLatin1String("DLL"), Qt::CaseInsensitive) == 0)
        return dtHook;
    switch (TipoPorta(porta_)) {
    case TTipoPorta::Serial:
        return dtSerial;
    case TTipoPorta::Arquivo:
        return dtFile;
    case TTipoPorta::Paralela:
        return dtParallel;
    case TTipoPorta::Usb:
        return dtUSB;
    case TTipoPorta::Tcp:
        return dtTCP;
    case TTipoPorta::FilaRaw:
        return dtRawPrinter;
    case TTipoPorta::Desconhecida:
        break;
    }
    return dtNenhum;
}

QString TVEZuDevice::DeviceToString() const
{
    return QStringLiteral("%1,8,N,1").arg(Baud);
}

bool TVEZuDevice::Ativo() const
{
    if (DeviceType() == dtHook)
        return hookAberto_;
    return dispositivo_ && dispositivo_->Aberta();
}

void TVEZuDevice::LimpaHook()
{
    HookAtivar = nullptr;
    HookDesativar = nullptr;
    HookEnviaString = nullptr;
    HookLeString = nullptr;
    hookAberto_ = false;
}

void TVEZuDevice::Ativar()
{
    if (Ativo())
        return;
    if (DeviceType() == dtHook) {
        if (!TemHook())
            throw EPosPrinterException(
                QStringLiteral("Nenhuma biblioteca de modo USB carregada para a porta %1").arg(porta_));
        if (HookAtivar)
            HookAtivar(porta_);
        hookAberto_ = true;
        return;
    }
    if (!dispositivo_) {
        if (DeviceType() != dtNenhum)
            dispositivo_ = CriaPortaDispositivo({ porta_, Baud, qMax(TimeOutMilissegundos, 1000) });
        if (!dispositivo_)
            throw EPosPrinterException(
                QStringLiteral("Porta de impressora não reconhecida: \"%1\" (use COMn, /dev/..., RAW:<fila>, "
                               "host:porta ou o caminho de um arquivo)")
                    .arg(porta_));
    }
    if (!dispositivo_->Abre())
        throw EPosPrinterException(
            QStringLiteral("Erro ao abrir a porta %1: %2").arg(porta_, dispositivo_->UltimoErro()));
}

void TVEZuDevice::Desativar()
{
    if (hookAberto_) {
        hookAberto_ = false;
        if (HookDesativar)
            HookDesativar();
    }
    if (dispositivo_)
        dispositivo_->Fecha();
}

TPortaDispositivo& TVEZuDevice::PortaAberta()
{
    if (!Ativo())
        throw EPosPrinterException(QStringLiteral("A porta %1 não está aberta").arg(porta_));
    return *dispositivo_;
}

void TVEZuDevice::EnviaString(const QByteArray& bytes)
{
    if (DeviceType() == dtHook) {
        if (!Ativo())
            throw EPosPrinterException(QStringLiteral("A porta %1 não está aberta").arg(porta_));
        HookEnviaString(bytes);
        return;
    }
    TPortaDispositivo& porta = PortaAberta();
    const auto falha = [&] {
        return EPosPrinterException(
            QStringLiteral("Erro ao enviar para a porta %1: %2").arg(porta_, porta.UltimoErro()));
    };
    if (SendBytesInterval <= 0) {
        if (!porta.Escreve(bytes))
            throw falha();
        return;
    }
    for (const char byte : bytes) {
        if (!porta.Escreve(QByteArray(1, byte)))
            throw falha();
        Espera(SendBytesInterval);
    }
}

QByteArray TVEZuDevice::LeStringHook(int timeOutMs, int numBytes, const QByteArray& terminador)
{
    if (!Ativo())
        throw EPosPrinterException(QStringLiteral("A porta %1 não está aberta").arg(porta_));
    // A library answers at once: an empty read means it has nothing more to give.
    QByteArray lido;
    while (true) {
        const QByteArray parte = HookLeString ? HookLeString(numBytes, timeOutMs) : QByteArray();
        if (parte.isEmpty()) {
            if ((numBytes <= 0 && terminador.isEmpty()) || (!terminador.isEmpty() && !lido.isEmpty()))
                return lido;
            throw EPosPrinterException(
                QStringLiteral("Tempo esgotado lendo a porta %1 (%2 ms)").arg(porta_).arg(timeOutMs));
        }
        lido += parte;
        if (!terminador.isEmpty()) {
            const qsizetype fim = lido.indexOf(terminador);
            if (fim >= 0)
                return lido.left(fim);
        } else if (numBytes > 0 && lido.size() >= numBytes) {
            return lido.left(numBytes);
        }
    }
}

QByteArray TVEZuDevice::LeString(int timeOutMs, int numBytes, const QByteArray& terminador)
{
    if (DeviceType() == dtHook)
        return LeStringHook(timeOutMs > 0 ? timeOutMs : TimeOutMilissegundos, numBytes, terminador);
    TPortaDispositivo& porta = PortaAberta();
    const int limite = timeOutMs > 0 ? timeOutMs : TimeOutMilissegundos;
    QElapsedTimer tempo;
    tempo.start();
    QByteArray lido;
    if (numBytes <= 0 && terminador.isEmpty()) {
        // Whatever arrives until the line stays quiet or the time is over.
        for (int restante = limite; restante > 0; restante = limite - static_cast<int>(tempo.elapsed())) {
            const QByteArray parte = porta.Le(4096, restante);
            if (parte.isEmpty())
                break;
            lido += parte;
        }
        return lido;
    }
    while (true) {
        const int restante = limite - static_cast<int>(tempo.elapsed());
        const int falta = terminador.isEmpty() ? numBytes - static_cast<int>(lido.size()) : 4096;
        // A port that gave nothing within the time left has nothing more to give.
        const QByteArray parte = restante > 0 ? porta.Le(falta, restante) : QByteArray();
        if (parte.isEmpty())
            throw EPosPrinterException(
                QStringLiteral("Tempo esgotado lendo a porta %1 (%2 ms)").arg(porta_).arg(limite));
        lido += parte;
        if (!terminador.isEmpty()) {
            const qsizetype fim = lido.indexOf(terminador);
            if (fim >= 0)
                return lido.left(fim);
        } else if (lido.size() >= numBytes) {
            return lido.left(numBytes);
        }
    }
}

void TVEZuDevice::Limpar()
{
    if (Ativo() && dispositivo_)
        dispositivo_->DescartaEntrada();
}

void TVEZuDevice::DetectarTipoEProtocoloDispositivoUSB(TVEZuUSBHardwareType& tipo, int& protocolo)
{
    const TVEZuDeviceType tipoPorta = DeviceType();
    if (tipoPorta != dtSerial && tipoPorta != dtUSB)
        return;
    TIdUsb id;
    if (!IdentificaUsb(CaminhoDaPorta(porta_), id))
        return;
    if (!tabelaUsb_)
        tabelaUsb_ = std::make_unique<TVEZuUSBID>();
    const TVEZuUSBID::TResultado achado = tabelaUsb_->FindDeviceByID(id.Vendor, id.Produto);
    if (!achado.Encontrado)
        return;
    tipo = achado.Tipo;
    protocolo = achado.Protocolo;
}
