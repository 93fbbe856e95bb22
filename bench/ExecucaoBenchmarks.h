#pragma once
// The run of a benchmark program: Google Benchmark's flags and console report, and an exit status
// that fails when any benchmark reported an error, so that a broken benchmark fails the test run
// (CTest runs every program once, briefly) like a broken test.

#include "platform/os/FusoHorario.h"
#include "platform/os/MemoriaProcesso.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

// The local time as the terminal reads it, set before main (and so before any thread is made).
inline const bool FusoDosBenchmarks = FixaFusoDoSistema();

// The middle value (the upper one of an even count); 0 of none.
template <typename T> T Mediana(std::vector<T> valores)
{
    std::sort(valores.begin(), valores.end());
    return valores.empty() ? T {} : valores[valores.size() / 2];
}

// Whether the text of a flag means true, as Google Benchmark reads its own: anything but "false",
// "no" and "off" (in any case), or as one character anything alphanumeric but 0, f and n.
inline bool FlagVerdadeira(std::string valor)
{
    std::transform(
        valor.begin(), valor.end(), valor.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (valor.size() == 1)
        return std::isalnum(static_cast<unsigned char>(valor[0])) && valor != "0" && valor != "f" && valor != "n";
    return valor != "false" && valor != "no" && valor != "off";
}

// The console report's options, from the flags that Google Benchmark's own console takes (the last
// one given counts, over the environment variables BENCHMARK_COLOR and BENCHMARK_COUNTERS_TABULAR):
// --benchmark_color=true|false|auto, auto (the default) meaning colour only when the report goes to a
// terminal; --benchmark_counters_tabular[=true|false], the counters as a table (the default here,
// where the counters are read side by side) or after each line's times.
inline benchmark::ConsoleReporter::OutputOptions OpcoesConsole(int argc, char** argv)
{
    const char* ambiente = std::getenv("BENCHMARK_COLOR");
    std::string cor = ambiente ? ambiente : "auto";
    ambiente = std::getenv("BENCHMARK_COUNTERS_TABULAR");
    bool tabela = ambiente ? FlagVerdadeira(ambiente) : true;
    constexpr std::string_view flagCor = "--benchmark_color=";
    constexpr std::string_view flagTabela = "--benchmark_counters_tabular";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argumento = argv[i];
        if (argumento.starts_with(flagCor))
            cor = argumento.substr(flagCor.size());
        else if (argumento == flagTabela)
            tabela = true;
        else if (argumento.starts_with(flagTabela) && argumento[flagTabela.size()] == '=')
            tabela = FlagVerdadeira(std::string(argumento.substr(flagTabela.size() + 1)));
    }
    const char* terminal = std::getenv("TERM");
    const bool colorida = cor == "auto"
        ? isatty(STDOUT_FILENO) != 0 && terminal && *terminal && std::string_view(terminal) != "dumb"
        : FlagVerdadeira(cor);
    return static_cast<benchmark::ConsoleReporter::OutputOptions>(
        (colorida ? benchmark::ConsoleReporter::OO_Color : 0) | (tabela ? benchmark::ConsoleReporter::OO_Tabular : 0));
}

class TRelatorioBenchmarks final : public benchmark::ConsoleReporter {
public:
    explicit TRelatorioBenchmarks(OutputOptions opcoes)
        : ConsoleReporter(opcoes)
    {
    }
    void ReportRuns(const std::vector<Run>& execucoes) override
    {
        for (const Run& execucao : execucoes) {
            if (execucao.error_occurred)
                ++erros_;
            else if (execucao.run_type == Run::RT_Iteration)
                medidas_.push_back(execucao);
            else if (execucao.aggregate_name == "median")
                medianas_.push_back(execucao);
        }
        ConsoleReporter::ReportRuns(execucoes);
    }
    int Erros() const { return erros_; }
    // Every run reported without an error, each repetition on its own; when only the aggregates of
    // the repetitions were reported (--benchmark_report_aggregates_only), their medians.
    const std::vector<Run>& Medidas() const { return medidas_.empty() ? medianas_ : medidas_; }

private:
    int erros_ = 0;
    std::vector<Run> medidas_;
    std::vector<Run> medianas_;
};

// What a program prints after its runs, from the runs reported (a comparison of its benchmarks read
// from the same run).
using TResumoBenchmarks = std::function<void(const std::vector<benchmark::BenchmarkReporter::Run>&)>;

// Runs the benchmarks the command line selects, on the allocator settings the terminal runs on, then
// the summary, if any; 1 when one reported an error or none ran.
inline int ExecutaBenchmarks(int argc, char** argv, const TResumoBenchmarks& resumo = {})
{
    AjustaAlocacaoMemoria();
    const benchmark::ConsoleReporter::OutputOptions opcoes = OpcoesConsole(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TRelatorioBenchmarks relatorio(opcoes);
    const size_t executados = benchmark::RunSpecifiedBenchmarks(&relatorio);
    if (resumo && !relatorio.Medidas().empty()) {
        relatorio.GetOutputStream().flush();
        resumo(relatorio.Medidas());
        std::fflush(stdout);
    }
    benchmark::Shutdown();
    if (relatorio.Erros() > 0)
        std::fprintf(stderr, "%d benchmark(s) reported an error\n", relatorio.Erros());
    return executados > 0 && relatorio.Erros() == 0 ? 0 : 1;
}
