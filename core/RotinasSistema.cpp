#include "core/RotinasSistema.h"

#include <QRegularExpression>
#include <QSysInfo>

bool ProcessoWow64()
{
    return QSysInfo::WordSize == 32 && QSysInfo::currentCpuArchitecture().contains(QStringLiteral("64"));
}

int VersaoWindows()
{
    static const QRegularExpression versao(QStringLiteral("^(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch m = versao.match(QSysInfo::kernelVersion());
    if (!m.hasMatch())
        return -1;
    return m.captured(1).toInt() * 10 + m.captured(2).toInt();
}
