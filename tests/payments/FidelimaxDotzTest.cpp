// The loyalty partner (Fidelimax) and the points partner (Dotz) on fake partners over loopback
// HTTPS: the store's key and key kind from the cloud, the four consumer calls, the OAuth2 token,
// the opt-in status and request and the SMS opt-in window.

#include "core/ArquivosIni.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/TDMConnect.h"
#include "core/Tmax_consumidor.h"
#include "core/Tmax_resposta.h"
#include "payments/Fidelimax.h"
#include "payments/TDMPagamentos.h"
#include "payments/TfmOptin.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/TIniFile.h"

#include "tests/fakes/parceiros/TAmbienteParceiros.h"

#include <QLineEdit>
#include <QTest>

namespace {

using Fidelimax = TAmbienteParceiros;
using Dotz = TAmbienteParceiros;

// Fidelimax and Dotz both name the same fixture class. TEST_F takes the name it is given as the
// suite name, so the two partners are reported as separate suites on one set-up.
TEST_F(Fidelimax, AChaveDaLojaVemDaNuvemUmaVezEOTipoDeChaveVaiParaONorvaIni)
{
    // Starts from the other kind, "T", so that the "C" expected below can only come from the
    // look-up itself.
    ConsumidorFidelidade.TipoDocumento = "T";
    Tmax_consumidor consumidor;
    EXPECT_TRUE(Max_RetornaDadosCliente("52998224725", consumidor));
    // The call returns true while the code is 103, so the return value says that an answer came
    // and the code says which one.
    EXPECT_EQ(consumidor.CodigoResposta, 103);
    // The cloud says the store's programme knows consumers by CPF.
    EXPECT_EQ(ConsumidorFidelidade.TipoDocumento, "C");
    // Read back through a fresh TIniFile with an empty default, so a kind kept only in memory
    // would fail here.
    EXPECT_EQ(TIniFile(PastaPrograma() + "Norva.ini").ReadString("FIDELIMAX", "Tipochave", ""), "C");
    auto pedidos = parceiros.Recebidas("/max/api/Integracao/RetornaDadosCliente");
    ASSERT_EQ(pedidos.size(), 1);
    // The key fetched from the cloud travels in the AuthToken header, and the body holds nothing
    // but the document.
    EXPECT_EQ(pedidos[0].Cabecalho("AuthToken"), "max-segredo");
    EXPECT_EQ(Corpo(pedidos[0]), nlohmann::ordered_json::parse(R"({"cpf":"52998224725"})"));

    // A second look-up in the same run keeps the key it got.
    EXPECT_TRUE(Max_RetornaDadosCliente("52998224725", consumidor));
    // The count covers both look-ups: a single request means the second one used the key already
    // in memory.
    EXPECT_EQ(parceiros.Recebidas("/api/norva/getapitoken").size(), 1);
    // The log keeps no personal data of the answers.
    for (const QString& linha : log)
        EXPECT_FALSE(linha.contains("max-segredo"));
}

TEST_F(Fidelimax, AChaveDeTelefoneVaiComoTelefone)
{
    // The answer has to be scripted before the first look-up, because the key and its kind are
    // fetched once and then kept.
    parceiros.Servidor.Responde(
        "GET", "/api/norva/getapitoken", RespostaParceiro(R"([{"token":"max-segredo","flg_tipo":"T"}])"));
    Tmax_consumidor consumidor;
    Max_RetornaDadosCliente("51999998888", consumidor);
    // value(0) gives a default request when none arrived. Its empty body parses to a discarded
    // value, so the comparison fails instead of an index running out of range.
    EXPECT_EQ(Corpo(parceiros.Recebidas("/max/api/Integracao/RetornaDadosCliente").value(0)),
        nlohmann::ordered_json::parse(R"({"telefone":"51999998888"})"));
}

TEST_F(Fidelimax, CadastroSemEmailNemSexoNaoEnviaEssasChaves)
{
    Tmax_resposta resposta;
    EXPECT_TRUE(Max_CadastrarConsumidor(resposta, "52998224725", "MARIA", "", "", "01/02/1990", "51999998888"));
    const auto corpo = Corpo(parceiros.Recebidas("/max/api/Integracao/CadastrarConsumidor").value(0));
    // Empty fields are left out altogether, not sent as empty strings. The comparison also fixes
    // the order, since ordered_json keeps the keys as they were sent.
    EXPECT_EQ(Chaves(corpo), QStringList({ "cpf", "nome", "nascimento", "telefone" }));
}

TEST_F(Fidelimax, AtualizacaoComCodigo101ContaComoConcluida)
{
    parceiros.Servidor.Responde("POST", "/max/api/Integracao/AtualizarConsumidor",
        RespostaParceiro(R"({"CodigoResposta":101,"MensagemErro":"Telefone já usado"})"));
    Tmax_resposta resposta;
    // Code 101 still returns true for an update, and the partner's message is handed on in
    // resposta, so a caller can show it.
    EXPECT_TRUE(Max_AtualizarConsumidor(resposta, "52998224725", "MARIA", "Feminino", "", "", ""));
    EXPECT_EQ(resposta.MensagemErro, "Telefone já usado");
    // A registration is done only with code 100.
    parceiros.Servidor.Responde(
        "POST", "/max/api/Integracao/CadastrarConsumidor", RespostaParceiro(R"({"CodigoResposta":101})"));
    // The same 101 that completed the update above gives false here, so the two calls cannot share
    // one success test.
    EXPECT_FALSE(Max_CadastrarConsumidor(resposta, "52998224725", "MARIA", "", "", "", ""));
}

TEST_F(Fidelimax, APontuacaoLevaONumeroDaVendaEOValor)
{
    ConsumidorFidelidade.TipoDocumento = "C";
    Tmax_resposta resposta;
    // The sale number ends up in two fields with different prefixes, NF:1000001 and ID:1000001,
    // while 41.88 goes as a JSON number in reais, not in cents.
    EXPECT_TRUE(Max_PontuaConsumidor(resposta, "52998224725", Cupom, 41.88));
    EXPECT_DOUBLE_EQ(resposta.saldo, 123.5);
    EXPECT_EQ(Corpo(parceiros.Recebidas("/max/api/Integracao/PontuaConsumidor").value(0)),
        nlohmann::ordered_json::parse(R"({"cpf":"52998224725","pontuacao_reais":41.88,"tipo_compra":"NF:1000001",)"
                                      R"("verificador":"ID:1000001","estorno":false})"));
}

TEST_F(Fidelimax, SemChaveDaNuvemNadaVaiAoParceiro)
{
    // An empty array is a well-formed answer without a key. The call must stop there and return
    // false before it contacts the partner.
    parceiros.Servidor.Responde("GET", "/api/norva/getapitoken", RespostaParceiro("[]"));
    Tmax_resposta resposta;
    EXPECT_FALSE(Max_PontuaConsumidor(resposta, "52998224725", Cupom, 10));
    EXPECT_TRUE(parceiros.Recebidas("/max/api/Integracao/PontuaConsumidor").isEmpty());
}

TEST_F(Fidelimax, SemLoginNaNuvemOTokenNemEPedido)
{
    parceiros.Servidor.Responde("POST", "/api/users/login", RespostaParceiro(R"({"erro":"senha"})"));
    // The login comes before the key request, so a login answer that brings no session ends the
    // fetch with an empty token.
    EXPECT_TRUE(ObtemTokenFidelimax(DadosEmitente.CNPJ).isEmpty());
    EXPECT_TRUE(parceiros.Recebidas("/api/norva/getapitoken").isEmpty());
}

TEST_F(Fidelimax, UmParceiroForaDoArNaoEhUmaRespostaDeCodigoZero)
{
    // Port 1 on loopback plays a partner that cannot be reached. Both calls below accept codes
    // other than 100 elsewhere in these tests (103 and 101), so a failed connection must not pass
    // for one more accepted code.
    GravaValorInstalacao("FIDELIMAX", "Url", "https://127.0.0.1:1/max");
    Tmax_consumidor consumidor;
    EXPECT_FALSE(Max_RetornaDadosCliente("52998224725", consumidor));
    Tmax_resposta resposta;
    EXPECT_FALSE(Max_AtualizarConsumidor(resposta, "52998224725", "MARIA", "", "", "", ""));
}

TEST_F(Fidelimax, UmEnderecoSemHttpsNaoRecebeNada)
{
    GravaValorInstalacao("FIDELIMAX", "Url", "http://127.0.0.1:1/max");
    Tmax_resposta resposta;
    EXPECT_FALSE(Max_PontuaConsumidor(resposta, "52998224725", Cupom, 10));
    // The bound leaves open whether the key is fetched before the address is checked; either order
    // passes.
    EXPECT_TRUE(parceiros.Recebidas("/api/norva/getapitoken").size() <= 1);
    // This is the check that tells a refused address from a failed connection, since nothing
    // answering on port 1 would also return false.
    EXPECT_TRUE(log.contains("Fidelimax: endereço sem https recusado")) << log.join(" / ").toStdString();
}

TEST_F(Dotz, CadaConsultaDoOptinPedeSeuTokenComAsCredenciaisDoCliente)
{
    ConfigDotz.ClientId = "cliente";
    ConfigDotz.ClientSecret = "segredo";
    // The three results seen in these tests are 2 with the fake's initial state, 1 after
    // OptinDotz(false) and 0 without credentials.
    EXPECT_EQ(DMPagamentos->VerificaOptin("52998224725"), 2);
    parceiros.OptinDotz(false);
    EXPECT_EQ(DMPagamentos->VerificaOptin("52998224725"), 1);

    const auto tokens = parceiros.Recebidas("/dotz/accounts/api/default/connect/token");
    // Two queries make two token requests: unlike the Fidelimax key, this token is not kept
    // between calls.
    ASSERT_EQ(tokens.size(), 2);
    EXPECT_EQ(tokens[0].CredencialBasica(), "cliente:segredo");
    EXPECT_EQ(tokens[0].Parametro("grant_type"), "client_credentials");
    EXPECT_EQ(tokens[0].Parametro("scope"), "agreements.api pos.api wallet.api accounts.api");
    const auto status = parceiros.Recebidas("/dotz/agreements/api/default/v1/optin/getoptinstatusfromquery");
    ASSERT_EQ(status.size(), 2);
    EXPECT_EQ(status[0].Cabecalho("Authorization"), "bearer dotz-token");
    EXPECT_EQ(status[0].Parametro("contractTermCode"), "326");
    // The status query carries the CPF in Base64, here NTI5OTgyMjQ3MjU=, whereas the opt-in
    // request further down sends it as plain digits.
    EXPECT_EQ(status[0].Parametro("userIdentifier"), QString::fromLatin1(QByteArray("52998224725").toBase64()));
}

TEST_F(Dotz, SemCredenciaisOOptinNaoEConsultado)
{
    EXPECT_EQ(DMPagamentos->VerificaOptin("52998224725"), 0);
    // Asked without a path, so it also rules out a token request made before the missing
    // credentials were noticed.
    EXPECT_TRUE(parceiros.Servidor.Recebidas().isEmpty());
}

TEST_F(Dotz, AJanelaDoOptinEnviaOsDigitosDoTelefone)
{
    ConfigDotz.ClientId = "cliente";
    ConfigDotz.ClientSecret = "segredo";
    TfmOptin janela;
    // setText bypasses a QLineEdit's validator, so only the telephone, typed key by key below,
    // exercises what its field accepts.
    janela.edCpf->setText("529.982.247-25");
    // Parentheses, blanks and hyphens do not reach the field.
    QTest::keyClicks(janela.edTelefone, "(51) 99999-8888");
    EXPECT_EQ(janela.edTelefone->text(), "51999998888");
    janela.btEnviarClick();
    const auto pedidos = parceiros.Recebidas("/dotz/agreements/api/default/v1/optin/PutOptInRequest");
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].Metodo, "PUT");
    // The CPF loses its punctuation and the telephone gains the prefix 55: 51999998888 becomes
    // 5551999998888.
    EXPECT_EQ(Corpo(pedidos[0]),
        nlohmann::ordered_json::parse(R"({"userIdentifier":"52998224725","telephone":"5551999998888"})"));
    EXPECT_TRUE(operador.Textos().contains("Dados Enviados com Sucesso!"));
    // The handler was called directly and the dialog never executed, so result() is how the test
    // sees that it closed itself with success.
    EXPECT_EQ(janela.result(), mrOk);
}

} // namespace
