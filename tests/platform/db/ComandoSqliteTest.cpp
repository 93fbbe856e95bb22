// The embedded engine runs statements through its own interface: what it binds, stores and reads
// back must be what the Qt SQLite driver binds, stores and reads on the same file, value by value
// and type by type, and its errors must be errors.

#include "platform/db/CatalogosSqlite.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TDialetoBanco.h"

#include "tests/platform/db/BaseTeste.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

const QStringList kColunas = { "I", "B", "D", "L", "U", "UL", "F", "T", "TV", "TN", "BL", "DT", "DA", "HO", "N" };

QVariantList ValoresTeste(int linha)
{
    return { 7 * linha, linha % 2 == 0, 4.75 + linha, Q_INT64_C(9007199254740993) + linha, 4000000000U,
        Q_UINT64_C(18446744073709551615), 1.5f,
        QString::fromUtf8("Açúcar \"cristal\" 'ñ' € \xF0\x9F\x98\x80%1").arg(linha), QString(""), QString(),
        QByteArray("\x00\x01\xff", 3), QDateTime(QDate(2026, 7, 1), QTime(9, 30, 15, 250)), QDate(2026, 12, 27),
        QTime(23, 59, 58, 7), QVariant() };
}

class ComandoSqlite : public ::testing::Test {
protected:
    void SetUp() override
    {
        con = ConexaoTeste(TMotorBanco::Sqlite, { "DIRETO_T", "QT_T" });
        ASSERT_TRUE(con);
        for (const char* t : { "DIRETO_T", "QT_T" })
            con->Execute(QStringLiteral("CREATE TABLE %1 (ID integer PRIMARY KEY, I int, B bit, D float, L bigint, "
                                        "U int, UL bigint, F float, T varchar(50), TV varchar(10), TN varchar(10), "
                                        "BL varbinary(10), DT datetime, DA date, HO time, N int)")
                             .arg(QLatin1String(t)));
        qt = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("comando_sqlite_qt"));
        qt.setDatabaseName(ArquivoCatalogoSqlite(QStringLiteral("BancoTeste")));
        ASSERT_TRUE(qt.open());
    }
    void TearDown() override
    {
        qt.close();
        qt = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("comando_sqlite_qt"));
    }

    // The Qt driver's reading of a select, as the connection gives it.
    TResultadoSql LeComQt(const QString& sql)
    {
        TResultadoSql r;
        QSqlQuery q(qt);
        q.setForwardOnly(true);
        q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        const QSqlRecord registro = q.record();
        for (int i = 0; i < registro.count(); ++i)
            r.Campos << registro.fieldName(i);
        while (q.next()) {
            QVector<QVariant> linha(registro.count());
            for (int i = 0; i < registro.count(); ++i)
                linha[i] = q.value(i);
            r.Linhas.append(linha);
        }
        return r;
    }

    TPastaTesteTerminal home;
    std::unique_ptr<TConexaoBanco> con;
    QSqlDatabase qt;
};

