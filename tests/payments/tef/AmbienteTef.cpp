/*
 * Puts the TEF settings and session, which are globals shared with the code under test, into a
 * known state around each test. SetUp clears them, then describes one manager, writes its
 * NorvaTef.ini, starts collecting the log and creates the fake manager on the test clock. TearDown
 * reports the errors the fake collected before destroying it, then clears the globals again.
 */
#include "tests/payments/tef/AmbienteTef.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "payments/tef/TTef.h"
#include "platform/maker/NorvaFls.h"

#include <QFileInfo>

namespace {

void LimpaEstadoTef()
{
    ParametrosSistema.Configurado = false;
    ParametrosSistema.SeparadorDecimal.clear();
    ParametrosSistema.Capacidades = 0;
    ParametrosSistema.GravaTransacoes = false;
    ParametrosSistema.TefNaoParcela = false;
    ParametrosSistema.StsProcMsg = true;
    ParametrosSistema.TipoTef = 0;
    ParametrosSistema.ModeloTEF.clear();
    ParametrosSistema.TefCartao = true;
    ParametrosSistema.AtivaDotz = false;
    ViasTef = TViasTef();
    SessaoVenda.ATef.clear();
    SessaoVenda.ColorTef = 0;
    SessaoVenda.sDn = QStringLiteral("01");
    // The session holds this object by a raw pointer and the function runs at both ends of a test,
    // so the pointer is nulled to keep the next delete harmless.
    delete SessaoVenda.TEF;
    SessaoVenda.TEF = nullptr;
}

} // namespace

void TAmbienteTef::SetUp()
{
    LimpaEstadoTef();
    VersaoSistema.NomeVersao = QStringLiteral("NorvaNFC 3.3.5");
    SoftwareHouse.Razao = QStringLiteral("Norva Sistemas Ltda");
    SoftwareHouse.CNPJ = QStringLiteral("11222333000181");
    ConfigTEF config;
    config.Caption = QStringLiteral("Sitef");
    config.Path = Pasta();
    config.Gerenciador = QStringLiteral("ClientSitef.exe");
    config.SeparadorDecimal = QStringLiteral(",");
    config.InfoRede = QStringLiteral("010-000");
    SessaoVenda.ATef << config;
    EscreveNorvaTef(QStringLiteral("[TEF1]\r\nSeparadorDecimal=,\r\nGravaTransacoes=Nao\r\n"));
    CapturaLog(&log);
    gerenciador = std::make_unique<TGerenciadorTefFalso>(relogio, PastaLocal());
}

void TAmbienteTef::TearDown()
{
    EXPECT_TRUE(gerenciador->Erros().isEmpty()) << gerenciador->Erros().join('\n').toStdString();
    gerenciador.reset();
    // The capture was given the address of the fixture's own list, so it is detached before that
    // list is destroyed.
    CapturaLog(nullptr);
    LimpaEstadoTef();
}

bool TAmbienteTef::Existe(const QString& nome) const
{
    return QFileInfo::exists(PastaLocal() + nome);
}

void TAmbienteTef::EscreveNorvaTef(const QString& conteudo)
{
    home.EscreveArquivo(QStringLiteral("NorvaTef.ini"), conteudo.toLatin1());
    ParametrosSistema.Configurado = false;
}
