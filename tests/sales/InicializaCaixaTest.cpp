// The till start-up on the demo terminal home and on homes broken one way each: the message of the
// step that fails, whether the program entry is told not to open the other windows, and the lines
// of the splash in order.

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "core/TfmIni.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/ConfigInstalacao.h"
#include "printing/TDMImpressao.h"
#include "printing/TImpressao.h"
#include "restaurant/TDMRestaurante.h"
#include "restaurant/TServicosDelivery.h"
#include "sales/TBarraStatus.h"
#include "sales/TFVendas.h"
#include "sales/TfmTeclas.h"

#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/sales/InicioCaixaTeste.h"
#include "tests/support/CaminhosTeste.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QListWidget>
#include <QProcess>
#include <QTimer>

#include <cstdlib>
#include <functional>

namespace {

const QString AcerteRelogio = QStringLiteral("\rAcerte o relógio nas configurações do computador e acesse novamente.");

struct TCasoInicio {
    const char* Nome;
    std::function<void(InicioCaixaTeste&, TServidorHttpTeste&)> Prepara;
    QStringList Mensagens;
    bool Inicia;
    int Abandono; // SessaoVenda.iAbort afterwards
};

// The server's clock `horas` away from the test's, through the date-time service of the cloud.
std::function<void(InicioCaixaTeste&, TServidorHttpTeste&)> ServidorAdiantado(int horas)
{
    return [horas](InicioCaixaTeste&, TServidorHttpTeste& servidor) {
        GravaValorInstalacao(QStringLiteral("NUVEM"), QStringLiteral("EnderecoDataHora"), servidor.Endereco());
        const QDateTime hora = QDateTime(QDate(2026, 12, 21), QTime(10, 0)).addSecs(horas * 3600);
        servidor.Responde(QStringLiteral("GET"), QStringLiteral("/assets/reg/servidor_rest/dtserver"),
            { 200, hora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")).toLatin1(), "text/plain", {}, 0 });
    };
}

class InicializaCaixa : public InicioCaixaTeste, public ::testing::WithParamInterface<TCasoInicio> {
public:
    // The helpers of the cases reach the fixture's protected members through here.
    void Sql(const QString& sql) { ExecutaSql(sql); }
    TRelogioTeste& Relogio() { return relogio; }
    TPastaTesteTerminal& Home() { return home; }
};

} // namespace

TEST_P(InicializaCaixa, MensagemDoPassoQueFalhaEFimDoInicio)
{
    const TCasoInicio& caso = GetParam();
    TServidorHttpTeste servidor;
    caso.Prepara(*this, servidor);
    CriaModulos();
    EXPECT_EQ(tela->InicializaCaixa(), caso.Inicia);
    EXPECT_EQ(operador.Textos(), caso.Mensagens);
    EXPECT_EQ(SessaoVenda.iAbort, caso.Abandono);
}

INSTANTIATE_TEST_SUITE_P(Casos, InicializaCaixa,
    ::testing::Values(TCasoInicio { "TerminalDemo", [](InicioCaixaTeste&, TServidorHttpTeste&) {}, {}, true, 0 },
        TCasoInicio { "DataAntesDe07072021",
            [](InicioCaixaTeste& teste, TServidorHttpTeste&) {
                static_cast<InicializaCaixa&>(teste).Relogio().Define(QDateTime(QDate(2021, 7, 6), QTime(23, 59)));
            },
            { QStringLiteral("A data do computador está incorreta! (06/07/2021)") + AcerteRelogio }, false, 0 },
        TCasoInicio { "SemNorvaIni",
            [](InicioCaixaTeste& teste, TServidorHttpTeste&) {
                QFile::remove(static_cast<InicializaCaixa&>(teste).Home().Caminho() + QStringLiteral("Norva.ini"));
            },
            { QStringLiteral("Arquivo de configuração não encontrado!\rO programa será encerrado!") }, false, 1 },
        TCasoInicio { "LojaSemCnpj",
            [](InicioCaixaTeste& teste, TServidorHttpTeste&) {
                static_cast<InicializaCaixa&>(teste).Sql(QStringLiteral("UPDATE LOJA SET CNPJ = '  '"));
            },
            { QStringLiteral("Cadastre o CNPJ para utilizar o Sistema!") }, false, 0 },
        TCasoInicio { "RelogioDoServidor13HorasAFrente", ServidorAdiantado(13),
            { QStringLiteral("A data/hora do computador está incorreta! (21/12/2026 10:00:00)") + AcerteRelogio },
            false, 0 },
        TCasoInicio { "RelogioDoServidor13HorasAtras", ServidorAdiantado(-13),
            { QStringLiteral("A data/hora do computador está incorreta! (21/12/2026 10:00:00)") + AcerteRelogio },
            false, 0 },
        TCasoInicio { "RelogioDoServidor11HorasAFrente", ServidorAdiantado(11), {}, true, 0 }),
    [](const ::testing::TestParamInfo<TCasoInicio>& parametro) { return std::string(parametro.param.Nome); });

TEST_F(InicioCaixaTeste, BancoDeVendasForaDoAr)
{
    // The databases' folder cannot hold the sales database: no connection to it can open. The
    // structure upgrade leaves its steps for the next start; the configuration table cannot be read
    // (its message, the loading goes on) and the next query of the loading ends the start-up.
    QDir(home.Caminho() + QStringLiteral("BancoDados")).removeRecursively();
    home.EscreveArquivo(QStringLiteral("BancoDados"), QByteArray("não é uma pasta"));
    CriaModulos();
    EXPECT_FALSE(tela->InicializaCaixa());
    EXPECT_EQ(SessaoVenda.iAbort, 1);
    const QStringList textos = operador.Textos();
    ASSERT_EQ(textos.size(), 2) << textos.join(QStringLiteral(" | ")).toStdString();
    const QString falha = QStringLiteral("Não foi possível criar o banco de dados BancoNorva");
    EXPECT_TRUE(textos.at(0).startsWith(QStringLiteral("Problemas com o arquivo de configuração!\r") + falha))
        << textos.at(0).toStdString();
    EXPECT_TRUE(textos.at(1).startsWith(falha)) << textos.at(1).toStdString();
    EXPECT_EQ(operador.Pedidos().at(0).Janela, QStringLiteral("MensagemEnter"));
}

TEST_F(InicioCaixaTeste, TerminalDemoCarregaLojaCaixaEStatus)
{
    CriaModulos();
    ASSERT_TRUE(tela->InicializaCaixa());
    const TEmpresa& loja = *SessaoVenda.Empresa;
    EXPECT_EQ(loja.CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(loja.Telefone, QStringLiteral("5133334444"));
    EXPECT_EQ(loja.Endereco->UF, QStringLiteral("RS"));
    EXPECT_EQ(loja.Endereco->CodMunicipio, QStringLiteral("4314902"));
    EXPECT_EQ(DadosEmitente.CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(DadosEmitente.CRT, 1);
    EXPECT_FALSE(SessaoVenda.UF_CFe);
    EXPECT_EQ(fmIni->LabelRegime->text(), QStringLiteral("Simples Nacional (Vorel)"));

    const TConfigNFE& config = *ParametrosSistema.NF_Config;
    EXPECT_EQ(config.Serie_NF, 1);
    EXPECT_EQ(ParametrosSistema.Caixa, 1); // the till number is the NFC-e series
    EXPECT_EQ(config.Tipo_Ambiente, 2);
    EXPECT_TRUE(tela->lbHomologa->isVisibleTo(tela.get()));
    EXPECT_EQ(config.Regime_Trib, 1);
    EXPECT_EQ(config.Empresa->CNPJ, QStringLiteral("11222333000181"));
    EXPECT_FALSE(config.Certificado.isEmpty()); // the serial of the demo certificate
    EXPECT_DOUBLE_EQ(config.AliquotaIcmsUF, 18); // RS, from the state table of the upgrade

    EXPECT_EQ(SessaoVenda.vIcms[4], QStringLiteral("17,00"));
    EXPECT_TRUE(tela->tmSystem->isActive());
    EXPECT_EQ(StatusTerminal.cnpj, QStringLiteral("11222333000181"));
    EXPECT_EQ(StatusTerminal.cod_cli, 1520);
    EXPECT_EQ(StatusTerminal.token32.size(), 32);
    EXPECT_TRUE(tela->ListNcm->count() > 10); // the demo home's NCM list replaced the built-in one
    EXPECT_TRUE(log.contains(QStringLiteral("EMP")));
    EXPECT_TRUE(log.contains(QStringLiteral("NorvaNFCPendente não encontrado!")));
    EXPECT_TRUE(operador.Pedidos().isEmpty());
}

// The demo home has every file the start-up reads, and the program installs the official schemas it
// carries: no line of the log tells of a missing file, and the installed set validates a signed
// NFC-e (xmllint, on the files of the home).
TEST_F(InicioCaixaTeste, TerminalDemoNaoSenteFaltaDeArquivo)
{
    CriaModulos();
    ASSERT_TRUE(tela->InicializaCaixa());
    for (const QString& linha : log) {
        for (const char* falta : { "não encontrado:", "Não foi possível abrir o pacote", "schemas.pak", "ncmlist.dll" })
            EXPECT_FALSE(linha.contains(QString::fromUtf8(falta))) << linha.toStdString();
    }
    EXPECT_EQ(DMConnect->DBVenda->Consulta("SELECT COUNT(*) FROM ncm_list").Linhas.value(0).value(0).toInt(), 6);

    const QString schemas = home.Caminho() + QStringLiteral("Schemas/");
    const QString oficiais = PastaReferencia() + QStringLiteral("schemas/nfe-pl009/");
    const QStringList nomes = QDir(oficiais).entryList({ QStringLiteral("*.xsd") }, QDir::Files);
    ASSERT_EQ(QDir(schemas).entryList({ QStringLiteral("*.xsd") }, QDir::Files), nomes);
    for (const QString& nome : { QStringLiteral("nfe_v4.00.xsd"), QStringLiteral("leiauteNFe_v4.00.xsd") }) {
        QFile instalado(schemas + nome);
        QFile oficial(oficiais + nome);
        ASSERT_TRUE(instalado.open(QIODevice::ReadOnly) && oficial.open(QIODevice::ReadOnly)) << nome.toStdString();
        EXPECT_EQ(instalado.readAll(), oficial.readAll()) << nome.toStdString();
    }
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"),
        { QStringLiteral("--noout"), QStringLiteral("--schema"), schemas + QStringLiteral("nfe_v4.00.xsd"),
            PastaReferencia() + QStringLiteral("samples/nfce/nfce_ba_homolog_tpEmis9_signed.xml") });
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();

    // The next start: a schema removed by hand comes back, one changed there stays as it is.
    TearDown();
    ASSERT_TRUE(QFile::remove(schemas + QStringLiteral("nfe_v4.00.xsd")));
    QFile mudado(schemas + QStringLiteral("tiposBasico_v4.00.xsd"));
    ASSERT_TRUE(mudado.open(QIODevice::WriteOnly | QIODevice::Append));
    mudado.write("<!-- local -->\n");
    mudado.close();
    SetUp();
    CriaModulos();
    ASSERT_TRUE(tela->InicializaCaixa());
    EXPECT_TRUE(QFile::exists(schemas + QStringLiteral("nfe_v4.00.xsd")));
    ASSERT_TRUE(mudado.open(QIODevice::ReadOnly));
    EXPECT_TRUE(mudado.readAll().endsWith("<!-- local -->\n"));
}

// The log of a start on the demo home and of the function-key window tells of no failure that is not
// one: the upgrade finds the columns the store's tables have (whatever their letter case) and the
// embedded database has the back-office tables the terminal reads.
TEST_F(InicioCaixaTeste, TerminalDemoSemFalhasDeEstruturaNoLog)
{
    for (int partida = 0; partida < 2; ++partida) {
        if (partida == 1) {
            TearDown();
            SetUp();
        }
        CriaModulos();
        ASSERT_TRUE(tela->InicializaCaixa());
        {
            TfmTeclas teclas(tela.get());
        }
        for (const QString& linha : log) {
            for (const char* falha : { "Não foi possível criar", "no such table", "no such column" })
                EXPECT_FALSE(linha.contains(QString::fromUtf8(falha))) << partida << ": " << linha.toStdString();
        }
        log.clear();
    }
}

TEST_F(InicioCaixaTeste, RegimeZeroNaLojaVemDaConfiguracaoFiscal)
{
    ExecutaSql(QStringLiteral("UPDATE LOJA SET REGIME_TRIB = 0; UPDATE nfe_cfg SET regime_trib = 3;"));
    CriaModulos();
    ASSERT_TRUE(tela->InicializaCaixa());
    EXPECT_EQ(SessaoVenda.Empresa->RegimeTrib, 3);
    EXPECT_EQ(ParametrosSistema.NF_Config->Regime_Trib, 3);
    EXPECT_EQ(fmIni->LabelRegime->text(), QStringLiteral("Regime Normal (Nuvem)"));
}

TEST_F(InicioCaixaTeste, LinhasDoSplashNaOrdemDosPassos)
{
    CriaModulos();
    ASSERT_TRUE(tela->InicializaCaixa());
    const QStringList esperadas = {
        QStringLiteral("Verificando estrutura do banco..."),
        QStringLiteral("Lendo arquivo de configuração ..."),
        QStringLiteral("Configurando Printer ..."),
        QStringLiteral("Configurando TEF ..."),
        QStringLiteral("Lendo tabela de configuração ..."),
        QStringLiteral("Verificando sequencial de cupons ..."),
        QStringLiteral("Conectando banco de dados principal..."),
        QStringLiteral("Verificando status da versão..."),
        QStringLiteral("Carregando ICMS ..."),
        QStringLiteral("Carregando Produtos ..."),
        QStringLiteral("Carregando dados da Loja ..."),
        QStringLiteral("Carregando Itens ..."),
        QStringLiteral("Carregando Notas ..."),
        QStringLiteral("Verificando cfg adicionais ..."),
        QStringLiteral("Verificando Pense Config ..."),
        QStringLiteral("Carregando tabelas NFE..."),
        QStringLiteral("Carregando NCM ..."),
        QStringLiteral("Verificando hora servidor..."),
        QStringLiteral("Verificando contingência ..."),
        QStringLiteral("Verificando versão ..."),
        QStringLiteral("Carregando estatísticas..."),
        QStringLiteral("Verificando promoções ..."),
        QStringLiteral("Concluído!"),
        QString(),
    };
    EXPECT_EQ(LinhasSplash(), esperadas);
}

TEST_F(InicioCaixaTeste, FalhaDoInicioEncerraOPrograma)
{
    ExecutaSql(QStringLiteral("UPDATE LOJA SET CNPJ = ''"));
    CriaModulos();
    tela->FormCreate();
    EXPECT_TRUE(tela->Terminado());
    EXPECT_FALSE(tela->isVisible());
    EXPECT_NE(fmIni, nullptr); // the logon was not reached: the splash stays until the program ends
    // The message loop that the program enters ends at once.
    // A guard of this test only: it must not end a later test's loops.
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guarda.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(InicioCaixaTeste, InicioCompletoMostraATelaSemOSplash)
{
    // The demo operator logs on.
    operador.DefineRegra([](const TPedidoOperador& p) {
        return TRespostaOperador { mrOk, p.Janela == "TfmLogon" ? QStringLiteral("1\n1234") : QString() };
    });
    CriaModulos();
    tela->FormCreate();
    EXPECT_FALSE(tela->Terminado());
    EXPECT_EQ(fmIni, nullptr);
    EXPECT_TRUE(tela->isVisible());
    EXPECT_TRUE(log.contains(QStringLiteral("Configurando comandas ...")));
    // The receipt printing goes through the data module's receipt printer, with the terminal's settings.
    ASSERT_NE(Impressao, nullptr);
    EXPECT_EQ(Impressao->PosImpressora, DMImpressao->VEZuPosPrinter1);
    EXPECT_TRUE(Impressao->LeConfiguracao().Impressao_Esc_Pos);
    EXPECT_EQ(Impressao->LeConfiguracao().Impressora_Danfe, QStringLiteral("FILE:impressora.prn"));
    EXPECT_EQ(tela->lbDate->text(), QStringLiteral("SEG 21/12/2026"));
    // On a screen smaller than 1280 x 960 the screen is scaled to 80 %.
    const QRect area = QApplication::primaryScreen()->geometry();
    const bool pequena = area.width() < 1280 || area.height() < 960;
    EXPECT_EQ(tela->EscalaPercentual(), pequena ? 80 : 100);
    // A layout pass that lands late on a loaded machine can leave the window a pixel wider.
    const QSize esperado = pequena ? QSize(1024, 768) : QSize(1280, 960);
    EXPECT_LE(std::abs(tela->width() - esperado.width()), 1) << tela->width();
    EXPECT_LE(std::abs(tela->height() - esperado.height()), 1) << tela->height();
}

// The delivery orders start with the sales screen, right before its comandas.
TEST_F(InicioCaixaTeste, PedidosDeliveryIniciadosComATela)
{
    struct TDeliveryGravado final : TServicosDelivery {
        explicit TDeliveryGravado(const QStringList& log)
            : log_(log)
        {
        }
        void IniciaPedidos() override { Chamadas << QStringLiteral("IniciaPedidos %1").arg(log_.size()); }
        QStringList Chamadas;

    private:
        const QStringList& log_;
    } delivery(log);
    DefineServicosDelivery(&delivery);
    const struct TDesfaz {
        ~TDesfaz() { DefineServicosDelivery(nullptr); }
    } desfaz;
    operador.DefineRegra([](const TPedidoOperador& p) {
        return TRespostaOperador { mrOk, p.Janela == "TfmLogon" ? QStringLiteral("1\n1234") : QString() };
    });
    CriaModulos();
    tela->FormCreate();
    ASSERT_FALSE(tela->Terminado());
    ASSERT_EQ(delivery.Chamadas.size(), 1) << delivery.Chamadas.join(" | ").toStdString();
    const int linhasAntes = delivery.Chamadas.first().section(QLatin1Char(' '), 1).toInt();
    EXPECT_EQ(log.indexOf(QStringLiteral("Configurando comandas ...")), linhasAntes);
}

TEST_F(InicioCaixaTeste, AtualizacaoObrigatoriaNaoDeixaOCaixaPelaMetade)
{
    // The store asks for a version above this program's; the update cannot run on this terminal,
    // so the start-up goes on to the end instead of leaving the till without its number.
    ExecutaSql(
        QStringLiteral("CREATE TABLE nfe_cfg_adicional (id INTEGER PRIMARY KEY AUTOINCREMENT, cod_cli INTEGER, "
                       "cnpj VARCHAR(14) NOT NULL, js_config TEXT, js_tarefas TEXT);"
                       "INSERT INTO nfe_cfg_adicional (cod_cli, cnpj, js_config) VALUES (1520, '11222333000181', "
                       "'{\"js_config\":{\"versao_minima\":9999}}');"));
    CriaModulos();
    EXPECT_TRUE(tela->InicializaCaixa());
    EXPECT_EQ(operador.Textos(),
        QStringList({ QStringLiteral(
            "O Sistema será atualizado agora!\rNão se preocupe! Normalmente, leva menos de 3 minutos!") }));
    EXPECT_TRUE(SessaoVenda.ForcaAtualizacao);
    EXPECT_FALSE(tela->Terminado());
    EXPECT_EQ(ParametrosSistema.Caixa, 1);
    EXPECT_TRUE(tela->tmSystem->isActive());
    EXPECT_EQ(LinhasSplash().last(), QString());
}

TEST_F(InicioCaixaTeste, ItensDaComandaAgrupadosPorProdutoVendidoPorUnidade)
{
    ExecutaSql(
        QStringLiteral(
            "INSERT INTO CMD_NOTA (DOCUMENTO, NUM_COMANDA, MESA, CHK_BAIXA, CUPOM, VLR_SINAL, FLG_TIPO_DOC) "
            "VALUES (10, 2, 5, 'F', 0, 0, 'C');"
            "INSERT INTO CMD_ITEM (DOCUMENTO, NUM_ITEM, NUM_COMANDA, COD_PROD, VLR_QTDE, VLR_PRECO, HORA, COD_VEND, "
            "CMD_ORIGEM, CHK_CANCELADO, ACRESCIMO, CHK_BAIXA, CHK_PRECO_COMANDA) VALUES "
            "(10, 1, 2, 1, 1, 24.9, '1899-12-30 12:00:00.000', 1, 0, 'F', 2.49, 'F', 'F'),"
            "(10, 2, 2, 1, 2, 24.9, '1899-12-30 12:10:00.000', 1, 0, 'F', 4.98, 'F', 'F'),"
            "(10, 3, 2, 6, 0.35, 16.9, '1899-12-30 12:20:00.000', 1, 0, 'F', 0.59, 'F', 'F'),"
            "(10, 4, 2, 2, 1, 8.49, '1899-12-30 12:30:00.000', 1, 0, 'F', 0, 'T', 'F');"),
        QStringLiteral("BancoComandas"));
    CriaModulos();
    auto abre = [](bool agrupa) {
        ParametrosSistema.AgrupaItem = agrupa;
        DMRestaurante->ChkSqlCart();
        DMDados->AtribuiParametros(DMDados->qrCart, { QStringLiteral("psCart") }, { 2 });
        DMDados->qrCart->Open();
    };
    abre(true);
    ASSERT_EQ(DMDados->qrCart->RecordCount(), 2);
    DMDados->qrCart->First();
    EXPECT_EQ(DMDados->qrCart->FieldByName(QStringLiteral("COD_PROD")).AsInteger(), 1);
    EXPECT_DOUBLE_EQ(DMDados->qrCart->FieldByName(QStringLiteral("SomaDeQtde")).AsFloat(), 3);
    EXPECT_EQ(DMDados->qrCart->FieldByName(QStringLiteral("AUTONUM")).AsInteger(), 0);
    DMDados->qrCart->Next();
    EXPECT_EQ(DMDados->qrCart->FieldByName(QStringLiteral("COD_PROD")).AsInteger(), 6);
    EXPECT_GT(DMDados->qrCart->FieldByName(QStringLiteral("AUTONUM")).AsInteger(), 0);
    abre(false);
    EXPECT_EQ(DMDados->qrCart->RecordCount(), 3); // one row per open item
    EXPECT_TRUE(DMDados->qrCart->FindField(QStringLiteral("NUM_ITEM")));
}
