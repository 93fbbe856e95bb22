/*
 * Each test works on its own copy of the demo database, with the global login and store parameters
 * set before the modules are created. Tests insert rows directly with Documento and Item, call
 * DMRestaurante, and read single values back with Valor.
 */
#pragma once
// A terminal home whose comanda connection reaches the demo store's database (its products and
// employees), with helpers that open comanda documents and items as the waiters' programs do.

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/TDMConnect.h"
#include "core/TModulosSistema.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "restaurant/TDMRestaurante.h"

#include "tests/support/AreasTeste.h"
#include "tests/support/BancoVendasTeste.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <gtest/gtest.h>

class BancoComandas : public ::testing::Test {
protected:
    // The order matters: the parameters and the database copy must exist before the modules are
    // created, and DMRestaurante is usable only after that. The log is captured last, so it holds
    // none of the setup's own lines.
    void SetUp() override
    {
        LoginBanco = TLoginBanco {};
        LoginBanco.sUser = QStringLiteral("sa");
        LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
        LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
        ParametrosSistema.Loja = 1;
        ParametrosSistema.TaxaServico = 10;
        ParametrosSistema.AgrupaItem = false;
        ASSERT_TRUE(CopiaBancoVendasTeste(home.Caminho(), TLinhasBancoTeste::Demo));
        modulos.CriaAte(TEtapaModulos::Dados);
        DMRestaurante->ChkSqlCart();
        CapturaLog(&log);
    }
    // The log capture points at a member, so it is detached before the fixture goes away. The
    // modules are released while the clock, the operator and the home folder still exist.
    void TearDown() override
    {
        CapturaLog(nullptr);
        modulos.Libera();
    }

    static TConexaoBanco& Cmd() { return *DMConnect->DBComanda; }

    // An open document of the comanda; its DOCUMENTO.
    int Documento(int comanda, const QString& tipo = QStringLiteral("C"), int vinculo = 0)
    {
        // COO starts at 5 so that a test can see a transfer set it back to 0.
        Cmd().Execute(QStringLiteral("INSERT INTO CMD_NOTA (NUM_COMANDA, MESA, DATA, HORA, COD_FUNC, COD_LOJA, "
                                     "CHK_BAIXA, CUPOM, FLG_TIPO_DOC, COD_VINCULO, CONTATO, COO) VALUES "
                                     "(:c, 7, '2026-12-21 09:00:00', '2026-12-21 09:05:00', 1, 1, 'F', 0, :t, :v, "
                                     "'MESA 7', 5)"),
            { QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("v") }, { comanda, tipo, vinculo });
        return Cmd().UltimoId().toInt();
    }
    // An open item of the document; its AUTONUM.
    int Item(int documento, int comanda, int produto, double quantidade, double preco = 0.0,
        const QString& cancelado = QStringLiteral("F"))
    {
        // The price defaults to 0, so amounts that tests expect for such an item come from the
        // product's price.
        Cmd().Execute(
            QStringLiteral("INSERT INTO CMD_ITEM (DOCUMENTO, NUM_ITEM, NUM_COMANDA, COD_PROD, VLR_QTDE, "
                           "VLR_PRECO, DATA, HORA, COD_VEND, CMD_ORIGEM, CHK_CANCELADO, ACRESCIMO, CHK_BAIXA) "
                           "VALUES (:d, 1, :c, :p, :q, :v, '2026-12-21 09:10:00', '2026-12-21 09:10:00', 1, 0, "
                           ":x, 0, 'F')"),
            { QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("v"),
                QStringLiteral("x") },
            { documento, comanda, produto, quantidade, preco, cancelado });
        return Cmd().UltimoId().toInt();
    }
    // Values bind in order to :p0, :p1 and so on. No row gives an invalid QVariant, which reads as
    // 0 or an empty string, so an expected 0 alone doesn't prove that the row exists.
    QVariant Valor(const QString& select, const QVariantList& valores = {})
    {
        QStringList nomes;
        for (int i = 0; i < valores.size(); ++i)
            nomes << QStringLiteral("p%1").arg(i);
        const TResultadoSql r = Cmd().Consulta(select, nomes, valores);
        return r.Linhas.isEmpty() ? QVariant() : r.Linhas.first().value(0);
    }

    // Declared first and so destroyed last, after the modules that use the database inside it.
    TPastaTesteTerminal home;
    TModulosSistema modulos { CriaAreasDoTeste };
    TRelogioTeste relogio;
    TOperadorRoteirizado operador;
    QStringList log;
};
