#include "platform/maker/NorvaBal.h"

#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"

#include <QElapsedTimer>
#include <QSerialPort>

#include <cmath>

namespace {

constexpr char STX = '\x02';
constexpr char ETX = '\x03';
constexpr char ENQ = '\x05';
constexpr char CR = '\r';

const QString ArquivoConfig = QStringLiteral("Norva.ini");
const QString Secao = QStringLiteral("BALANCA");

bool Sim(const QString& valor)
{
    // The section is read as the settings form writes it, without trimming.
    return valor.toUpper() == QStringLiteral("SIM");
}

// The device of the port digits of [BALANCA] Porta.
QString DispositivoDaPorta(const QString& digitos)
{
    bool ok = false;
    const int numero = digitos.toInt(&ok);
    if (!ok || numero <= 0)
        return QString();
    const QString padrao = QStringLiteral("/dev/ttyS%1").arg(numero - 1);
    return ValorInstalacao(QStringLiteral("PORTAS"), QStringLiteral("COM%1").arg(numero), padrao);
}

int VelocidadeDoCodigo(const QString& codigo)
{
    static const int velocidades[] = { 1200, 2400, 4800, 9600, 14400, 19200 };
    bool ok = false;
    const int n = codigo.toInt(&ok);
    return ok && n >= 3 && n <= 8 ? velocidades[n - 3] : 9600;
}

class TBalancaSerial final : public TBalanca {
public:
    explicit TBalancaSerial(int tempoLimiteMs)
        : tempoLimite_(tempoLimiteMs)
    {
    }
    ~TBalancaSerial() override { FinalizaBalanca(); }

    QString LeBalanca() override
    {
        if (!Abre())
            return QString();
        porta_.clear(QSerialPort::Input);
        porta_.readAll();
        if (pergunta_ && !Escreve(QByteArray(1, protocoloW_ ? 'W' : ENQ)))
            return QString();
        return LeQuadro();
    }

    void EnviaPcoBal(double preco) override
    {
        if (!Abre())
            return;
        const qint64 centavos = std::llround(std::fabs(preco) * 100.0) % 1000000;
        Escreve(STX + QByteArray::number(centavos).rightJustified(6, '0') + ETX);
    }

    void FinalizaBalanca() override
    {
        if (porta_.isOpen())
            porta_.close();
    }

private:
    bool Abre()
    {
        if (porta_.isOpen())
            return true;
        const QString dispositivo = DispositivoDaPorta(LeIni(ArquivoConfig, Secao, QStringLiteral("Porta"), QString()));
        if (dispositivo.isEmpty()) {
            GravaLog(QStringLiteral("Balança: porta não configurada"));
            return false;
        }
        pergunta_ = Sim(LeIni(ArquivoConfig, Secao, QStringLiteral("ENQ"), QStringLiteral("Sim")));
        protocoloW_ = Sim(LeIni(ArquivoConfig, Secao, QStringLiteral("ProtocoloW"), QStringLiteral("Nao")));
        porta_.setPortName(dispositivo);
        porta_.setBaudRate(VelocidadeDoCodigo(LeIni(ArquivoConfig, Secao, QStringLiteral("Velocidade"), QString())));
        porta_.setDataBits(QSerialPort::Data8);
        porta_.setParity(QSerialPort::NoParity);
        porta_.setStopBits(QSerialPort::OneStop);
        porta_.setFlowControl(QSerialPort::NoFlowControl);
        if (!porta_.open(QIODevice::ReadWrite)) {
            GravaLog(QStringLiteral("Balança: ") + dispositivo + QStringLiteral(": ") + porta_.errorString());
            return false;
        }
        return true;
    }

    bool Escreve(const QByteArray& bytes)
    {
        if (porta_.write(bytes) != bytes.size())
            return false;
        while (porta_.bytesToWrite() > 0) {
            if (!porta_.waitForBytesWritten(tempoLimite_))
                return false;
        }
        return true;
    }

    // The text of the first answer: from STX (or the first byte) to ETX or CR, without control bytes.
    QString LeQuadro()
    {
        QByteArray texto;
        bool iniciou = false;
        QElapsedTimer tempo;
        tempo.start();
        while (tempo.elapsed() < tempoLimite_) {
            if (porta_.bytesAvailable() == 0 && !porta_.waitForReadyRead(int(tempoLimite_ - tempo.elapsed())))
                break;
            for (const char byte : porta_.readAll()) {
                if (byte == STX) {
                    iniciou = true;
                    texto.clear();
                } else if ((byte == ETX || byte == CR) && (iniciou || !texto.isEmpty())) {
                    return QString::fromLatin1(texto.left(255));
                } else if (static_cast<unsigned char>(byte) >= 0x20) {
                    texto.append(byte);
                }
            }
        }
        return QString();
    }

    const int tempoLimite_;
    QSerialPort porta_;
    bool pergunta_ = true;
    bool protocoloW_ = false;
};

TBalanca* balancaAtual = nullptr;

TBalanca& Balanca()
{
    if (balancaAtual)
        return *balancaAtual;
    // Kept until the program ends; the port closes with FinalizaBalanca.
    static TBalancaSerial* serial = new TBalancaSerial(1000);
    return *serial;
}

} // namespace

QString LeBalanca()
{
    return Balanca().LeBalanca();
}

void EnviaPcoBal(double preco)
{
    Balanca().EnviaPcoBal(preco);
}

void FinalizaBalanca()
{
    Balanca().FinalizaBalanca();
}

void DefineBalanca(TBalanca* balanca)
{
    balancaAtual = balanca;
}

std::unique_ptr<TBalanca> CriaBalancaSerial(int tempoLimiteMs)
{
    return std::make_unique<TBalancaSerial>(tempoLimiteMs);
}
