/*
 * Feeds a dataset from a statement with bound parameters, and turns each posted row back into an
 * INSERT, UPDATE or DELETE on one table. Values travel as parameters, but table and column names
 * become part of the text, so they must pass NomeSqlValido first. The table found in the statement
 * and the key read from the catalogue are kept for later posts, and SetSQL forgets both. An update
 * or delete that reports no row changed raises, which keeps the dataset's own rows unchanged.
 */
#include "platform/db/TConsultaBanco.h"

#include "platform/db/AnaliseSql.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"

#include <QRegularExpression>

TConsultaBanco::TConsultaBanco(TConexaoBanco* conexao, const QString& nome, QObject* parent)
    : TConjuntoDados(parent)
    , conexao_(conexao)
{
    setObjectName(nome);
}

TConsultaBanco::~TConsultaBanco() = default;

void TConsultaBanco::SetConnection(TConexaoBanco* conexao)
{
    Close();
    conexao_ = conexao;
    // The key came from the other connection's catalogue. The table name depends on the text
    // alone, so it is kept.
    chaveLida_.clear();
}

void TConsultaBanco::SetSQL(const QString& sql)
{
    Close();
    sql_ = sql;
    chaveLida_.clear();
    tabelaLida_.clear();
    // The list is rebuilt in the order NomesParametros gives. Names match ignoring case, new ones
    // start null, and values whose names left the text are lost.
    QList<TParametroSql> novos;
    for (const QString& nome : NomesParametros(sql)) {
        TParametroSql p { nome, QVariant() };
        for (const TParametroSql& antigo : parametros_) {
            if (antigo.Name.compare(nome, Qt::CaseInsensitive) == 0)
                p.Value = antigo.Value;
        }
        novos.append(p);
    }
    parametros_ = novos;
}

TParametroSql& TConsultaBanco::ParamByName(const QString& nome)
{
    for (TParametroSql& p : parametros_) {
        if (p.Name.compare(nome, Qt::CaseInsensitive) == 0)
            return p;
    }
    throw EErroBanco(QStringLiteral("%1: parâmetro '%2' não encontrado").arg(objectName(), nome));
}

QStringList TConsultaBanco::ParameterNames() const
{
    QStringList nomes;
    for (const TParametroSql& p : parametros_)
        nomes << p.Name;
    return nomes;
}

TConexaoBanco& TConsultaBanco::Conexao() const
{
    if (!conexao_)
        throw EErroBanco(QStringLiteral("%1: consulta sem conexão").arg(objectName()));
    return *conexao_;
}

void TConsultaBanco::ValoresParametros(QStringList& nomes, QVariantList& valores) const
{
    // Both lists grow together: the value at a position belongs to the name at the same position.
    for (const TParametroSql& p : parametros_) {
        nomes << p.Name;
        valores << p.Value;
    }
}

int TConsultaBanco::ExecSQL()
{
    QStringList nomes;
    QVariantList valores;
    ValoresParametros(nomes, valores);
    // When Execute raises, afetadas_ keeps the count of the previous run.
    afetadas_ = Conexao().Execute(sql_, nomes, valores);
    return afetadas_;
}

void TConsultaBanco::Carrega(QStringList& campos, QList<TLinhaDados>& linhas)
{
    QStringList nomes;
    QVariantList valores;
    ValoresParametros(nomes, valores);
    TResultadoSql r = Conexao().Consulta(sql_, nomes, valores);
    campos = r.Campos;
    linhas = r.Linhas;
}

QString TConsultaBanco::Tabela() const
{
    QString tabela = tabela_;
    if (tabela.isEmpty()) {
        // Read once per statement (SetSQL forgets it): every post asks for it.
        if (tabelaLida_.isEmpty()) {
            // The first FROM outside the skipped pieces wins, even one in a subselect;
            // DefineTabela overrides it. "SELECT Nome FROM dbo.Itens i" gives "dbo.Itens".
            static const QRegularExpression de(
                QStringLiteral("\\bFROM\\s+([A-Za-z_][\\w.]*)"), QRegularExpression::CaseInsensitiveOption);
            QString codigo;
            // Pieces not marked as code become one space, so a FROM inside them is not matched and
            // the words around them do not join.
            for (const TTrechoSql& t : TrechosSql(sql_))
                codigo += t.Codigo ? t.Texto : QStringLiteral(" ");
            tabelaLida_ = de.match(codigo).captured(1);
        }
        tabela = tabelaLida_;
    }
    // Each part is checked by itself because the dot is not part of a name. Empty parts are
    // skipped, so "Base..Itens" is checked as "Base" and "Itens".
    for (const QString& parte : tabela.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        if (!NomeSqlValido(parte))
            throw EErroBanco(QStringLiteral("%1: tabela inválida para gravação").arg(objectName()));
    }
    // An empty name yields no parts and passes the loop above, so it needs its own test.
    if (tabela.isEmpty())
        throw EErroBanco(QStringLiteral("%1: tabela de gravação não identificada").arg(objectName()));
    return tabela;
}

QStringList TConsultaBanco::Chave()
{
    if (!chave_.isEmpty())
        return chave_;
    // The catalogue is asked for the bare name: "dbo.Itens" becomes "Itens". An empty answer is
    // not remembered, so a table without a key is asked about again on each call.
    if (chaveLida_.isEmpty())
        chaveLida_ = Conexao().ChavePrimaria(Tabela().section(QLatin1Char('.'), -1));
    return chaveLida_;
}

