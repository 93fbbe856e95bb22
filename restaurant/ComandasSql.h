#pragma once
// Pieces of the comanda statements that more than one routine of the comanda area shares, and the
// statement runner of the service charge.

#include <QString>
#include <QStringList>
#include <QVariantList>

class TConexaoBanco;

// The comanda connection of the connection module; raises when there is none.
TConexaoBanco& ConexaoComandas();

// Runs one statement on the connection; true on success. An error goes to the log (cut to 255
// characters) and gives false.
bool ExecutaSqlConexao(
    const QString& Sql, TConexaoBanco* Conexao, const QStringList& nomes = {}, const QVariantList& valores = {});

// The product's effective price: its promotion price while the promotion runs (up to :pdAgora) and
// is above 0, else its list price. The caller gives :pdAgora the current date and time.
QString PrecoEfetivoProduto();

// The statement of the management grid (qrGridMultiCmd) with the filter on CMD_NOTA given.
QString TextoGradeComandas(const QString& filtro);
