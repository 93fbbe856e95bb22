#pragma once
// What every TEF test runs in: a terminal home of its own, the test clock with the fake TEF manager
// of the folder C:\Client on it, a scripted operator, one configured manager and the log collected.
// On request also the sales database (SQLite, with the card tables) and a receipt printer on a
// recording port "COM1" behind the text front end.

#include "core/TModulosSistema.h"

#include "tests/fakes/tef/TGerenciadorTefFalso.h"
#include "tests/support/AreasTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TPortaGravadora.h"
#include "tests/support/TRelogioTeste.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariant>

#include <memory>

class TImpressao;
class TfmTef;
class TVEZuPosPrinter;

class TAmbienteTef : public ::testing::Test {
protected:
    TAmbienteTef();
    ~TAmbienteTef() override;
    void SetUp() override;
    void TearDown() override;

    // The exchange folder as the settings name it, and as a folder of this machine.
    static QString Pasta() { return QStringLiteral("C:\\Client"); }
    QString PastaLocal() const { return home.Caminho() + QStringLiteral("Client/"); }
    bool Existe(const QString& nome) const;
    // Writes NorvaTef.ini beside the program.
    void EscreveNorvaTef(const QString& conteudo);
    // Texts shown to the operator, in order.
    QStringList Mensagens() const { return operador.Textos(); }
    bool Registrado(const QString& linha) const { return log.contains(linha); }

    // The sales database with Cad_TEF and CAD_TEF_AVULSO (DMConnect, DMDados).
    void IniciaBanco();
    // The rows of a query, each row's values joined by "|".
    QStringList Linhas(const QString& sql) const;
    // The receipt printer (Impressao) on the recording port COM1.
    void IniciaImpressora();
    // The lines printed so far, decoded back from the ESC/POS bytes, blank ones left out; a cut is
    // "<corte>".
    QStringList Impresso() const;

    TPastaTesteTerminal home;
    TRelogioTeste relogio;
    TOperadorRoteirizado operador;
    TFabricaPortaTeste portas;
    QStringList log;
    TModulosSistema modulos { CriaAreasDoTeste }; // up to the data module, with IniciaBanco
    std::unique_ptr<TGerenciadorTefFalso> gerenciador;
    std::unique_ptr<TVEZuPosPrinter> impressora;
    std::unique_ptr<TImpressao> impressao;
    // The TEF window of the program (fmTef), made as the sales stage makes it.
    std::unique_ptr<TfmTef> janelaTef;
};
