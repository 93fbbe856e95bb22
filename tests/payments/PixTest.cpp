// The bank Pix provider's services against a loopback HTTPS fake: the fee, a charge whose QR text
// is checked before anyone sees it, the settings row of the store, the records of a payment and
// the aliases of charges.

#include "core/TConexaoRest.h"
#include "core/TPenseConfig.h"
#include "payments/TDMPagamentos.h"
#include "payments/TfmPix.h"
#include "payments/tef/TServicosCartaoTef.h"

#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/payments/PagamentosTeste.h"
#include "tests/support/CertificadosTeste.h"

#include <QLabel>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A code for 1.00 whose last four characters are its CRC. Tests get a refused code by altering the
// last character or by asking for another amount.
const QString BrCodeUmReal = QStringLiteral("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-"
                                            "42665544000052040000530398654041.005802BR5913Fulano de Tal6008BRASILIA"
                                            "62070503***6304B836");

class Pix : public PagamentosTeste {
protected:
    void SetUp() override
    {
        // Must run first: the base clears ConfigPense, so settings written before it would be
        // lost.
        PagamentosTeste::SetUp();
        // The fake's certificate comes from the test CA; without this the HTTPS calls would fail
        // verification before reaching it.
        ConexaoRest->PacoteCa = CertificadosTeste().CaCert;
        ConfigPense.Ativo = true;
        ConfigPense.Token = QStringLiteral("token-da-loja");
        // The closing slash matters, as service names follow it directly: the creation call
        // arrives at /pix/Pix.
        ConfigPense.Servidor = servidor.Endereco() + QStringLiteral("/pix/");
        SessaoVenda.iNota = 2000123;
    }
    // Scripts the answer to a charge creation. The QR text goes in unchecked, even empty, so a
    // test can make the bank report success with a code the till must refuse.
    void Cobranca(const QString& qrcode)
    {
        TRespostaFalsa resposta;
        resposta.Corpo = QStringLiteral("{\"success\":true,\"message\":{\"hash\":\"H-9\",\"qrcode\":\"%1\"}}")
                             .arg(qrcode)
                             .toUtf8();
        servidor.Responde(QStringLiteral("POST"), QStringLiteral("/pix/Pix"), resposta);
    }

    // A member, so the server already exists and has its address when SetUp builds the settings
    // from it.
    TServidorHttpTeste servidor { TModoServidor::Https };
};

TEST_F(Pix, TaxaDoBancoComMinimoEMaximo)
{
    // With 1% and limits of 0.50 and 5.00, a sale of 10.00 gives 0.10 and is raised to 0.50,
    // 123.00 gives 1.23 and stays, and 1000.00 gives 10.00 and is cut to 5.00. In the fourth row
    // 0.10 is first raised to 2.00 and then cut to 1.00, so the maximum has to be applied last.
    const struct {
        double Percentual, Minima, Maxima, Valor, Taxa;
    } casos[] = {
        { 1, 0.50, 5.00, 10.00, 0.50 }, { 1, 0.50, 5.00, 123.00, 1.23 }, { 1, 0.50, 5.00, 1000.00, 5.00 },
        { 1, 2.00, 1.00, 10.00, 1.00 }, // the maximum wins over a larger minimum
        { 0.99, 0, 100, 12.50, 0.12 }, // 0.12375, rounded by ABNT
    };
    for (const auto& caso : casos) {
        ConfigPense.Percentual = caso.Percentual;
        ConfigPense.TaxaMinima = caso.Minima;
        ConfigPense.TaxaMaxima = caso.Maxima;
        EXPECT_DOUBLE_EQ(DMPagamentos->CalculaTaxaPense(caso.Valor), caso.Taxa) << caso.Valor;
    }
}

