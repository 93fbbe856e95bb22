#pragma once
// The sales database of the tests, made by the build from the demo store's script
// (scripts/demo/vendas.sql): the back-office tables with the columns the terminal reads, with the
// demo store's rows or with every table empty. A test that needs another column, table or row adds
// just that on top.

#include <QString>

enum class TLinhasBancoTeste { Vazias, Demo };

// Puts the database in a terminal home as BancoDados/BancoNorva.db, where the connection module
// opens the sales database "BancoNorva" on the embedded engine; false when it could not.
bool CopiaBancoVendasTeste(const QString& pasta, TLinhasBancoTeste linhas = TLinhasBancoTeste::Vazias);
