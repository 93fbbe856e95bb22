/*
 * Keeps an ini text as a flat list of lines, each with its raw text and, for headers and keys, the
 * parsed name and value. A lookup finds the index of the section's header and then scans up to the
 * next header; reads and writes both work on those indexes. Writes change the list in memory, and
 * saving joins the raw text of the lines, so untouched lines come back as they were read apart
 * from their line ends.
 */
#include "platform/os/TIniFile.h"

#include "platform/os/CodePage.h"

#include <QFile>
#include <QSaveFile>

namespace {

QString ValorDaLinha(const QString& texto)
{
    QString valor = texto.trimmed();
    // The size test keeps a lone quote from being taken as both the opening and the closing one.
    // Blanks inside the quotes survive, since trimming is done before they are removed.
    if (valor.size() >= 2) {
        const QChar primeiro = valor.front();
        if ((primeiro == '"' || primeiro == '\'') && valor.back() == primeiro)
            valor = valor.mid(1, valor.size() - 2);
    }
    return valor;
}

} // namespace

TIniFile::TIniFile(const QString& arquivo, Codificacao codificacao)
    : arquivo_(arquivo)
    , codificacao_(codificacao)
{
    QFile arquivoIni(arquivo);
    if (!arquivoIni.open(QIODevice::ReadOnly))
        return;
    // Set as soon as the file opens, so an empty file counts as existing, while one that cannot be
    // opened is treated like a missing one.
    existia_ = true;
    const QByteArray bytes = arquivoIni.readAll();
    if (codificacao_ == Codificacao::Utf8) {
        QByteArray semBom = bytes;
        if (semBom.startsWith("\xEF\xBB\xBF"))
            semBom.remove(0, 3);
        Interpreta(QString::fromUtf8(semBom));
    } else {
        Interpreta(DeWindows1252(bytes));
    }
}

TIniFile TIniFile::DeTexto(const QString& texto)
{
    TIniFile ini;
    ini.Interpreta(texto);
    return ini;
}

void TIniFile::Interpreta(const QString& texto)
{
    QString normalizado = texto;
    // CR LF has to go first: the other way round, each pair would become two line breaks and a
    // blank line would follow every line.
    normalizado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalizado.replace('\r', '\n');
    QStringList brutas = normalizado.split('\n');
    // A text that ends in a line break splits into one empty piece too many; kept, it would add a
    // blank line to the file at each load and save. Just one is dropped, so real blank lines at
    // the end survive.
    if (!brutas.isEmpty() && brutas.back().isEmpty())
        brutas.removeLast();
    for (const QString& bruta : brutas) {
        Linha linha;
        linha.bruta = bruta;
        const QString limpa = bruta.trimmed();
        if (limpa.startsWith('[')) {
            // A header without its "]" still opens a section, named by the rest of the line. Text
            // after the "]" is not part of the name.
            const qsizetype fecha = limpa.indexOf(']');
            linha.tipo = Linha::Secao;
            linha.nome = (fecha > 0 ? limpa.mid(1, fecha - 1) : limpa.mid(1)).trimmed();
        } else if (!limpa.startsWith(';') && limpa.contains('=')) {
            // The first "=" divides the line, so a value may contain others: "a=b=c" is key "a"
            // with value "b=c".
            const qsizetype igual = limpa.indexOf('=');
            linha.tipo = Linha::Chave;
            linha.nome = limpa.left(igual).trimmed();
            linha.valor = ValorDaLinha(limpa.mid(igual + 1));
        }
        // Keys ahead of the first header are stored as well, but lookups do not reach them,
        // because they start from a header.
        linhas_.push_back(linha);
    }
}

