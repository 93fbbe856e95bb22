#include "core/RotinasEstrutura.h"

#include "core/CatalogoEstrutura.h"
#include "core/ErroIgnorado.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TResultadoSql.h"

QString MensagemErro(const std::exception& erro)
{
    if (const auto* banco = dynamic_cast<const EErroBanco*>(&erro))
        return banco->Message();
    return QString::fromUtf8(erro.what());
}

bool BancoExiste(TConexaoBanco* conexao, const QString& banco)
{
    try {
        return conexao && conexao->BancoExiste(banco);
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("BancoExiste %1: lido como inexistente").arg(banco));
        return false;
    }
}

bool CriaBanco(TConexaoBanco* conexao, const QString& banco, const QString& pasta)
{
    QString destino = pasta;
    if (!destino.endsWith(QLatin1Char('\\')) && !destino.endsWith(QLatin1Char('/')))
        destino += QLatin1Char('\\');
    try {
        if (!conexao)
            throw EErroBanco(QStringLiteral("conexão inexistente"));
        conexao->CriaBancoSeAusente(banco, destino);
    } catch (const std::exception& erro) {
        throw EErroBanco(QStringLiteral("Erro ao criar banco de dados\r") + MensagemErro(erro));
    }
    return true;
}

int TamanhoCampo(const QString& tabela, const QString& coluna, TConexaoBanco* conexao)
{
    try {
        if (!conexao)
            return 0;
        const int tamanho = conexao->TamanhoColuna(tabela, coluna);
        return tamanho == -1 ? 1 : tamanho;
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("TamanhoCampo %1.%2: lido como ausente").arg(tabela, coluna));
        return 0;
    }
}

QString TextoCriaCampo(const QString& tabela, const QString& coluna, const QString& definicao)
{
    return QStringLiteral("ALTER TABLE ") + tabela + QStringLiteral(" ADD ") + coluna + QLatin1Char(' ') + definicao;
}

QString TextoCriaTabela(const QString& tabela, const QString& definicao)
{
    return QStringLiteral("CREATE TABLE ") + tabela + QLatin1Char(' ') + definicao;
}

bool CriaCampo(const QString& tabela, const QString& coluna, const QString& definicao, TConexaoBanco* conexao)
{
    if (TamanhoCampo(tabela, coluna, conexao) > 0)
        return true;
    try {
        if (!conexao)
            return false;
        conexao->Execute(TextoCriaCampo(tabela, coluna, definicao));
        return true;
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("CriaCampo %1.%2: campo não criado").arg(tabela, coluna));
        return false;
    }
}

void GaranteTabela(const QString& tabela, const QString& definicao, TConexaoBanco* conexao)
{
    if (!conexao)
        throw EErroBanco(QStringLiteral("conexão inexistente"));
    if (!conexao->TabelaExiste(tabela))
        conexao->Execute(TextoCriaTabela(tabela, definicao));
}

bool CriaTabela(const QString& tabela, const QString& definicao, TConexaoBanco* conexao)
{
    try {
        GaranteTabela(tabela, definicao, conexao);
        return true;
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("CriaTabela %1: tabela não criada").arg(tabela));
        return false;
    }
}

QString TextoCriaIndice(const TIndiceEstrutura& indice)
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS ") + QLatin1String(indice.Nome) + QStringLiteral(" ON ")
        + QLatin1String(indice.Tabela) + QStringLiteral(" (") + QLatin1String(indice.Colunas) + QLatin1Char(')');
}

bool CriaIndice(const TIndiceEstrutura& indice, TConexaoBanco* conexao)
{
    try {
        if (!conexao)
            return false;
        if (!conexao->TabelaExiste(QLatin1String(indice.Tabela)))
            return true;
        auto existe = [conexao](const char* nome) {
            return !conexao
                        ->Consulta(
                            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name = :psIndice"),
                            { QStringLiteral("psIndice") }, { QLatin1String(nome) })
                        .Linhas.isEmpty();
        };
        if (!existe(indice.Nome))
            conexao->Execute(TextoCriaIndice(indice));
        // Only after the new one is made: a failure in between leaves the old one at work.
        if (indice.Substitui && existe(indice.Substitui))
            conexao->Execute(QStringLiteral("DROP INDEX ") + QLatin1String(indice.Substitui));
        return true;
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("CriaIndice %1: índice não criado").arg(QLatin1String(indice.Nome)));
        return false;
    }
}
