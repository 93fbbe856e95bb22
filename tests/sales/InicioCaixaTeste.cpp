/*
 * Takes a till on the demo home to the point just before its start, and takes it down again. SetUp
 * prepares the home and hooks up the test's log and process list; a test may then alter the home
 * through ExecutaSql and GravaIni before CriaModulos builds the modules. Much of the state sits in
 * globals such as Impressao, FVendas and ParametrosSistema, so TearDown releases it by hand and
 * the records are reset on both sides. DigitaLogonReal only arms timers, which act later, inside
 * the event loop.
 */
#include "tests/sales/InicioCaixaTeste.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TEmpresa.h"
#include "core/TfmConfirmaVenda.h"
#include "core/TfmIni.h"
#include "nfce/ConfiguracaoAdicional.h"
#include "payments/tef/TfmTef.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Processos.h"
#include "platform/os/TIniFile.h"
#include "printing/TDMImpressao.h"
#include "printing/TImpressao.h"
#include "sales/TFVendas.h"
#include "sales/TfmLogon.h"

#include "tests/support/TJanelasReais.h"
#include "tests/support/TerminalDemo.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

// Records the text of the splash line each time it is painted (AtualizaLabel repaints it at once).
class InicioCaixaTeste::TGravadorSplash : public QObject {
public:
    explicit TGravadorSplash(QStringList& linhas)
        : linhas_(linhas)
    {
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Repaints with unchanged text add nothing, but a line that comes back later counts again:
        // paints of A, A, B, A record A, B, A.
        if (evento->type() == QEvent::Paint) {
            const QString texto = static_cast<QLabel*>(objeto)->text();
            if (linhas_.isEmpty() || linhas_.last() != texto)
                linhas_ << texto;
        }
        // False lets the label go on and paint itself.
        return false;
    }

private:
    QStringList& linhas_;
};

// Defined here, where the types the header only forward-declares are complete, as unique_ptr needs
// to delete them.
InicioCaixaTeste::InicioCaixaTeste() = default;
InicioCaixaTeste::~InicioCaixaTeste() = default;

void InicioCaixaTeste::SetUp()
{
    QString erro;
    ASSERT_TRUE(PreparaTerminalDemo(home.Caminho(), &erro)) << erro.toStdString();
    CapturaLog(&log);
    DefineGerenciadorProcessos(&processos);
}

namespace {

// The global records back to what the program starts with.
void LimpaRegistros()
{
    ParametrosSistema = TParametrosSistema();
    SessaoVenda = TSessaoVenda();
    ConfigPense = TConfigPense();
    Promocao = TPromocao();
    ImpressaoSenha = TImpressaoSenha();
    TrocoSolidario = TTrocoSolidario();
    LeitorLM = TLeitorLM();
    ConfiguracaoAdicional = TConfiguracaoAdicional();
    StatusTerminal = TStatusTerminal();
    DadosEmitente = TDadosEmitente();
}

} // namespace

void InicioCaixaTeste::CriaModulos()
{
    // Must precede the NF_Config assignment below, since replacing ParametrosSistema would drop
    // that pointer.
    LimpaRegistros();
    CriaSplash().show();
    gravador_ = std::make_unique<TGravadorSplash>(linhasSplash_);
    // Installed before the modules are made, so that splash lines painted during their creation
    // are recorded too.
    fmIni->lbInfo->installEventFilter(gravador_.get());
    modulos_.CriaAte(TEtapaModulos::Fiscal);
    config_ = std::make_unique<TConfigNFE>();
    ParametrosSistema.NF_Config = config_.get();
    Impressao = new TImpressao();
    DMImpressao->CriaComponentesImpressao();
    Impressao->IniciaComponente(DMImpressao->VEZuPosPrinter1);
    tela = std::make_unique<TFVendas>(nullptr, false);
    CriaModulo(confirmaVenda_, fmConfirmaVenda);
    CriaModulo(tef_, fmTef);
}

void InicioCaixaTeste::TearDown()
{
    // The timers go quiet first: a late tick could otherwise type into or close a window during
    // the teardown.
    digitador_.stop();
    limite_.stop();
    digitador_.disconnect();
    limite_.disconnect();
    janelasReais_.reset();
    LiberaModulo(tef_, fmTef);
    LiberaModulo(confirmaVenda_, fmConfirmaVenda);
    tela.reset();
    // A test may have pointed this global at tela, which has just been destroyed.
    FVendas = nullptr;
    delete Impressao;
    Impressao = nullptr;
    ParametrosSistema.NF_Config = nullptr;
    config_.reset();
    LiberaEmpresaVenda();
    modulos_.Libera();
    LiberaSplash();
    gravador_.reset();
    // The log and process list belong to the fixture, so the globals must let go of them before it
    // is destroyed.
    CapturaLog(nullptr);
    DefineGerenciadorProcessos(nullptr);
    LimpaRegistros();
    // A start-up that failed asked the message loop to end; no later test may see that request.
    QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
}

void InicioCaixaTeste::ExecutaSql(const QString& sql, const QString& banco)
{
    QProcess sqlite;
    // Arguments go as a list with no shell between, so quotes in the SQL need no escaping.
    // Caminho() must end in a slash.
    sqlite.start(QStringLiteral("sqlite3"),
        { home.Caminho() + QStringLiteral("BancoDados/") + banco + QStringLiteral(".db"), sql });
    ASSERT_TRUE(sqlite.waitForFinished(10000));
    ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
}

void InicioCaixaTeste::GravaIni(
    const QString& arquivo, const QString& secao, const QString& chave, const QString& valor)
{
    TIniFile ini(home.Caminho() + arquivo);
    ini.WriteString(secao, chave, valor);
    ASSERT_TRUE(ini.UpdateFile());
}

void InicioCaixaTeste::DigitaLogonReal(
    const QString& codigo, const QString& senha, std::function<void(TfmLogon&)> aposCodigo)
{
    janelasReais_ = std::make_unique<TJanelasReais>(operador, QStringList { QStringLiteral("TfmLogon") });
    digitador_.setInterval(10);
    QObject::connect(&digitador_, &QTimer::timeout, [this, codigo, senha, aposCodigo] {
        auto* fm = qobject_cast<TfmLogon*>(QApplication::activeModalWidget());
        if (!fm || !fm->isActiveWindow())
            return;
        // Stopped before typing, because a key may open a nested event loop where another tick
        // would type the code again.
        digitador_.stop();
        QTest::keyClicks(fm->EdFunCod, codigo);
        QTest::keyClick(fm->EdFunCod, Qt::Key_Return);
        if (aposCodigo)
            aposCodigo(*fm);
        QTest::keyClicks(fm->EdFunSen, senha);
        QTest::keyClick(fm->EdFunSen, Qt::Key_Return);
    });
    digitador_.start();
    limite_.setSingleShot(true);
    // Ends a logon that is still modal ten seconds after this call, so exec cannot block the test
    // forever; with no logon open it does nothing.
    QObject::connect(&limite_, &QTimer::timeout, [] {
        if (auto* fm = qobject_cast<TfmLogon*>(QApplication::activeModalWidget()))
            fm->done(mrNo);
    });
    limite_.start(10000);
}
