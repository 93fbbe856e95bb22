// The structure upgrade on the embedded SQLite engine: the first start on an empty terminal home
// (every table and column created, the XML databases made, the tax tables written) and a later start
// on a home that already has everything (catalogue questions only), each timed per whole upgrade.

#include "bench/ExecucaoBenchmarks.h"
#include "core/RegistrosSistema.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TModulosSistema.h"
#include "sales/TDMVendas.h"

#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QApplication>

#include <memory>

namespace {

// A terminal home with its connection and data modules, as the program makes them at start-up.
struct TTerminalBench {
    TPastaTesteTerminal home;
    TModulosSistema modulos { TDMVendas::CriaAreas };
    TOperadorRoteirizado operador;

    TTerminalBench()
    {
        LoginBanco = TLoginBanco {};
        LoginBanco.sUser = QStringLiteral("sa");
        LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
        LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
        modulos.CriaAte(TEtapaModulos::Dados);
    }
    ~TTerminalBench() { modulos.Libera(); }
};

void BM_EstruturaNaCasaVazia(benchmark::State& estado)
{
    for (auto _ : estado) {
        estado.PauseTiming();
        auto terminal = std::make_unique<TTerminalBench>();
        estado.ResumeTiming();
        DMDados->VerificaEstrutura();
        estado.PauseTiming();
        terminal.reset();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_EstruturaNaCasaVazia)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_EstruturaJaCompleta(benchmark::State& estado)
{
    TTerminalBench terminal;
    DMDados->VerificaEstrutura();
    for (auto _ : estado)
        DMDados->VerificaEstrutura();
}
BENCHMARK(BM_EstruturaJaCompleta)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    return ExecutaBenchmarks(argc, argv);
}
