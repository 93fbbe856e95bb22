#pragma once
// What the tests of the loyalty partners run in: a terminal home on the demo store's sales database
// with the installation settings pointing at the fake cloud and partners (HTTPS on loopback), the
// data module, a REST client that trusts the test CA, the store, a test clock, the scripted operator
// and the log. `Venda` writes an open sale of the demo products.

#include "core/TConexaoRest.h"
#include "core/TEmpresa.h"
#include "core/TModulosSistema.h"

#include "tests/fakes/parceiros/TParceirosFalsos.h"
#include "tests/support/AreasTeste.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <tuple>

class TAmbienteParceiros : public ::testing::Test {
protected:
    TAmbienteParceiros();
    ~TAmbienteParceiros() override;

    // An open sale with items (product, quantity, unit price); the sale's total is their sum.
    void Venda(std::initializer_list<std::tuple<int, double, double>> itens);
    // The rows of a select, each as its values joined by "|".
    static QStringList Linhas(const QString& sql);
    // The body of a request as sent, its keys in their order.
    static nlohmann::ordered_json Corpo(const TRequisicaoRecebida& r);
    static QStringList Chaves(const nlohmann::ordered_json& objeto);

    static constexpr int Cupom = 1000001;
    TParceirosFalsos parceiros;
    TPastaTesteTerminal home;
    TModulosSistema modulos { CriaAreasDoTeste };
    TRelogioTeste relogio;
    TOperadorRoteirizado operador;
    TConexaoRest rest;
    TEmpresa empresa;
    QStringList log;
};
