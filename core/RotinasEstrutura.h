#pragma once
// The schema routines of the structure upgrade: each asks the catalogue of the connection's engine
// whether a database, table or column exists and creates only what is missing. Table, column and
// database names are the program's own constants.

#include <QString>

#include <exception>

class TConexaoBanco;
struct TIndiceEstrutura;

// True when the server has the database; False when not or when the question fails.
bool BancoExiste(TConexaoBanco* conexao, const QString& banco);
// Creates the database when it is missing, its files in `pasta` (a backslash is appended when it ends
// in none); True. A server error raises EErroBanco "Erro ao criar banco de dados" + "\r" + its message.
bool CriaBanco(TConexaoBanco* conexao, const QString& banco, const QString& pasta);
// The length of the column in bytes as SQL Server's catalogue reports it; 1 for the max types; 0 when
// the table or the column is missing or the question fails.
int TamanhoCampo(const QString& tabela, const QString& coluna, TConexaoBanco* conexao);
// True when the column exists or was added ("ALTER TABLE t ADD c definition"); False when adding it
// failed.
[[nodiscard]] bool CriaCampo(
    const QString& tabela, const QString& coluna, const QString& definicao, TConexaoBanco* conexao);
// True when an object of that name exists or the table was created ("CREATE TABLE t definition");
// False when the creation or the question failed.
[[nodiscard]] bool CriaTabela(const QString& tabela, const QString& definicao, TConexaoBanco* conexao);
// The same, raising the engine's error instead of answering False.
void GaranteTabela(const QString& tabela, const QString& definicao, TConexaoBanco* conexao);

// On the embedded engine, True when the index exists or was created ("CREATE INDEX IF NOT EXISTS"),
// and when its table is missing (nothing to index); False when the creation or the question failed.
[[nodiscard]] bool CriaIndice(const TIndiceEstrutura& indice, TConexaoBanco* conexao);

// The statements the routines run.
QString TextoCriaCampo(const QString& tabela, const QString& coluna, const QString& definicao);
QString TextoCriaTabela(const QString& tabela, const QString& definicao);
QString TextoCriaIndice(const TIndiceEstrutura& indice);

// The message of an error of the database layer (or of any other).
QString MensagemErro(const std::exception& erro);
