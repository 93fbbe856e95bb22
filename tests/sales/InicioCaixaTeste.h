#pragma once
// A till about to start on the demo terminal home: the home prepared by the run command's script,
// a clock of the test, a scripted operator, the captured log and the splash, the machine's
// processes as the test lists them (none runs, nothing is started); the modules are made
// as the program entry makes them once the test has changed the home.

#include "sales/TModulosVenda.h"

#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TProcessosFalsos.h"
#include "tests/support/TRelogioTeste.h"

#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class TConfigNFE;
class TFVendas;
class TJanelasReais;
class TfmConfirmaVenda;
class TfmLogon;
class TfmTef;

class InicioCaixaTeste : public ::testing::Test {
protected:
    InicioCaixaTeste();
    ~InicioCaixaTeste() override;
    void SetUp() override;
    void TearDown() override;

    // The splash, the REST, XML, connection, data and fiscal modules, the terminal configuration
    // and the sales screen without its creation steps.
    void CriaModulos();
    // A statement on the demo sales database, or on another database of the home (the comandas'
    // "BancoComandas"), through sqlite3 as the back office would change it.
    void ExecutaSql(const QString& sql, const QString& banco = QStringLiteral("BancoNorva"));
    // Writes a key of an ini file of the home (Windows-1252).
    void GravaIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& valor);
    // The logon window shows for real: the code and the password are typed in it with keys as soon
    // as it is the active modal window (the start-up runs before it), `aposCodigo` running once the
    // code is confirmed. A window that never takes the keys is closed after a while.
    void DigitaLogonReal(const QString& codigo, const QString& senha, std::function<void(TfmLogon&)> aposCodigo = {});
    // The lines shown on the splash since the modules were made, in order.
    const QStringList& LinhasSplash() const { return linhasSplash_; }

    TPastaTesteTerminal home;
    TRelogioTeste relogio { QDateTime(QDate(2026, 12, 21), QTime(10, 0)) };
    TOperadorRoteirizado operador;
    TProcessosFalsos processos;
    QStringList log;
    std::unique_ptr<TFVendas> tela;

private:
    class TGravadorSplash;
    std::unique_ptr<TGravadorSplash> gravador_;
    TModulosVenda fiscais_;
    TModulosSistema modulos_ { &fiscais_ };
    std::unique_ptr<TConfigNFE> config_;
    // The sale confirmation and the TEF window, as the sales stage makes them (fmConfirmaVenda, fmTef).
    std::unique_ptr<TfmConfirmaVenda> confirmaVenda_;
    std::unique_ptr<TfmTef> tef_;
    QStringList linhasSplash_;
    std::unique_ptr<TJanelasReais> janelasReais_;
    QTimer digitador_;
    QTimer limite_;
};
