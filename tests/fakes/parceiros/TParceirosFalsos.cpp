/*
 * Scripts one HTTPS server to play the cloud and three partners, told apart by the first part of
 * the path: /api, /cresce, /dotz and /max. The constructor gives each route a default answer, and
 * the setters later replace the answer of a single route. Configura writes the addresses that lead
 * the program here, so it has to run before the program reads those settings. Recebidas then shows
 * what arrived on one path.
 */
#include "tests/fakes/parceiros/TParceirosFalsos.h"

#include "platform/os/ConfigInstalacao.h"
#include "tests/support/CertificadosTeste.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

TRespostaFalsa RespostaParceiro(const QByteArray& corpo)
{
    TRespostaFalsa resposta;
    resposta.Corpo = corpo;
    return resposta;
}

namespace {

TRespostaFalsa Json(const QByteArray& corpo)
{
    return RespostaParceiro(corpo);
}

} // namespace

TParceirosFalsos::TParceirosFalsos()
    : Servidor(TModoServidor::Https)
{
    Servidor.Responde("POST", "/api/users/login", Json(R"({"token":"nuvem-token"})"));
    // Routes match without the query, so a single handler has to tell the `api` values apart; a
    // value it does not know gets an empty list.
    Servidor.Trata("GET", "/api/norva/getapitoken", [](const TRequisicaoRecebida& r) {
        if (r.Parametro("api") == QLatin1String("CRC"))
            return Json(R"([{"user":"admin@loja.test","psw":"crc-segredo"}])");
        if (r.Parametro("api") == QLatin1String("MAX"))
            return Json(R"([{"token":"max-segredo","flg_tipo":"C"}])");
        return Json("[]");
    });
    DescontosCresce({});
    // An exact path of its own, so cancellations do not reach the handler of /shops.
    Servidor.Responde("POST", "/cresce/admin/api/v2/shops/cancel", Json(R"({"response":{"code":200}})"));
    // The consumer starts out unknown; a test that needs a registered one calls
    // ConsumidorFidelimax afterwards.
    ConsumidorDesconhecidoFidelimax();
    Servidor.Responde("POST", "/max/api/Integracao/CadastrarConsumidor", Json(R"({"CodigoResposta":100})"));
    Servidor.Responde("POST", "/max/api/Integracao/AtualizarConsumidor", Json(R"({"CodigoResposta":100})"));
    Servidor.Responde("POST", "/max/api/Integracao/PontuaConsumidor", Json(R"({"saldo":123.5,"CodigoResposta":100})"));
    Servidor.Responde("POST", "/dotz/accounts/api/default/connect/token",
        Json(R"({"access_token":"dotz-token","token_type":"Bearer","expires_in":3600})"));
    OptinDotz(true);
    Servidor.Responde(
        "PUT", "/dotz/agreements/api/default/v1/optin/PutOptInRequest", Json(R"({"success":true,"data":null})"));
}

void TParceirosFalsos::Configura() const
{
    const QString base = Servidor.Endereco();
    GravaValorInstalacao("NUVEM", "EnderecoApi", base + "/api");
    GravaValorInstalacao("NUVEM", "Email", "caixa@loja.test");
    GravaValorInstalacao("NUVEM", "Senha", "nuvem-secreta");
    GravaValorInstalacao("CRESCEVENDAS", "Url", base + "/cresce");
    GravaValorInstalacao("DOTZ", "Url", base + "/dotz");
    GravaValorInstalacao("FIDELIMAX", "Url", base + "/max");
}

QString TParceirosFalsos::PacoteCa()
{
    return CertificadosTeste().CaCert;
}

void TParceirosFalsos::DescontosCresce(const QList<TProdutoCresceFalso>& produtos, double subtotal, int codigo)
{
    QJsonArray lista;
    for (const TProdutoCresceFalso& p : produtos) {
        // The same discount goes into both discount fields, while the unit value stays 0.
        lista.append(QJsonObject { { "code", p.Codigo }, { "unit_value", 0 }, { "quantity", p.Quantidade },
            { "discount_value", p.Desconto }, { "discount_item", p.Desconto } });
    }
    const QJsonObject consulta { { "response",
        QJsonObject { { "code", codigo }, { "points", 0 }, { "balance", 0 }, { "shop_id", "loja-1" },
            { "discounts", QJsonObject { { "products", lista }, { "subtotal", subtotal } } },
            { "user", QJsonObject { { "registration", "" }, { "name", "CONSUMIDOR" } } } } } };
    const QByteArray corpo = QJsonDocument(consulta).toJson(QJsonDocument::Compact);
    // The handler runs later, on the server's threads, so it holds its own copy of the body;
    // calling DescontosCresce again replaces it.
    Servidor.Trata("POST", "/cresce/admin/api/v2/shops", [corpo](const TRequisicaoRecebida& r) {
        // A registration carries the payment; it earns the consumer's points.
        if (r.Corpo.contains("\"payment\""))
            return Json(R"({"response":{"code":200,"points":15}})");
        return Json(corpo);
    });
}

void TParceirosFalsos::ConsumidorFidelimax(const QByteArray& consumidor)
{
    // Replaces the earlier answer, so the last consumer set is the one returned.
    Servidor.Responde("POST", "/max/api/Integracao/RetornaDadosCliente", Json(consumidor));
}

void TParceirosFalsos::ConsumidorDesconhecidoFidelimax()
{
    ConsumidorFidelimax(R"({"CodigoResposta":103,"MensagemErro":"Consumidor não cadastrado"})");
}

void TParceirosFalsos::OptinDotz(bool aceito)
{
    // The flag and the status change together: true with 1, false with 0.
    Servidor.Responde("GET", "/dotz/agreements/api/default/v1/optin/getoptinstatusfromquery",
        Json(aceito ? R"({"optInAccept":true,"status":1})" : R"({"optInAccept":false,"status":0})"));
}

void TParceirosFalsos::DerrubaCresce() const
{
    QTcpServer livre;
    livre.listen(QHostAddress::LocalHost);
    // The port has to be read while the socket listens, as serverPort() gives 0 once it is closed.
    // With nobody listening there any more, connections to it fail, while the other partners keep
    // their addresses.
    const quint16 porta = livre.serverPort();
    livre.close();
    GravaValorInstalacao("CRESCEVENDAS", "Url", QStringLiteral("https://127.0.0.1:%1/cresce").arg(porta));
}

QList<TRequisicaoRecebida> TParceirosFalsos::Recebidas(const QString& caminho) const
{
    QList<TRequisicaoRecebida> lista;
    for (const TRequisicaoRecebida& r : Servidor.Recebidas()) {
        // The whole decoded path has to match, so requests to /shops/cancel are not counted under
        // /shops; the order of arrival is kept.
        if (r.Caminho == caminho)
            lista << r;
    }
    return lista;
}