QString TConsultaBanco::CondicaoChave(const TLinhaDados& linha, QStringList& nomes, QVariantList& valores)
{
    // By the key; a table without one is matched on every column read.
    QStringList campos = Chave();
    if (campos.isEmpty())
        campos = FieldNames();
    QStringList condicoes;
    for (const QString& campo : campos) {
        // The key's value is taken from the row, so a key column left out of the select makes the
        // write impossible.
        const int indice = IndiceCampo(campo);
        if (indice < 0)
            throw EErroBanco(QStringLiteral("%1: o campo-chave '%2' não está na consulta").arg(objectName(), campo));
        if (!NomeSqlValido(campo))
            throw EErroBanco(QStringLiteral("%1: campo inválido '%2'").arg(objectName(), campo));
        // In SQL a comparison with NULL is not true, so "= :pk0" would miss the row.
        if (linha.value(indice).isNull()) {
            condicoes << campo + QStringLiteral(" IS NULL");
        } else {
            // Numbered by the parameters already in the list, which keeps names distinct: after
            // two assignments the first key value is "pk2".
            const QString p = QStringLiteral("pk") + QString::number(nomes.size());
            condicoes << campo + QStringLiteral(" = :") + p;
            nomes << p;
            valores << linha.value(indice);
        }
    }
    return condicoes.join(QStringLiteral(" AND "));
}

QStringList TConsultaBanco::ColunasAlteradas(
    const TLinhaDados& linha, const QVector<bool>& alterados, QStringList& nomes, QVariantList& valores) const
{
    // Column i travels as the parameter "pv<i>".
    QStringList colunas;
    // Fields not given a value are left out, so an insert lets the database apply its defaults and
    // an update does not overwrite those columns. Changes to fields 1 and 4 give "pv1" and "pv4".
    // Columns and names stay in step, as both callers pair them by position.
    for (int i = 0; i < FieldCount(); ++i) {
        if (!alterados.value(i))
            continue;
        if (!NomeSqlValido(FieldNames()[i]))
            throw EErroBanco(QStringLiteral("%1: campo inválido '%2'").arg(objectName(), FieldNames()[i]));
        colunas << FieldNames()[i];
        nomes << QStringLiteral("pv") + QString::number(i);
        valores << linha[i];
    }
    return colunas;
}

void TConsultaBanco::GravaInclusao(TLinhaDados& linha, const QVector<bool>& alterados)
{
    QStringList nomes;
    QVariantList valores;
    const QStringList colunas = ColunasAlteradas(linha, alterados, nomes, valores);
    QStringList marcas;
    for (const QString& nome : nomes)
        marcas << QLatin1Char(':') + nome;
    const QString tabela = Tabela();
    // With no field given there is no column list to write, and an INSERT with empty parentheses
    // is not valid on SQL Server or SQLite.
    const QString sql = colunas.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabela)
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    Conexao().Execute(sql, nomes, valores);
    // An identity key not given takes the value the database made.
    const QStringList chave = Chave();
    // Applies to a single-column key that is in the query and still null; a key the program gave
    // is kept. UltimoId speaks of the connection's last insert, so no other insert may come
    // between.
    if (chave.size() == 1) {
        const int indice = IndiceCampo(chave.first());
        if (indice >= 0 && linha[indice].isNull())
            linha[indice] = Conexao().UltimoId();
    }
}

void TConsultaBanco::GravaAlteracao(const TLinhaDados& original, TLinhaDados& linha, const QVector<bool>& alterados)
{
    QStringList nomes;
    QVariantList valores;
    const QStringList colunas = ColunasAlteradas(linha, alterados, nomes, valores);
    QStringList atribuicoes;
    for (int i = 0; i < colunas.size(); ++i)
        atribuicoes << colunas[i] + QStringLiteral(" = :") + nomes[i];
    // Nothing was given a value, so the post succeeds without a statement.
    if (atribuicoes.isEmpty())
        return;
    // Uses the original row, so a post that changes the key still finds the stored record. It must
    // follow ColunasAlteradas, whose names it counts: one changed field gives "UPDATE Itens SET
    // Nome = :pv1 WHERE Id = :pk1".
    const QString condicao = CondicaoChave(original, nomes, valores);
    const int afetadas = Conexao().Execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(Tabela(), atribuicoes.join(QStringLiteral(", ")), condicao),
        nomes, valores);
    // A count of -1, when the engine does not tell, is not taken as a miss. Raising here leaves
    // the dataset in edit with the typed values.
    if (afetadas == 0)
        throw EErroBanco(
            QStringLiteral("%1: registro não localizado para atualização; ele pode ter sido alterado por outro usuário")
                .arg(objectName()));
}

void TConsultaBanco::GravaExclusao(const TLinhaDados& linha)
{
    QStringList nomes;
    QVariantList valores;
    // No assignments come first here, so the key parameters start at "pk0".
    const QString condicao = CondicaoChave(linha, nomes, valores);
    const int afetadas
        = Conexao().Execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(Tabela(), condicao), nomes, valores);
    // Raised before Delete takes the row out of the list, so the row stays visible.
    if (afetadas == 0)
        throw EErroBanco(
            QStringLiteral("%1: registro não localizado para exclusão; ele pode ter sido alterado por outro usuário")
                .arg(objectName()));
}
