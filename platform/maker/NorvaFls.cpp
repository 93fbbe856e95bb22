#include "platform/maker/NorvaFls.h"

#include "platform/os/CodePage.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"
#include "platform/os/TIniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

namespace {
QStringList* capturaLog = nullptr;
}

QString TextoLog(const QString& texto)
{
    QByteArray bytes = ParaWindows1252(texto);
    bytes.replace('\r', ' ').replace('\n', ' ');
    if (bytes.size() > 255)
        bytes.truncate(255);
    return DeWindows1252(bytes);
}

QString ArquivoLog()
{
    return PastaTerminal() + QStringLiteral("LOG/NorvaNFC-") + Agora().toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral(".log");
}

void CapturaLog(QStringList* destino)
{
    capturaLog = destino;
}

void GravaLog(const QString& texto)
{
    const QString linha = TextoLog(texto);
    if (capturaLog)
        capturaLog->append(linha);
    const QString arquivo = ArquivoLog();
    QFile saida(arquivo);
    // The folder is made when the file cannot be opened, not at every line.
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        if (!saida.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
    }
    const QString carimbo = FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss.zzz"), Agora());
    saida.write(ParaWindows1252(carimbo + QStringLiteral(" - ") + linha) + "\r\n");
}

QString LeIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao)
{
    return TIniFile(CaminhoTerminal(arquivo)).ReadString(secao, chave, padrao);
}

void GravaIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& valor)
{
    TIniFile ini(CaminhoTerminal(arquivo));
    ini.WriteString(secao, chave, valor);
    ini.UpdateFile();
}

QString StringConnection(const QString& conexao)
{
    // The string travels as a single-byte text of at most 255 characters, and comes back so. It keeps
    // its ADO form: the database layer reads that form on every engine when it opens the connection.
    QByteArray bytes = ParaWindows1252(conexao);
    if (bytes.size() > 255)
        bytes.truncate(255);
    return DeWindows1252(bytes);
}
