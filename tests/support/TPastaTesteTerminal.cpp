/*
 * Points the program at a temporary folder and reads and writes files below it. The destructor
 * resets the program's folder before the member pasta_ removes the directory.
 */
#include "tests/support/TPastaTesteTerminal.h"

#include "platform/os/PastaTerminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TPastaTesteTerminal::TPastaTesteTerminal()
{
    DefinePastaTerminal(pasta_.path());
}

TPastaTesteTerminal::~TPastaTesteTerminal()
{
    DefinePastaTerminal(QString());
}

QString TPastaTesteTerminal::Caminho() const
{
    return pasta_.path() + '/';
}

void TPastaTesteTerminal::EscreveArquivo(const QString& nome, const QByteArray& conteudo) const
{
    const QString caminho = Caminho() + nome;
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile arquivo(caminho);
    // A failed open is silent; the test notices only through the absent contents.
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.write(conteudo);
}

QByteArray TPastaTesteTerminal::LeArquivo(const QString& nome) const
{
    QFile arquivo(Caminho() + nome);
    // A missing file reads as an empty one.
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}
