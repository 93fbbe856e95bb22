#include "payments/tef/ArquivosTef.h"

#include "platform/maker/NorvaFls.h"
#include "platform/os/CodePage.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions SoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString ArquivoStsCupom()
{
    return PastaTerminal() + QStringLiteral("StsCupom.tef");
}

} // namespace

bool GravaLinhasTef(const QString& caminho, const QStringList& linhas, QString* erro, bool privado)
{
    QByteArray conteudo;
    for (const QString& linha : linhas)
        conteudo += ParaWindows1252(linha) + "\r\n";
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || (privado && !arquivo.setPermissions(SoDono))
        || arquivo.write(conteudo) != conteudo.size() || !arquivo.flush()) {
        if (erro)
            *erro = arquivo.errorString();
        return false;
    }
    return true;
}

bool RenomeiaArquivoTef(const QString& de, const QString& para)
{
    const QByteArray origem = QFile::encodeName(de);
    const QByteArray destino = QFile::encodeName(para);
    if (renameat2(AT_FDCWD, origem.constData(), AT_FDCWD, destino.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename: a hard link fails as well when the target exists.
    if (link(origem.constData(), destino.constData()) != 0)
        return false;
    unlink(origem.constData());
    return true;
}

bool CopiaArquivoPrivadoTef(const QString& de, const QString& para)
{
    QFile origem(de);
    if (!origem.open(QIODevice::ReadOnly))
        return false;
    const QByteArray conteudo = origem.readAll();
    QSaveFile destino(para);
    if (!destino.open(QIODevice::WriteOnly) || !destino.setPermissions(SoDono))
        return false;
    destino.write(conteudo);
    return destino.commit();
}

bool CriaPastaPrivadaTef(const QString& pasta)
{
    if (QFileInfo(pasta).isDir())
        return true;
    if (!QDir().mkpath(pasta))
        return false;
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

bool ExisteArquivoTef(const QString& caminho)
{
    return QFileInfo(caminho).isFile();
}

void ApagaArquivoTef(const QString& caminho)
{
    QFile::remove(caminho);
}

void GravaStsCupom(int documento)
{
    GravaLinhasTef(ArquivoStsCupom(),
        { QStringLiteral("000-000 = ABT"), QStringLiteral("000-001 = ") + QString::number(documento) });
}

void ApagaStsCupom()
{
    ApagaArquivoTef(ArquivoStsCupom());
}

bool ExisteStsCupom()
{
    return ExisteArquivoTef(ArquivoStsCupom());
}

void CopiaLogTef(int documento, const QString& pastaOrigem, const QString& arquivo)
{
    const QDateTime agora = Agora();
    const QString pasta = PastaTerminal() + QStringLiteral("LOGTEF/TEF_")
        + FormatDateTime(QStringLiteral("yymmdd"), agora) + QLatin1Char('/');
    QString origem = pastaOrigem;
    if (!origem.endsWith(QLatin1Char('/')))
        origem += QLatin1Char('/');
    const QString nome = QStringLiteral("%1").arg(documento, 7, 10, QLatin1Char('0'))
        + FormatDateTime(QStringLiteral("ddmmhhnnss"), agora) + QLatin1Char('_') + arquivo;
    if (!CriaPastaPrivadaTef(pasta) || !CopiaArquivoPrivadoTef(origem + arquivo, pasta + nome))
        GravaLog(QStringLiteral("Não copiou transação!"));
}
