// The fiscal configuration that the till start-up loads on the demo store's database: nfe_cfg and
// nfe_terminal, the ICMS codes, the regime, the additional settings with their scheduled regime
// change, the state's contingency from the cloud, the status service and the CST benefits.

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoApi.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TConfig.h"
#include "core/TConfigEmail.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "core/TModulosSistema.h"
#include "fiscal/services/TArquivosConfNFe.h"
#include "fiscal/services/TCertificadosConf.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TGeralConfNFe.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "nfce/ConfigFiscalNfe.h"
#include "nfce/ConfiguracaoAdicional.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/net/TRequisicaoHttp.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/Processos.h"
#include "platform/os/Servicos.h"
#include "sat/TVEZuSAT.h"

#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/nfce/CatalogoTeste.h"
#include "tests/support/AreasTeste.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"
#include "tests/support/TServicosFalsos.h"
#include "tests/support/TerminalDemo.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Fixture for the tests that load fiscal settings from a demo store. The code under test reaches
// its data through global records, so the fixture resets those globals and lends them pointers to
// its own config and loja. googletest builds a new fixture object for each test, but the globals
// outlive it. That is why both SetUp and TearDown put them back.
class ConfigFiscal : public ::testing::Test {
protected:
    // The order matters here. The demo installation must exist in the test folder before the
    // modules open it, and the records are reset before the pointers are lent, since assigning a
    // fresh record afterwards would wipe NF_Config and Empresa. A failed ASSERT_TRUE leaves SetUp
    // at once, so nothing below it runs on a half-prepared folder.
    void SetUp() override
    {
        QString erro;
        ASSERT_TRUE(PreparaTerminalDemo(home.Caminho(), &erro)) << erro.toStdString();
        ParametrosSistema = TParametrosSistema();
        SessaoVenda = TSessaoVenda();
        SessaoApi = TSessaoApi();
        ConfiguracaoAdicional = TConfiguracaoAdicional();
        modulos.CriaAte(TEtapaModulos::Dados);
        ParametrosSistema.NF_Config = &config;
        SessaoVenda.Empresa = &loja;
        loja.CNPJ = QStringLiteral("11222333000181");
        loja.Endereco->UF = QStringLiteral("RS");
        // The store's regime is 1. Tests that expect a scheduled change look for 3, so the two
        // outcomes cannot be confused.
        loja.RegimeTrib = 1;
    }
    // The lent pointers are taken back first, because config and loja are members of this object
    // and die with it. A global still pointing at them would dangle into the next test.
    void TearDown() override
    {
        SessaoVenda.Empresa = nullptr;
        ParametrosSistema.NF_Config = nullptr;
        modulos.Libera();
        ParametrosSistema = TParametrosSistema();
        SessaoVenda = TSessaoVenda();
        ConfiguracaoAdicional = TConfiguracaoAdicional();
    }
    // Runs a script, so several statements separated by semicolons can go in one call. It binds no
    // parameters; text holding quotes goes through Execute instead.
    void Sql(const QString& sql) { DMConnect->DBVenda->ExecutaScript(sql); }
    // First column of the first row. Both value(0) calls tolerate an empty result and give an
    // invalid QVariant, so toInt() reads 0 when there is no row. Check isValid() where a missing
    // row must differ from a stored zero.
    QVariant Valor(const QString& sql) { return DMConnect->DBVenda->Consulta(sql).Linhas.value(0).value(0); }

    // Declared first and therefore destroyed last: the folder outlives the modules that work on
    // the database inside it.
    TPastaTesteTerminal home;
    TModulosSistema modulos { CriaAreasDoTeste };
    // The clock starts at 10:00 on 21 December 2026. The dates in the regime and contingency tests
    // are chosen around this instant, so moving it changes which of them count as past, current or
    // future.
    TRelogioTeste relogio { QDateTime(QDate(2026, 12, 21), QTime(10, 0)) };
    TOperadorRoteirizado operador;
    TConfigNFE config;
    TEmpresa loja;
};

} // namespace

// The 32 characters are grouped 8-4-4-4-12, and the four hyphens bring the length to 36. A code
// that already has its hyphens is 36 long rather than 32 and comes back unchanged, so formatting
// twice does no harm. One of 31 characters is also returned as it came, even for RS.
TEST(FormataCSC, HifensSoNoRsENoPrComTrintaEDoisCaracteres)
{
    const QString csc = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ(FormataCSC(QStringLiteral("RS"), csc), QStringLiteral("01234567-89AB-CDEF-0123-456789ABCDEF"));
    EXPECT_EQ(FormataCSC(QStringLiteral("PR"), csc).size(), 36);
    EXPECT_EQ(FormataCSC(QStringLiteral("SP"), csc), csc);
    const QString comHifens = FormataCSC(QStringLiteral("PR"), csc);
    EXPECT_EQ(FormataCSC(QStringLiteral("PR"), comHifens), comHifens);
    EXPECT_EQ(FormataCSC(QStringLiteral("RS"), csc.left(31)), csc.left(31));
}

