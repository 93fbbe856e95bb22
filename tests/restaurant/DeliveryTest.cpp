/*
 * Exercises the lookup, settlement and windows of delivery orders against a fake HTTP service on
 * the local machine. CarregaPedidoDelivery logs in when needed and leaves the order in the global
 * PedidoDelivery; BaixaPedidoDelivery reports it done, after which a lookup returns the sale's
 * number. Tokens, session, configuration and the order are all globals, so the fixture sets them
 * before each test and clears them afterwards.
 */
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TConfigNFE.h"
#include "core/TEmpresa.h"
#include "platform/net/TRequisicaoHttp.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"
#include "platform/os/ConfigInstalacao.h"
#include "restaurant/PedidosDelivery.h"
#include "restaurant/TCarrinhoDelivery.h"
#include "restaurant/TItemDelivery.h"
#include "restaurant/TServicosReimpressao.h"
#include "restaurant/TenderecoDelivery.h"
#include "restaurant/TfmPedidoDelivery.h"
#include "restaurant/TfmPedidoDeliveryComplemento.h"

#include "tests/fakes/delivery/TServicoDeliveryFalso.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

class Delivery : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first; single tests then overwrite one setting with GravaValorInstalacao.
        servico.ConfiguraInstalacao();
        ConexaoRest = &rest;
        empresa.CNPJ = QStringLiteral("11222333000181");
        SessaoVenda.Empresa = &empresa;
        DadosEmitente.CNPJ = empresa.CNPJ;
        config.Tipo_Ambiente = 1;
        ParametrosSistema.NF_Config = &config;
        // Tokens are reused within a run. Left from an earlier test, they would skip the logins
        // that some tests count or expect to fail.
        for (QString* campo : { &ParametrosSistema.TokenAppCardapio, &ParametrosSistema.TokenAppQuelto,
                 &ParametrosSistema.TokenQueltoPoint, &ParametrosSistema.UrlQueltoDelivery })
            campo->clear();
    }
    void TearDown() override
    {
        // The order is released first, then the globals that point at members of this fixture are
        // cleared before those members are destroyed.
        LiberaPedidos();
        ConexaoRest = nullptr;
        SessaoVenda.Empresa = nullptr;
        ParametrosSistema.NF_Config = nullptr;
    }
    // The settlement body the fake service received for this order; an order never settled gives
    // an empty object.
    QJsonObject CorpoBaixa(int pedido) const { return QJsonDocument::fromJson(servico.Baixas.value(pedido)).object(); }

    TPastaTesteTerminal home;
    TServicoDeliveryFalso servico;
    TConexaoRest rest;
    TEmpresa empresa;
    TConfigNFE config;
    TOperadorRoteirizado operador;
    TRelogioTeste relogio;
};

TEST_F(Delivery, PedidoDoCardapioComTextosNumericosENulos)
{
    ASSERT_TRUE(CarregaPedidoDelivery(1000, false));
    const TCarrinhoDelivery& p = *PedidoDelivery;
    EXPECT_EQ(p.id, 1000);
    EXPECT_EQ(p.retirar_local, 0);
    EXPECT_EQ(p.documento, 0);
    // The fee arrives in cents: 500 is the 5.00 that the items' shares add up to below.
    EXPECT_DOUBLE_EQ(p.vlr_taxa, 500);
    EXPECT_EQ(p.endereco_entrega->numero, "150");
    // An empty IBGE code takes the city code that the service sent.
    EXPECT_EQ(p.endereco_entrega->cod_municipio, "4314902");
    ASSERT_EQ(p.itens.size(), 2u);
    EXPECT_EQ(p.itens[0]->qtde, "1000");
    EXPECT_EQ(p.itens[1]->obs, "sem sal");
    EXPECT_DOUBLE_EQ(p.itens[0]->rateio_taxa + p.itens[1]->rateio_taxa, 5.0);
    EXPECT_EQ(servico.Servidor.Ultima().Parametro(QStringLiteral("cnpj")), "11222333000181");
    EXPECT_EQ(servico.Servidor.Ultima().Caminho, "/cardapio/v1/pedido_caixa");
}

TEST_F(Delivery, NumeroDecideOServicoEOLoginEODiretorioSaoUmaVezPorExecucao)
{
    ASSERT_TRUE(CarregaPedidoDelivery(1000001, true));
    EXPECT_EQ(PedidoDelivery->retirar_local, 1);
    EXPECT_DOUBLE_EQ(PedidoDelivery->itens[0]->rateio_taxa, 7.5);
    EXPECT_EQ(servico.Servidor.Ultima().Caminho, "/delivery/v1/pedido");
    // Loading the order again must add no login to the list checked below.
    ASSERT_TRUE(CarregaPedidoDelivery(1000001, true));
    EXPECT_FALSE(CarregaPedidoDelivery(1000000, false)); // the menu service has no such order
    // The list is exact and in order: the directory, then each of the two services when it is
    // first needed.
    EXPECT_EQ(servico.Logins,
        (QStringList {
            "/diretorio/v1/user/login", "/delivery/v1/user/login/servico", "/cardapio/v1/users/login/servico" }));
    int diretorio = 0;
    for (const auto& r : servico.Servidor.Recebidas())
        diretorio += r.Caminho.endsWith(QLatin1String("get_endpoints")) ? 1 : 0;
    // The service addresses are also fetched only once for the three lookups.
    EXPECT_EQ(diretorio, 1);
}

