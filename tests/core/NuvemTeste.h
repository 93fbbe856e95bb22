/*
 * Prepares a complete terminal for each cloud test and takes it down again. The constructor clears
 * the API session, writes the settings, copies the sales database and only then creates the
 * modules. It publishes the REST client and the log through pointers to its own members, so the
 * destructor has to withdraw them while those members still exist.
 */
#pragma once
// What the tests of the cloud services share: a terminal home with the installation settings of the
// cloud pointing at a loopback server, a REST client of their own, the data module, a test clock,
// the scripted operator and the log.

#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoApi.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TDMConnect.h"
#include "core/TModulosSistema.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"

#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/support/BancoVendasTeste.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"
#include "tests/support/AreasTeste.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// Builds a scripted reply from just a status and a body; other fields keep their defaults.
inline TRespostaFalsa RespostaNuvem(int status, const QByteArray& corpo)
{
    TRespostaFalsa resposta;
    resposta.Status = status;
    resposta.Corpo = corpo;
    return resposta;
}

class NuvemTeste : public ::testing::Test {
protected:
    NuvemTeste()
    {
        LimpaSessaoApi();
        // The base address is written without a final slash, while the two data addresses below
        // end in one.
        GravaValorInstalacao("NUVEM", "EnderecoApi", servidor.Endereco() + "/api");
        GravaValorInstalacao("NUVEM", "Email", "caixa@loja.test");
        GravaValorInstalacao("NUVEM", "Senha", "nuvem-secreta");
        GravaValorInstalacao("NUVEM", "EnderecoDadosFuncao", servidor.Endereco() + "/getdadosfuncao/");
        GravaValorInstalacao("NUVEM", "UrlDados", servidor.Endereco() + "/getdadosjson/");
        GravaValorInstalacao("NUVEM", "EnderecoDataHora", servidor.Endereco());
        LoginBanco = TLoginBanco {};
        LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
        LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
        // A constructor cannot use ASSERT_TRUE, which returns a value from the function, so a
        // failed copy is recorded and set-up goes on.
        EXPECT_TRUE(CopiaBancoVendasTeste(home.Caminho()));
        // Comes after the settings and the database copy, so that the modules find both in place.
        modulos.CriaAte(TEtapaModulos::Dados);
        ConexaoRest = &rest;
        CapturaLog(&log);
    }
    ~NuvemTeste() override
    {
        // Log capture ends first, so lines written while the modules are released do not go to the
        // list.
        CapturaLog(nullptr);
        // The modules are released while the REST client is still published.
        modulos.Libera();
        ConexaoRest = nullptr;
        LimpaSessaoApi();
    }

    void RespondeLogin(int status, const QByteArray& corpo)
    {
        servidor.Responde("POST", "/api/users/login", RespostaNuvem(status, corpo));
    }
    // Counts requests whose path matches exactly, whatever their method.
    int Pedidos(const QString& caminho) const
    {
        int quantos = 0;
        for (const TRequisicaoRecebida& r : servidor.Recebidas())
            quantos += r.Caminho == caminho ? 1 : 0;
        return quantos;
    }
    // Looks for the text inside each captured line, so a fragment such as "tk-" is enough.
    bool LogContem(const QString& texto) const
    {
        for (const QString& linha : log) {
            if (linha.contains(texto))
                return true;
        }
        return false;
    }

    // Members are built in this order, all before the constructor's body runs, and destroyed in
    // reverse.
    TPastaTesteTerminal home;
    TModulosSistema modulos { CriaAreasDoTeste };
    TRelogioTeste relogio;
    TOperadorRoteirizado operador;
    TServidorHttpTeste servidor;
    TConexaoRest rest;
    QStringList log;
};
