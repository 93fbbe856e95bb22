#pragma once
// The SAT component bound to the fake SAT library in a terminal home of its own, with the test's
// activation code, session numbers counted from `proxima` and the log lines kept.

#include "sat/TVEZuSAT.h"
#include "tests/fakes/sat/TSatFalso.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QStringList>

#include <gtest/gtest.h>

class TSatComBibliotecaFalsa : public ::testing::Test {
protected:
    void SetUp() override
    {
        sat.SetModelo(TVEZuSATModelo::satDinamico_cdecl);
        sat.SetNomeDLL(TSatFalso::Nome());
        sat.OnGetcodigoDeAtivacao = [](QByteArray& c) { c = "cod-teste"; };
        sat.OnGetNumeroSessao = [this](int& n) { n = proxima++; };
        sat.OnGravarLog = [this](const QString& linha, bool& tratado) {
            log << linha;
            tratado = true;
        };
    }

    TPastaTesteTerminal terminal;
    TSatFalso falso { terminal.Caminho() };
    TVEZuSAT sat;
    QStringList log;
    int proxima = 100;
};