int TIniFile::InicioSecao(const QString& secao) const
{
    const QString procurada = secao.trimmed();
    for (int i = 0; i < linhas_.size(); ++i) {
        if (linhas_[i].tipo == Linha::Secao && linhas_[i].nome.compare(procurada, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int TIniFile::FimSecao(int inicio) const
{
    // Starts one past the header, which would otherwise end the loop at once. For the last section
    // the result is the size of the list.
    int fim = inicio + 1;
    while (fim < linhas_.size() && linhas_[fim].tipo != Linha::Secao)
        ++fim;
    return fim;
}

int TIniFile::AchaChave(int inicio, const QString& chave) const
{
    const QString procurada = chave.trimmed();
    const int fim = FimSecao(inicio);
    for (int i = inicio + 1; i < fim; ++i) {
        if (linhas_[i].tipo == Linha::Chave && linhas_[i].nome.compare(procurada, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TIniFile::ReadString(const QString& secao, const QString& chave, const QString& padrao) const
{
    const int inicio = InicioSecao(secao);
    if (inicio < 0)
        return padrao;
    const int i = AchaChave(inicio, chave);
    return i < 0 ? padrao : linhas_[i].valor;
}

int TIniFile::ReadInteger(const QString& secao, const QString& chave, int padrao) const
{
    bool ok = false;
    // A missing key reads as empty text, which does not convert and so gives the default, just as
    // "12abc" does. "0x1F" loses its prefix and gives 31.
    const QString texto = ReadString(secao, chave, QString());
    const int valor
        = texto.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) ? texto.mid(2).toInt(&ok, 16) : texto.toInt(&ok);
    return ok ? valor : padrao;
}

bool TIniFile::SectionExists(const QString& secao) const
{
    return InicioSecao(secao) >= 0;
}

bool TIniFile::ValueExists(const QString& secao, const QString& chave) const
{
    const int inicio = InicioSecao(secao);
    return inicio >= 0 && AchaChave(inicio, chave) >= 0;
}

QStringList TIniFile::ReadSections() const
{
    QStringList secoes;
    for (const Linha& linha : linhas_) {
        if (linha.tipo == Linha::Secao && !secoes.contains(linha.nome, Qt::CaseInsensitive))
            secoes << linha.nome;
    }
    return secoes;
}

QStringList TIniFile::ReadSection(const QString& secao) const
{
    QStringList chaves;
    const int inicio = InicioSecao(secao);
    if (inicio < 0)
        return chaves;
    const int fim = FimSecao(inicio);
    for (int i = inicio + 1; i < fim; ++i) {
        if (linhas_[i].tipo == Linha::Chave && !chaves.contains(linhas_[i].nome, Qt::CaseInsensitive))
            chaves << linhas_[i].nome;
    }
    return chaves;
}

void TIniFile::WriteString(const QString& secao, const QString& chave, const QString& valor)
{
    Linha nova;
    nova.tipo = Linha::Chave;
    nova.nome = chave.trimmed();
    nova.valor = valor;
    nova.bruta = nova.nome + '=' + valor;

    int inicio = InicioSecao(secao);
    if (inicio < 0) {
        Linha cabecalho;
        cabecalho.tipo = Linha::Secao;
        cabecalho.nome = secao.trimmed();
        cabecalho.bruta = '[' + cabecalho.nome + ']';
        linhas_.push_back(cabecalho);
        linhas_.push_back(nova);
        return;
    }
    const int i = AchaChave(inicio, chave);
    if (i >= 0) {
        // The key keeps the letter case it has in the file. The line is rebuilt, so quotes or
        // blanks around the old value are not kept.
        nova.nome = linhas_[i].nome;
        nova.bruta = nova.nome + '=' + valor;
        linhas_[i] = nova;
        return;
    }
    // After the last key of the section, before the blank lines that separate it from the next.
    int posicao = FimSecao(inicio);
    // With the header at 0, a key at 1 and blank lines at 2 and 3, posicao falls from 4 to 2 and
    // the new key lands right below the old one. The lower bound keeps it after the header; a
    // comment line also stops the scan.
    while (posicao > inicio + 1 && linhas_[posicao - 1].tipo == Linha::Outra
        && linhas_[posicao - 1].bruta.trimmed().isEmpty())
        --posicao;
    linhas_.insert(posicao, nova);
}

void TIniFile::WriteInteger(const QString& secao, const QString& chave, int valor)
{
    WriteString(secao, chave, QString::number(valor));
}

void TIniFile::DeleteKey(const QString& secao, const QString& chave)
{
    const int inicio = InicioSecao(secao);
    if (inicio < 0)
        return;
    const int i = AchaChave(inicio, chave);
    if (i >= 0)
        linhas_.remove(i);
}

void TIniFile::EraseSection(const QString& secao)
{
    int inicio = InicioSecao(secao);
    while (inicio >= 0) {
        linhas_.remove(inicio, FimSecao(inicio) - inicio);
        // Searched again because the removal shifted the indexes and the same header may occur
        // further down.
        inicio = InicioSecao(secao);
    }
}

QString TIniFile::Texto() const
{
    QString texto;
    for (const Linha& linha : linhas_)
        texto += linha.bruta + QStringLiteral("\r\n");
    return texto;
}

bool TIniFile::UpdateFile()
{
    // An ini made by DeTexto has no path to be saved to.
    if (arquivo_.isEmpty())
        return false;
    QSaveFile saida(arquivo_);
    if (!saida.open(QIODevice::WriteOnly))
        return false;
    const QString texto = Texto();
    // The result of the write is not needed here: QSaveFile remembers a failed write and commit
    // then returns false, leaving the old file as it was.
    saida.write(codificacao_ == Codificacao::Utf8 ? texto.toUtf8() : ParaWindows1252(texto));
    if (!saida.commit())
        return false;
    existia_ = true;
    return true;
}
