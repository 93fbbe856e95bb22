/*
 * Builds and takes down the surroundings of a TEF test. SetUp resets the program's globals,
 * configures one manager, starts collecting the log, puts the fake manager in place and creates
 * the TEF window; TearDown releases them and fails the test if the fake complained about a
 * request. The database and the printer are started only by tests that ask for them, and Linhas
 * needs the first. The settings are globals of the process, so leftovers would reach the next
 * test.
 */
#include "tests/fakes/tef/TAmbienteTef.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TModulosSistema.h"
#include "payments/tef/DialogosTef.h"
#include "payments/tef/TTef.h"
#include "payments/tef/TfmTef.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/maker/NorvaFls.h"
#include "printing/TDMImpressao.h"
#include "printing/TImpressao.h"
#include "printing/TVEZuPosPrinter.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/support/BancoVendasTeste.h"

#include <QFileInfo>

namespace {

// Runs at both ends of a test, so that it neither inherits these values nor leaves its own behind.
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
    ParametrosSistema.Loja = 3;
    ViasTef = TViasTef();
    SessaoVenda.ATef.clear();
    SessaoVenda.ColorTef = 0;
    SessaoVenda.sDn = QStringLiteral("01");
    SessaoVenda.NFCE = TNFCE();
    LiberaTefVenda();
    // A test that stopped halfway may have left the input blocked; it is released only when that
    // is so.
    if (EntradaBloqueadaTef())
        BloqueiaEntradaTef(false);
}

} // namespace

TAmbienteTef::TAmbienteTef() = default;

TAmbienteTef::~TAmbienteTef() = default;

void TAmbienteTef::SetUp()
{
    // Must precede the settings below, because it empties ATef, which then receives exactly one
    // manager.
    LimpaEstadoTef();
    VersaoSistema.NomeVersao = QStringLiteral("NorvaNFC 3.3.5");
    SoftwareHouse.Razao = QStringLiteral("Norva Sistemas Ltda");
    SoftwareHouse.CNPJ = QStringLiteral("11222333000181");
    ConfigTEF config;
    config.Caption = QStringLiteral("Sitef");
    // The program gets the Windows name of the folder, while the fake works on PastaLocal(), the
    // same folder on this machine.
    config.Path = Pasta();
    config.Gerenciador = QStringLiteral("ClientSitef.exe");
    config.SeparadorDecimal = QStringLiteral(",");
    config.InfoRede = QStringLiteral("010-000");
    SessaoVenda.ATef << config;
    EscreveNorvaTef(QStringLiteral("[TEF1]\r\nSeparadorDecimal=,\r\nGravaTransacoes=Nao\r\n"));
    CapturaLog(&log);
    // The fake installs itself as the program's clock, so it is in place before the window exists.
    gerenciador = std::make_unique<TGerenciadorTefFalso>(relogio, PastaLocal());
    CriaModulo(janelaTef, fmTef);
}

void TAmbienteTef::TearDown()
{
    // Read before the reset destroys the list. EXPECT, unlike ASSERT, lets the rest of the
    // clean-up run.
    EXPECT_TRUE(gerenciador->Erros().isEmpty()) << gerenciador->Erros().join('\n').toStdString();
    gerenciador.reset();
    LiberaModulo(janelaTef, fmTef);
    LimpaEstadoTef();
    if (Impressao == impressao.get())
        Impressao = nullptr;
    // The front end goes before the printer, whose pointer it was given.
    impressao.reset();
    impressora.reset();
    modulos.Libera();
    // The capture points at a member of this fixture, so it ends before the fixture is destroyed.
    CapturaLog(nullptr);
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

// The login and the copied database come before the modules, and the extra table needs the
// connection these bring. A failed copy leaves this method at the ASSERT but does not by itself
// end the test body that called it.
void TAmbienteTef::IniciaBanco()
{
    LoginBanco = TLoginBanco {};
    LoginBanco.sUser = QStringLiteral("sa");
    LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
    LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
    // Cad_TEF comes with the test sales database; CAD_TEF_AVULSO with the columns the structure
    // upgrade gives it.
    ASSERT_TRUE(CopiaBancoVendasTeste(home.Caminho()));
    modulos.CriaAte(TEtapaModulos::Dados);
    DMConnect->DBVenda->Execute(QStringLiteral(
        "CREATE TABLE CAD_TEF_AVULSO (COD_BANDEIRA int NULL, DATA_LANCAMENTO datetime NOT NULL, "
        "COD_FUNC_LANCAMENTO int NOT NULL, DATA_OPERACAO date NOT NULL, COD_FUNC_OPERACAO int NOT NULL, "
        "VLR_VALOR decimal(18, 2) NULL, VENCIMENTO date NULL, PAGAMENTO date NULL, UNICOD int NULL, "
        "COD_FUNC_PAGAMENTO int NULL, COD_LOJA int NULL, ID int IDENTITY(1,1) NOT NULL PRIMARY KEY, "
        "NSU varchar(25) NULL, "
        "TIPO_CARTAO int NULL, REDE_CARTAO varchar(30) NULL, COD_REDE varchar(2) NULL, FLG_DC varchar(1) NULL, "
        "DATAHORA datetime NULL, REDE_ADQUIRENTE varchar(30) NULL, CHK_EXPORTADO varchar(1) NULL DEFAULT ('F'), "
        "COD_EXPORTA int NULL)"));
}

QStringList TAmbienteTef::Linhas(const QString& sql) const
{
    QStringList linhas;
    const TResultadoSql resultado = DMConnect->DBVenda->Consulta(sql);
    for (const auto& linha : resultado.Linhas) {
        QStringList valores;
        for (const QVariant& valor : linha)
            valores << valor.toString();
        // Values 1, "" and 3 give "1||3", so an empty column still keeps its place.
        linhas << valores.join(QLatin1Char('|'));
    }
    return linhas;
}

void TAmbienteTef::IniciaImpressora()
{
    impressora = std::make_unique<TVEZuPosPrinter>();
    impressora->SetModelo(ppEscPosEpson);
    impressora->SetPorta(QStringLiteral("COM1"));
    impressao = std::make_unique<TImpressao>();
    impressao->IniciaComponente(impressora.get());
    // Replaces the reading of the settings, so the printer port does not depend on stored
    // configuration.
    impressao->LeConfiguracao = [] {
        TConfigImpressao config;
        config.Impressora_Danfe = QStringLiteral("COM1");
        return config;
    };
    Impressao = impressao.get();
    // The data module's own jobs print on the same recording port.
    if (DMImpressao) {
        DMImpressao->CriaComponentesImpressao();
        DMImpressao->VEZuPosPrinter1->SetModelo(ppEscPosEpson);
        DMImpressao->VEZuPosPrinter1->SetPorta(QStringLiteral("COM1"));
    }
}

QStringList TAmbienteTef::Impresso() const
{
    QStringList linhas;
    // Decodes everything written to the port at each call. "T:TOTAL" gives "TOTAL", with any
    // leading spaces kept; steps that are neither text nor a cut are dropped.
    for (const QString& passo : TDecodificadorEscPos(portas.Escrito(QStringLiteral("COM1"))).Roteiro) {
        if (passo.startsWith(QLatin1String("T:"))) {
            if (!passo.mid(2).trimmed().isEmpty())
                linhas << passo.mid(2);
        } else if (passo.startsWith(QLatin1String("corte")))
            linhas << QStringLiteral("<corte>");
    }
    return linhas;
}
