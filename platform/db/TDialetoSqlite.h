#pragma once
// SQLite: the SQL Server texts of the program given SQLite's form. Other databases are attached
// files named as their catalogues; text columns compare ignoring letter case, as SQL Server's default
// collation does; dates are stored as "yyyy-MM-dd hh:mm:ss.zzz" texts, the form of the server date.

#include "platform/db/TDialetoBanco.h"

class TDialetoSqlite final : public TDialetoBanco {
public:
    bool EhSqlite() const override { return true; }
    QString PrimeirasLinhas(const QString& select, int linhas) const override;
    QString NuloComo(const QString& expressao, const QString& padrao) const override;
    QString DataServidor() const override;
    QString NomeQualificado(const QString& banco, const QString& tabela) const override;
    QString ValorXml(const QString& coluna, const QString& caminho, const QString& tipo) const override;
    QString XmlParaBanco(const QString& xml) const override { return xml; }
    QString XmlDoBanco(const QString& xml) const override { return xml; }
    QString TraduzComando(const QString& sql, const QString& catalogoAtual) const override;
    QStringList ComandosSeguintes(const QString& sql) const override;
    QStringList BancosCitados(const QString& sql) const override;
    QStringList DivideScript(const QString& script) const override;
    QVariant ValorParametro(const QVariant& valor) const override;
    QString SqlTabelaExiste() const override;
    QString SqlColuna() const override;
    int LarguraColuna(const QVariant& tipoOuLargura) const override;
    QString SqlChavePrimaria() const override;
    QString SqlUltimoId() const override;
    QString SqlBancoExiste() const override { return QString(); }
    QString SqlTamanhoColuna() const override { return SqlColuna(); }
    int TamanhoColuna(const QVariant& tamanhoOuTipo) const override;
    QString SqlCriaBanco(const QString& banco, const QString& pasta) const override;
};

// The SQLite form of one column definition written for SQL Server ("COD varchar(20) NOT NULL DEFAULT
// ('F')"): the text types compare ignoring letter case, the index kind goes away. An xml column keeps
// its type: SQLite stores a document, which never reads as a number, as text.
// Identity columns are the table's business (TraduzComando).
QString TraduzColunaSqlite(const QString& definicao);
// The CREATE TABLE text of a SQLite table (as its catalogue keeps it) with the column `coluna` given
// the SQL Server definition `definicao` (the old default stays unless the new one names its own) and
// the table named `novoNome`; empty when the text has no such column.
QString TrocaColunaSqlite(
    const QString& criaTabela, const QString& coluna, const QString& definicao, const QString& novoNome);
