/*
 * Fills a test's home from a prebuilt model tree, taking Norva.ini as the sign that the model
 * exists.
 */
#include "tests/support/TerminalDemo.h"

#include "tests/support/CaminhosTeste.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

bool Copia(const QString& origem, const QString& destino)
{
    // Only files are listed, hidden ones included, so an empty folder in the model is not
    // recreated.
    QDirIterator arquivos(origem, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (arquivos.hasNext()) {
        const QString arquivo = arquivos.next();
        const QString alvo = destino + QDir(origem).relativeFilePath(arquivo);
        QDir().mkpath(QFileInfo(alvo).absolutePath());
        // QFile::copy refuses to overwrite, so a file left by an earlier copy must go first.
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
    // The build ran the script once (tests/support/prepara-dados-teste); every home gets a copy.
    const QString modelo = PastaDadosTeste() + QStringLiteral("TerminalDemo/");
    if (!QFileInfo::exists(modelo + QStringLiteral("Norva.ini"))) {
        if (erro)
            *erro = QStringLiteral("the build made no demo terminal home in ") + modelo;
        return false;
    }
    // Copia joins paths by plain concatenation: without the slash, "/tmp/a" and "Norva.ini" would
    // give "/tmp/aNorva.ini".
    QString destino = pasta;
    if (!destino.endsWith(QLatin1Char('/')))
        destino += QLatin1Char('/');
    return Copia(modelo, destino);
}
