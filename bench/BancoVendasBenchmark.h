#pragma once
// The sales database of a benchmark: the tests' empty sales database copied into the terminal
// home, opened on the embedded engine by the program's modules up to the data modules.

#include "bench/ExecucaoBenchmarks.h"
#include "core/RegistrosSistema.h"
#include "core/TModulosSistema.h"
#include "tests/support/BancoVendasTeste.h"

#include <QString>

// False, with the benchmark stopped with the reason, when the database could not be put there.
inline bool AbreBancoVendasBenchmark(benchmark::State& estado, const QString& home, TModulosSistema& modulos)
{
    LoginBanco.sUser = QStringLiteral("sa");
    LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
    LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
    if (!CopiaBancoVendasTeste(home)) {
        estado.SkipWithError("no test sales database");
        return false;
    }
    modulos.CriaAte(TEtapaModulos::Dados);
    return true;
}