TEST_F(Delivery, LoginRecusadoLevantaOTextoDoServico)
{
    // A wrong password makes the menu service refuse the login.
    GravaValorInstalacao(QStringLiteral("DELIVERY"), QStringLiteral("SenhaServicoCardapio"), QStringLiteral("errada"));
    try {
        CarregaPedidoDelivery(1000, false);
        // FAIL returns from the test and doesn't throw by default, so the handler below can't
        // swallow it.
        FAIL() << "sem exceção";
    } catch (const std::exception& erro) {
        EXPECT_EQ(QString::fromUtf8(erro.what()), " login recusado");
    }
    EXPECT_EQ(PedidoDelivery, nullptr);
}

// The test environment sends the test CNPJ and reports the order done like production does.
TEST_F(Delivery, AmbienteDeTesteTrocaOCnpjEBaixaDeVerdade)
{
    config.Tipo_Ambiente = 2;
    ASSERT_TRUE(CarregaPedidoDelivery(1000, false));
    EXPECT_EQ(servico.Servidor.Ultima().Parametro(QStringLiteral("cnpj")), "99999999000191");
    // The series, order, sale, invoice number and model are passed by position; the checks below
    // tie each one to its field in the body, where all of them are sent as text.
    EXPECT_TRUE(BaixaPedidoDelivery(QString(), QStringLiteral("1"), 1000, 1000042, 77, 65, false));
    const QJsonObject corpo = CorpoBaixa(1000);
    EXPECT_EQ(corpo.value("cnpj").toString(), "99999999000191");
    EXPECT_EQ(corpo.value("id").toString(), "1000");
    EXPECT_EQ(corpo.value("documento").toString(), "1000042");
    EXPECT_EQ(corpo.value("nfe").toString(), "77");
    EXPECT_EQ(corpo.value("modelo").toString(), "65");
    EXPECT_EQ(corpo.value("serie").toString(), "1");
    // Settled: the service now returns the sale.
    ASSERT_TRUE(CarregaPedidoDelivery(1000, false));
    EXPECT_EQ(PedidoDelivery->documento, 1000042);
}

TEST_F(Delivery, BaixaSemRespostaNaoEhSucesso)
{
    ASSERT_TRUE(CarregaPedidoDelivery(1000, false));
    // The order was loaded first, so the login is already done; only the settlement meets an
    // address that the fake doesn't serve.
    GravaValorInstalacao(QStringLiteral("DELIVERY"), QStringLiteral("UrlApiCardapio"),
        servico.Servidor.Endereco() + QStringLiteral("/outro"));
    EXPECT_FALSE(BaixaPedidoDelivery(QString(), QStringLiteral("1"), 1000, 1000042, 77, 65, false));
}

TEST_F(Delivery, JulgamentoDaResposta)
{
    // An HTML page and an "error:" result are refused, and the text after the colon is kept with
    // its leading space. A refusal that happens to contain "com sucesso" must not pass, while a
    // reply without a message does.
    const struct {
        const char* resposta;
        bool valido;
        const char* mensagem;
    } casos[] = {
        { "<!DOCTYPE html><html>erro</html>", false, "Erro de validacao no servidor" },
        { R"([{"result":"error: pedido inexistente"}])", false, " pedido inexistente" },
        { R"({"msg":"Pedido baixado com sucesso"})", true, "" },
        { R"({"msg":"Pedido recusado pelo servico de entregas da loja; tente de novo com sucesso"})", false, "" },
        { R"({"id":1})", true, "" },
    };
    for (const auto& caso : casos) {
        // Cleared on each round, since otherwise a message from an earlier case would show up
        // where none is expected.
        ParametrosSistema.UltimaMsg.clear();
        EXPECT_EQ(RetornoApiValido(QString::fromUtf8(caso.resposta)), caso.valido) << caso.resposta;
        EXPECT_EQ(ParametrosSistema.UltimaMsg, QString::fromUtf8(caso.mensagem)) << caso.resposta;
    }
}

