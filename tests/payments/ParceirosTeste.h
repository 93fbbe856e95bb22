#pragma once
// What the tests of the loyalty partners share: a terminal home on the demo store's sales database
// with the installation settings pointing at the fake cloud and partners (HTTPS on loopback), the
// data module, a REST client that trusts the test CA, the store, a test clock, the scripted
// operator and the log. `Venda` writes an open sale of the demo products.

#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoApi.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TModulosSistema.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/maker/NorvaFls.h"
#include "tests/fakes/parceiros/TParceirosFalsos.h"
#include "tests/support/BancoVendasTeste.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <tuple>

class ParceirosTeste : public ::testing::Test {
protected:
    ParceirosTeste()
    {
        LimpaSessaoApi();
        SessaoCresce = TSessaoCresce();
        ConsumidorFidelidade = TConsumidorFidelidade();
        ConfigDotz = TConfigDotz();
        DadosEmitente = TDadosEmitente();
        parceiros.Configura();
        LoginBanco = TLoginBanco {};
        LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
        LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
        EXPECT_TRUE(CopiaBancoVendasTeste(home.Caminho(), TLinhasBancoTeste::Demo));
        modulos.CriaAte(TEtapaModulos::Dados);
        rest.PacoteCa = TParceirosFalsos::PacoteCa();
        ConexaoRest = &rest;
        empresa.CNPJ = QStringLiteral("11222333000181");
        SessaoVenda.Empresa = &empresa;
        DadosEmitente.CNPJ = empresa.CNPJ;
        CapturaLog(&log);
    }
    ~ParceirosTeste() override
    {
        CapturaLog(nullptr);
        SessaoVenda.Empresa = nullptr;
        modulos.Libera();
        ConexaoRest = nullptr;
        LimpaSessaoApi();
        SessaoCresce = TSessaoCresce();
        ConsumidorFidelidade = TConsumidorFidelidade();
        ConfigDotz = TConfigDotz();
        DadosEmitente = TDadosEmitente();
    }

    // An open sale with items (product, quantity, unit price); the sale's total is their sum.
    void Venda(std::initializer_list<std::tuple<int, double, double>> itens)
    {
        double total = 0;
        for (const auto& [produto, quantidade, preco] : itens) {
            DMConnect->DBVenda->Execute(
                "INSERT INTO VND_ITEM (COD_VND_NOTA, COD_PROD, CODIGO_BARRAS, QTDE_SAIDA, VLR_PRECO_UNIT, "
                "VLR_PRECO_TOTAL, VLR_DESCONTO, VLR_VALOR_LIST, CHK_EXCLUIDO, FLG_UNIDADE_VENDA) "
                "SELECT :c, COD_PROD, CODIGO_BARRAS, :q, :p, :t, 0, 0, 'F', FLG_UNIDADE_VENDA FROM PRODUTO "
                "WHERE COD_PROD = :pr",
                { "c", "q", "p", "t", "pr" }, { Cupom, quantidade, preco, quantidade * preco, produto });
            total += quantidade * preco;
        }
        DMConnect->DBVenda->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, VLR_TOTAL, VLR_DESCONTO) VALUES (:c, :t, 0)",
            { "c", "t" }, { Cupom, total });
    }
    QStringList Linhas(const QString& sql)
    {
        QStringList linhas;
        for (const auto& linha : DMConnect->DBVenda->Consulta(sql).Linhas) {
            QStringList valores;
            for (const QVariant& valor : linha)
                valores << valor.toString();
            linhas << valores.join('|');
        }
        return linhas;
    }
    // The body of a request as sent, its keys in their order.
    static nlohmann::ordered_json Corpo(const TRequisicaoRecebida& r)
    {
        return nlohmann::ordered_json::parse(r.Corpo.toStdString(), nullptr, false);
    }
    static QStringList Chaves(const nlohmann::ordered_json& objeto)
    {
        QStringList chaves;
        for (const auto& [chave, valor] : objeto.items())
            chaves << QString::fromStdString(chave);
        return chaves;
    }

    static constexpr int Cupom = 1000001;
    TParceirosFalsos parceiros;
    TPastaTesteTerminal home;
    TModulosSistema modulos;
    TRelogioTeste relogio;
    TOperadorRoteirizado operador;
    TConexaoRest rest;
    TEmpresa empresa;
    QStringList log;
};
