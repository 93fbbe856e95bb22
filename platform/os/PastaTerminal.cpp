#include "platform/os/PastaTerminal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString pastaDefinida;

QString ComBarra(QString pasta)
{
    pasta = QDir::fromNativeSeparators(pasta);
    if (!pasta.endsWith('/'))
        pasta += '/';
    return pasta;
}

// The folder of the program as it was started: a link's own folder (the home of a program linked
// into it), not its target's; a program found on the PATH is in the folder of its file.
QString PastaDoPrograma()
{
    static const QString pasta = [] {
        const QString chamada = QCoreApplication::arguments().value(0);
        if (chamada.contains(QLatin1Char('/')))
            return ComBarra(QDir::cleanPath(QFileInfo(chamada).absolutePath()));
        return ComBarra(QCoreApplication::applicationDirPath());
    }();
    return pasta;
}

} // namespace

QString PastaTerminal()
{
    if (!pastaDefinida.isEmpty())
        return pastaDefinida;
    const QString ambiente = qEnvironmentVariable("NORVA_HOME");
    if (!ambiente.isEmpty())
        return ComBarra(QDir(ambiente).absolutePath());
    if (QCoreApplication::instance())
        return PastaDoPrograma();
    return ComBarra(QDir::currentPath());
}

void DefinePastaTerminal(const QString& pasta)
{
    pastaDefinida = pasta.isEmpty() ? QString() : ComBarra(QDir(pasta).absolutePath());
}

QString CaminhoTerminal(const QString& nome)
{
    if (!nome.contains('\\') && !nome.contains('/'))
        return PastaTerminal() + nome;
    QString caminho = nome;
    caminho.replace('\\', '/');
    static const QRegularExpression unidade(QStringLiteral("^[A-Za-z]:/*"));
    const QRegularExpressionMatch achou = unidade.match(caminho);
    if (achou.hasMatch())
        return PastaTerminal() + caminho.mid(achou.capturedLength());
    return caminho;
}
