#pragma once
// A terminal home on the embedded database with the connection and data modules, the clock, the
// operator and the log of a test, and every statement that the three connections run recorded.

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/TDMConnect.h"
#include "core/TModulosSistema.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/maker/NorvaFls.h"

#include "tests/support/BancoVendasTeste.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"
#include "tests/support/AreasTeste.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

class TerminalEstrutura : public ::testing::Test {
protected:
    void SetUp() override { Cria(); }
    void TearDown() override { Destroi(); }

    void Cria()
    {
        LoginBanco = TLoginBanco {};
        LoginBanco.sUser = QStringLiteral("sa");
        LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
        LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
        modulos.CriaAte(TEtapaModulos::Dados);
        for (TConexaoBanco* c : { DMConnect->DBVenda, DMConnect->dbXml, DMConnect->DBComanda }) {
            c->AntesDeExecutar
                = [this, c](const QString& sql) { comandos << c->objectName() + QStringLiteral(": ") + sql; };
        }
        CapturaLog(&log);
    }
    void Destroi()
    {
        CapturaLog(nullptr);
        modulos.Libera();
    }
    // A new start of the program on the same home.
    void Reinicia()
    {
        Destroi();
        comandos.clear();
        Cria();
    }
    // A new start on the test sales database: the back office's tables of the demo store, empty.
    void ReiniciaNoBancoVendas()
    {
        Destroi();
        comandos.clear();
        ASSERT_TRUE(CopiaBancoVendasTeste(home.Caminho()));
        Cria();
    }

    // The recorded statements that change the structure or the rows.
    QStringList Alteracoes() const
    {
        static const QRegularExpression pergunta(
            QStringLiteral("^\\w+: \\s*(SELECT|USE|SAVEPOINT|RELEASE)\\b"), QRegularExpression::CaseInsensitiveOption);
        QStringList alteracoes;
        for (const QString& c : comandos) {
            if (!pergunta.match(c).hasMatch())
                alteracoes << c;
        }
        return alteracoes;
    }
    QVariant Valor(TConexaoBanco* c, const QString& select)
    {
        const TResultadoSql r = c->Consulta(select);
        return r.Linhas.isEmpty() ? QVariant() : r.Linhas.first().value(0);
    }
    QVariant Valor(const QString& select) { return Valor(DMConnect->DBVenda, select); }

    TPastaTesteTerminal home;
    TModulosSistema modulos { CriaAreasDoTeste };
    TRelogioTeste relogio;
    TOperadorRoteirizado operador;
    QStringList log;
    QStringList comandos;
};
