#pragma once
// A sales database for the tests of the sale rows, the products and the item recording: the
// terminal fixture with the tables of CupomTabelasTeste.h, a few ICMS codes and departments, the
// store and the logged operator.

#include "core/TUsuario.h"

#include "tests/nfce/NumeracaoBancoTeste.h"
#include "tests/sales/CupomTabelasTeste.h"

class TBancoVendasTeste : public TBancoTerminalTeste {
protected:
    void SetUp() override
    {
        TBancoTerminalTeste::SetUp();
        CriaTabelasVenda(*banco);
        banco->Execute("INSERT INTO ICMS VALUES (1, 18)");
        banco->Execute("INSERT INTO ICMS VALUES (2, 0)");
        banco->Execute("INSERT INTO DEPARTAMENTO VALUES (1, 'MERCEARIA', 'F', 'F')");
        banco->Execute("INSERT INTO DEPARTAMENTO VALUES (2, 'PADARIA', 'T', 'F')");
        config->Serie_NF = 2;
        config->Empresa->CNPJ = QStringLiteral("11.222.333/0001-81");
        ParametrosSistema.Loja = 1;
        ParametrosSistema.Caixa = 2;
        ParametrosSistema.Decimais = 2;
        ParametrosSistema.iArredonda = 2;
        ParametrosSistema.CodBalanca = 4;
        ParametrosSistema.LimiteQtde = 1000;
        operador.Codigo = 15;
        operador.Nome = QStringLiteral("MARIA");
        SessaoVenda.FuncLogon = &operador;
        SessaoVenda.dDataMov = relogio.Agora();
        SessaoVenda.CodVersaoAPP = 2026;
    }

    QVariant Valor(const QString& sql, const QStringList& nomes = {}, const QVariantList& valores = {})
    {
        return banco->Consulta(sql, nomes, valores).Linhas.value(0).value(0);
    }

    TUsuario operador;
};
