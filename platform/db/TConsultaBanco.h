#pragma once
// A query of a connection: SQL text with named parameters (":piFun"), opened as a dataset or run as a
// command. Posted rows are written to one table (the first one after FROM unless another is named)
// by its key (the table's primary key unless another is named), through parameters.

#include "platform/db/TConjuntoDados.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class TConexaoBanco;

struct TParametroSql {
    QString Name;
    QVariant Value; // null until set; dates as QDate / QDateTime
};

class TConsultaBanco : public TConjuntoDados {
public:
    explicit TConsultaBanco(
        TConexaoBanco* conexao = nullptr, const QString& nome = QString(), QObject* parent = nullptr);
    ~TConsultaBanco() override;

    TConexaoBanco* Connection() const { return conexao_; }
    void SetConnection(TConexaoBanco* conexao);

    const QString& SQL() const { return sql_; }
    // Closes the query; parameters of the same name keep their values.
    void SetSQL(const QString& sql);
    // Raises EErroBanco when the text has no such parameter. Valid until the text changes.
    TParametroSql& ParamByName(const QString& nome);
    QStringList ParameterNames() const;

    // Runs the text as a command; returns the rows it changed.
    int ExecSQL();
    int RowsAffected() const { return afetadas_; }

    void DefineTabela(const QString& tabela) { tabela_ = tabela; }
    void DefineChave(const QStringList& campos) { chave_ = campos; }

protected:
    void Carrega(QStringList& campos, QList<TLinhaDados>& linhas) override;
    void GravaInclusao(TLinhaDados& linha, const QVector<bool>& alterados) override;
    void GravaAlteracao(const TLinhaDados& original, TLinhaDados& linha, const QVector<bool>& alterados) override;
    void GravaExclusao(const TLinhaDados& linha) override;

private:
    TConexaoBanco& Conexao() const;
    QString Tabela() const;
    QStringList Chave();
    QString CondicaoChave(const TLinhaDados& linha, QStringList& nomes, QVariantList& valores);
    void ValoresParametros(QStringList& nomes, QVariantList& valores) const;
    QStringList ColunasAlteradas(
        const TLinhaDados& linha, const QVector<bool>& alterados, QStringList& nomes, QVariantList& valores) const;

    TConexaoBanco* conexao_;
    QString sql_;
    QList<TParametroSql> parametros_;
    int afetadas_ = -1;
    QString tabela_;
    // The table read from the statement, as chaveLida_ its key.
    mutable QString tabelaLida_;
    QStringList chave_;
    QStringList chaveLida_;
};
