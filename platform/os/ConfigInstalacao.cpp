#include "platform/os/ConfigInstalacao.h"

#include "platform/os/PastaTerminal.h"
#include "platform/os/TIniFile.h"

#include <QFile>

#include <sys/stat.h>

QString ArquivoInstalacao()
{
    return PastaTerminal() + QStringLiteral("Instalacao.ini");
}

QString ValorInstalacao(const QString& secao, const QString& chave, const QString& padrao)
{
    return TIniFile(ArquivoInstalacao(), TIniFile::Codificacao::Utf8).ReadString(secao, chave, padrao);
}

bool GravaValorInstalacao(const QString& secao, const QString& chave, const QString& valor)
{
    const QString arquivo = ArquivoInstalacao();
    TIniFile ini(arquivo, TIniFile::Codificacao::Utf8);
    ini.WriteString(secao, chave, valor);
    // Never readable by others, not even for the moment between writing and setting the mode.
    const mode_t mascaraAnterior = umask(077);
    const bool gravou = ini.UpdateFile();
    umask(mascaraAnterior);
    if (!gravou)
        return false;
    return QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