TEST_F(Pix, UmaCobrancaCriadaLevaOQrCodeConferido)
{
    Cobranca(BrCodeUmReal);
    // The amount asked for must equal the one inside the QR text, otherwise the charge is refused
    // as in the second case below.
    ASSERT_TRUE(DMPagamentos->GeraZerudAvi(QStringLiteral("2000123123456"), 600, 1.00));
    EXPECT_EQ(CobrancaPix.Hash, "H-9");
    EXPECT_EQ(CobrancaPix.QrCode, BrCodeUmReal);
    EXPECT_EQ(CobrancaPix.Cupom, 2000123);
    const TRequisicaoRecebida pedido = servidor.Ultima();
    EXPECT_EQ(pedido.TokenPortador(), "token-da-loja");
    // Compared as raw text, so key order counts, and so does sending the numbers as strings, the
    // amounts with two decimals.
    EXPECT_EQ(pedido.Corpo,
        "{\"alias\":\"2000123123456\",\"totalAmount\":\"1.00\",\"tarifaSh\":\"0.00\",\"callbackAddress\":\"\","
        "\"expirationSeconds\":\"600\"}");

    // A QR text that is no valid BR Code of the amount never reaches the customer.
    const struct {
        // The first case turns the final B836 into B837, the second keeps a valid code but asks
        // for 2.00, and the third has no text at all.
        const char* Caso;
        QString Qr;
        double Valor;
    } recusados[] = {
        { "CRC errado", BrCodeUmReal.left(BrCodeUmReal.size() - 1) + QLatin1Char('7'), 1.00 },
        { "outro valor", BrCodeUmReal, 2.00 },
        { "sem QR", QString(), 1.00 },
    };
    for (const auto& caso : recusados) {
        SCOPED_TRACE(caso.Caso);
        // Empties the charge and the messages left by the previous round, so that what is found
        // below can only come from this call.
        LimpaCobrancaPix();
        operador.Limpa();
        Cobranca(caso.Qr);
        EXPECT_FALSE(DMPagamentos->GeraZerudAvi(QStringLiteral("1"), 600, caso.Valor));
        // The bank did answer with hash H-9, but a refused QR text must leave no charge behind
        // that could later be polled.
        EXPECT_TRUE(CobrancaPix.Hash.isEmpty());
        EXPECT_TRUE(Mensagens().contains("QR Code do PIX inválido!\rTente novamente!"))
            << Mensagens().join(" / ").toStdString();
    }
}

TEST_F(Pix, ConfiguracaoDaLojaMudaSoASuaLinha)
{
    // A row of another store, there to show that neither the insert nor the update touches it.
    DMConnect->DBVenda->Execute(QStringLiteral(
        "INSERT INTO pse_config (id, cnpj, cod_cli, percentual, token) VALUES (1, '99888777000166', 5, 2, 'x')"));
    TPenseConfig cfg;
    cfg.id = 2;
    cfg.cnpj = QStringLiteral("11222333000181");
    cfg.cod_cli = 9;
    cfg.percentual = 1.5;
    cfg.chk_ativo = QStringLiteral("T");
    cfg.token = QStringLiteral("segredo");
    DMPagamentos->AtualizaPenseConfig(cfg); // inserted
    cfg.percentual = 0.8;
    DMPagamentos->AtualizaPenseConfig(cfg); // updated
    // Two rows prove that the second call changed the store's row instead of adding one: its
    // percentage went from 1.5 to 0.8 while the other store keeps 2.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT id, cnpj, cod_cli, percentual FROM pse_config ORDER BY id")),
        QStringList({ "1|99888777000166|5|2", "2|11222333000181|9|0.8" }));
}

