#include "core/TDMDados.h"

#include "core/Autentica.h"
#include "core/ErroIgnorado.h"
#include "core/TDMConnect.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"

#include <optional>

namespace {

using TTipo = TTipoCampoAutentica;

struct TColunaAutentica {
    const char* Nome;
    TTipo Tipo;
};

// The stamped columns of each table, in the order their texts are joined.
const TColunaAutentica ColunasNota[] = {
    { "NUM_SERIE", TTipo::Texto },
    { "ECF", TTipo::Inteiro },
    { "CCF", TTipo::Inteiro },
    { "VLR_TOTAL", TTipo::Valor },
    { "CHK_CUPOM_EXCLUIDO", TTipo::Texto },
    { "VLR_TICKETS", TTipo::Valor },
    { "VLR_VALE", TTipo::Valor },
    { "VLR_CARTAO", TTipo::Valor },
    { "VLR_ACRESCIMO", TTipo::Valor },
    { "VLR_TROCO", TTipo::Valor },
    { "VLR_PRAZO", TTipo::Valor },
    { "VLR_DESCONTO", TTipo::Valor },
    { "VLR_DINHEIRO", TTipo::Valor },
    { "VLR_CHEQUE", TTipo::Valor },
    { "DATA_EMISSAO", TTipo::DataHora },
    { "HORA_EMISSAO", TTipo::DataHora },
    { "SD_SERIE", TTipo::Texto },
    { "SD_DOCUMENTO", TTipo::Inteiro },
};
const TColunaAutentica ColunasItem[] = {
    { "COD_PROD", TTipo::Inteiro },
    { "QTDE_SAIDA", TTipo::Valor },
    { "VLR_PRECO_UNIT", TTipo::Valor },
    { "VLR_PRECO_TOTAL", TTipo::Valor },
    { "FLG_SITUACAO_TRIB", TTipo::Texto },
    { "VLR_ICMS", TTipo::Valor },
    { "VLR_DESCONTO", TTipo::Valor },
    { "VLR_ACRESCIMO", TTipo::Valor },
    { "CHK_EXCLUIDO", TTipo::Texto },
};
// PERCENTUAL is the rate of the product's ICMS row.
const TColunaAutentica ColunasProduto[] = {
    { "PRODUTO.CODIGO_BARRAS", TTipo::Texto },
    { "PRODUTO.DESCRICAO", TTipo::Texto },
    { "PRODUTO.VLR_PRECO", TTipo::Valor },
    { "PRODUTO.QTDE_ESTOQUE_RED", TTipo::Valor },
    { "PRODUTO.DATA_ULT_SAIDA", TTipo::DataHora },
    { "PRODUTO.FLG_SITUACAO_TRIB", TTipo::Texto },
    { "ICMS.PERCENTUAL", TTipo::Valor },
};
const char* const DeProduto = " FROM PRODUTO LEFT JOIN ICMS ON ICMS.COD_ICMS = PRODUTO.COD_ICMS"
                              " WHERE PRODUTO.COD_PROD = :piCod";

template <size_t N> QString ListaColunas(const TColunaAutentica (&colunas)[N])
{
    QStringList nomes;
    for (const TColunaAutentica& coluna : colunas)
        nomes << QString::fromLatin1(coluna.Nome);
    return nomes.join(QStringLiteral(", "));
}

// The first row of the statement (of the row `codigo`, when it has the parameter); false when it
// gives none.
bool LePrimeiraLinha(const QString& select, TResultadoSql& resultado, std::optional<int> codigo = std::nullopt)
{
    resultado = codigo ? TDMDados::ConexaoVenda().Consulta(select, { QStringLiteral("piCod") }, { *codigo })
                       : TDMDados::ConexaoVenda().Consulta(select);
    return !resultado.Linhas.isEmpty();
}

// The joined text of the first columns of the row, in the order of the table.
template <size_t N> QString TextoLinha(const QVector<QVariant>& linha, const TColunaAutentica (&colunas)[N])
{
    QString texto;
    for (size_t i = 0; i < N; ++i)
        texto += TextoCampoAutentica(linha.value(static_cast<int>(i)), colunas[i].Tipo);
    return texto;
}

// Writes the stamp; 0 when the update failed (the row keeps its old stamp).
int GravaAutentica(const QString& update, int autentica)
{
    try {
        TDMDados::ConexaoVenda().Execute(QString(update).replace(QStringLiteral("%s"), QString::number(autentica)));
        return autentica;
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("GravaAutentica: carimbo não gravado"));
        return 0;
    }
}

// Writes the stamp of the row `codigo` (an update with the parameters :piAut and :piCod); 0 when the
// update failed.
int GravaAutenticaDe(const QString& update, int autentica, int codigo)
{
    try {
        TDMDados::ConexaoVenda().Execute(
            update, { QStringLiteral("piAut"), QStringLiteral("piCod") }, { autentica, codigo });
        return autentica;
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("GravaAutenticaDe %1: carimbo não gravado").arg(codigo));
        return 0;
    }
}

// The statements that read a row's stamped columns and write its stamp.
struct TComandosAutentica {
    QString Select;
    QString Update;
};

