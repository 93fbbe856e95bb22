// The fidelity-voucher service on a loopback HTTPS fake: one login per run, the query, the
// redemption, and the judgement and clean-up of the service's answers.

#include "tests/payments/PagamentosTeste.h"

#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/ImpressaoQt.h"

#include "core/TConexaoRest.h"
#include "payments/FuncQueltoFidelidade.h"
#include "payments/TfmVoucherQuelto.h"
#include "platform/os/ConfigInstalacao.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// Points the voucher service's settings at a local HTTPS server and has the login answered
// beforehand, so each test adds only the routes it needs.
class Fidelidade : public PagamentosTeste {
protected:
    void SetUp() override
    {
        PagamentosTeste::SetUp();
        // The token lives in a global and spares later calls the login. Left over from another
        // test, it would make the count of logins depend on the order in which the tests run.
        ParametrosSistema.TokenQueltoFidelidade.clear();
        // The fake's certificate comes from the tests' own authority, which the REST client must
        // be told to accept before any HTTPS call.
        ConexaoRest->PacoteCa = CertificadosTeste().CaCert;
        // The address ends in "/api/" and the routes below begin with it, so the calls add
        // "v1/..." to this setting.
        GravaValorInstalacao(QStringLiteral("FIDELIDADE"), QStringLiteral("Url"), servidor.Endereco() + "/api/");
        GravaValorInstalacao(QStringLiteral("FIDELIDADE"), QStringLiteral("Usuario"), QStringLiteral("caixa"));
        GravaValorInstalacao(QStringLiteral("FIDELIDADE"), QStringLiteral("Senha"), QStringLiteral("segredo"));
        Rota("/api/v1/user/login/servico/", "{\"token\":\"tk-1\"}");
    }
    void TearDown() override
    {
        ParametrosSistema.TokenQueltoFidelidade.clear();
        PagamentosTeste::TearDown();
    }
    // The route with and without its trailing "/" (the REST client drops it).
    void Rota(const QString& caminho, const QByteArray& corpo)
    {
        // The path must end in "/", since chopped(1) takes off its last character whatever it is.
        servidor.Responde(QStringLiteral("POST"), caminho, Json(corpo));
        servidor.Responde(QStringLiteral("POST"), caminho.chopped(1), Json(corpo));
    }
    static TRespostaFalsa Json(const QByteArray& corpo)
    {
        TRespostaFalsa resposta;
        resposta.Corpo = corpo;
        return resposta;
    }
    // Gives the text of the exception the call throws, or a null string when it throws none, so a
    // comparison with the expected message also fails if the call succeeds.
    static QString Falha(const std::function<void()>& chamada)
    {
        try {
            chamada();
        } catch (const std::exception& erro) {
            return QString::fromUtf8(erro.what());
        }
        return QString();
    }

    // gtest builds a new fixture for each test, so the requests counted here are only those of the
    // running test.
    TServidorHttpTeste servidor { TModoServidor::Https };
};

TEST_F(Fidelidade, UmLoginPorExecucaoConsultaEBaixa)
{
    Rota("/api/v1/voucher/consulta/",
        "[{\"recompensa\":\"CAFE\",\"codigo_erp\":5,\"valor\":\"3,50\",\"cliente\":\"CLIENTE\"}]");
    Rota("/api/v1/voucher/baixa/", "{\"msg\":\"Voucher baixado com sucesso\"}");
    QString resposta;
    ConsultaVoucherFidelidade(QStringLiteral("V-1"), resposta);
    EXPECT_TRUE(resposta.contains("codigo_erp")) << resposta.toStdString();
    // The second query and the redemption must both reuse the token of the first login.
    ConsultaVoucherFidelidade(QStringLiteral("V-1"), resposta);
    EXPECT_TRUE(BaixaVoucherFidelidade(QStringLiteral("V-1")));
    int logins = 0;
    // Each request is either the login, which carries the credentials, or a call that must bear
    // the token "tk-1" the login returned.
    for (const TRequisicaoRecebida& pedido : servidor.Recebidas()) {
        if (pedido.Caminho.contains("/login/servico")) {
            ++logins;
            EXPECT_EQ(pedido.Corpo, "{\"usuario\":\"caixa\",\"senha\":\"segredo\"}");
        } else {
            EXPECT_EQ(pedido.TokenPortador(), "tk-1");
        }
    }
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(servidor.Ultima().Corpo, "{\"codigo\":\"V-1\"}");
}