TEST_F(Pix, UmPagamentoSoConfirmaComSeusRegistrosGravados)
{
    Cobranca(BrCodeUmReal);
    TRespostaFalsa pago;
    pago.Corpo = "{\"success\":true,\"message\":{\"hash\":\"H-9\",\"pago\":true,\"valorPago\":1.0,"
                 "\"idpagamento\":77,\"alias\":\"A\",\"tarifaSh\":0.01,\"devolvido\":false}}";
    servidor.Responde(QStringLiteral("GET"), QStringLiteral("/pix/Payment/H-9"), pago);
    TServicosCartaoTef cartao;
    DefineServicosCartao(&cartao);
    TfmPix janela;
    // Has to match the 1.00 of the scripted QR text, or no image would be shown and the test would
    // stop at the assertion below.
    janela.DefineValor(1.00);
    janela.btGerarClick();
    ASSERT_FALSE(janela.ImageQRCode->pixmap().isNull());
    // The first record fails: the payment is not confirmed, and the next poll records it.
    DMConnect->DBVenda->Execute(QStringLiteral("ALTER TABLE pse_pix RENAME TO pse_pix_fora"));
    // The timer handler is called directly, so the test does not wait for real ticks. With the
    // table renamed, the bank's answer is still "paid" but recording it fails.
    janela.tmPagtoTimer();
    EXPECT_FALSE(CobrancaPix.Confirmado);
    // The timer must stay running, since the next tick is what retries the recording.
    EXPECT_TRUE(janela.tmPagto->isActive());
    DMConnect->DBVenda->Execute(QStringLiteral("ALTER TABLE pse_pix_fora RENAME TO pse_pix"));
    janela.tmPagtoTimer();
    EXPECT_TRUE(CobrancaPix.Confirmado);
    // Exactly one row: the failed attempt left nothing behind and the retry did not record the
    // payment twice.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT cod_vnd_nota, hash, id_pagamento, chk_pago FROM pse_pix")),
        QStringList({ "2000123|H-9|77|T" }));
    // The same payment is also kept as a card transaction, with idpagamento 77 as NSU and the
    // alias A as AUTORIZACAO.
    EXPECT_EQ(Linhas(QStringLiteral("SELECT REDE_ADQUIRENTE, CNPJ, NSU, AUTORIZACAO FROM Cad_TEF")),
        QStringList({ "PENSE BANK|41867835000120|77|A" }));
    EXPECT_EQ(servidor.QuantidadeRecebida(), 2); // one creation, one check: a paid charge is not asked again
    DefineServicosCartao(nullptr);
}

TEST_F(Pix, ApelidosDeCobrancasNuncaSeRepetem)
{
    QSet<QString> vistos;
    // Three rounds for one sale and one for another, each on two days, make eight aliases.
    for (int cupom : { 2000123, 2000123, 2000123, 3000001 })
        for (int dia = 0; dia < 2; ++dia) {
            // The clock is set to the same second in every round, so repeated charges of one sale
            // cannot be told apart by date and time alone.
            relogio.Define(QDateTime(QDate(2026, 12, 21 + dia), QTime(14, 5, 9)));
            const QString alias = DMPagamentos->AliasCobrancaPix(cupom);
            // The limit is the width of the alias column in pse_pix, varchar(15). A seven-digit
            // sale number leaves eight characters for the rest.
            EXPECT_LE(alias.size(), 15);
            EXPECT_TRUE(alias.startsWith(QString::number(cupom))) << alias.toStdString();
            vistos.insert(alias);
        }
    // The set drops duplicates, so a size of eight means that no two aliases were equal.
    EXPECT_EQ(vistos.size(), 8);
}

