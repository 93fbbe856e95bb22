#include "core/TDMDados.h"
#include "core/TfmProgresso.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"

#include "tests/core/NuvemTeste.h"
#include "tests/support/CertificadosTeste.h"

#include <QApplication>
#include <QLabel>

namespace {

class VersaoIntegrador : public NuvemTeste {
protected:
    QVariant Valor(const QString& sql) { return DMConnect->DBVenda->Consulta(sql).Linhas.value(0).value(0); }
};

TEST_F(VersaoIntegrador, VersaoDaNuvemLidaDaResposta)
{
    const struct {
        const char* Nome;
        QByteArray Resposta;
        bool Maior;
        int Status;
        int Web;
    } casos[] = {
        { "maior essencial", R"([{"VERSAO_APP":"311","STATUS_APP":"1"}])", true, 1, 311 },
        { "maior importante em numeros", R"([{"VERSAO_APP":312,"STATUS_APP":2}])", true, 2, 312 },
        { "igual", R"([{"VERSAO_APP":"310","STATUS_APP":"2"}])", false, 2, 310 },
        { "menor", R"([{"VERSAO_APP":"309","STATUS_APP":"1"}])", false, 1, 309 },
        { "sem versao", R"([{"STATUS_APP":"1"}])", false, 0, 0 },
        { "status ilegivel", R"([{"VERSAO_APP":"311","STATUS_APP":"x"}])", true, 0, 311 },
        { "vazia", "[]", false, 0, 0 },
        { "erro", R"([{"error":"funcao desconhecida"}])", false, 0, 0 },
    };
    VersaoSistema.VersaoLocal = 310;
    for (const auto& caso : casos) {
        VersaoSistema.VersaoWeb = 0;
        servidor.Responde("GET", "/getdadosfuncao/vorelversaoapp/SMC", RespostaNuvem(200, caso.Resposta));
        int status = -1;
        EXPECT_EQ(DMDados->VerificaVersao(status), caso.Maior) << caso.Nome;
        EXPECT_EQ(status, caso.Status) << caso.Nome;
        EXPECT_EQ(VersaoSistema.VersaoWeb, caso.Web) << caso.Nome;
    }
    const TRequisicaoRecebida pedido = servidor.Ultima();
    EXPECT_EQ(pedido.Metodo, "GET");
    EXPECT_EQ(pedido.Caminho, "/getdadosfuncao/vorelversaoapp/SMC");
    EXPECT_TRUE(log.contains("Verificando versão servidor (REST)..."));
    EXPECT_TRUE(log.contains(R"(311|1|[{"VERSAO_APP":"311","STATUS_APP":"1"}])"));
    EXPECT_TRUE(LogContem("'' não é um número inteiro válido"));
    EXPECT_TRUE(operador.Pedidos().isEmpty());
    VersaoSistema.VersaoLocal = 0;
    VersaoSistema.VersaoWeb = 0;
}

// No address of the service, no request: the bare function name is never looked up as a host.
TEST_F(VersaoIntegrador, SemEnderecoDaNuvemNaoHaPedido)
{
    GravaValorInstalacao("NUVEM", "EnderecoDadosFuncao", "");
    VersaoSistema.VersaoLocal = 310;
    VersaoSistema.VersaoWeb = 0;
    int status = -1;
    EXPECT_FALSE(DMDados->VerificaVersao(status));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(VersaoSistema.VersaoWeb, 0);
    EXPECT_TRUE(servidor.Recebidas().isEmpty());
    EXPECT_TRUE(LogContem("Versão do servidor não verificada: endereço da nuvem não configurado"));
    VersaoSistema.VersaoLocal = 0;
}

TEST_F(VersaoIntegrador, StatusDoIntegradorComOFatorDeMilissegundos)
{
    QString texto;
    DMDados->StatusIntegrador(texto);
    EXPECT_EQ(texto, "???"); // no table

    DMConnect->DBVenda->Execute("CREATE TABLE INTEGRADOR_STATUS (ULTIMA_EXPORTACAO datetime, TEMPO_EXPORTACAO int, "
                                "STATUS_INTEGRADOR int, STATUS_PRODUTO int)");
    DMConnect->DBVenda->Execute("INSERT INTO INTEGRADOR_STATUS VALUES (NULL, 60000, 1, 0)");
    const QDateTime agora = relogio.Agora();
    const struct {
        const char* Nome;
        QDateTime Ultima;
        int Tempo;
        int Status;
        const char* Esperado;
    } casos[] = {
        { "exportou ha um minuto", agora.addSecs(-60), 60000, 1, "ON-LINE" },
        { "fora de linha", agora.addSecs(-60), 60000, 2, "OFF-LINE" },
        { "no limite da margem", agora.addSecs(-360), 60000, 1, "ON-LINE" },
        { "passou da margem", agora.addSecs(-361), 60000, 1, "OFF" },
        { "parado mesmo em linha", agora.addSecs(-3600), 60000, 2, "OFF" },
        { "intervalo longo", agora.addSecs(-3600), 3600000, 1, "ON-LINE" },
        { "nunca exportou", QDateTime(), 60000, 1, "OFF" },
    };
    for (const auto& caso : casos) {
        DMConnect->DBVenda->Execute("UPDATE INTEGRADOR_STATUS SET ULTIMA_EXPORTACAO = :u, TEMPO_EXPORTACAO = :t, "
                                    "STATUS_INTEGRADOR = :s",
            { "u", "t", "s" }, { caso.Ultima.isValid() ? QVariant(caso.Ultima) : QVariant(), caso.Tempo, caso.Status });
        DMDados->StatusIntegrador(texto);
        EXPECT_EQ(texto, caso.Esperado) << caso.Nome;
    }
}

// Records the label of every progress window shown.
class TObservaProgresso : public QObject {
public:
    QStringList Mostradas;
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show) {
            if (auto* janela = qobject_cast<TfmProgresso*>(objeto))
                Mostradas << janela->lbInfo->text();
        }
        return false;
    }
};