template <size_t N>
TComandosAutentica ComandosAutentica(const char* tabela, const char* chave, const TColunaAutentica (&colunas)[N])
{
    const QString nomeTabela = QString::fromLatin1(tabela);
    const QString condicao = QStringLiteral(" WHERE ") + QLatin1String(chave) + QStringLiteral(" = :piCod");
    return { QStringLiteral("SELECT ") + ListaColunas(colunas) + QStringLiteral(" FROM ") + nomeTabela + condicao,
        QStringLiteral("UPDATE ") + nomeTabela + QStringLiteral(" SET AUTENTICA = :piAut") + condicao };
}

template <size_t N>
int AutenticaLinha(const TComandosAutentica& comandos, int codigo, const TColunaAutentica (&colunas)[N])
{
    TResultadoSql resultado;
    if (!LePrimeiraLinha(comandos.Select, resultado, codigo))
        return 0;
    return GravaAutenticaDe(comandos.Update, CalculaAutentica(TextoLinha(resultado.Linhas.first(), colunas)), codigo);
}

qint64 AutenticaGuardada(const QVariant& valor)
{
    if (valor.isNull())
        return 0;
    bool ok = false;
    const qint64 numero = valor.toLongLong(&ok);
    return ok ? numero : static_cast<qint64>(valor.toDouble());
}

} // namespace

TConexaoBanco& TDMDados::ConexaoVenda()
{
    if (!DMConnect || !DMConnect->DBVenda)
        throw EErroBanco(QStringLiteral("conexão de vendas inexistente"));
    return *DMConnect->DBVenda;
}

int TDMDados::AutenticaCupom(int nota, bool itens)
{
    // Made once: a sale's and an item's stamps are written at every item.
    static const TComandosAutentica comandos = ComandosAutentica("VND_NOTA", "COD_VND_NOTA", ColunasNota);
    const int autentica = AutenticaLinha(comandos, nota, ColunasNota);
    if (itens) {
        const TResultadoSql linhas = TDMDados::ConexaoVenda().Consulta(
            QStringLiteral("SELECT COD_VND_ITEM FROM VND_ITEM WHERE COD_VND_NOTA = ") + QString::number(nota));
        for (const QVector<QVariant>& linha : linhas.Linhas)
            AutenticaItem(linha.value(0).toInt());
    }
    return autentica;
}

int TDMDados::AutenticaItem(int item)
{
    static const TComandosAutentica comandos = ComandosAutentica("VND_ITEM", "COD_VND_ITEM", ColunasItem);
    return AutenticaLinha(comandos, item, ColunasItem);
}

int TDMDados::AutenticaProduto(int produto)
{
    static const QString select = QStringLiteral("SELECT ") + ListaColunas(ColunasProduto) + QLatin1String(DeProduto);
    TResultadoSql resultado;
    if (!LePrimeiraLinha(select, resultado, produto))
        return 0;
    return GravaAutenticaDe(QStringLiteral("UPDATE PRODUTO SET AUTENTICA = :piAut WHERE COD_PROD = :piCod"),
        CalculaAutentica(TextoLinha(resultado.Linhas.first(), ColunasProduto)), produto);
}

bool TDMDados::Chk_AutenticaProduto(int produto)
{
    static const QString select = QStringLiteral("SELECT ") + ListaColunas(ColunasProduto)
        + QStringLiteral(", PRODUTO.AUTENTICA") + QLatin1String(DeProduto);
    TResultadoSql resultado;
    if (!LePrimeiraLinha(select, resultado, produto))
        return false;
    const QVector<QVariant>& linha = resultado.Linhas.first();
    const int calculada = CalculaAutentica(TextoLinha(linha, ColunasProduto));
    return AutenticaGuardada(linha.value(static_cast<int>(std::size(ColunasProduto)))) == calculada;
}

int TDMDados::AutenticaTable(
    const QString& tabela, const QString& select, const QStringList& colunas, const QString& update)
{
    TResultadoSql resultado;
    if (!LePrimeiraLinha(select, resultado))
        return 0;
    const QVector<QVariant>& linha = resultado.Linhas.first();
    QString texto;
    for (const QString& coluna : colunas) {
        int indice = -1;
        for (int i = 0; i < resultado.Campos.size() && indice < 0; ++i) {
            if (resultado.Campos.at(i).compare(coluna, Qt::CaseInsensitive) == 0)
                indice = i;
        }
        if (indice < 0)
            throw EErroBanco(tabela + QStringLiteral(": campo '") + coluna + QStringLiteral("' não encontrado"));
        texto += TextoCampoAutentica(linha.value(indice));
    }
    return GravaAutentica(update, CalculaAutentica(texto));
}

int TDMDados::AutenticaSaida(int saida)
{
    const QString codigo = QString::number(saida);
    return AutenticaTable(QStringLiteral("SAIDA_CAIXA"),
        QStringLiteral("SELECT SERIE_ECF, COO, GNF FROM SAIDA_CAIXA WHERE COD_SCAI = ") + codigo,
        { QStringLiteral("SERIE_ECF"), QStringLiteral("COO"), QStringLiteral("GNF") },
        QStringLiteral("UPDATE SAIDA_CAIXA SET AUTENTICA = %s WHERE COD_SCAI = ") + codigo);
}