TEST_F(Pix, CarteiraCobraEmCentavosEMarcaOPagamentoDaCarteira)
{
    ConfigMinaCash.Token = QStringLiteral("token-carteira");
    ConfigMinaCash.Servidor = servidor.Endereco() + QStringLiteral("/wf/");
    TRespostaFalsa criada;
    criada.Corpo = QStringLiteral("{\"status\":\"success\",\"response\":{\"hash\":\"M-1\",\"qrcode\":\"%1\"}}")
                       .arg(BrCodeUmReal)
                       .toUtf8();
    servidor.Responde(QStringLiteral("POST"), QStringLiteral("/wf/pagamento_createpagamento"), criada);
    TRespostaFalsa paga;
    paga.Corpo = "{\"status\":\"success\",\"response\":{\"hash\":\"M-1\",\"status\":\"pago\",\"id_transacao\":\"31\"}}";
    servidor.Responde(QStringLiteral("GET"), QStringLiteral("/wf/pagamento_consultarpagamento"), paga);
    ASSERT_TRUE(DMPagamentos->GeraMinaCash(QStringLiteral("7"), 600, 1.00));
    const TRequisicaoRecebida pedido = servidor.Ultima();
    // Unlike the bank's service, the wallet takes its token inside the body and gets no bearer
    // header.
    EXPECT_TRUE(pedido.TokenPortador().isEmpty());
    EXPECT_EQ(pedido.Corpo,
        "{\"id_transacao\":\"7\",\"valor\":\"100\",\"expira_segundos\":\"600\",\"token\":\"token-carteira\"}");
    EXPECT_EQ(ConfigMinaCash.QrCode, BrCodeUmReal);
    // The wallet keeps its QR text in ConfigMinaCash but shares CobrancaPix with the bank for the
    // hash and the payment state, so only one charge can be current at a time.
    ASSERT_TRUE(DMPagamentos->VerificaPagamentoMinaCash(CobrancaPix.Hash));
    EXPECT_EQ(servidor.Ultima().Parametro(QStringLiteral("hash")), "M-1");
    EXPECT_TRUE(CobrancaPix.Pago);
    // The transaction number arrives as the text "31" and is stored as a number.
    EXPECT_EQ(CobrancaPix.idPagamento, 31);
    // The wallet's answer carries no amount, so the paid value cannot have come from it.
    EXPECT_DOUBLE_EQ(CobrancaPix.ValorPago, 1.00);
    // An amount of 12.34 goes as 1234 cents (its QR then refused: the reference code is of 1.00).
    DMPagamentos->GeraMinaCash(QStringLiteral("8"), 600, 12.34);
    EXPECT_TRUE(servidor.Ultima().Corpo.contains("\"valor\":\"1234\""));
}

TEST_F(Pix, DevolucaoRecusadaNaoMarcaAVendaENotaSemPixNaoCarregaNada)
{
    // Records a paid charge that is not yet returned: "T" is the paid flag and "F" the returned
    // flag that the refund below has to change.
    EXPECT_TRUE(DMPagamentos->GravaPagtoPix(2000123, "H-9", 77, "A", 1.0, 1.0, "T", "F", 0.01));
    ASSERT_TRUE(DMPagamentos->VerificaNotaComPIX(2000123));
    EXPECT_EQ(CobrancaPix.Hash, "H-9");
    TRespostaFalsa recusa;
    recusa.Corpo = "{\"success\":false,\"message\":\"fora do prazo\"}";
    servidor.Responde(QStringLiteral("POST"), QStringLiteral("/pix/ReturnPix/H-9"), recusa);
    // The row may change only after the bank accepts; otherwise the sale would show as refunded
    // while the customer had received nothing.
    EXPECT_FALSE(DMPagamentos->DevolveZerudAvi(QStringLiteral("H-9")));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT chk_devolvido FROM pse_pix")), QStringList({ "F" }));
    TRespostaFalsa aceita;
    aceita.Corpo = "{\"success\":true,\"message\":\"devolvido\"}";
    servidor.Responde(QStringLiteral("POST"), QStringLiteral("/pix/ReturnPix/H-9"), aceita);
    EXPECT_TRUE(DMPagamentos->DevolveZerudAvi(QStringLiteral("H-9")));
    EXPECT_EQ(Linhas(QStringLiteral("SELECT chk_devolvido FROM pse_pix")), QStringList({ "T" }));
    // The hash goes both in the path and in the body.
    EXPECT_EQ(servidor.Ultima().Corpo, "{\"returnReasonCode\":\"MD06\",\"hash\":\"H-9\"}");

    // CobrancaPix still holds H-9 from the sale loaded above. A sale without Pix must empty it as
    // well as return false, or a refund could go to the other sale's charge.
    EXPECT_FALSE(DMPagamentos->VerificaNotaComPIX(2000999));
    EXPECT_EQ(CobrancaPix.Cupom, 0);
    EXPECT_TRUE(CobrancaPix.Hash.isEmpty());
}

} // namespace