TEST_F(Delivery, RateioDaTaxaSomaATaxa)
{
    TCarrinhoDelivery pedido;
    // 1000 cents, so the shares must add up to 10.00.
    pedido.vlr_taxa = 1000;
    // The last total isn't a number. It must neither raise an error nor spoil the sum of the
    // shares.
    for (const char* total : { "333", "333", "334", "x" })
        pedido.itens[pedido.AddItem()]->total = QLatin1String(total);
    pedido.RatearTaxa();
    double soma = 0;
    for (const auto& item : pedido.itens)
        soma += item->rateio_taxa;
    EXPECT_NEAR(soma, 10.0, 1e-9);
    EXPECT_EQ(pedido.ItensCount, 4);
    // Without items there is nothing to share the fee among, and the fee stays as it was.
    TCarrinhoDelivery semItens;
    semItens.vlr_taxa = 500;
    semItens.RatearTaxa();
    EXPECT_DOUBLE_EQ(semItens.vlr_taxa, 500);
}

TEST_F(Delivery, JanelaMostraOValorDoPedidoEEntregaComDadosCompletos)
{
    TfmPedidoDelivery janela;
    janela.edPedido->setText(QStringLiteral("1000"));
    janela.btConsultaClick();
    EXPECT_TRUE(janela.btImportar->isEnabled());
    // The window shows reais, so the fee of 500 cents reads R$ 5,00.
    EXPECT_EQ(janela.Edit_valor_total_pedido->text(), "R$ 30,80");
    EXPECT_EQ(janela.edit_Taxa->text(), "R$ 5,00");
    EXPECT_EQ(janela.Edit_retirar_local->text(), "ENTREGAR");
    janela.btImportarClick();
    EXPECT_TRUE(janela.FinalizarPeloCaixa);
}

TEST_F(Delivery, PedidoBaixadoNaoSeImportaEGuardaAVenda)
{
    // Settled before the window looks it up, so the service already returns sale 1000042 with the
    // order.
    ASSERT_TRUE(BaixaPedidoDelivery(QString(), QStringLiteral("1"), 1000, 1000042, 77, 65, false));
    TfmPedidoDelivery janela;
    janela.edPedido->setText(QStringLiteral("1000"));
    janela.btConsultaClick();
    EXPECT_FALSE(janela.btImportar->isEnabled());
    // Kept although the import is blocked, because F4 uses it to open the sale's document.
    EXPECT_EQ(janela.UltimaNotaVenda, 1000042);
    EXPECT_TRUE(operador.Textos().contains("Pedido baixado pelo documento:1000042"))
        << operador.Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(janela.edPedido->text(), "1000");
}

// The transport of the program, recording the time limits that each request was given.
class TTransporteLimites final : public TTransporteHttp {
public:
    // Keeps only a reference, so the wrapped transport must outlive this object.
    explicit TTransporteLimites(TTransporteHttp& real)
        : real_(real)
    {
    }
    TRespostaHttp Executa(const TRequisicaoHttp& requisicao) override
    {
        // Kept by path: a second request to the same path replaces the first one's limits.
        Limites[QUrl(requisicao.Url).path()] = requisicao.TempoLimiteConexao;
        Leitura[QUrl(requisicao.Url).path()] = requisicao.TempoLimiteLeitura;
        return real_.Executa(requisicao);
    }
    QMap<QString, int> Limites;
    QMap<QString, int> Leitura;

private:
    TTransporteHttp& real_;
};

TEST_F(Delivery, CadaChamadaLevaOSeuLimiteDeTempo)
{
    // The current transport is taken before the replacement is set, so requests are forwarded to
    // it and not back to this object.
    TTransporteLimites transporte(TransporteHttp());
    DefineTransporteHttp(&transporte);
    const bool delivery = CarregaPedidoDelivery(1000001, true);
    const bool cardapio = CarregaPedidoDelivery(1000, false);
    const bool baixa = BaixaPedidoDelivery(QString(), QStringLiteral("1"), 1000, 1000042, 77, 65, false);
    // Put back before the first ASSERT, which could leave the test while the global still pointed
    // at this local object.
    DefineTransporteHttp(nullptr);
    ASSERT_TRUE(delivery && cardapio && baixa);
    // In milliseconds. The maps must be equal, so a call to a path not listed here fails the test
    // as well.
    const QMap<QString, int> esperados = {
        { "/diretorio/v1/user/login", 20000 },
        { "/diretorio/v1/get_endpoints", 10000 },
        { "/delivery/v1/user/login/servico", 10000 },
        { "/cardapio/v1/users/login/servico", 10000 },
        { "/cardapio/v1/pedido/baixa", 10000 },
        // Loading an order keeps the client's own limit.
        { "/delivery/v1/pedido", 60000 },
        { "/cardapio/v1/pedido_caixa", 60000 },
    };
    EXPECT_EQ(transporte.Limites, esperados);
    EXPECT_EQ(transporte.Leitura, esperados);
}

