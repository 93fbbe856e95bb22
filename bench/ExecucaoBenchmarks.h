#pragma once
// The run of a benchmark program: Google Benchmark's flags and console report, and an exit status
// that fails when any benchmark reported an error, so that a broken benchmark fails the test run
// (CTest runs every program once, briefly) like a broken test.

#include "platform/os/FusoHorario.h"
#include "platform/os/MemoriaProcesso.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

// The local time as the terminal reads it, set before main (and so before any thread is made).
inline const bool FusoDosBenchmarks = FixaFusoDoSistema();

class TRelatorioBenchmarks final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& execucoes) override
    {
        for (const Run& execucao : execucoes)
            if (execucao.error_occurred)
                ++erros_;
        ConsoleReporter::ReportRuns(execucoes);
    }
    int Erros() const { return erros_; }

private:
    int erros_ = 0;
};

// Runs the benchmarks the command line selects, on the allocator settings the terminal runs on;
// 1 when one reported an error or none ran.
inline int ExecutaBenchmarks(int argc, char** argv)
{
    AjustaAlocacaoMemoria();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRelatorioBenchmarks relatorio;
    const size_t executados = benchmark::RunSpecifiedBenchmarks(&relatorio);
    benchmark::Shutdown();
    if (relatorio.Erros() > 0)
        std::fprintf(stderr, "%d benchmark(s) reported an error\n", relatorio.Erros());
    return executados > 0 && relatorio.Erros() == 0 ? 0 : 1;
}
