#include "platform/devices/TPortaDispositivo.h"

#include "platform/os/ConfigInstalacao.h"

#include <QFile>
#include <QRegularExpression>
#include <QSerialPort>

namespace {

class TPortaSerial final : public TPortaDispositivo {
public:
    TPortaSerial(const QString& dispositivo, const TConfigPorta& config) : config_(config)
    {
        porta_.setPortName(dispositivo);
        porta_.setBaudRate(config.Velocidade);
    }
    bool Abre() override
    {
        if (porta_.isOpen())
            return true;
        if (!porta_.open(QIODevice::ReadWrite)) {
            erro_ = porta_.errorString();
            return false;
        }
        return true;
    }
    void Fecha() override { porta_.close(); }
    bool Aberta() const override { return porta_.isOpen(); }
    bool Escreve(const QByteArray& bytes) override
    {
        if (porta_.write(bytes) != bytes.size() || !porta_.waitForBytesWritten(config_.TempoLimiteMs)) {
            erro_ = porta_.errorString();
            return false;
        }
        return true;
    }
    QByteArray Le(int maximo, int tempoLimiteMs) override
    {
        if (porta_.bytesAvailable() == 0)
            porta_.waitForReadyRead(tempoLimiteMs);
        return porta_.read(maximo);
    }
    QString UltimoErro() const override { return erro_; }

private:
    TConfigPorta config_;
    QSerialPort porta_;
    QString erro_;
};

class TPortaArquivo final : public TPortaDispositivo {
public:
    explicit TPortaArquivo(const QString& caminho) : arquivo_(caminho) {}
    bool Abre() override
    {
        if (arquivo_.isOpen())
            return true;
        if (!arquivo_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)
            && !arquivo_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            erro_ = arquivo_.errorString();
            return false;
        }
        return true;
    }
    void Fecha() override { arquivo_.close(); }
    bool Aberta() const override { return arquivo_.isOpen(); }
    bool Escreve(const QByteArray& bytes) override
    {
        if (arquivo_.write(bytes) != bytes.size()) {
            erro_ = arquivo_.errorString();
            return false;
        }
        return arquivo_.flush();
    }
    QByteArray Le(int maximo, int) override { return arquivo_.isReadable() ? arquivo_.read(maximo) : QByteArray(); }
    QString UltimoErro() const override { return erro_; }

private:
    QFile arquivo_;
    QString erro_;
};

std::unique_ptr<TPortaDispositivo> CriaPortaReal(const TConfigPorta& config)
{
    const QString serial = DispositivoSerial(config.Nome);
    if (!serial.isEmpty())
        return std::make_unique<TPortaSerial>(serial, config);
    if (config.Nome.startsWith(QStringLiteral("/dev/")))
        return std::make_unique<TPortaArquivo>(config.Nome);
    return nullptr;
}

TFabricaPorta fabricaAtual;

} // namespace

QString DispositivoSerial(const QString& nome)
{
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch achou = com.match(nome.trimmed());
    if (!achou.hasMatch())
        return QString();
    const int numero = achou.captured(1).toInt();
    const QString padrao = QStringLiteral("/dev/ttyS%1").arg(qMax(0, numero - 1));
    return ValorInstalacao(QStringLiteral("PORTAS"), QStringLiteral("COM%1").arg(numero), padrao);
}

std::unique_ptr<TPortaDispositivo> CriaPortaDispositivo(const TConfigPorta& config)
{
    return fabricaAtual ? fabricaAtual(config) : CriaPortaReal(config);
}

void DefineFabricaPorta(TFabricaPorta fabrica)
{
    fabricaAtual = std::move(fabrica);
}
