// The database layer on the embedded SQLite engine: a parameterised single-row select and a
// single-row insert in its own transaction, each timed per operation over 10,000 operations.

#include "bench/ExecucaoBenchmarks.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QCoreApplication>

#include <memory>

namespace {

// A new home and database for each run of a benchmark. Members are destroyed in reverse order, so
// the connection goes before the folder does.
struct TBaseBench {
    TPastaTesteTerminal home;
    TConexaoBanco conexao { QStringLiteral("DBVenda") };

    // Fills PRODUTO with codes 1 to `linhas`; 0 leaves the table empty.
    explicit TBaseBench(int linhas)
    {
        conexao.DefineMotor(TMotorBanco::Sqlite);
        conexao.DefineConnectionString(
            QStringLiteral("Provider=SQLOLEDB.1;Password=;User ID=sa;Initial Catalog=BancoBench;"
                           "Data Source=.;Workstation ID=."));
        conexao.Execute(
            QStringLiteral("CREATE TABLE PRODUTO (COD_PROD int NOT NULL PRIMARY KEY, CODIGO_BARRAS varchar(20), "
                           "DESCRICAO varchar(60), VLR_PRECO float)"));
        // One transaction around all the rows, so that filling 10,000 of them doesn't cost a
        // commit each.
        conexao.BeginTrans();
        // Row 3, for example, gets bar code 7890000000003 and price 1.5. The LL keeps the sum in
        // 64 bits, which it needs.
        for (int i = 1; i <= linhas; ++i)
            conexao.Execute(QStringLiteral("INSERT INTO PRODUTO VALUES (:piCod, :psBar, :psDes, :pnPco)"),
                { "piCod", "psBar", "psDes", "pnPco" },
                { i, QString::number(7890000000000LL + i), QStringLiteral("Produto %1").arg(i), i * 0.5 });
        conexao.CommitTrans();
    }
};

void BM_SelectParametrizado(benchmark::State& estado)
{
    TBaseBench base(10000);
    TConsultaBanco qr(&base.conexao, QStringLiteral("qrProduto"));
    // The text is set once; each pass changes only the parameter and opens the query again.
    qr.SetSQL(QStringLiteral("SELECT COD_PROD, DESCRICAO, VLR_PRECO FROM PRODUTO WHERE COD_PROD = :piCod"));
    int codigo = 0;
    for (auto _ : estado) {
        qr.Close();
        // The remainder keeps the code within the rows inserted: 0 gives 1, 9999 gives 10000, and
        // 10000 would give 1 again. Each select therefore finds its row.
        qr.ParamByName(QStringLiteral("piCod")).Value = (codigo++ % 10000) + 1;
        qr.Open();
        benchmark::DoNotOptimize(qr.FieldByName(QStringLiteral("VLR_PRECO")).AsFloat());
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_SelectParametrizado)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void BM_InsertEmTransacao(benchmark::State& estado)
{
    TBaseBench base(0);
    int codigo = 0;
    for (auto _ : estado) {
        // COD_PROD is the primary key, so each pass needs a new code; the table starts empty and
        // the codes run from 1.
        ++codigo;
        // Begin and commit are inside the loop, so the cost of the commit is part of each insert's
        // time.
        base.conexao.BeginTrans();
        base.conexao.Execute(QStringLiteral("INSERT INTO PRODUTO (COD_PROD, CODIGO_BARRAS, DESCRICAO, VLR_PRECO) "
                                            "VALUES (:piCod, :psBar, :psDes, :pnPco)"),
            { "piCod", "psBar", "psDes", "pnPco" },
            { codigo, QString::number(7890000000000LL + codigo), QStringLiteral("Produto %1").arg(codigo), 1.25 });
        base.conexao.CommitTrans();
    }
    estado.SetItemsProcessed(estado.iterations());
}
// The fixed count makes the table grow to the same 10,000 rows in each run, which keeps runs
// comparable.
BENCHMARK(BM_InsertEmTransacao)->Iterations(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacao(argc, argv);
    return ExecutaBenchmarks(argc, argv);
}
