#include "core/FerramentasSistema.h"

#include "core/ArquivosIni.h"
#include "core/RotinasArquivo.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"

#include <QFile>
#include <QSysInfo>

int SegundosMs()
{
    const QTime hora = Agora().time();
    return hora.second() * 1000 + hora.msec();
}

QString NomeComputador()
{
    return QSysInfo::machineHostName().left(255);
}

void CriaCliSiTefIni()
{
    QFile arquivo(PastaTerminal() + QStringLiteral("CliSiTef.ini"));
    if (arquivo.exists())
        return;
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        arquivo.write("[PinPadCompartilhado]\r\nPorta=AUTO_USB\r\n");
}

int ContaArquivos(const QString& mascara)
{
    QStringList nomes;
    ListaArquivos(mascara, nomes);
    return static_cast<int>(nomes.size());
}

void ExtraiSchemas()
{
    DescompactaPacote(PastaPrograma() + QStringLiteral("schemas.pak"), PastaPrograma() + QStringLiteral("Schemas/"));
}
