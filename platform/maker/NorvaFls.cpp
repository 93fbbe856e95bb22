#include "platform/maker/NorvaFls.h"

#include "platform/os/CodePage.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"
#include "platform/os/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <mutex>

namespace {

QStringList* capturaLog = nullptr;

QString ArquivoLogDoDia(const QDateTime& momento)
{
    return PastaTerminal() + QStringLiteral("LOG/NorvaNFC-") + momento.toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral(".log");
}

// The day's log file, kept open between lines: each line goes to the file at once (unbuffered, at
// its end), and the file is opened again when its name changes (another day, another terminal
// folder) or when it was removed or replaced since.
class TLogAberto {
public:
    QFile* Para(const QString& caminho)
    {
        if (arquivo_.isOpen() && (caminho != arquivo_.fileName() || !MesmoArquivo()))
            arquivo_.close();
        if (arquivo_.isOpen())
            return &arquivo_;
        arquivo_.setFileName(caminho);
        // The folder is made when the file cannot be opened, not at every line.
        if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            QDir().mkpath(QFileInfo(caminho).absolutePath());
            if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
                return nullptr;
        }
        // The open file stays the same file: what it is is read once, what the name leads to at
        // every line.
        if (::fstat(arquivo_.handle(), &aberto_) != 0) {
            arquivo_.close();
            return nullptr;
        }
        return &arquivo_;
    }
    std::mutex Trava;

private:
    bool MesmoArquivo()
    {
        struct stat noCaminho { };
        return ::stat(QFile::encodeName(arquivo_.fileName()).constData(), &noCaminho) == 0
            && noCaminho.st_ino == aberto_.st_ino && noCaminho.st_dev == aberto_.st_dev;
    }

    QFile arquivo_;
    struct stat aberto_ { };
};

TLogAberto& LogAberto()
{
    static TLogAberto log;
    return log;
}

} // namespace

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
    return ArquivoLogDoDia(Agora());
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
    const QDateTime agora = Agora();
    TLogAberto& log = LogAberto();
    const std::lock_guard trava(log.Trava);
    QFile* saida = log.Para(ArquivoLogDoDia(agora));
    if (!saida)
        return;
    const QString carimbo = FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss.zzz"), agora);
    saida->write(ParaWindows1252(carimbo + QStringLiteral(" - ") + linha) + "\r\n");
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
