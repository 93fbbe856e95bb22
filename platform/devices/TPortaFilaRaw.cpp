#include "platform/devices/TPortaFilaRaw.h"

#include <QProcess>

namespace {
// The spooler may take a while to accept a job on a busy machine.
constexpr int TempoMinimoSpoolerMs = 10000;
} // namespace

TPortaFilaRaw::TPortaFilaRaw(const QString& fila, const TConfigPorta& config)
    : fila_(fila)
    , config_(config)
{
}

bool TPortaFilaRaw::NomeValido(const QString& fila)
{
    if (fila.isEmpty() || fila.size() > 127 || fila.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : fila) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F || c == QLatin1Char('/') || c == QLatin1Char('#')
            || c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('\''))
            return false;
    }
    return true;
}

bool TPortaFilaRaw::Abre()
{
    if (!NomeValido(fila_)) {
        erro_ = QStringLiteral("Nome de fila de impressão inválido: ") + fila_;
        return false;
    }
    aberta_ = true;
    return true;
}

bool TPortaFilaRaw::Escreve(const QByteArray& bytes)
{
    if (!aberta_)
        return false;
    if (bytes.isEmpty())
        return true;
    // The queue goes in the same argument as its option, so that no name can pass for an option.
    QProcess lp;
    lp.start(QStringLiteral("lp"),
        { QStringLiteral("-d") + fila_, QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-s") });
    const int limite = qMax(TempoMinimoSpoolerMs, config_.TempoLimiteMs);
    if (!lp.waitForStarted(limite)) {
        erro_ = QStringLiteral("Não foi possível executar lp: ") + lp.errorString();
        return false;
    }
    lp.write(bytes);
    lp.closeWriteChannel();
    if (!lp.waitForFinished(limite)) {
        lp.kill();
        lp.waitForFinished(1000);
        erro_ = QStringLiteral("A fila ") + fila_ + QStringLiteral(" não aceitou o trabalho a tempo");
        return false;
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        erro_ = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        if (erro_.isEmpty())
            erro_ = QStringLiteral("lp terminou com o código %1").arg(lp.exitCode());
        return false;
    }
    return true;
}
