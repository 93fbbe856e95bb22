// The tax authority's SOAP services, the partners' services (through the REST client) and the
// store's server are reached only by https, whatever gave the address: one that is not https is refused with a
// message before anything is sent, so no signed document, certificate or account travels in clear.

#include "core/ServidorDataSnap.h"
#include "core/TConexaoRest.h"
#include "platform/net/TRequisicaoHttp.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"
#include "platform/security/TTransporteSoapHttps.h"
#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <nlohmann/json.hpp>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Each caller sends to `endereco` + its path; true when the server answered.
struct TCliente {
    const char* Nome;
    std::function<bool(const QString& endereco)> Envia;
};

QList<TCliente> Clientes()
{
    return {
        { "SEFAZ (SOAP)",
            [](const QString& endereco) {
                TRequisicaoHTTPS requisicao;
                requisicao.URL = endereco + QStringLiteral("/ws/NFeStatusServico4.asmx");
                requisicao.Dados = "<soap12:Envelope/>";
                requisicao.PacoteCA = CertificadosTeste().CaCert;
                const TRespostaHTTPS resposta = TTransporteSoapHttps().Enviar(requisicao);
                if (!endereco.startsWith(QLatin1String("https"))) {
                    EXPECT_TRUE(resposta.Erro.contains(QStringLiteral("não é https"))) << resposta.Erro.toStdString();
                }
                return resposta.Erro.isEmpty();
            } },
        { "parceiros (REST)",
            [](const QString& endereco) {
                TConexaoRest rest;
                rest.PacoteCa = CertificadosTeste().CaCert;
                const TConexaoRest::TSomenteHttps seguro(&rest);
                const nlohmann::ordered_json cabecalho = { { "AuthToken", "segredo-da-loja" } };
                const nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
                rest.ExecutaComandoRest(1, endereco + QStringLiteral("/api/v1/consumidor"), &cabecalho, &corpo,
                    QStringLiteral("JSON"), 0, 0);
                if (!endereco.startsWith(QLatin1String("https"))) {
                    EXPECT_TRUE(rest.STRRESP.contains(QStringLiteral("não é https"))) << rest.STRRESP.toStdString();
                }
                return rest.STRRESP == QLatin1String("[]");
            } },
        { "servidor da loja",
            [](const QString& endereco) {
                return GetDadosServidorDataSnap(endereco + QStringLiteral("/datasnap/rest/TNorva/Estoque/1"))
                    != QLatin1String("E");
            } },
    };
}

TEST(EnderecoHttps, SefazParceirosEServidorDaLojaSoPorHttps)
{
    const TPastaTesteTerminal home;
    GravaValorInstalacao(QStringLiteral("SERVIDOR_LOJA"), QStringLiteral("PacoteCa"), CertificadosTeste().CaCert);
    TServidorHttpTeste aberto;
    TServidorHttpTeste seguro(TModoServidor::Https);
    TRespostaFalsa vazia;
    vazia.Corpo = "[]";
    for (TServidorHttpTeste* servidor : { &aberto, &seguro })
        servidor->Responde(QStringLiteral("*"), QStringLiteral("*"), vazia);
    // The plain server as curl reads every spelling of its address: one slash, three, capitals.
    const QString hostPorta = QStringLiteral("127.0.0.1:%1").arg(aberto.Porta());
    const QStringList enderecosAbertos = { aberto.Endereco(), QStringLiteral("http:/") + hostPorta,
        QStringLiteral("HTTP:///") + hostPorta, QStringLiteral("Http:/") + hostPorta };
    for (const TCliente& cliente : Clientes()) {
        SCOPED_TRACE(cliente.Nome);
        seguro.LimpaRecebidas();
        for (const QString& endereco : enderecosAbertos) {
            SCOPED_TRACE(endereco.toStdString());
            aberto.LimpaRecebidas();
            EXPECT_FALSE(cliente.Envia(endereco));
            EXPECT_EQ(aberto.QuantidadeRecebida(), 0) << "sent in clear";
        }
        // The same caller reaches the same kind of server by https.
        EXPECT_TRUE(cliente.Envia(seguro.Endereco()));
        EXPECT_EQ(seguro.QuantidadeRecebida(), 1);
    }
}

// The check sits in front of every transport: a test's transport, or another one, never sees the
// request either.
TEST(EnderecoHttps, ARecusaVemAntesDeQualquerTransporte)
{
    struct TTransporteContado final : TTransporteHttp {
        int Chamadas = 0;
        TRespostaHttp Executa(const TRequisicaoHttp&) override
        {
            ++Chamadas;
            TRespostaHttp resposta;
            resposta.Status = 200;
            return resposta;
        }
    } transporte;
    DefineTransporteHttp(&transporte);
    const struct {
        const char* Url;
        bool Enviada;
    } casos[] = {
        { "http://127.0.0.1:8080/ws", false },
        { "HTTP://sefaz.exemplo.gov.br/ws", false },
        { "ftp://sefaz.exemplo.gov.br/ws", false },
        { "", false },
        { "https://sefaz.exemplo.gov.br/ws", true },
        { "HTTPS://sefaz.exemplo.gov.br/ws", true },
        { "sefaz.exemplo.gov.br/ws", true }, // no scheme: https
        { "127.0.0.1:8080/ws", true },
        { "https:/sefaz.exemplo.gov.br/ws", true },
        // curl reads these as plain http or ftp, whatever the number of slashes
        { "http:/127.0.0.1:8080/ws", false },
        { "http:///sefaz.exemplo.gov.br/ws", false },
        { "ftp:/sefaz.exemplo.gov.br/ws", false },
        // curl refuses these: nothing to send
        { "http:127.0.0.1:8080/ws", false },
        { "https:", false },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Url);
        transporte.Chamadas = 0;
        TRequisicaoHttp requisicao;
        requisicao.Url = QString::fromLatin1(caso.Url);
        requisicao.SomenteHttps = true;
        const TRespostaHttp resposta = ExecutaHttp(requisicao);
        EXPECT_EQ(transporte.Chamadas, caso.Enviada ? 1 : 0);
        EXPECT_EQ(resposta.Erro, caso.Enviada ? TErroTransporte::Nenhum : TErroTransporte::EnderecoNaoSeguro);
        requisicao.SomenteHttps = false;
        (void)ExecutaHttp(requisicao);
        EXPECT_EQ(transporte.Chamadas, caso.Enviada ? 2 : 1) << "only the requests that must be https are refused";
    }
    DefineTransporteHttp(nullptr);
}

} // namespace