int ProgressosVivos()
{
    int vivos = 0;
    for (QWidget* widget : QApplication::allWidgets())
        vivos += qobject_cast<TfmProgresso*>(widget) ? 1 : 0;
    return vivos;
}

TEST_F(VersaoIntegrador, ProdutosRecarregadosSoQuandoOIntegradorAtualizou)
{
    TObservaProgresso observa;
    qApp->installEventFilter(&observa);
    DMDados->VerificaAtualizacaoProduto(); // no table: nothing happens
    DMDados->GravaStatusAtualizacaoProduto(); // no table: only the log says so
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("GravaStatusAtualizacaoProduto: STATUS_PRODUTO não zerado: "));
    log.clear();

    TConexaoBanco* banco = DMConnect->DBVenda;
    banco->Execute("CREATE TABLE INTEGRADOR_STATUS (ULTIMA_EXPORTACAO datetime, TEMPO_EXPORTACAO int, "
                   "STATUS_INTEGRADOR int, STATUS_PRODUTO int)");
    banco->Execute("INSERT INTO INTEGRADOR_STATUS VALUES (NULL, 0, 1, 0)");
    banco->Execute("INSERT INTO PRODUTO (COD_PROD) VALUES (1)");
    DMDados->qrProd->SetSQL("SELECT COD_PROD FROM PRODUTO");
    DMDados->cdsProd->Open();
    banco->Execute("INSERT INTO PRODUTO (COD_PROD) VALUES (2)");

    DMDados->VerificaAtualizacaoProduto();
    EXPECT_EQ(DMDados->cdsProd->RecordCount(), 1);
    EXPECT_TRUE(observa.Mostradas.isEmpty());
    EXPECT_EQ(ProgressosVivos(), 0);

    banco->Execute("UPDATE INTEGRADOR_STATUS SET STATUS_PRODUTO = 1");
    DMDados->VerificaAtualizacaoProduto();
    EXPECT_EQ(DMDados->cdsProd->RecordCount(), 2);
    EXPECT_EQ(observa.Mostradas, QStringList { "Atualizando produtos. Aguarde..." });
    EXPECT_EQ(ProgressosVivos(), 0);
    EXPECT_EQ(Valor("SELECT STATUS_PRODUTO FROM INTEGRADOR_STATUS").toInt(), 0);
    qApp->removeEventFilter(&observa);
    DMDados->ManutencaoTabelas();
}

