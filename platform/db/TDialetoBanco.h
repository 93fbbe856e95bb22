#pragma once
// What differs between the engines in the statements the program writes. Statements are written as
// SQL Server texts; the few server-specific forms are built here (first rows, ISNULL, the server's
// date, database-qualified names, values inside stored XML documents) and every text passes through
// `TraduzComando` before it runs, which gives it the engine's form (names, functions, DDL types).
// Dates travel as parameters, given their engine form by `ValorParametro`.

#include "platform/db/MotorBanco.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class TDialetoBanco {
public:
    virtual ~TDialetoBanco() = default;

    virtual bool EhSqlite() const = 0;

    // A select of at most `linhas` rows (the select written without TOP).
    virtual QString PrimeirasLinhas(const QString& select, int linhas) const = 0;
    // The expression, or `padrao` when it is null.
    virtual QString NuloComo(const QString& expressao, const QString& padrao) const = 0;
    // The date and time of the database server.
    virtual QString DataServidor() const = 0;
    // A table of another database of the same server, e.g. BancoXML_2026_07.dbo.nfe_documento.
    virtual QString NomeQualificado(const QString& banco, const QString& tabela) const = 0;
    // The value at `caminho` ("//protNFe/infProt/nProt", "//NFe/infNFe/@Id") of the XML document in
    // `coluna`, as `tipo` ("varchar(50)", "int", ...); null when the document does not have it.
    // Namespaces are ignored.
    virtual QString ValorXml(const QString& coluna, const QString& caminho, const QString& tipo) const = 0;
    // The document text as the XML column takes it, and back.
    virtual QString XmlParaBanco(const QString& xml) const = 0;
    virtual QString XmlDoBanco(const QString& xml) const = 0;

    // The text that the engine runs for a statement; empty when there is nothing to run there
    // (a session option of SQL Server on SQLite). `catalogoAtual` is the connection's database.
    virtual QString TraduzComando(const QString& sql, const QString& catalogoAtual) const = 0;
    // Statements to run right after the engine's text of `sql`, to give it SQL Server's effect (on
    // SQLite: a column added with a default but nullable keeps NULL in the rows that already exist).
    virtual QStringList ComandosSeguintes(const QString& sql) const = 0;
    // Other databases that the statement names (to be attached on SQLite).
    virtual QStringList BancosCitados(const QString& sql) const = 0;
    // The statements of a script, each to run on its own.
    virtual QStringList DivideScript(const QString& script) const = 0;
    // A parameter value as the engine stores it.
    virtual QVariant ValorParametro(const QVariant& valor) const = 0;

    // Catalogue questions: statements with the parameters :psTabela, :psColuna, :psBanco.
    virtual QString SqlTabelaExiste() const = 0; // a row when the table exists
    virtual QString SqlColuna() const = 0; // a row (name, type or width) when the column exists
    virtual int LarguraColuna(const QVariant& tipoOuLargura) const = 0; // -1 for max and for non-text types
    virtual QString SqlChavePrimaria() const = 0; // the key columns in order
    virtual QString SqlUltimoId() const = 0; // the identity given by the last insert
    virtual QString SqlBancoExiste() const = 0; // empty where a database is a file
    // A row (name, length or type) when the column exists; `TamanhoColuna` reads the second value as
    // SQL Server's catalogue gives the length of a column in bytes (-1 for the max types).
    virtual QString SqlTamanhoColuna() const = 0;
    virtual int TamanhoColuna(const QVariant& tamanhoOuTipo) const = 0;
    // Creates the database when it does not exist, its data and log files in `pasta` (ending with
    // its separator) on the server; where a database is a file, the file in the terminal's folder.
    virtual QString SqlCriaBanco(const QString& banco, const QString& pasta) const = 0;
};

// The dialect of an engine (the SQLite one for both SQLite engines).
const TDialetoBanco& DialetoDoMotor(TMotorBanco motor);
