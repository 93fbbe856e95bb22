// The credit check of a credit sale through the store's server, which knows the customer's open
// debts in every store: the limit, the days a debt may stay open, an answer without debts and a
// server that does not answer.

#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/os/ConfigInstalacao.h"
#include "sales/DebitoCliente.h"
#include "sales/TDMVendas.h"

#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/sales/CupomBancoTeste.h"
#include "tests/support/CertificadosTeste.h"

namespace {

class SaldosCredito : public TBancoVendasTeste {
protected:
    void SetUp() override
    {
        TBancoVendasTeste::SetUp();
        ParametrosSistema.DebitoCliRestAtivo = true;
        ParametrosSistema.UrlRest.clear();
        GravaValorInstalacao("SERVIDOR_LOJA", "EnderecoDataSnap", servidor.Endereco() + "/datasnap/rest/TNorva/");
        GravaValorInstalacao("SERVIDOR_LOJA", "PacoteCa", CertificadosTeste().CaCert);
    }
    // The customer 40 with that limit and that many days for a debt, and a sale of that total.
    bool Credito(double limite, int dias, double total, bool status = true)
    {
        DMDados->qrCli->SetSQL(QStringLiteral("SELECT 40 AS COD_CLI, %1 AS VLR_LIMITE_COMPRAS, %2 AS "
                                              "LIMITE_PAGAMENTO_DIAS")
                                   .arg(limite)
                                   .arg(dias));
        DMDados->qrCli->Open();
        DMDados->qrTotal->SetSQL(QStringLiteral("SELECT %1 AS Total").arg(total));
        DMDados->qrTotal->Open();
        operadorUi.Limpa();
        return DMVendas->NewSaldoPrazo(status);
    }
    void Debitos(const QByteArray& json, int status = 200)
    {
        TRespostaFalsa resposta;
        resposta.Status = status;
        resposta.Corpo = json;
        servidor.Responde("GET", "/datasnap/rest/TNorva/SaldoCliLojas/40", resposta);
    }

    TServidorHttpTeste servidor { TModoServidor::Https }; // the store's server, by https only
};

TEST_F(SaldosCredito, DebitosDeTodasAsLojasContraOLimite)
{
    Debitos(R"([{"Loja":1,"MenorData":"2026-12-01","SomaDeTotal":200},)"
            R"({"Loja":2,"MenorData":"2026-11-25T00:00:00","SomaDeTotal":100},)"
            R"({"Loja":3,"MenorData":0,"SomaDeTotal":0}])");
    // Limit 500, debts 300 and a sale of 250: refused, 200 available.
    EXPECT_FALSE(Credito(500, 60, 250));
    EXPECT_EQ(operadorUi.Textos(),
        QStringList { QString::fromUtf8("\rNão autorizado!\r Saldo disponivel: R$ 200,00 Data Débito: 25/11/2026") });
    EXPECT_DOUBLE_EQ(SessaoVenda.nTotalDebito, 300.0);
    EXPECT_EQ(SessaoVenda.dDataPrimeiroCupom.date(), QDate(2026, 11, 25));
    EXPECT_EQ(DMDados->cdsDeb->RecordCount(), 3);
    EXPECT_EQ(servidor.Ultima().Caminho, "/datasnap/rest/TNorva/SaldoCliLojas/40");
    // Within the limit and the days: allowed, with no message.
    EXPECT_TRUE(Credito(500, 60, 200));
    EXPECT_TRUE(operadorUi.Textos().isEmpty());
    // The oldest debt is 26 days old: beyond 25 days the sale is refused even within the limit.
    EXPECT_FALSE(Credito(5000, 25, 10));
    EXPECT_EQ(operadorUi.Textos().size(), 1);
    EXPECT_FALSE(DebitoCliente.SemConexao);
}

TEST_F(SaldosCredito, SemDebitosPodeAteOLimite)
{
    Debitos("[]");
    EXPECT_TRUE(Credito(500, 30, 500));
    EXPECT_EQ(SessaoVenda.nTotalDebito, 0.0);
    // No debt date: the first receipt's date is now.
    EXPECT_EQ(SessaoVenda.dDataPrimeiroCupom, relogio.Agora());
    EXPECT_FALSE(Credito(500, 30, 500.01));
    EXPECT_EQ(operadorUi.Textos(), QStringList { QString::fromUtf8("Não autorizado!\r Saldo disponivel: R$ 500,00") });
}

TEST_F(SaldosCredito, ServidorQueNaoResponde)
{
    const QString semConexao = QString::fromUtf8("Não conectou no servidor!\rTente Novamente ou autorize com senha!");
    Debitos("erro", 500);
    EXPECT_FALSE(Credito(500, 30, 10));
    EXPECT_EQ(operadorUi.Textos(), QStringList({ "Erro ao consultar servidor rest remoto!", semConexao }));
    EXPECT_TRUE(DebitoCliente.SemConexao);
    // An answer that is no list of stores is no answer either.
    Debitos("{\"erro\":1}");
    EXPECT_FALSE(Credito(500, 30, 10));
    EXPECT_EQ(operadorUi.Textos().last(), semConexao);
    // No address of the store's server.
    ParametrosSistema.UrlRest.clear();
    GravaValorInstalacao("SERVIDOR_LOJA", "EnderecoDataSnap", "");
    EXPECT_FALSE(Credito(500, 30, 10));
    EXPECT_EQ(operadorUi.Textos(),
        QStringList({ QString::fromUtf8("Erro ao consultar servidor rest remoto\rVerifique conexões!"), semConexao }));
}

TEST_F(SaldosCredito, ServidorDaLojaSoPorHttpsVerificado)
{
    GravaValorInstalacao("SERVIDOR_LOJA", "Usuario", "caixa");
    GravaValorInstalacao("SERVIDOR_LOJA", "Senha", "segredo-da-loja");
    Debitos("[]");
    // Plain http: nothing is asked, with the account or without it.
    TServidorHttpTeste aberto;
    TRespostaFalsa semDebitos;
    semDebitos.Corpo = "[]";
    aberto.Responde("GET", "/datasnap/rest/TNorva/SaldoCliLojas/40", semDebitos);
    GravaValorInstalacao("SERVIDOR_LOJA", "EnderecoDataSnap", aberto.Endereco() + "/datasnap/rest/TNorva");
    EXPECT_FALSE(Credito(500, 30, 10));
    EXPECT_EQ(aberto.QuantidadeRecebida(), 0);
    // By https, a server the store's bundle does not know gets nothing either.
    ParametrosSistema.UrlRest.clear();
    GravaValorInstalacao("SERVIDOR_LOJA", "EnderecoDataSnap", servidor.Endereco() + "/datasnap/rest/TNorva");
    GravaValorInstalacao("SERVIDOR_LOJA", "PacoteCa", "");
    EXPECT_FALSE(Credito(500, 30, 10));
    EXPECT_EQ(servidor.QuantidadeRecebida(), 0);
    GravaValorInstalacao("SERVIDOR_LOJA", "PacoteCa", CertificadosTeste().CaCert);
    EXPECT_TRUE(Credito(500, 30, 10));
    EXPECT_EQ(servidor.Ultima().CredencialBasica(), "caixa:segredo-da-loja");
}

} // namespace