// The store's server, by https with the store's CA bundle.
class EstoqueServidor : public NuvemTeste {
protected:
    EstoqueServidor()
    {
        ParametrosSistema.IPServerRest = "localhost";
        ParametrosSistema.PortaServerRest = QString::number(loja.Porta());
        GravaValorInstalacao("SERVIDOR_LOJA", "PacoteCa", CertificadosTeste().CaCert);
        GravaValorInstalacao("SERVIDOR_LOJA", "Usuario", "loja");
        GravaValorInstalacao("SERVIDOR_LOJA", "Senha", "srv-secreta");
        DadosEmitente.CNPJ = "12345678000195";
        LoginBanco.sBancoSvr = "BancoServidor";
    }
    ~EstoqueServidor() override
    {
        ParametrosSistema.IPServerRest.clear();
        ParametrosSistema.PortaServerRest.clear();
        DadosEmitente = TDadosEmitente {};
    }
    void Responde(const QByteArray& corpo)
    {
        loja.Responde("POST", "/datasnap/rest/TNorva/func_ConsultarProduto", RespostaNuvem(200, corpo));
    }

    TServidorHttpTeste loja { TModoServidor::Https };
};

TEST_F(EstoqueServidor, PedidoComAutenticacaoBasicaEOCorpoEmLista)
{
    Responde(R"({"estoque_total":"12.5"})");
    EXPECT_DOUBLE_EQ(DMDados->ConsultaEstoqueServidor(42), 12.5);
    const TRequisicaoRecebida pedido = loja.Ultima();
    EXPECT_EQ(pedido.Metodo, "POST");
    EXPECT_EQ(pedido.CredencialBasica(), "loja:srv-secreta");
    EXPECT_EQ(pedido.Corpo, R"([{"cnpj":"12345678000195","banco":"BancoServidor","cod_prod":"42"}])");
}

TEST_F(EstoqueServidor, NumerosComSeparadoresDecimalEDeMilhar)
{
    const struct {
        QByteArray Resposta;
        double Esperado;
    } casos[] = {
        { R"({"estoque_total":"12.5"})", 12.5 },
        { R"({"estoque_total":"12,5"})", 12.5 },
        { R"({"estoque_total":"1.234,5"})", 1234.5 },
        { R"({"estoque_total":"1,234.5"})", 1234.5 },
        { R"({"estoque_total":"1.234.567"})", 1234567 },
        { R"({"estoque_total":"12.345.678,25"})", 12345678.25 },
        { R"({"estoque_total":"-3,25"})", -3.25 },
        { R"({"estoque_total":7})", 7 },
        { R"([{"estoque_total":"40"}])", 40 },
        { R"({"estoque_total":"1.2.3,4"})", 0 },
        { R"({"estoque_total":"1.234.5"})", 0 },
        { R"({"estoque_total":"abc"})", 0 },
        { R"({"estoque_total":""})", 0 },
        { R"({"outro":"5"})", 0 },
        { "[]", 0 },
        { R"({"error":"banco inexistente"})", 0 },
    };
    for (const auto& caso : casos) {
        Responde(caso.Resposta);
        EXPECT_DOUBLE_EQ(DMDados->ConsultaEstoqueServidor(42), caso.Esperado) << caso.Resposta.toStdString();
    }
    EXPECT_TRUE(operador.Pedidos().isEmpty());
}

TEST_F(EstoqueServidor, FalhaDaChamadaAvisaOOperador)
{
    ConexaoRest = nullptr;
    EXPECT_DOUBLE_EQ(DMDados->ConsultaEstoqueServidor(42), 0.0);
    EXPECT_EQ(operador.Textos(), QStringList { "Erro ao consultar estoque no servidor!" });
    EXPECT_TRUE(LogContem("cliente REST inexistente"));
}

} // namespace
