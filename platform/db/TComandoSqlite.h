#pragma once
// A statement compiled once on the embedded engine's own interface and run again with new values.
// Values are bound and rows read exactly as the Qt SQLite driver does it on the same connection
// (integers as 64-bit, reals as double, text as QString, blobs as QByteArray, null as a null text;
// dates and times bound as ISO texts), without the driver's record of columns made at every run.

#include "platform/db/TResultadoSql.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

class TComandoSqlite {
public:
    ~TComandoSqlite();
    TComandoSqlite(const TComandoSqlite&) = delete;
    TComandoSqlite& operator=(const TComandoSqlite&) = delete;

    // The engine's handle under a Qt connection of the SQLite driver; null for any other driver.
    static sqlite3* BaseDaConexao(const QVariant& handleDoDriver);
    // Compiles `texto` (one statement, "?" for each parameter). Null, with `erro` filled as the Qt
    // driver words it, when the engine refuses it.
    static std::unique_ptr<TComandoSqlite> Compila(sqlite3* base, const QString& texto, QString& erro);

    // Runs the statement with `valores` bound in order and reads all its rows; false with `erro`
    // when the engine refused it. The statement is reset afterwards, holding no read open.
    bool Executa(const QVariantList& valores, TResultadoSql& resultado, QString& erro);
    int QuantidadeParametros() const;
    // True when the statement writes nothing to the database.
    bool SomenteLeitura() const;

private:
    TComandoSqlite(sqlite3* base, sqlite3_stmt* comando);
    bool Vincula(const QVariantList& valores, QString& erro);
    void LeCampos();

    sqlite3* base_;
    sqlite3_stmt* comando_;
    QStringList campos_;
    int recompilacoes_ = -1; // the engine's count when the column names were read
};
