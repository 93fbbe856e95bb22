#pragma once
// What the tests of the REST client share: a client of their own, the loopback server and a test
// clock, so that the client's 100 ms waits cost nothing.

#include "core/SessaoApi.h"
#include "core/TConexaoRest.h"
#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/support/TRelogioTeste.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using json = nlohmann::ordered_json;

inline TRespostaFalsa RespostaTeste(int status, const QByteArray& corpo, const QByteArray& tipo = "application/json")
{
    TRespostaFalsa resposta;
    resposta.Status = status;
    resposta.Corpo = corpo;
    resposta.TipoConteudo = tipo;
    return resposta;
}

class ConexaoRestTeste : public ::testing::Test {
protected:
    ConexaoRestTeste() { LimpaSessaoApi(); }
    ~ConexaoRestTeste() override { LimpaSessaoApi(); }

    QString Url(const QString& caminho) const { return servidor.Endereco() + caminho; }
    // A port where nobody listens.
    static QString UrlFechada()
    {
        int porta = 0;
        {
            TServidorHttpTeste fechado;
            porta = fechado.Porta();
        }
        return QStringLiteral("http://127.0.0.1:") + QString::number(porta);
    }

    TRelogioTeste relogio;
    TServidorHttpTeste servidor;
    TConexaoRest rest;
};
