#pragma once
// A sales database of its own (SQLite in a temporary terminal home) with the users, employees and
// customers that the logon and the authorization tests speak of:
//   5 "ANA CAIXA"      password "segredo", badge "00000555", till right, every right
//   7 "BETO"           password "Beto7", badge "77777777", till right, no right
//   8 "CARLA AFASTADA" password "c8", leave date 01/03/2026, every right
//   9 "DANI"           password "d9", no till right
//  25 "EDU"            password "e25", every right;   30 "FABIO" password "f30", every right
//  1000 "MESTRE"       password "mestre", no till right, no right, leave date
// and the customers 40 "GIL" (password "g40", card "40404040") and 41 "HANA" (inactive, "h41").

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TModulosSistema.h"
#include "core/TUsuario.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/maker/NorvaFls.h"

#include "tests/support/BancoVendasTeste.h"
#include "tests/support/TJanelasReais.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"
#include "tests/support/AreasTeste.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>

// The rights in the order CHK_CAIXA, CHK_EXCLUIR_ITEM, CHK_EXCLUIR_NOTA, CHK_EXCLUIR_REGISTROS,
// CHK_LIMITE_CLIENTE, CHK_SANGRIAS, CHK_ROT_FISCAIS, CHK_DESCONTOS, CHK_VENDAS.
inline void Funcionario(TConexaoBanco& banco, int codigo, const QString& nome, const QString& barras,
    const QDateTime& afastamento, const QString& senha, const QString& direitos)
{
    banco.Execute("INSERT INTO FUNCIONARIO (COD_FUNC, NOME, CODIGO_BARRAS, DATA_AFASTAMENTO) VALUES (:c, :n, :b, :a)",
        { "c", "n", "b", "a" }, { codigo, nome, barras, afastamento.isValid() ? QVariant(afastamento) : QVariant() });
    QVariantList valores { codigo, senha };
    for (const QChar d : direitos)
        valores << QString(d);
    banco.Execute("INSERT INTO SENHA (CODIGO, FLG_ORIGEM, SENHA, CHK_CAIXA, CHK_EXCLUIR_ITEM, "
                  "CHK_EXCLUIR_NOTA, CHK_EXCLUIR_REGISTROS, CHK_LIMITE_CLIENTE, CHK_SANGRIAS, CHK_ROT_FISCAIS, "
                  "CHK_DESCONTOS, CHK_VENDAS) VALUES (:c, 'F', :s, :d1, :d2, :d3, :d4, :d5, :d6, :d7, :d8, :d9)",
        { "c", "s", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9" }, valores);
}

// The users, employees and customers above, on the test sales database, and log_autoriza.
inline void CriaUsuariosTeste(TConexaoBanco& banco)
{
    banco.Execute("CREATE TABLE log_autoriza (guid varchar(32) NOT NULL PRIMARY KEY, cod_vnd_nota int, item int, "
                  "cod_func int NOT NULL, cod_autoriza int NOT NULL, tipo varchar(2), valor float, "
                  "nivel varchar(50), datahora datetime NOT NULL, status varchar(2))");
    const QDateTime afastamento(QDate(2026, 3, 1), QTime(0, 0));
    Funcionario(banco, 5, "ANA CAIXA", "00000555", {}, "segredo", "TTTTTTTTT");
    Funcionario(banco, 7, "BETO", "77777777", {}, "Beto7", "TFFFFFFFF");
    Funcionario(banco, 8, "CARLA AFASTADA", "", afastamento, "c8", "TTTTTTTTT");
    Funcionario(banco, 9, "DANI", "", {}, "d9", "FTTTTTTTT");
    Funcionario(banco, 25, "EDU", "", {}, "e25", "TTTTTTTTT");
    Funcionario(banco, 30, "FABIO", "", {}, "f30", "TTTTTTTTT");
    Funcionario(banco, 1000, "MESTRE", "", afastamento, "mestre", "FFFFFFFFF");
    banco.Execute("INSERT INTO CLIENTE (COD_CLI, NOME, CODIGO_BARRAS, CHK_ATIVO) VALUES (40, 'GIL', '40404040', 'T'), "
                  "(41, 'HANA', '', 'F')");
    banco.Execute("INSERT INTO SENHA (CODIGO, FLG_ORIGEM, SENHA) VALUES (40, 'C', 'g40'), (41, 'C', 'h41'), "
                  "(5, 'C', 'cliente5')");
}

class TBancoSenhas {
public:
    TBancoSenhas()
    {
        LoginBanco = TLoginBanco {};
        LoginBanco.sUser = QStringLiteral("sa");
        LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
        LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
        EXPECT_TRUE(CopiaBancoVendasTeste(home.Caminho()));
        modulos.CriaAte(TEtapaModulos::Dados);
        banco = DMConnect->DBVenda;
        CriaUsuariosTeste(*banco);
        ParametrosSistema.LogonBarras = false;
        ParametrosSistema.Biometria = false;
        ParametrosSistema.OcultaLogon = false;
        ParametrosSistema.SoBioFun = ParametrosSistema.SoBioGer = ParametrosSistema.SoBioCli = false;
        ParametrosSistema.SoBioIni = false;
        ParametrosSistema.GravaLog = false;
        SessaoVenda.FuncLogon = new TUsuario();
        CapturaLog(&log);
    }
    ~TBancoSenhas()
    {
        CapturaLog(nullptr);
        delete SessaoVenda.FuncLogon;
        SessaoVenda.FuncLogon = nullptr;
        modulos.Libera();
    }
    TBancoSenhas(const TBancoSenhas&) = delete;
    TBancoSenhas& operator=(const TBancoSenhas&) = delete;

    // The log_autoriza rows in the order written: tipo, status, cod_autoriza, cod_func, cod_vnd_nota,
    // item, valor.
    QList<QVariantList> Registros()
    {
        QList<QVariantList> linhas;
        for (const auto& l : banco
                                 ->Consulta("SELECT tipo, status, cod_autoriza, cod_func, cod_vnd_nota, item, valor, "
                                            "guid FROM log_autoriza ORDER BY rowid")
                                 .Linhas)
            linhas << QVariantList(l.begin(), l.end());
        return linhas;
    }

    TPastaTesteTerminal home;
    TModulosSistema modulos { CriaAreasDoTeste };
    TRelogioTeste relogio;
    TOperadorRoteirizado operador;
    TConexaoBanco* banco = nullptr;
    QStringList log;
};