TEST_F(ComandoSqlite, GravaELeComoOControladorQt)
{
    QStringList nomes;
    QStringList marcas;
    for (const QString& c : kColunas) {
        nomes << QStringLiteral("p") + c;
        marcas << QStringLiteral(":p") + c;
    }
    for (int linha = 1; linha <= 2; ++linha) {
        const QVariantList valores = ValoresTeste(linha);
        // The same values through the connection and straight through the Qt driver.
        EXPECT_EQ(con->Execute(QStringLiteral("INSERT INTO DIRETO_T (%1) VALUES (%2)")
                                   .arg(kColunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                      nomes, valores),
            1);
        QSqlQuery q(qt);
        ASSERT_TRUE(
            q.prepare(QStringLiteral("INSERT INTO QT_T (%1) VALUES (%2)")
                          .arg(kColunas.join(QStringLiteral(", ")), QStringList(kColunas.size(), "?").join(","))));
        // In the engine's form, as the connection gives every value.
        for (int i = 0; i < valores.size(); ++i)
            q.bindValue(i, con->Dialeto().ValorParametro(valores[i]));
        ASSERT_TRUE(q.exec());
    }
    // Stored alike: the same storage class and the same value in every cell.
    QStringList celulas;
    for (const QString& c : kColunas)
        celulas << QStringLiteral("typeof(%1) || ':' || quote(%1)").arg(c);
    const QString guardado = QStringLiteral("SELECT %1 FROM %2 ORDER BY ID").arg(celulas.join(QStringLiteral(", ")));
    const TResultadoSql direto = con->Consulta(guardado.arg(QStringLiteral("DIRETO_T")));
    const TResultadoSql viaQt = LeComQt(guardado.arg(QStringLiteral("QT_T")));
    ASSERT_EQ(direto.Linhas.size(), 2);
    EXPECT_EQ(direto.Linhas, viaQt.Linhas);
    EXPECT_EQ(direto.Linhas[0][0].toString(), QStringLiteral("integer:7"));
    EXPECT_EQ(direto.Linhas[0][9].toString(), QStringLiteral("null:NULL")); // a null text is null
    EXPECT_EQ(direto.Linhas[0][8].toString(), QStringLiteral("text:''")); // an empty one is not

    // Read alike: names (a table's prefix and quotes taken off), types and values.
    const QString le = QStringLiteral(
        "SELECT DIRETO_T.ID, \"T\", I, B, D, L, U, UL, F, T, TV, TN, BL, DT, DA, HO, N, I * 1.5 AS CONTA, "
        "NULL AS NADA FROM DIRETO_T ORDER BY ID");
    const TResultadoSql lido = con->Consulta(le);
    const TResultadoSql lidoQt = LeComQt(le);
    EXPECT_EQ(lido.Campos, lidoQt.Campos);
    ASSERT_EQ(lido.Linhas.size(), lidoQt.Linhas.size());
    for (int l = 0; l < lido.Linhas.size(); ++l) {
        for (int c = 0; c < lido.Campos.size(); ++c) {
            const QVariant& a = lido.Linhas[l][c];
            const QVariant& b = lidoQt.Linhas[l][c];
            EXPECT_EQ(a.metaType(), b.metaType()) << lido.Campos[c].toStdString();
            EXPECT_EQ(a.isNull(), b.isNull()) << lido.Campos[c].toStdString();
            EXPECT_EQ(a, b) << lido.Campos[c].toStdString() << " " << a.toString().toStdString();
        }
    }
    // A select without rows still names its columns.
    EXPECT_EQ(
        con->Consulta(QStringLiteral("SELECT ID, T FROM DIRETO_T WHERE ID < 0")).Campos, QStringList({ "ID", "T" }));
}

TEST_F(ComandoSqlite, ContaLinhasERecusaOQueOMotorRecusa)
{
    for (int i = 1; i <= 3; ++i)
        con->Execute(
            QStringLiteral("INSERT INTO DIRETO_T (ID, I) VALUES (:piId, :piVal)"), { "piId", "piVal" }, { i, i * 10 });
    EXPECT_EQ(con->Execute(QStringLiteral("UPDATE DIRETO_T SET I = I + 1 WHERE I >= :piMin"), { "piMin" }, { 20 }), 2);
    EXPECT_EQ(con->Execute(QStringLiteral("DELETE FROM DIRETO_T WHERE ID = :piId"), { "piId" }, { 99 }), 0);

    // A key taken twice, a table that does not exist, a text the engine cannot read: each an error,
    // with the engine's words, and the connection goes on.
    const auto erro = [&](const QString& sql, const QStringList& nomes = {}, const QVariantList& valores = {}) {
        try {
            con->Execute(sql, nomes, valores);
        } catch (const EErroBanco& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_TRUE(erro(QStringLiteral("INSERT INTO DIRETO_T (ID) VALUES (:piId)"), { "piId" }, { 1 })
                    .contains(QStringLiteral("UNIQUE constraint failed")));
    EXPECT_TRUE(erro(QStringLiteral("SELECT * FROM NAO_EXISTE_T")).contains(QStringLiteral("no such table")));
    EXPECT_FALSE(erro(QStringLiteral("SELEKT 1")).isEmpty());
    // A statement kept compiled runs again after a failure of its own.
    EXPECT_FALSE(erro(QStringLiteral("INSERT INTO DIRETO_T (ID) VALUES (:piId)"), { "piId" }, { 2 }).isEmpty());
    EXPECT_EQ(con->Execute(QStringLiteral("INSERT INTO DIRETO_T (ID) VALUES (:piId)"), { "piId" }, { 4 }), 1);

    // A table changed under a kept statement: the statement reads the new columns.
    const QString todos = QStringLiteral("SELECT * FROM DIRETO_T WHERE ID = :piId");
    EXPECT_EQ(con->Consulta(todos, { "piId" }, { 4 }).Campos.size(), 16);
    con->Execute(QStringLiteral("ALTER TABLE DIRETO_T ADD COLUMN NOVA int"));
    const TResultadoSql depois = con->Consulta(todos, { "piId" }, { 4 });
    EXPECT_EQ(depois.Campos.size(), 17);
    EXPECT_EQ(depois.Campos.last(), QStringLiteral("NOVA"));
    EXPECT_EQ(depois.Linhas.value(0).size(), 17);

    // The connection closes and opens again with statements kept.
    con->Close();
    EXPECT_EQ(con->Consulta(todos, { "piId" }, { 4 }).Linhas.size(), 1);
}

} // namespace
