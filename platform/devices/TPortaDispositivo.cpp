#include "platform/devices/TPortaDispositivo.h"

#include "platform/devices/TPortaArquivo.h"
#include "platform/devices/TPortaFilaRaw.h"
#include "platform/devices/TPortaSerial.h"
#include "platform/devices/TPortaTcp.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/PastaTerminal.h"

#include <QDir>
#include <QRegularExpression>

namespace {

const QString PrefixoRaw = QStringLiteral("RAW:");
const QString PrefixoArquivo = QStringLiteral("FILE:");

bool ComecaCom(const QString& nome, const QString& prefixo)
{
    return nome.startsWith(prefixo, Qt::CaseInsensitive);
}

std::unique_ptr<TPortaDispositivo> CriaPortaReal(const TConfigPorta& config)
{
    switch (TipoPorta(config.Nome)) {
    case TTipoPorta::Serial:
        return std::make_unique<TPortaSerial>(CaminhoDaPorta(config.Nome), config);
    case TTipoPorta::Arquivo:
    case TTipoPorta::Paralela:
    case TTipoPorta::Usb:
        return std::make_unique<TPortaArquivo>(CaminhoDaPorta(config.Nome));
    case TTipoPorta::Tcp: {
        QString host;
        quint16 porta = 0;
        EnderecoTcp(config.Nome, host, porta);
        return std::make_unique<TPortaTcp>(host, porta, config);
    }
    case TTipoPorta::FilaRaw:
        return std::make_unique<TPortaFilaRaw>(FilaDaPorta(config.Nome), config);
    case TTipoPorta::Desconhecida:
        break;
    }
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

bool EnderecoTcp(const QString& nome, QString& host, quint16& porta)
{
    static const QRegularExpression tcp(
        QStringLiteral("^(?:TCP:)?(\\[[0-9A-Fa-f:.]+\\]|[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?):(\\d{1,5})$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch achou = tcp.match(nome.trimmed());
    if (!achou.hasMatch())
        return false;
    const int numero = achou.captured(2).toInt();
    if (numero < 1 || numero > 65535)
        return false;
    host = achou.captured(1);
    if (host.startsWith(QLatin1Char('[')))
        host = host.mid(1, host.size() - 2);
    porta = static_cast<quint16>(numero);
    return true;
}

QString FilaDaPorta(const QString& nome)
{
    const QString n = nome.trimmed();
    return ComecaCom(n, PrefixoRaw) ? n.mid(PrefixoRaw.size()) : QString();
}

TTipoPorta TipoPorta(const QString& nome)
{
    const QString n = nome.trimmed();
    if (n.isEmpty())
        return TTipoPorta::Desconhecida;
    if (!DispositivoSerial(n).isEmpty())
        return TTipoPorta::Serial;
    if (ComecaCom(n, PrefixoRaw))
        return FilaDaPorta(n).isEmpty() ? TTipoPorta::Desconhecida : TTipoPorta::FilaRaw;
    if (ComecaCom(n, PrefixoArquivo))
        return n.size() > PrefixoArquivo.size() ? TTipoPorta::Arquivo : TTipoPorta::Desconhecida;
    QString host;
    quint16 porta = 0;
    if (EnderecoTcp(n, host, porta))
        return TTipoPorta::Tcp;
    if (n.startsWith(QStringLiteral("/dev/"))) {
        if (n.startsWith(QStringLiteral("/dev/usb/lp")))
            return TTipoPorta::Usb;
        if (n.startsWith(QStringLiteral("/dev/lp")) || n.startsWith(QStringLiteral("/dev/parport")))
            return TTipoPorta::Paralela;
        if (n.startsWith(QStringLiteral("/dev/tty")))
            return TTipoPorta::Serial;
        return TTipoPorta::Arquivo;
    }
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')))
        return TTipoPorta::Arquivo;
    return TTipoPorta::Desconhecida;
}

QString CaminhoDaPorta(const QString& nome)
{
    const QString n = nome.trimmed();
    switch (TipoPorta(n)) {
    case TTipoPorta::Serial: {
        const QString serial = DispositivoSerial(n);
        return serial.isEmpty() ? n : serial;
    }
    case TTipoPorta::Arquivo: {
        // A relative path lies in the home folder, as every file the settings name.
        const QString caminho = CaminhoTerminal(ComecaCom(n, PrefixoArquivo) ? n.mid(PrefixoArquivo.size()) : n);
        return QDir::isRelativePath(caminho) ? PastaTerminal() + caminho : caminho;
    }
    case TTipoPorta::Paralela:
    case TTipoPorta::Usb:
        return n;
    default:
        return QString();
    }
}

std::unique_ptr<TPortaDispositivo> CriaPortaDispositivo(const TConfigPorta& config)
{
    return fabricaAtual ? fabricaAtual(config) : CriaPortaReal(config);
}

void DefineFabricaPorta(TFabricaPorta fabrica)
{
    fabricaAtual = std::move(fabrica);
}
