/*
 * Gathers helpers for the clock, the machine's name and files in the program's folders. Schemas
 * arrive in two passes: ExtraiSchemas unpacks the package first, then InstalaSchemas adds what is
 * still lacking from the built-in resources. The order matters, because the second pass skips
 * names already present and so lets the package's files prevail.
 */
#include "core/FerramentasSistema.h"

#include "core/ArquivosIni.h"
#include "core/RotinasArquivo.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"
#include "resources/RecursosSchemas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <stdexcept>

int SegundosMs()
{
    const QTime hora = Agora().time();
    // At 10:20:05.250 this gives 5250. The count restarts every minute, so a later reading can be
    // smaller than an earlier one.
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
    // NewOnly makes the open fail if the file has appeared since the test above, so existing
    // settings are not overwritten.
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
    const QString pacote = PastaPrograma() + QStringLiteral("schemas.pak");
    if (QFile::exists(pacote)) {
        QDir().mkpath(PastaPrograma() + QStringLiteral("Schemas"));
        DescompactaPacote(pacote, PastaPrograma() + QStringLiteral("Schemas/"));
    }
    InstalaSchemas();
}

int InstalaSchemas()
{
    const QString pasta = PastaPrograma() + QStringLiteral("Schemas/");
    // mkpath also succeeds when the folder already exists, so repeated calls pass.
    if (!QDir().mkpath(pasta))
        throw std::runtime_error("Não foi possível criar a pasta " + pasta.toStdString());
    int copiados = 0;
    for (const QString& nome : SchemasDoPrograma()) {
        const QString destino = pasta + nome;
        // Only the name is tested, not the content. After an exception midway, the files already
        // copied stay and the next call passes over them.
        if (QFileInfo::exists(destino))
            continue;
        // A copy of a resource is read-only; the package may overwrite it later.
        if (!QFile::copy(RecursoSchema(nome), destino)
            || !QFile::setPermissions(destino,
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther))
            throw std::runtime_error("Não foi possível instalar o schema " + destino.toStdString());
        ++copiados;
    }
    return copiados;
}
