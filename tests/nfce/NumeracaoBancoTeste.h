#pragma once
// The sales database of the tests (the demo store's tables, empty) and the XML database in a terminal
// home of its own with the connection and data modules, a fiscal configuration with its store, and
// the global records given back as they were. The fiscal fixture adds the CEST table that the item
// tax routines read.

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "core/TModulosSistema.h"
#include "platform/db/TConexaoBanco.h"

#include "tests/support/AreasTeste.h"
#include "tests/support/BancoVendasTeste.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <gtest/gtest.h>

#include <memory>

class TBancoTerminalTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        parametros_ = ParametrosSistema;
        sessao_ = SessaoVenda;
        login_ = LoginBanco;
        LoginBanco = TLoginBanco {};
        LoginBanco.sUser = QStringLiteral("sa");
        LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
        LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
        ASSERT_TRUE(CopiaBancoVendasTeste(home.Caminho(), LinhasBanco()));
        modulos.CriaAte(TEtapaModulos::Dados);
        banco = DMConnect->DBVenda;
        config = std::make_unique<TConfigNFE>();
        config->Regime_Trib = 3;
        ParametrosSistema.NF_Config = config.get();
        SessaoVenda = TSessaoVenda {};
        SessaoVenda.Empresa = config->Empresa.get();
        DefineUf("PR");
    }

    void TearDown() override
    {
        modulos.Libera();
        ParametrosSistema = parametros_;
        SessaoVenda = sessao_;
        LoginBanco = login_;
    }

    void DefineUf(const QString& uf) { config->Empresa->Endereco->UF = uf; }
    // The sales database's rows: empty tables, or the demo store's.
    virtual TLinhasBancoTeste LinhasBanco() const { return TLinhasBancoTeste::Vazias; }

    TPastaTesteTerminal home;
    TModulosSistema modulos { CriaAreasDoTeste };
    TRelogioTeste relogio { QDateTime(QDate(2026, 12, 21), QTime(10, 0)) };
    TOperadorRoteirizado operadorUi;
    TConexaoBanco* banco = nullptr;
    std::unique_ptr<TConfigNFE> config;

private:
    TParametrosSistema parametros_;
    TSessaoVenda sessao_;
    TLoginBanco login_;
};

class TBancoFiscalTeste : public TBancoTerminalTeste {
protected:
    void SetUp() override
    {
        TBancoTerminalTeste::SetUp();
        banco->Execute("CREATE TABLE produto_cest (ncm varchar(10), cest varchar(10))");
    }
};
