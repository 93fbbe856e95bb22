#include "printing/TEpsonUSBPrinter.h"

namespace {

constexpr quint8 SemInfo = 0x20;

quint8 Terceiro(const QByteArray& bytes, quint8 falta)
{
    return bytes.size() > 2 ? static_cast<quint8>(bytes[2]) : falta;
}

} // namespace

TEpsonUSBPrinter::TEpsonUSBPrinter()
{
    PrinterName = QStringLiteral("EPSON");
    LibName = NomeBiblioteca();
}

TEpsonUSBPrinter::~TEpsonUSBPrinter()
{
    ShutdownSemErro();
}

QString TEpsonUSBPrinter::NomeBiblioteca()
{
    return QStringLiteral("libInterfaceEpsonNF.so");
}

bool TEpsonUSBPrinter::CanInitilize()
{
    return TBibliotecaDinamica::ExisteNaPastaTerminal(NomeBiblioteca());
}

void TEpsonUSBPrinter::LoadLibFunctions()
{
    iniciaPorta_ = reinterpret_cast<TIniciaPorta>(LoadHookLibFunction("IniciaPorta"));
    fechaPorta_ = reinterpret_cast<TSemArgumento>(LoadHookLibFunction("FechaPorta"));
    comandoTX_ = reinterpret_cast<TComandoTX>(LoadHookLibFunction("ComandoTX"));
    leStatus_ = reinterpret_cast<TSemArgumento>(LoadHookLibFunction("Le_Status"));
    leStatusGaveta_ = reinterpret_cast<TSemArgumento>(LoadHookLibFunction("Le_Status_Gaveta"));
    leStatusSlip_ = reinterpret_cast<TLeTexto>(LoadHookLibFunction("Le_Status_Slip"));
    leModelo_ = reinterpret_cast<TLeTexto>(LoadHookLibFunction("LeModelo"));
    leNumeroSerie_ = reinterpret_cast<TLeTexto>(LoadHookLibFunction("LeNumeroSerie"));
    leMICR_ = reinterpret_cast<TLeTexto>(LoadHookLibFunction("LeMICR"));
}

void TEpsonUSBPrinter::UnloadLib()
{
    TVEZuPosPrinterHook::UnloadLib();
    iniciaPorta_ = nullptr;
    fechaPorta_ = nullptr;
    comandoTX_ = nullptr;
    leStatus_ = nullptr;
    leStatusGaveta_ = nullptr;
    leStatusSlip_ = nullptr;
    leModelo_ = nullptr;
    leNumeroSerie_ = nullptr;
    leMICR_ = nullptr;
}

void TEpsonUSBPrinter::Init()
{
    if (Initialized())
        return;
    TVEZuPosPrinterHook::Init();
    statusPendente_ = 0;
    infoPendente_ = SemInfo;
    modelo_.clear();
}

void TEpsonUSBPrinter::Open(const QString& port)
{
    AbrePortaLib(port, [this](const QString& porta) { return iniciaPorta_(porta.toLatin1().constData()) == 1; });
}

void TEpsonUSBPrinter::Close()
{
    FechaPortaLib([this] { return fechaPorta_() == 1; });
}

void TEpsonUSBPrinter::WriteData(const QByteArray& bytes)
{
    CheckConnected();
    if (bytes.startsWith(QByteArray("\x10\x04", 2))) {
        statusPendente_ = Terceiro(bytes, 0);
        return;
    }
    if (bytes.startsWith(QByteArray("\x1D\x49", 2))) {
        infoPendente_ = Terceiro(bytes, SemInfo);
        return;
    }
    if (bytes.startsWith(QByteArray("\x1C\x62", 2))) {
        infoPendente_ = 0x62;
        return;
    }
    if (comandoTX_(bytes.constData(), static_cast<int>(bytes.size())) != 1)
        throw EPosPrinterException(
            QStringLiteral("Erro ao Enviar Dados para porta %1 da impressora %2").arg(port_, PrinterName));
}

QByteArray TEpsonUSBPrinter::LeTexto(TLeTexto funcao, int tamanho, bool& lido)
{
    // A buffer of blanks, with room for the library's terminator.
    QByteArray buffer(tamanho + 1, ' ');
    buffer[tamanho] = '\0';
    lido = funcao(buffer.data()) == 1;
    return buffer.left(tamanho);
}

quint8 TEpsonUSBPrinter::LeStatus(quint8 consulta)
{
    quint8 s = 0;
    switch (consulta) {
    case 1:
        if (leStatusGaveta_() == 2)
            s |= 1 << 2;
        break;
    case 2:
        switch (leStatus_()) {
        case 0:
            s |= 1 << 6;
            break;
        case 9:
            s |= 1 << 2;
            break;
        case 32:
            s |= 1 << 5;
            break;
        default:
            break;
        }
        break;
    case 4:
        // The paper sensors answer in pairs of bits (2 and 3 near end, 5 and 6 end), as the
        // dialect reads them.
        switch (leStatus_()) {
        case 5:
            s |= (1 << 2) | (1 << 3);
            break;
        case 32:
            s |= (1 << 5) | (1 << 6);
            break;
        default:
            break;
        }
        break;
    case 5: {
        bool lido = false;
        const QByteArray slip = LeTexto(leStatusSlip_, 4, lido);
        s = 6;
        if (slip[0] == '1')
            s |= 1 << 3;
        if (slip[1] != '1')
            s |= 1 << 5;
        if (slip[2] != '1')
            s |= 1 << 6;
        break;
    }
    default:
        break;
    }
    return s;
}

QByteArray TEpsonUSBPrinter::LeInformacao(quint8 consulta)
{
    bool lido = false;
    switch (consulta) {
    case '2':
        return QByteArray(1, modelo_.contains(QStringLiteral("H6000")) ? '\x0A' : '\x02');
    case 'A':
        return QByteArrayLiteral("A");
    case 'B':
        return QByteArrayLiteral("_EPSON");
    case 'C':
        if (modelo_.isEmpty()) {
            const QByteArray texto = LeTexto(leModelo_, 32, lido);
            if (lido)
                modelo_ = QString::fromLatin1(texto).trimmed();
        }
        return modelo_.toLatin1();
    case 'D': {
        const QByteArray texto = LeTexto(leNumeroSerie_, 32, lido);
        return lido ? texto.trimmed() : QByteArray();
    }
    default:
        return QByteArray();
    }
}

QByteArray TEpsonUSBPrinter::ReadData(int, int)
{
    CheckConnected();
    if (statusPendente_ != 0) {
        const quint8 s = LeStatus(statusPendente_);
        statusPendente_ = 0;
        return QByteArray(1, static_cast<char>(s));
    }
    if (infoPendente_ != SemInfo) {
        const QByteArray resposta = LeInformacao(infoPendente_);
        infoPendente_ = SemInfo;
        return resposta;
    }
    return QByteArray();
}
