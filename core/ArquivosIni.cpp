/*
 * Reads and writes single ini values, lists or deletes files by mask, and converts the ini
 * Booleans. Paths go through CaminhoTerminal, and each ini access opens its own TIniFile, so
 * nothing is cached between calls. Both listings share Lista, and ApagaArquivos builds on the
 * plain one.
 */
#include "core/ArquivosIni.h"

#include "platform/os/PastaTerminal.h"
#include "platform/os/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QString PastaPrograma()
{
    return PastaTerminal();
}

QString LeValorIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao)
{
    const TIniFile ini(CaminhoTerminal(arquivo));
    if (!ini.ArquivoExiste())
        return padrao;
    return ini.ReadString(secao, chave, padrao);
}

QString LeValorIniUtf8(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao)
{
    const QString caminho = CaminhoTerminal(arquivo);
    // Without this test a missing file would take the failed-load branch below and give an empty
    // text instead of the default.
    if (!QFileInfo::exists(caminho))
        return padrao;
    const TIniFile ini(caminho, TIniFile::Codificacao::Utf8);
    if (!ini.ArquivoExiste())
        return QString();
    return ini.ReadString(secao, chave, padrao);
}

void GravaValorIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& valor)
{
    TIniFile ini(CaminhoTerminal(arquivo));
    ini.WriteString(secao, chave, valor);
    ini.UpdateFile();
}

namespace {

// The entries of the mask's folder that match its pattern (Windows wildcards, letter case ignored).
int Lista(const QString& mascara, QStringList& lista, bool semExtensao)
{
    const QString caminho = CaminhoTerminal(mascara);
    const QFileInfo info(caminho);
    QString padrao = info.fileName();
    // Under Windows "*.*" also covers names without a dot, which the regular expression made from
    // it would leave out.
    if (padrao == QStringLiteral("*.*"))
        padrao = QStringLiteral("*");
    const QDir pasta(info.path());
    if (!pasta.exists())
        return 0;
    const QRegularExpression regra(
        QRegularExpression::wildcardToRegularExpression(padrao), QRegularExpression::CaseInsensitiveOption);
    // An empty folder listed with "*.*" gives 2, for "." and "..", while a missing folder gives 0.
    int encontrados = 0;
    for (const QString& ponto : { QStringLiteral("."), QStringLiteral("..") }) {
        if (regra.match(ponto).hasMatch())
            ++encontrados;
    }
    const QStringList nomes
        = pasta.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& nome : nomes) {
        if (!regra.match(nome).hasMatch())
            continue;
        ++encontrados;
        // A negative length makes left() return the whole text: "abc" stays "abc", while
        // "nota.txt" becomes "nota".
        lista << (semExtensao ? nome.left(nome.size() - 4) : nome);
    }
    return encontrados;
}

} // namespace

int ListaArquivos(const QString& mascara, QStringList& lista)
{
    return Lista(mascara, lista, false);
}

int ListaNomesSemExtensao(const QString& mascara, QStringList& lista)
{
    return Lista(mascara, lista, true);
}

int ApagaArquivos(const QString& pasta, const QString& padrao)
{
    QString base = pasta;
    if (!base.endsWith('/') && !base.endsWith('\\'))
        base += '/';
    QStringList nomes;
    const int listados = ListaArquivos(base + padrao, nomes);
    // The "x" stands for a file name, so that the folder is resolved as a file's path is; cutting
    // it off keeps the closing separator.
    const QString folder = CaminhoTerminal(base + QStringLiteral("x")).chopped(1);
    // Subfolders are listed and counted too, but QFile::remove does not delete them, and its
    // result is not looked at.
    for (const QString& nome : nomes)
        QFile::remove(folder + nome);
    return listados;
}

QString BoolToSimNao(bool valor)
{
    return valor ? QStringLiteral("Sim") : QStringLiteral("Nao");
}

bool SimNaoToBool(const QString& valor, bool apara)
{
    // Only the whole word counts: " sim " is true when trimmed, "S" and an empty text are false.
    return (apara ? valor.trimmed() : valor).toUpper() == QStringLiteral("SIM");
}