// The voucher pays only a sale that buys its reward product: a row of the product that was
// cancelled, or one of another sale, does not count.
TEST_F(Fidelidade, OVoucherSoPagaAVendaQueLevaOProdutoDaRecompensa)
{
    Rota("/api/v1/voucher/consulta/",
        "[{\"recompensa\":\"SUCO\",\"codigo_erp\":10,\"valor\":\"5,00\",\"cliente\":\"MARIA\","
        "\"data_vencimento\":\"31/12/2026\",\"data_utilizacao\":\"\"}]");
    TConexaoBanco& banco = *DMConnect->DBVenda;
    // The flag is a QVariant so that a row can also be written with NULL, as the last part of the
    // test does.
    const auto item = [&](int venda, int produto, const QVariant& excluido) {
        banco.Execute(QStringLiteral("INSERT INTO VND_ITEM (COD_VND_NOTA, COD_PROD, CHK_EXCLUIDO, QTDE_SAIDA, "
                                     "VLR_PRECO_TOTAL) VALUES (:n, :p, :e, 1, 6)"),
            { "n", "p", "e" }, { venda, produto, excluido });
    };
    banco.Execute(QStringLiteral("INSERT INTO VND_NOTA (COD_VND_NOTA, NF_SERIE) VALUES (2000001, 2), (2000002, 2)"));
    item(2000001, 10, "T"); // rung up and cancelled
    item(2000001, 11, "F");
    item(2000002, 10, "F"); // another sale's
    TfmVoucherQuelto janela;
    janela.Abre(2000001, 20.0);
    janela.edVoucher->setText(QStringLiteral("V-1"));
    janela.btConsultaClick();
    // The reward must be known before "use" is clicked; otherwise the refusal below could have
    // another cause.
    ASSERT_EQ(Voucher.Recompensa, 10);
    janela.btUsarClick();
    // Product 10 is in the table twice, but one row is cancelled and the other belongs to sale
    // 2000002, so neither counts for sale 2000001.
    EXPECT_EQ(Mensagens(), QStringList { "O produto da recompensa não consta no cupom!" });
    EXPECT_FALSE(Voucher.Confirmado);

    // In SQL a NULL flag is neither equal to nor different from 'T', so a plain comparison would
    // miss this row; it must count as bought.
    item(2000001, 10, QVariant()); // bought: a row written without the flag is alive
    // The same window is used without a new query: the items are looked up again at each click.
    janela.btUsarClick();
    EXPECT_TRUE(Voucher.Confirmado);
    // The service writes the value with a decimal comma, "5,00", and it must be read as 5.0.
    EXPECT_DOUBLE_EQ(Voucher.Valor, 5.0);
}

TEST_F(Fidelidade, RespostasRecusadasChegamAoCaixaComOTextoDoServico)
{
    Rota("/api/v1/voucher/baixa/", "{\"result\":\"error:voucher [expirado]\"}");
    // From "error:voucher [expirado]" the prefix and the brackets are removed and the first letter
    // is raised.
    EXPECT_EQ(Falha([] { BaixaVoucherFidelidade(QStringLiteral("V-2")); }), "Voucher expirado");
    // Setting the route again replaces its answer. A page of HTML in place of JSON gives the
    // cashier a fixed message and none of the markup.
    Rota("/api/v1/voucher/baixa/", "<!DOCTYPE html><html></html>");
    EXPECT_EQ(Falha([] { BaixaVoucherFidelidade(QStringLiteral("V-2")); }), "Erro de validacao no servidor");
    // A blank after "error:" stays first and no letter changes case.
    EXPECT_EQ(LimpaErroFidelidade(QStringLiteral("error: voucher"), QStringLiteral("error:")), " voucher");
    // Both answers have a "msg", so it is the wording that decides: only the one with "sucesso" is
    // accepted.
    EXPECT_FALSE(RetornoApiFidelidadeValido(QStringLiteral("{\"msg\":\"falhou\"}")));
    EXPECT_TRUE(RetornoApiFidelidadeValido(QStringLiteral("{\"msg\":\"feito com sucesso\"}")));
}

TEST_F(Fidelidade, SemHttpsOLoginNaoSai)
{
    TServidorHttpTeste simples(TModoServidor::Http);
    // The "*" answers any path with a good token, so a login that did go out would be received and
    // counted.
    simples.Responde("POST", "*", Json("{\"token\":\"tk\"}"));
    // Written after SetUp, this replaces the HTTPS address with a plain HTTP one.
    GravaValorInstalacao(QStringLiteral("FIDELIDADE"), QStringLiteral("Url"), simples.Endereco() + "/api/");
    QString resposta;
    EXPECT_EQ(Falha([&resposta] { ConsultaVoucherFidelidade(QStringLiteral("V-3"), resposta); }), "Falha de conexão!");
    // The error alone could also come from a failed exchange; zero requests shows that the user
    // and password never left the terminal.
    EXPECT_EQ(simples.QuantidadeRecebida(), 0);
}

} // namespace