TEST_F(ConfigFiscal, NfeCfgETerminalNaConfiguracao)
{
    // user_email is left blank on purpose: the SMTP user expected below is then the address in the
    // email column. icms_uf is created here with a single row, for RS, which is the state of the
    // store.
    Sql(QStringLiteral(
        "UPDATE nfe_cfg SET email = 'nfe@mercadodemo.com.br', server_smtp = 'smtp.teste', user_email = '', "
        "chk_tls = 'T';"
        "CREATE TABLE icms_uf (uf VARCHAR(2) NOT NULL PRIMARY KEY, icms FLOAT, fcp FLOAT);"
        "INSERT INTO icms_uf VALUES ('RS', 17, 2);"));
    // Fills config through ParametrosSistema.NF_Config, the pointer lent in SetUp. The checks that
    // follow read that same object.
    DMNfce->CarregaConfigFiscal();
    EXPECT_EQ(config.Empresa->CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(config.Empresa->IE, QStringLiteral("0960000001"));
    EXPECT_EQ(config.Empresa->Endereco->UF, QStringLiteral("RS"));
    EXPECT_EQ(config.CodCli, 1520);
    EXPECT_EQ(config.Tipo_Ambiente, 2);
    EXPECT_EQ(config.Imp_Forma, 1);
    EXPECT_EQ(config.IDToken_UF, QStringLiteral("000001"));
    EXPECT_EQ(config.Token_UF, QStringLiteral("DEMO0000-0000-0000-0000-000000000001"));
    EXPECT_TRUE(config.Certificado_Validade.isValid());
    EXPECT_EQ(config.Regime_Trib, 1); // the store's, not nfe_cfg's
    EXPECT_EQ(config.Serie_NF, 1);
    EXPECT_EQ(config.Tipo_NF, 65);
    EXPECT_EQ(config.Token, QStringLiteral("DEMO01"));
    EXPECT_EQ(config.ConfigEmail->SmtpHost, QStringLiteral("smtp.teste"));
    EXPECT_EQ(config.ConfigEmail->SmtpUser, QStringLiteral("nfe@mercadodemo.com.br"));
    EXPECT_TRUE(config.ConfigEmail->TLS);
    EXPECT_FALSE(config.ConfigEmail->SSL);
    // Both rates come from the RS row inserted above: 17 for ICMS and 2 for FCP.
    EXPECT_DOUBLE_EQ(config.AliquotaIcmsUF, 17);
    EXPECT_DOUBLE_EQ(config.AliquotaFcpUF, 2);
}

// With no active row in nfe_terminal the load must leave the terminal fields alone rather than
// blank them. The values set beforehand, 7 and ANTES, differ from the demo terminal's 1 and
// DEMO01, so either an overwrite or a reset would show.
TEST_F(ConfigFiscal, SemTerminalAtivoOsCamposFicam)
{
    Sql(QStringLiteral("UPDATE nfe_terminal SET chk_ativo = 'F'"));
    config.Serie_NF = 7;
    config.Token = QStringLiteral("ANTES");
    DMNfce->CarregaConfigFiscal();
    EXPECT_EQ(config.Serie_NF, 7);
    EXPECT_EQ(config.Token, QStringLiteral("ANTES"));
}

TEST_F(ConfigFiscal, CodigosDeIcmsDeUmADezenove)
{
    // Code 19 is the last one the test looks up and 20 lies just past it; loading must cope with
    // the extra row. The rate 1234.5 is large enough to show the thousands separator as well as
    // the decimal comma.
    Sql(QStringLiteral("INSERT INTO ICMS VALUES (19, 1234.5); INSERT INTO ICMS VALUES (20, 99);"));
    DMNfce->CarregaIcms();
    EXPECT_EQ(SessaoVenda.vIcms[1], QStringLiteral("0,00"));
    EXPECT_EQ(SessaoVenda.vIcms[4], QStringLiteral("17,00"));
    EXPECT_EQ(SessaoVenda.vIcms[19], QStringLiteral("1.234,50"));
    // A code without a rate stays an empty text, which is different from code 1, whose zero rate
    // reads 0,00.
    EXPECT_TRUE(SessaoVenda.vIcms[5].isEmpty());
}

// The regime is read from the database on each call: after the table is dropped the same method
// answers 0 instead of raising, so callers have to treat 0 as unknown.
TEST_F(ConfigFiscal, RegimeDaConfiguracaoFiscalOuZero)
{
    EXPECT_EQ(DMNfce->RegimeTributario(), 1);
    Sql(QStringLiteral("DROP TABLE nfe_cfg"));
    EXPECT_EQ(DMNfce->RegimeTributario(), 0);
}

// A regime change stored in the additional settings is applied once its date has come. With the
// clock at 21 December, a change dated the 20th takes effect at once. The same change moved to the
// 22nd leaves regime 1 until the clock is set to that day.
TEST_F(ConfigFiscal, ConfiguracaoAdicionalGuardadaComMudancaDeRegime)
{
    Sql(QStringLiteral("CREATE TABLE nfe_cfg_adicional (id INTEGER PRIMARY KEY AUTOINCREMENT, cod_cli INTEGER, "
                       "cnpj VARCHAR(14) NOT NULL, js_config TEXT, js_tarefas TEXT)"));
    // The stored text is an object with its own js_config member, inside the column that is also
    // called js_config. Flags are the texts 0 and 1, while the regime and the minimum version are
    // numbers.
    const QString ontem
        = QStringLiteral("{\"js_config\":{\"pedido_permite_alteracao\":\"0\",\"alterar_regime_tributario\":\"1\","
                         "\"novo_regime_tributario\":3,\"data_novo_regime_tributario\":\"2026-12-20T00:00:00\","
                         "\"versao_minima\":3360}}");
    // The values are bound, so the quotes and colons of the JSON stay out of the SQL text.
    DMConnect->DBVenda->Execute(
        QStringLiteral("INSERT INTO nfe_cfg_adicional (cod_cli, cnpj, js_config) VALUES (1520, :psCnpj, :psCfg)"),
        { QStringLiteral("psCnpj"), QStringLiteral("psCfg") }, { loja.CNPJ, ontem });
    config.Regime_Trib = 1;
    DMNfce->CarregaConfiguracoesAdicionais();
    EXPECT_FALSE(ConfiguracaoAdicional.PedidoPermiteAlteracao);
    EXPECT_EQ(ConfiguracaoAdicional.VersaoMinima, 3360);
    EXPECT_EQ(config.Regime_Trib, 3);
    // The new regime goes beyond the record in memory: nfe_cfg, loja and configuracao must agree
    // on it, otherwise the next start would load the old one from one of them.
    EXPECT_EQ(Valor(QStringLiteral("select regime_trib from nfe_cfg")).toInt(), 3);
    EXPECT_EQ(Valor(QStringLiteral("select regime_trib from loja")).toInt(), 3);
    EXPECT_EQ(Valor(QStringLiteral("select crt_c21 from configuracao")).toInt(), 3);

    // A change dated tomorrow waits for its day.
    Sql(QStringLiteral("UPDATE nfe_cfg_adicional SET js_config = replace(js_config, '2026-12-20', '2026-12-22')"));
    // The first load left 3 here. Without going back to 1, the next check could not tell a change
    // that waits from one that was applied.
    config.Regime_Trib = 1;
    DMNfce->CarregaConfiguracoesAdicionais();
    EXPECT_EQ(config.Regime_Trib, 1);
    // Only the clock moves; the stored row is the same as in the previous call, so the date alone
    // triggers the change.
    relogio.Define(QDateTime(QDate(2026, 12, 22), QTime(8, 0)));
    DMNfce->CarregaConfiguracoesAdicionais();
    EXPECT_EQ(config.Regime_Trib, 3);
}

// The settings arrive from a local HTTP server that plays the cloud. The call logs in, fetches the
// settings and stores them in a table that starts empty, then the loaded record must match what
// was stored.
TEST_F(ConfigFiscal, ConfiguracaoAdicionalDaNuvemGuardadaInteira)
{
    Sql(QStringLiteral("CREATE TABLE nfe_cfg_adicional (id INTEGER PRIMARY KEY AUTOINCREMENT, cod_cli INTEGER, "
                       "cnpj VARCHAR(14) NOT NULL, js_config TEXT, js_tarefas TEXT)"));
    TServidorHttpTeste nuvem;
    // The address must be in the installation settings before the load, since that is where the
    // code finds the cloud.
    GravaValorInstalacao(QStringLiteral("NUVEM"), QStringLiteral("EnderecoApi"), nuvem.Endereco());
    // The login is answered for whatever method is used. Its token is the one the last check
    // expects in the Authorization header.
    nuvem.Responde(QStringLiteral("*"), QStringLiteral("/users/login"),
        { 200, "{\"token\": \"tk-teste\"}", "application/json", {}, 0 });
    // The path is built from the source directory, so the test does not depend on the folder it is
    // run from.
    QFile fixture(QStringLiteral(NORVA_DEFAULT_SOURCE_DIR "/tests/data/nuvem/cfgadicional.json"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    nuvem.Responde(QStringLiteral("GET"), QStringLiteral("/norva/cfgadicional"),
        { 200, fixture.readAll(), "application/json", {}, 0 });
    nuvem.Responde(QStringLiteral("GET"), QStringLiteral("/norva/tarefa"),
        { 200, "{\"trf\": {\"id\": 9}}", "application/json", {}, 0 });
    DMNfce->CarregaConfiguracoesAdicionais();
    // The settings carry a nested object (the till summary): the member is stored whole.
    const QString guardado = Valor(QStringLiteral("select js_config from nfe_cfg_adicional")).toString();
    // Parsing the stored text again is the real check. If it had been cut at the first closing
    // brace, the one of the nested object, the outer object would stay open and the parser would
    // throw.
    const Tcfg lido = Tcfg::DeJson(nlohmann::ordered_json::parse(guardado.toStdString()));
    ASSERT_TRUE(lido.js_config.has_value());
    EXPECT_EQ(lido.js_config->versao_minima, 3350);
    EXPECT_TRUE(lido.js_config->resumo_de_caixa.has_value());
    EXPECT_EQ(ConfiguracaoAdicional.VersaoMinima, 3350);
    EXPECT_EQ(Valor(QStringLiteral("select cod_cli from nfe_cfg_adicional")).toInt(), 1520);
    // Ultima is the most recent request the server received, so the token from the login was
    // carried on to the calls after it.
    EXPECT_EQ(nuvem.Ultima().Cabecalho("Authorization"), QByteArray("Bearer tk-teste"));
}

// A state is in contingency when the current time falls within the announced period or when the
// status flag is 1; either is enough. The same answer also sets the minimum version in
// SessaoVenda, whatever the verdict on the contingency.
TEST_F(ConfigFiscal, ContingenciaDoEstadoPelaNuvem)
{
    TServidorHttpTeste funcoes;
    // The configured address ends in a slash and the query is appended to it, which gives the path
    // answered below.
    GravaValorInstalacao(QStringLiteral("NUVEM"), QStringLiteral("EnderecoDadosFuncao"),
        funcoes.Endereco() + QStringLiteral("/getdadosfuncao/"));
    const QString caminho = QStringLiteral("/getdadosfuncao/getufcontingencia/RS");
    // With the clock at 10:00 on the 21st, the first case ends at that very moment and still
    // counts, so the end is inclusive. The second period is over, but its flag is 1, and its
    // version abc reads as 0. The third has neither a current period nor the flag, yet its version
    // 3340 is still taken.
    const struct {
        const char* Corpo;
        bool Contingencia;
        int Versao;
    } casos[] = {
        { "[{\"data_inicio\":\"2026-12-21 09:00:00\",\"data_fim\":\"2026-12-21 "
          "10:00:00\",\"sts_contingencia\":\"0\",\"versao_minima\":\"3360\"}]",
            true, 3360 },
        { "[{\"data_inicio\":\"2026-12-20 09:00:00\",\"data_fim\":\"2026-12-20 "
          "10:00:00\",\"sts_contingencia\":\"1\",\"versao_minima\":\"abc\"}]",
            true, 0 },
        { "[{\"data_inicio\":\"2026-12-20 09:00:00\",\"data_fim\":\"2026-12-20 "
          "10:00:00\",\"sts_contingencia\":\"0\",\"versao_minima\":\"3340\"}]",
            false, 3340 },
    };
    for (const auto& caso : casos) {
        funcoes.Responde(QStringLiteral("GET"), caminho, { 200, caso.Corpo, "application/json", {}, 0 });
        // 99 appears in none of the cases, so an expected 0 proves that the version was written
        // and not just left over.
        SessaoVenda.VersaoMinima = 99;
        EXPECT_EQ(DMNfce->VerificaContingenciaUF(QStringLiteral("RS")), caso.Contingencia) << caso.Corpo;
        EXPECT_EQ(SessaoVenda.VersaoMinima, caso.Versao) << caso.Corpo;
    }
    // A server error means no contingency, and it also clears the version: the last case left 3340
    // there and the call must bring it to 0.
    funcoes.Responde(QStringLiteral("GET"), caminho, { 500, "erro", "text/plain", {}, 0 });
    EXPECT_FALSE(DMNfce->VerificaContingenciaUF(QStringLiteral("RS")));
    EXPECT_EQ(SessaoVenda.VersaoMinima, 0);
}

namespace {

// Process manager that launches nothing. It records each launch and changes the state held by the
// service fake, which links the two as a real installation would. It keeps a reference, so the
// service fake must outlive it.
class TProcessosFalsos final : public TGerenciadorProcessos {
public:
    explicit TProcessosFalsos(TServicosFalsos& servicos)
        : servicos_(servicos)
    {
    }
    QList<TProcessoSistema> Processos() override { return {}; }
    bool Encerra(qint64) override { return true; }
    // The installer registers the service, stopped.
    bool Inicia(const QString& programa, const QStringList& argumentos) override
    {
        // Only the file name is kept, without its folder, because the test folder's path is not
        // known in advance.
        iniciados << (QFileInfo(programa).fileName() + QLatin1Char(' ') + argumentos.join(QLatin1Char(' ')));
        // State 1 is the installed but stopped service, the same value the test sets by hand later
        // on.
        servicos_.estados[QStringLiteral("StatusNorva")] = 1;
        return true;
    }
    QStringList iniciados;

private:
    TServicosFalsos& servicos_;
};

} // namespace

// The method returns true only when the service is already running at the time of the call.
// Installing or starting it still gives false, and the next call confirms it. The four calls go
// through: nothing to install, installed and started, running, stopped and started again.
TEST_F(ConfigFiscal, ServicoDeStatusInstaladoOuIniciado)
{
    TServicosFalsos servicos;
    TProcessosFalsos processos(servicos);
    // Both managers are locals placed behind global pointers, and they are taken back at the end
    // of the test.
    DefineGerenciadorServicos(&servicos);
    DefineGerenciadorProcessos(&processos);

    EXPECT_FALSE(DMNfce->VerificaServicoStatus()); // not installed, no installer beside the program
    EXPECT_TRUE(processos.iniciados.isEmpty());
    EXPECT_TRUE(servicos.iniciados.isEmpty());

    // The content of the file is irrelevant because the process fake never runs it. What counts is
    // that the installer now exists beside the program.
    home.EscreveArquivo(QStringLiteral("NorvaNfcStatus.exe"), "#!/bin/sh\n");
    EXPECT_FALSE(DMNfce->VerificaServicoStatus());
    EXPECT_EQ(processos.iniciados, QStringList({ QStringLiteral("NorvaNfcStatus.exe -install") }));
    EXPECT_EQ(servicos.iniciados, QStringList({ QStringLiteral("StatusNorva") }));
    EXPECT_TRUE(DMNfce->VerificaServicoStatus());

    // Installed but stopped: the service is started a second time, and the count of launches stays
    // at 1 because there is nothing to install.
    servicos.estados[QStringLiteral("StatusNorva")] = 1;
    EXPECT_FALSE(DMNfce->VerificaServicoStatus());
    EXPECT_EQ(servicos.iniciados.size(), 2);
    EXPECT_EQ(processos.iniciados.size(), 1);

    // Must come before the locals go out of scope. The checks above are all EXPECT, which carry on
    // after a failure, so these lines are still reached.
    DefineGerenciadorProcessos(nullptr);
    DefineGerenciadorServicos(nullptr);
}

// The table is filled from the file once, with the rows of the store's state. Of the three rows in
// the first file two are for RS and one for SP, which gives 2.
TEST_F(ConfigFiscal, BeneficiosDoCstUmaVezParaOEstadoDaLoja)
{
    Sql(QStringLiteral("CREATE TABLE cad_cst (cst VARCHAR(3) NOT NULL PRIMARY KEY, cod_beneficio_padrao VARCHAR(8), "
                       "chk_desonera VARCHAR(1))"));
    // Despite its extension the file is plain text: a header line, then one row per line with
    // fields separated by semicolons.
    home.EscreveArquivo(QStringLiteral("NorvaCst.dll"),
        "uf;cst;cod_beneficio_padrao;chk_desonera\nRS;040;RS052001;T\nSP;020;SP000001;F\nRS;041;RS051010;F\n");
    DMNfce->AtualizaCstBeneficio();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cad_cst")).toInt(), 2);
    EXPECT_EQ(Valor(QStringLiteral("select cod_beneficio_padrao from cad_cst where cst = '040'")).toString(),
        QStringLiteral("RS052001"));
    // This file holds a new RS row, 060. The count must stay at 2, since a table that already has
    // rows is not loaded again.
    home.EscreveArquivo(
        QStringLiteral("NorvaCst.dll"), "uf;cst;cod_beneficio_padrao;chk_desonera\nRS;060;RS000000;F\n");
    DMNfce->AtualizaCstBeneficio();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cad_cst")).toInt(), 2);
}

// TDMFiscal works on connections handed to it by IniciaConexao and does not open its own, so the
// pointers must be the very ones of DMConnect. DataModuleDestroy drops them.
TEST_F(ConfigFiscal, ModuloFiscalComAsConexoesEmprestadas)
{
    TDMFiscal fiscal;
    fiscal.CarregaConfigFiscal(); // no connection yet: nothing read, nothing raised
    EXPECT_TRUE(config.Empresa->CNPJ.isEmpty());
    fiscal.IniciaConexao(DMConnect->dbXml, DMConnect->DBVenda);
    EXPECT_EQ(fiscal.ConexaoXml, DMConnect->dbXml);
    EXPECT_EQ(fiscal.ConexaoVenda, DMConnect->DBVenda);
    // With a mail server stored, an empty SmtpHost below shows that the column was not read, not
    // merely that it was blank.
    Sql(QStringLiteral("UPDATE nfe_cfg SET server_smtp = 'smtp.teste'"));
    fiscal.CarregaConfigFiscal();
    EXPECT_EQ(config.Empresa->CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(config.Token_UF, QStringLiteral("DEMO0000-0000-0000-0000-000000000001"));
    EXPECT_TRUE(config.ConfigEmail->SmtpHost.isEmpty()); // the reduced loader reads no mail settings
    fiscal.DataModuleDestroy();
    EXPECT_EQ(fiscal.ConexaoVenda, nullptr);

    // The module's second SAT component: its file settings only, no binding.
    const TVEZuSAT& sat = fiscal.nfSat();
    EXPECT_EQ(sat.Modelo(), TVEZuSATModelo::satNenhum);
    EXPECT_EQ(sat.NomeDLL(), QStringLiteral("SAT.DLL"));
    EXPECT_TRUE(sat.Config.EhUTF8());
    // An exact comparison of doubles, which holds because the value is assigned and not
    // calculated.
    EXPECT_EQ(sat.Config.infCFe_versaoDadosEnt, 0.05);
    EXPECT_TRUE(sat.ConfigArquivos.SalvarCFe && sat.ConfigArquivos.SalvarCFeCanc && !sat.ConfigArquivos.SalvarEnvio);
    EXPECT_TRUE(sat.ConfigArquivos.SepararPorModelo && sat.ConfigArquivos.SepararPorAno);
    EXPECT_TRUE(sat.ConfigArquivos.SepararPorMes() && !sat.ConfigArquivos.SepararPorDia());
    EXPECT_EQ(sat.ConfigArquivos.PrefixoArqCFe, QStringLiteral("CFe-"));
    EXPECT_EQ(sat.ConfigArquivos.PrefixoArqCFeCanc, QStringLiteral("CancCFe-"));
    EXPECT_EQ(sat.Extrato(), nullptr);
}

namespace {

// CarregaConfigNFC copies the loaded settings into the NFC-e component of DMDados and also into
// the one of TDMFiscal. The two share the QR code version but keep different timeouts, 25000 and
// 10000.
TEST_F(ConfigFiscal, ComponenteConfiguradoDasLinhasFiscais)
{
    TDMFiscal fiscal;
    // The global must point at the local module while the settings load, so that its component is
    // configured as well, and is cleared before the checks so that it cannot outlive the local.
    DMFiscal = &fiscal;
    // This load has to come first: it fills config, and CarregaConfigNFC takes the CSC, the
    // environment and the certificate from there.
    DMNfce->CarregaConfigFiscal();
    DMNfce->CarregaConfigNFC();
    DMFiscal = nullptr;
    ASSERT_NE(DMDados->AcNFC, nullptr);
    // The reference is kept across the later loads, so the test also relies on them reconfiguring
    // the same component instead of replacing it.
    TConfiguracoesNFe& conf = DMDados->AcNFC->Configuracoes();
    EXPECT_EQ(conf.Geral().VersaoDF, TnfVersaoDF::ve400);
    EXPECT_EQ(conf.Geral().VersaoQRCode, TnfVersaoQrCode::veqr200);
    EXPECT_EQ(conf.Geral().ModeloDF(), TnfModeloDF::moNFCe);
    EXPECT_EQ(conf.Geral().IdCSC(), "000001");
    EXPECT_EQ(conf.Geral().CSC(), "DEMO0000-0000-0000-0000-000000000001");
    EXPECT_EQ(conf.WebServices().UF(), "RS");
    EXPECT_EQ(conf.WebServices().Ambiente, TnfTipoAmbiente::taHomologacao);
    EXPECT_EQ(conf.WebServices().TimeOut(), 25000);
    EXPECT_EQ(conf.Certificados().NumeroSerie(), config.Certificado);
    EXPECT_TRUE(conf.Arquivos().PathEvento.endsWith("#NFC_XML/Eventos/"));
    EXPECT_TRUE(ParametrosSistema.CFG_NFC_CARREGADA);
    EXPECT_EQ(fiscal.AcNFC().Configuracoes().WebServices().TimeOut(), 10000);
    EXPECT_EQ(fiscal.AcNFC().Configuracoes().Geral().VersaoQRCode, TnfVersaoQrCode::veqr200);

    // Production for any environment but 2; the software house's own store sends to RS in homologation.
    config.Tipo_Ambiente = 1;
    // The state is changed in config and not in loja, which stays RS; the component must follow
    // config.
    config.Empresa->Endereco->UF = "SC";
    DMNfce->CarregaConfigNFC();
    EXPECT_EQ(conf.WebServices().Ambiente, TnfTipoAmbiente::taProducao);
    EXPECT_EQ(conf.WebServices().UF(), "SC");
    config.Tipo_Ambiente = 2;
    // The punctuated CNPJ has the same digits as the store's 11222333000181, so the match has to
    // ignore the punctuation. The config still says SC here, which makes the RS expected below the
    // effect of this rule. SoftwareHouse is a global and is cleared right after the load.
    SoftwareHouse.CNPJ = "11.222.333/0001-81";
    DMNfce->CarregaConfigNFC();
    SoftwareHouse.CNPJ.clear();
    EXPECT_EQ(conf.WebServices().UF(), "RS");

    // Changing the status of the component must reach the label held by DMNfce, without the test
    // calling anything in between.
    DMDados->AcNFC->SetStatus(TStatusVEZuNFe::stNFeRecepcao);
    ASSERT_NE(DMNfce->LabelStatusNfc, nullptr);
    EXPECT_EQ(DMNfce->LabelStatusNfc->text(), "Enviando dados da NFe...");
    EXPECT_EQ(TDMNfce::TextoStatusNfc(static_cast<int>(TStatusVEZuNFe::stNFeInutilizacao)),
        "Enviando pedido de Inutilização...");
}

// Norva.ini [NFC] FusoHorario gives the component its time-zone rule; a text that is none is said
// in the log and leaves the machine's zone.
TEST_F(ConfigFiscal, FusoHorarioDoTerminalNoComponente)
{
    // texto is the configured value; modo and manual are what the component must end up with;
    // valido says that the log must not mention the setting.
    struct TCaso {
        const char* texto;
        TTimeZoneModoDeteccao modo;
        const char* manual;
        bool valido;
    };
    QStringList log;
    // The log goes to a local list, so the capture is ended before the test returns.
    CapturaLog(&log);
    // The order of the cases is part of the test, as one component serves them all. The value -3
    // comes right after +09:30 and must give the system mode with an empty text, so a rejected
    // value cannot keep the previous manual offset. Case and surrounding spaces are ignored for
    // UF. An offset needs sign, hours and minutes, and a zone name is refused.
    for (const TCaso& c : { TCaso { "UF", TTimeZoneModoDeteccao::tzUF, "", true },
             TCaso { " uf ", TTimeZoneModoDeteccao::tzUF, "", true },
             TCaso { "Sistema", TTimeZoneModoDeteccao::tzSistema, "", true },
             TCaso { "", TTimeZoneModoDeteccao::tzSistema, "", true },
             TCaso { "-03:00", TTimeZoneModoDeteccao::tzManual, "-03:00", true },
             TCaso { "+09:30", TTimeZoneModoDeteccao::tzManual, "+09:30", true },
             TCaso { "-3", TTimeZoneModoDeteccao::tzSistema, "", false },
             TCaso { "America/Sao_Paulo", TTimeZoneModoDeteccao::tzSistema, "", false } }) {
        // Emptied for each case, otherwise the message about one rejected value would count
        // against the next.
        log.clear();
        config.FusoHorario = QString::fromLatin1(c.texto);
        DMNfce->CarregaConfigNFC();
        const TTimeZoneConf& fuso = DMDados->AcNFC->Configuracoes().WebServices().TimeZoneConf();
        EXPECT_EQ(fuso.Modo, c.modo) << c.texto;
        EXPECT_EQ(fuso.TimeZoneStr, QString::fromLatin1(c.manual)) << c.texto;
        EXPECT_EQ(log.filter("FusoHorario").isEmpty(), c.valido) << c.texto << " " << log.join('|').toStdString();
    }
    CapturaLog(nullptr);
}

TEST_F(ConfigFiscal, MudancaDeRegimeNoProprioDia)
{
    Sql(QStringLiteral("CREATE TABLE nfe_cfg_adicional (id INTEGER PRIMARY KEY AUTOINCREMENT, cod_cli INTEGER, "
                       "cnpj VARCHAR(14) NOT NULL, js_config TEXT, js_tarefas TEXT)"));
    // Due later today (10:00 now): the change belongs to the day, not to the hour.
    DMConnect->DBVenda->Execute(
        QStringLiteral("INSERT INTO nfe_cfg_adicional (cod_cli, cnpj, js_config) VALUES (1520, :psCnpj, :psCfg)"),
        { QStringLiteral("psCnpj"), QStringLiteral("psCfg") },
        { loja.CNPJ,
            QStringLiteral("{\"js_config\":{\"alterar_regime_tributario\":\"1\",\"novo_regime_tributario\":3,"
                           "\"data_novo_regime_tributario\":\"2026-12-21T15:00:00\","
                           "\"resumo_de_caixa\":{\"ativo\":\"1\",\"hora\":\"22:00\"}}}") });
    // The stored time is 15:00 and the clock says 10:00. Comparing full timestamps would leave 1
    // here; comparing days gives 3.
    config.Regime_Trib = 1;
    DMNfce->CarregaConfiguracoesAdicionais();
    EXPECT_EQ(config.Regime_Trib, 3);
}

} // namespace

namespace {

// The cloud and the file server of the NCM table, answered by address.
class TTransporteTabelaNcm : public TTransporteHttp {
public:
    // Answers by the address alone and ignores the method and the body. The request is noted
    // before the answer is chosen, so Urls also holds those that end in 404.
    TRespostaHttp Executa(const TRequisicaoHttp& requisicao) override
    {
        Urls << requisicao.Url;
        TRespostaHttp resposta;
        resposta.Status = 200;
        resposta.TextoStatus = QStringLiteral("OK");
        if (requisicao.Url.endsWith(QLatin1String("/users/login")))
            resposta.Corpo = R"({"token": "tk-teste"})";
        else if (requisicao.Url.contains(QLatin1String("getversaotabelas")))
            resposta.Corpo = R"({"tabelas":[{"tabela":"NCM","cod_versao":7}]})";
        else if (requisicao.Url.endsWith(QLatin1String("/nfc/ncm/norvancm.nvq")))
            resposta.Corpo = Arquivo;
        else
            resposta.Status = 404;
        return resposta;
    }
    // What the file server delivers. The test changes it between calls to switch from a cut
    // download to a whole one.
    QByteArray Arquivo;
    QStringList Urls;
};

// Four calls in a row, counted by the requests for the file: none over plain http, one that
// arrives cut, a second that is whole and gets installed, and no third once the version is
// recorded.
TEST_F(ConfigFiscal, TabelaNcmSoPorHttpsESoInteira)
{
    if (!DMConnect->DBVenda->TabelaExiste(QStringLiteral("nfe_versao_tabelas")))
        CriaTabelaCatalogo(DMConnect->DBVenda, "nfe_versao_tabelas");
    TTransporteTabelaNcm transporte;
    DefineTransporteHttp(&transporte);
    GravaValorInstalacao(
        QStringLiteral("NUVEM"), QStringLiteral("EnderecoApi"), QStringLiteral("https://nuvem.teste/"));
    // The demo folder may or may not bring a table. Its content, or an empty array for none, is
    // kept to show that a refused download changes nothing.
    const QByteArray antigo = QFile::exists(home.Caminho() + QStringLiteral("norvancm.nvq"))
        ? home.LeArquivo(QStringLiteral("norvancm.nvq"))
        : QByteArray();
    auto versao
        = [this]() { return Valor(QStringLiteral("select cod_versao from nfe_versao_tabelas where tabela = 'NCM'")); };
    // Twelve lines of eight digits plus CR and LF make 120 bytes. Cutting at 40 leaves exactly
    // four complete lines, so no broken line gives the cut away.
    QByteArray inteira;
    for (int i = 0; i < 12; ++i)
        inteira += QByteArray::number(22021000 + i) + "\r\n";

    GravaValorInstalacao(
        QStringLiteral("NUVEM"), QStringLiteral("EnderecoArquivos"), QStringLiteral("http://arquivos.teste/"));
    transporte.Arquivo = inteira;
    DMNfce->VerificaTabelasNFE();
    EXPECT_TRUE(transporte.Urls.filter(QStringLiteral("norvancm")).isEmpty()); // plain http: nothing fetched

    GravaValorInstalacao(
        QStringLiteral("NUVEM"), QStringLiteral("EnderecoArquivos"), QStringLiteral("https://arquivos.teste/"));
    transporte.Arquivo = inteira.left(40); // cut short
    DMNfce->VerificaTabelasNFE();
    EXPECT_EQ(transporte.Urls.filter(QStringLiteral("norvancm")).size(), 1);
    EXPECT_EQ(QFile::exists(home.Caminho() + QStringLiteral("norvancm.nvq"))
            ? home.LeArquivo(QStringLiteral("norvancm.nvq"))
            : QByteArray(),
        antigo);
    // A refused download must not leave its file under the second name either.
    EXPECT_FALSE(QFile::exists(home.Caminho() + QStringLiteral("norvancm.nv_")));
    // Version 7 must not be recorded for a refused file, or the next call would take the table as
    // current and not fetch it again.
    EXPECT_FALSE(versao().isValid() && versao().toInt() == 7);

    transporte.Arquivo = inteira;
    DMNfce->VerificaTabelasNFE();
    EXPECT_EQ(home.LeArquivo(QStringLiteral("norvancm.nvq")), inteira);
    EXPECT_EQ(versao().toInt(), 7);
    DMNfce->VerificaTabelasNFE(); // the same version: no download
    // The two requests are the cut one and the whole one.
    EXPECT_EQ(transporte.Urls.filter(QStringLiteral("norvancm")).size(), 2);
    // The transport is a local behind a global pointer and has to be withdrawn before it is
    // destroyed.
    DefineTransporteHttp(nullptr);
}

} // namespace
