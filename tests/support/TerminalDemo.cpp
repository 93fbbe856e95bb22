#include "tests/support/TerminalDemo.h"

#include "tests/support/CaminhosTeste.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

bool RodaScript(const QString& pasta, QString* erro)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"), {PastaFonte() + QStringLiteral("scripts/prepara-terminal"), pasta});
    const bool terminou = script.waitForFinished(60000);
    const bool certo = terminou && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
    if (!certo && erro)
        *erro = QString::fromLocal8Bit(script.readAll());
    return certo;
}

bool Copia(const QString& origem, const QString& destino)
{
    QDirIterator arquivos(origem, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        const QString arquivo = arquivos.next();
        const QString alvo = destino + QDir(origem).relativeFilePath(arquivo);
        QDir().mkpath(QFileInfo(alvo).absolutePath());
        QFile::remove(alvo);
        if (!QFile::copy(arquivo, alvo))
            return false;
        QFile::setPermissions(alvo, QFile::permissions(arquivo));
    }
    return true;
}

} // namespace

bool PreparaTerminalDemo(const QString& pasta, QString* erro)
{
    // The script runs once per test program; every home gets a copy of what it made.
    static std::unique_ptr<QTemporaryDir> modelo;
    if (!modelo) {
        auto novo = std::make_unique<QTemporaryDir>();
        if (!novo->isValid() || !RodaScript(novo->path(), erro))
            return false;
        modelo = std::move(novo);
    }
    QString destino = pasta;
    if (!destino.endsWith(QLatin1Char('/')))
        destino += QLatin1Char('/');
    return Copia(modelo->path(), destino);
}
