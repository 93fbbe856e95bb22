#pragma once
// What every TEF test runs in: a terminal home of its own, the test clock with the fake TEF manager
// of the folder C:\Client on it, a scripted operator, one configured manager and the log collected.

#include "tests/fakes/tef/TGerenciadorTefFalso.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

class TAmbienteTef : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The exchange folder as the settings name it, and as a folder of this machine.
    static QString Pasta() { return QStringLiteral("C:\\Client"); }
    QString PastaLocal() const { return home.Caminho() + QStringLiteral("Client/"); }
    QByteArray Arquivo(const QString& nome) const { return home.LeArquivo(QStringLiteral("Client/") + nome); }
    bool Existe(const QString& nome) const;
    // Writes NorvaTef.ini beside the program.
    void EscreveNorvaTef(const QString& conteudo);
    // Texts shown to the operator, in order.
    QStringList Mensagens() const { return operador.Textos(); }
    bool Registrado(const QString& linha) const { return log.contains(linha); }

    TPastaTesteTerminal home;
    TRelogioTeste relogio;
    TOperadorRoteirizado operador;
    QStringList log;
    std::unique_ptr<TGerenciadorTefFalso> gerenciador;
};
