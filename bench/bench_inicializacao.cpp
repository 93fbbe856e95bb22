// The till start-up on the demo terminal home, from the splash to the logon prompt: the modules made
// in the program's order and the sales screen's creation (the ordered start-up steps, the comanda
// query, the screen shown), timed up to the moment the logon window is asked for. Timed on a first
// start (the structure upgrade creates its tables) and on a later one (the home already upgraded),
// each with the demo store's products and with 200,000 products.

#include "bench/ExecucaoBenchmarks.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TModulosSistema.h"
#include "core/TfmIni.h"
#include "sales/TFVendas.h"
#include "sales/TModulosVenda.h"

#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TerminalDemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

namespace {

// The operator at the logon prompt: notes when the window was asked for and leaves the till.
struct TOperadorLogon {
    TOperadorLogon()
    {
        operador.DefineRegra([this](const TPedidoOperador& pedido) {
            if (pedido.Janela == QLatin1String("TfmLogon") && segundos < 0)
                segundos = relogio.nsecsElapsed() / 1e9;
            return TRespostaOperador { pedido.Janela == QLatin1String("TfmLogon") ? mrCancel : mrYes, QString() };
        });
    }
    void Inicia()
    {
        segundos = -1;
        operador.Limpa();
        relogio.start();
    }
    TOperadorRoteirizado operador;
    QElapsedTimer relogio;
    double segundos = -1;
};

// One start of the program up to the logon prompt, and its end.
struct TInicioBench {
    TInicioBench()
    {
        ParametrosSistema = TParametrosSistema();
        SessaoVenda = TSessaoVenda();
        CriaSplash().show();
        modulos.CriaAte(TEtapaModulos::Vendas);
    }
    ~TInicioBench()
    {
        modulos.Libera();
        LiberaSplash();
        QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
    }
    TModulosVenda superiores;
    TModulosSistema modulos { &superiores };
};

// Adds `quantos` products to the demo store's database, copies of its first one with their own
// codes, barcodes and descriptions. Empty when it worked, otherwise the reason.
QString AcrescentaProdutos(const QString& home, int quantos)
{
    QString erro;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_produtos"));
        db.setDatabaseName(home + QStringLiteral("/BancoDados/BancoNorva.db"));
        if (!db.open())
            return db.lastError().text();
        QSqlQuery q(db);
        QStringList colunas;
        q.exec(QStringLiteral("PRAGMA table_info(PRODUTO)"));
        while (q.next())
            colunas << q.value(1).toString();
        QStringList valores;
        for (const QString& coluna : std::as_const(colunas))
            valores << (coluna == QLatin1String("COD_PROD")    ? QStringLiteral("1000000 + n")
                    : coluna == QLatin1String("CODIGO_BARRAS") ? QStringLiteral("CAST(7800000000000 + n AS TEXT)")
                    : coluna == QLatin1String("DESCRICAO")     ? QStringLiteral("'PRODUTO ' || n")
                                                               : coluna);
        const QString sql
            = QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %1) "
                             "INSERT INTO PRODUTO (%2) SELECT %3 FROM s, "
                             "(SELECT * FROM PRODUTO ORDER BY COD_PROD LIMIT 1)")
                  .arg(quantos)
                  .arg(colunas.join(','), valores.join(','));
        if (colunas.isEmpty() || !q.exec(sql))
            erro = QStringLiteral("products not added: ") + q.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_produtos"));
    return erro;
}

bool Prepara(TPastaTesteTerminal& home, int produtos, benchmark::State& estado)
{
    QString erro;
    if (PreparaTerminalDemo(home.Caminho(), &erro)
        && (produtos == 0 || (erro = AcrescentaProdutos(home.Caminho(), produtos)).isEmpty()))
        return true;
    estado.SkipWithError(erro.toStdString().c_str());
    return false;
}

// Times one start to the logon prompt; false, with the reason and what the operator was told, when
// the logon window was not asked for.
bool UmInicio(benchmark::State& estado, TOperadorLogon& logon)
{
    logon.Inicia();
    std::make_unique<TInicioBench>().reset();
    if (logon.segundos >= 0) {
        estado.SetIterationTime(logon.segundos);
        return true;
    }
    const QString motivo = QStringLiteral("the sales screen did not reach the logon prompt; messages: %1")
                               .arg(logon.operador.Textos().join(QStringLiteral(" | ")));
    estado.SkipWithError(motivo.toStdString().c_str());
    return false;
}

void BM_InicioPrimeiraVez(benchmark::State& estado)
{
    TOperadorLogon logon;
    TPastaTesteTerminal modelo;
    if (!Prepara(modelo, static_cast<int>(estado.range(0)), estado))
        return;
    const QString banco = QStringLiteral("/BancoDados/BancoNorva.db");
    for (auto _ : estado) {
        TPastaTesteTerminal home;
        QFile::remove(home.Caminho() + banco);
        if (!PreparaTerminalDemo(home.Caminho()) || !QFile::remove(home.Caminho() + banco)
            || !QFile::copy(modelo.Caminho() + banco, home.Caminho() + banco)) {
            estado.SkipWithError("the demo home was not copied");
            break;
        }
        if (!UmInicio(estado, logon))
            break;
    }
}
BENCHMARK(BM_InicioPrimeiraVez)->Arg(0)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InicioJaAtualizado(benchmark::State& estado)
{
    TOperadorLogon logon;
    TPastaTesteTerminal home;
    if (!Prepara(home, static_cast<int>(estado.range(0)), estado))
        return;
    std::make_unique<TInicioBench>().reset();
    for (auto _ : estado)
        if (!UmInicio(estado, logon))
            break;
}
BENCHMARK(BM_InicioJaAtualizado)->Arg(0)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    return ExecutaBenchmarks(argc, argv);
}
