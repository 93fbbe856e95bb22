#pragma once
// The structure that the terminal needs of its databases, as data: the steps of the sales database in
// the order the upgrade runs them, the tables of the XML databases and the replication procedure of
// the server. Definitions are SQL Server texts; the database layer gives them the engine's form.

#include <QString>

#include <span>

struct TPassoEstrutura {
    const char* Tabela;
    // The column to add; null for a table to create.
    const char* Coluna;
    // The column definition ("varchar(20)", "VarChar(1) NOT NULL DEFAULT ('F')"), or the parenthesised
    // list of the columns and the key of the table.
    const char* Definicao;
};

// An index that the terminal keeps on the embedded engine, where no back office keeps the database: the
// look-ups of every item and sale (a sale's items, a barcode, the documents still to send) then read
// the rows they need instead of the whole table, which grows with every sale.
struct TIndiceEstrutura {
    const char* Nome;
    const char* Tabela;
    // The indexed columns, comma-separated.
    const char* Colunas;
    // The index of an earlier version that this one makes useless (its columns lead this one's), or
    // null: dropped once this one exists, so that a write keeps one of them.
    const char* Substitui = nullptr;
};

// Steps of the sales database: tables created when missing, then the columns that tables created by
// earlier versions or by the back office may lack.
std::span<const TPassoEstrutura> PassosEstruturaVenda();
// The back-office tables that the terminal reads and that an embedded database, which has no back
// office, lacks (linked barcodes, department icons, card brands, the integrator's status): created
// there when missing.
std::span<const TPassoEstrutura> TabelasRetaguardaEmbutida();
// The tables of every half-yearly XML database and of the archive: nfe_documento, nfe_cancelada and
// nfe_inutiliza.
std::span<const TPassoEstrutura> TabelasBancoXml();
// The columns added to those tables after they were first made (their definitions hold them too).
std::span<const TPassoEstrutura> ColunasBancoXml();

// The indexes of the sales database and of every XML database on the embedded engine, made when the
// table is there and the index is not (on a database server the back office keeps the indexes).
std::span<const TIndiceEstrutura> IndicesVendaEmbutida();
std::span<const TIndiceEstrutura> IndicesBancoXmlEmbutido();

// The statement that creates the stored procedure NORVA_REPLICA_REGISTRO in the sales database of
// SQL Server when no procedure of that name exists. The procedure copies the rows of a table that
// satisfy a filter into the table of the same name of another database (identity values kept), the
// columns that excecao_replicacao lists for the table left out; errors are only printed.
QString TextoProcedureReplica();
