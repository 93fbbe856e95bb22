/*
 * Prepares the global records that the payment code reads and writes, and detaches them again
 * after each test. SetUp lets the base environment start first, clears the records, starts the
 * database and printer, and only then points the session and parameters at this fixture's own user
 * and configuration and creates the tables. TearDown drops those pointers before the base shuts
 * down, because the objects behind them die with the fixture. A derived fixture has to call this
 * SetUp before its own settings, since the clearing would wipe them.
 */
#pragma once
// What the payment tests run in: the TEF test environment with the sales database, a receipt
// printer, the logged operator and the Pix, prepaid and voucher tables as the structure upgrade
// makes them; the payment records cleared before and after.

#include "tests/fakes/tef/TAmbienteTef.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TUsuario.h"
#include "platform/db/TConexaoBanco.h"

class PagamentosTeste : public TAmbienteTef {
protected:
    void SetUp() override
    {
        TAmbienteTef::SetUp();
        // The records are globals that outlive a test, so values left by an earlier one must go
        // before anything here is set.
        Limpa();
        IniciaBanco();
        IniciaImpressora();
        usuario.Codigo = 7;
        usuario.Nome = QStringLiteral("OPERADOR DE TESTE");
        SessaoVenda.FuncLogon = &usuario;
        // The prepaid tests find this series again as NFC002 in the cash records.
        config.Serie_NF = 2;
        config.Impressao_Esc_Pos = true; // the data module's receipts on the recording printer
        ParametrosSistema.NF_Config = &config;
        ParametrosSistema.Loja = 1;
        // Needs the database started above. troco_solidario is keyed by the sale, so it holds one
        // donation per sale, while pse_pix has its own id and can hold several charges of one
        // sale.
        for (const char* sql :
            { "CREATE TABLE pse_config (id int NOT NULL PRIMARY KEY, cnpj varchar(14), cod_cli int NOT NULL, "
              "percentual float, taxa_minima float, taxa_maxima float, tarifa_sh float, chk_producao varchar(1), "
              "chk_ativo varchar(1), chk_permite_cancelar varchar(1), token varchar(255))",
                "CREATE TABLE pse_pix (id INTEGER PRIMARY KEY AUTOINCREMENT, cod_vnd_nota int NOT NULL, "
                "hash varchar(48), id_pagamento int, alias varchar(15), valor float, valor_pago float, "
                "chk_pago varchar(1), chk_devolvido varchar(1), tarifa_sh float)",
                "CREATE TABLE cpp_movimentacao (hash varchar(32) NOT NULL PRIMARY KEY, num_cartao varchar(16) NOT "
                "NULL, data datetime NOT NULL, identificacao varchar(1) NOT NULL, valor decimal(18,2) NOT NULL, "
                "cod_usuario int NOT NULL, doc_venda int, doc_credito int, forma_pag varchar(1))",
                "CREATE TABLE troco_solidario (cod_vnd_nota int NOT NULL PRIMARY KEY, cnpj varchar(14), "
                "nome varchar(60), valor float, data datetime, chk_exportado varchar(1) DEFAULT ('F'))" })
            DMConnect->DBVenda->Execute(QString::fromLatin1(sql));
    }
    void TearDown() override
    {
        SessaoVenda.FuncLogon = nullptr;
        ParametrosSistema.NF_Config = nullptr;
        Limpa();
        TAmbienteTef::TearDown();
    }
    static void Limpa()
    {
        // Assigning a fresh object resets every field to its default, including fields added
        // later.
        ConfigPense = TConfigPense();
        ConfigMinaCash = TConfigMinaCash();
        LimpaCobrancaPix();
        LimpaVoucher();
        TrocoSolidario = TTrocoSolidario();
        SessaoPrePago = TSessaoPrePago();
    }

    // The globals hold the addresses of these two members, so they must not be used after
    // TearDown.
    TUsuario usuario;
    TConfigNFE config;
};
