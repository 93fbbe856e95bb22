#include "core/LogDiario.h"

#include "platform/os/CodePage.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ios>

namespace {

QString ArquivoDoDia(const QDateTime& agora)
{
    return PastaTerminal() + QStringLiteral("LOG/") + FormatDateTime(QStringLiteral("mmmyyyy"), agora).toUpper()
        + QLatin1Char('/') + FormatDateTime(QStringLiteral("ddmmyyyy"), agora) + QStringLiteral(".Log");
}

} // namespace

QString ArquivoLogDiario()
{
    return ArquivoDoDia(Agora());
}

void GravaLogDiario(const QString& texto)
{
    const QDateTime agora = Agora();
    const QString arquivo = ArquivoDoDia(agora);
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::ios_base::failure(("GravaLogDiario: " + saida.errorString()).toStdString());
    const QByteArray linha
        = ParaWindows1252(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:mm:ss"), agora) + QStringLiteral(" - ") + texto)
        + "\r\n";
    if (saida.write(linha) != linha.size() || !saida.flush())
        throw std::ios_base::failure(("GravaLogDiario: " + saida.errorString()).toStdString());
}