// A server that takes the connection and never answers: the login gives up at its limit (10 s)
// and the lookup fails with the client's text, leaving no token and no order.
TEST_F(Delivery, LoginQueNuncaRespondeDesisteNoLimite)
{
    // Listens on a free port picked by the system; connections are accepted and held, but nothing
    // is ever written to them.
    QTcpServer mudo;
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost));
    int conexoes = 0;
    QObject::connect(&mudo, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* conexao = mudo.nextPendingConnection()) {
            ++conexoes;
            conexao->setParent(&mudo);
        }
    });
    // Only the menu service is moved to the silent server, so the directory still answers.
    GravaValorInstalacao(QStringLiteral("DELIVERY"), QStringLiteral("UrlApiCardapio"),
        QStringLiteral("http://127.0.0.1:%1/cardapio").arg(mudo.serverPort()));
    QString falha;
    try {
        CarregaPedidoDelivery(1000, false);
    } catch (const std::exception& erro) {
        falha = QString::fromUtf8(erro.what());
    }
    // The error text names the login path, which shows that the lookup stopped there and never
    // asked for the order.
    EXPECT_TRUE(falha.contains(QStringLiteral("/cardapio/v1/users/login/servico"))) << falha.toStdString();
    EXPECT_TRUE(falha.contains(QStringLiteral("REST request failed"))) << falha.toStdString();
    // Exactly one connection: a login that timed out isn't tried again.
    EXPECT_EQ(conexoes, 1);
    EXPECT_TRUE(ParametrosSistema.TokenAppCardapio.isEmpty());
    EXPECT_EQ(PedidoDelivery, nullptr);
}

// The print window of the sales area as the window reaches it: the sales it was asked for.
class TReimpressaoGravada final : public TServicosReimpressao {
public:
    bool Ativo() const override { return true; }
    // Records the sale number in place of opening a window.
    void MostraImprimirDanfe(int venda) override { Vendas << venda; }
    QList<int> Vendas;
};

TEST_F(Delivery, F4AbreODocumentoDaVendaQueBaixouOPedido)
{
    TReimpressaoGravada reimpressao;
    DefineServicosReimpressao(&reimpressao);
    TfmPedidoDelivery janela;
    // No order looked up yet: the print window opens empty.
    QTest::keyClick(&janela, Qt::Key_F4);
    // The order must be settled before the lookup, or the lookup would have no sale to return.
    ASSERT_TRUE(BaixaPedidoDelivery(QString(), QStringLiteral("1"), 1000, 1000042, 77, 65, false));
    janela.edPedido->setText(QStringLiteral("1000"));
    janela.btConsultaClick();
    // Sent to the edit field this time: the shortcut must also work while the field has the focus.
    QTest::keyClick(janela.edPedido, Qt::Key_F4);
    DefineServicosReimpressao(nullptr);
    // The 0 comes from the first key press, made before any order was looked up.
    EXPECT_EQ(reimpressao.Vendas, QList<int>({ 0, 1000042 }));
}

TEST_F(Delivery, ComplementoRecusaTaxaSemCpfOuEnderecoIncompleto)
{
    // This order carries a fee of 500 cents, which is why the dialog insists on the customer's
    // data.
    ASSERT_TRUE(CarregaPedidoDelivery(1000, false));
    TfmPedidoDeliveryComplemento dialogo;
    EXPECT_EQ(dialogo.btOkClick(), QDialog::Rejected);
    dialogo.edCpf->setText(QStringLiteral("52998224725"));
    dialogo.edCep->setText(QStringLiteral("90010-000"));
    // The CPF is now filled in, but of the address only the postal code is, so the dialog still
    // refuses.
    EXPECT_EQ(dialogo.btOkClick(), QDialog::Rejected);
    // Any text satisfies these fields; they only have to be filled in.
    for (QLineEdit* e : { dialogo.edNum, dialogo.edLogra, dialogo.edBai, dialogo.edCid, dialogo.edUf })
        e->setText(QStringLiteral("X"));
    EXPECT_TRUE(dialogo.VerificaEndereco());
    EXPECT_EQ(dialogo.btOkClick(), QDialog::Accepted);
    // One digit short: seven digits fail, while the eight with a hyphen passed above.
    dialogo.edCep->setText(QStringLiteral("9001000"));
    EXPECT_FALSE(dialogo.VerificaEndereco());
    const QStringList textos = operador.Textos();
    EXPECT_TRUE(textos.contains("Pedidos com taxa de entrega precisam informar o CPF ou CNPJ do cliente!"))
        << textos.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(textos.contains(
        QString::fromUtf8("Pedidos com taxa de entrega precisam informar o endereço completo do cliente!")))
        << textos.join(QStringLiteral(" | ")).toStdString();
}

} // namespace
