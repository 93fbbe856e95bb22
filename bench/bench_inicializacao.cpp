// The till start-up on the demo terminal home, from the splash to the logon prompt: the modules made
// in the program's order and the sales screen's creation (the ordered start-up steps, the comanda
// query, the screen shown). Timed on a first start (the structure upgrade creates its tables) and on
// a later one (the home already upgraded).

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

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One start of the program up to the logon prompt, and its end.
struct TInicioBench {
    TInicioBench()
    {
        ParametrosSistema = TParametrosSistema();
        SessaoVenda = TSessaoVenda();
        fmIni = new TfmIni();
        fmIni->show();
        modulos.CriaAte(TEtapaModulos::Vendas);
    }
    ~TInicioBench()
    {
        modulos.Libera();
        QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
    }
    TModulosVenda superiores;
    TModulosSistema modulos { &superiores };
};

bool Prepara(TPastaTesteTerminal& home, benchmark::State& estado)
{
    QString erro;
    if (PreparaTerminalDemo(home.Caminho(), &erro))
        return true;
    estado.SkipWithError(erro.toStdString().c_str());
    return false;
}

void Confere(benchmark::State& estado)
{
    if (!FVendas || FVendas->Terminado() || !FVendas->isVisible())
        estado.SkipWithError("a sales screen did not reach the logon prompt");
}

void BM_InicioPrimeiraVez(benchmark::State& estado)
{
    TOperadorRoteirizado operador;
    for (auto _ : estado) {
        estado.PauseTiming();
        auto home = std::make_unique<TPastaTesteTerminal>();
        if (!Prepara(*home, estado))
            break;
        estado.ResumeTiming();
        auto inicio = std::make_unique<TInicioBench>();
        estado.PauseTiming();
        Confere(estado);
        inicio.reset();
        home.reset();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_InicioPrimeiraVez)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_InicioJaAtualizado(benchmark::State& estado)
{
    TOperadorRoteirizado operador;
    TPastaTesteTerminal home;
    if (!Prepara(home, estado))
        return;
    std::make_unique<TInicioBench>().reset();
    for (auto _ : estado) {
        auto inicio = std::make_unique<TInicioBench>();
        estado.PauseTiming();
        Confere(estado);
        inicio.reset();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_InicioJaAtualizado)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
