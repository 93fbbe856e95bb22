// One NFC-e from its tree to a signed, schema-checked text, per document, with 5, 20 and 50 items
// (the document pipeline of EmissaoNFCe.h). The times are wall-clock times: the processor time shown
// counts the calling thread alone. The writing alone is measured beside it.

#include "bench/EmissaoNFCe.h"
#include "bench/ExecucaoBenchmarks.h"

#include <QCoreApplication>

namespace {

BENCHMARK(BM_EmissaoNFCe)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EscritaNFCe(benchmark::State& estado)
{
    TNFe nfe = MontaNFCe(static_cast<int>(estado.range(0)));
    TNFeW escritor(&nfe);
    for (auto _ : estado)
        benchmark::DoNotOptimize(escritor.GerarXml());
    estado.SetLabel("write only");
}
BENCHMARK(BM_EscritaNFCe)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacao(argc, argv);
    return ExecutaBenchmarks(argc, argv);
}
