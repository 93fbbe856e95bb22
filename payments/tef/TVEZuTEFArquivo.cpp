#include "payments/tef/TVEZuTEFArquivo.h"

#include "payments/tef/ArquivosTef.h"
#include "payments/tef/EVEZuTEFErro.h"
#include "platform/os/CodePage.h"

#include <QFile>

#include <algorithm>
#include <unistd.h>

TVEZuTEFLinha& TVEZuTEFArquivo::Linha(int indice)
{
    linha_.SetLinha(linhas_.value(indice));
    return linha_;
}

void TVEZuTEFArquivo::LeArquivo(const QString& arquivo)
{
    linhas_.clear();
    QFile entrada(arquivo);
    if (!entrada.exists())
        throw EVEZuTEFArquivo(QStringLiteral("Arquivo: %1 não encontrado").arg(arquivo));
    if (!entrada.open(QIODevice::ReadOnly))
        throw EVEZuTEFArquivo(QStringLiteral("Erro ao ler o arquivo: ") + arquivo);
    const QString texto = DeWindows1252(entrada.readAll());
    for (QString linha : texto.split(QLatin1Char('\n'))) {
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        if (!linha.isEmpty())
            AdicionaLinha(linha);
    }
}

void TVEZuTEFArquivo::GravarArquivo(const QString& arquivo, bool flush, bool privado) const
{
    if (linhas_.isEmpty())
        return;
    QString erro;
    if (!GravaLinhasTef(arquivo, linhas_, &erro, privado))
        throw EVEZuTEFArquivo(QStringLiteral("Erro ao gravar o arquivo: ") + arquivo + QStringLiteral("\r\n") + erro);
    if (flush) {
        QFile saida(arquivo);
        if (saida.open(QIODevice::ReadWrite))
            ::fsync(saida.handle());
    }
}

int TVEZuTEFArquivo::AchaChave(const QString& chave) const
{
    const QString inicio = chave + QStringLiteral(" = ");
    for (int i = 0; i < linhas_.size(); ++i) {
        if (linhas_.at(i).startsWith(inicio))
            return i;
    }
    return -1;
}

void TVEZuTEFArquivo::GravaInformacao(const QString& chave, const QString& valor)
{
    const int existente = AchaChave(chave);
    if (existente >= 0)
        linhas_.removeAt(existente);
    if (!valor.isEmpty())
        AdicionaLinha(chave + QStringLiteral(" = ") + valor);
}

void TVEZuTEFArquivo::GravaInformacao(const QString& chave, const TVEZuInformacao& informacao)
{
    GravaInformacao(chave, informacao.AsString());
}

void TVEZuTEFArquivo::GravaInformacao(int identificacao, int sequencia, const QString& valor)
{
    GravaInformacao(TEFLineKey(identificacao, sequencia), valor);
}

void TVEZuTEFArquivo::GravaInformacao(int identificacao, int sequencia, const TVEZuInformacao& informacao)
{
    GravaInformacao(TEFLineKey(identificacao, sequencia), informacao.AsString());
}

int TVEZuTEFArquivo::AchaLinha(int identificacao, int sequencia) const
{
    return AchaChave(TEFLineKey(identificacao, sequencia));
}

TVEZuTEFLinha& TVEZuTEFArquivo::LeLinha(int identificacao, int sequencia)
{
    const int indice = AchaLinha(identificacao, sequencia);
    // An absent key reads as that key with an empty value.
    linha_.SetLinha(indice >= 0 ? linhas_.at(indice) : TEFLineKey(identificacao, sequencia) + QStringLiteral(" =  "));
    if (indice < 0)
        linha_.Informacao.SetAsString(QString());
    return linha_;
}

const TVEZuInformacao& TVEZuTEFArquivo::LeInformacao(int identificacao, int sequencia)
{
    return LeLinha(identificacao, sequencia).Informacao;
}

void TVEZuTEFArquivo::AdicionaLinha(const QString& linha)
{
    const auto menor = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    const auto posicao = std::lower_bound(linhas_.begin(), linhas_.end(), linha, menor);
    // A line already there is not added twice.
    if (posicao != linhas_.end() && posicao->compare(linha, Qt::CaseInsensitive) == 0)
        return;
    linhas_.insert(posicao, linha);
}
