#include "tests/fakes/delivery/TServicoDeliveryFalso.h"

#include "platform/os/ConfigInstalacao.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QByteArray TokenCardapio = "tok-cardapio";
const QByteArray TokenDelivery = "tok-delivery";
const QByteArray TokenDiretorio = "tok-diretorio";

TRespostaFalsa Json(const QByteArray& corpo, int status = 200)
{
    TRespostaFalsa r;
    r.Status = status;
    r.Corpo = corpo;
    return r;
}

QString SemBarra(QString caminho)
{
    while (caminho.endsWith(QLatin1Char('/')))
        caminho.chop(1);
    return caminho;
}

// The login answer when the body carries the service's own login.
TRespostaFalsa Login(const TRequisicaoRecebida& r, const char* usuario, const char* valor, const QByteArray& token)
{
    const QJsonObject corpo = QJsonDocument::fromJson(r.Corpo).object();
    if (corpo.value(QLatin1String(usuario)).toString() != QLatin1String(valor)
        || corpo.value(QStringLiteral("senha")).toString() != QStringLiteral("senha-") + QLatin1String(valor))
        return Json(R"({"result":"error: login recusado"})");
    return Json("{\"token\":\"" + token + "\"}");
}

} // namespace

TServicoDeliveryFalso::TServicoDeliveryFalso()
{
    Servidor.Trata(
        QStringLiteral("*"), QStringLiteral("*"), [this](const TRequisicaoRecebida& r) { return Atende(r); });
}

void TServicoDeliveryFalso::ConfiguraInstalacao(const QString& cnpjTeste) const
{
    const QString secao = QStringLiteral("DELIVERY");
    GravaValorInstalacao(secao, QStringLiteral("UrlApiCardapio"), Servidor.Endereco() + QStringLiteral("/cardapio"));
    GravaValorInstalacao(
        secao, QStringLiteral("UrlEndpointsDelivery"), Servidor.Endereco() + QStringLiteral("/diretorio"));
    GravaValorInstalacao(secao, QStringLiteral("EmailServicoCardapio"), QStringLiteral("loja@demo"));
    GravaValorInstalacao(secao, QStringLiteral("SenhaServicoCardapio"), QStringLiteral("senha-loja@demo"));
    GravaValorInstalacao(secao, QStringLiteral("UsuarioServicoDelivery"), QStringLiteral("caixa"));
    GravaValorInstalacao(secao, QStringLiteral("SenhaServicoDelivery"), QStringLiteral("senha-caixa"));
    GravaValorInstalacao(secao, QStringLiteral("UsuarioEndpoints"), QStringLiteral("pdv"));
    GravaValorInstalacao(secao, QStringLiteral("SenhaEndpoints"), QStringLiteral("senha-pdv"));
    GravaValorInstalacao(secao, QStringLiteral("CnpjTesteDelivery"), cnpjTeste);
    // The postal-code lookup of the delivery windows, here too.
    GravaValorInstalacao(
        QStringLiteral("CEP"), QStringLiteral("Endereco"), Servidor.Endereco() + QStringLiteral("/cep/"));
}

TRespostaFalsa TServicoDeliveryFalso::Pedido(const TRequisicaoRecebida& r, const QByteArray& token)
{
    if (r.TokenPortador().toUtf8() != token)
        return Json(R"({"msg":"token invalido"})", 401);
    const int numero = r.Parametro(QStringLiteral("id_pedido")).toInt();
    QFile arquivo(QStringLiteral(NORVA_PEDIDOS_DELIVERY "/pedido-%1.json").arg(numero));
    if (!arquivo.open(QIODevice::ReadOnly))
        return Json("[]");
    QByteArray corpo = arquivo.readAll();
    if (documentos_.contains(numero))
        corpo.replace("\"documento\":null", "\"documento\":\"" + QByteArray::number(documentos_.value(numero)) + '"');
    return Json(corpo);
}

TRespostaFalsa TServicoDeliveryFalso::Atende(const TRequisicaoRecebida& r)
{
    const QString caminho = SemBarra(r.Caminho);
    if (caminho.endsWith(QLatin1String("/login/servico")) || caminho.endsWith(QLatin1String("/user/login")))
        Logins << caminho;
    if (caminho == QLatin1String("/cardapio/v1/users/login/servico"))
        return Login(r, "email", "loja@demo", TokenCardapio);
    if (caminho == QLatin1String("/delivery/v1/user/login/servico"))
        return Login(r, "usuario", "caixa", TokenDelivery);
    if (caminho == QLatin1String("/diretorio/v1/user/login"))
        return Login(r, "usuario", "pdv", TokenDiretorio);
    if (caminho == QLatin1String("/diretorio/v1/get_endpoints")) {
        if (r.Cabecalho("Authorization") != "bearer" + TokenDiretorio)
            return Json(R"({"msg":"nao autorizado"})", 401);
        return Json("{\"url_quelto_delivery\":\"" + Servidor.Endereco().toUtf8() + "/delivery/\"}");
    }
    if (caminho == QLatin1String("/cardapio/v1/pedido_caixa"))
        return Pedido(r, TokenCardapio);
    if (caminho == QLatin1String("/delivery/v1/pedido"))
        return Pedido(r, TokenDelivery);
    const bool baixaCardapio = caminho == QLatin1String("/cardapio/v1/pedido/baixa");
    if (baixaCardapio || caminho == QLatin1String("/delivery/v1/pedido/baixa")) {
        if (r.Cabecalho("Authorization") != "bearer" + (baixaCardapio ? TokenCardapio : TokenDelivery))
            return Json(R"({"msg":"nao autorizado"})", 401);
        const QJsonObject corpo = QJsonDocument::fromJson(r.Corpo).object();
        const int numero
            = corpo.value(baixaCardapio ? QStringLiteral("id") : QStringLiteral("id_pedido")).toString().toInt();
        Baixas.insert(numero, r.Corpo);
        documentos_.insert(numero, corpo.value(QStringLiteral("documento")).toString().toInt());
        return Json(R"({"msg":"Pedido baixado com sucesso"})");
    }
    if (caminho.startsWith(QLatin1String("/cep/"))) {
        CepsConsultados << caminho.section(QLatin1Char('/'), 2, 2);
        if (caminho == QLatin1String("/cep/90010000/json"))
            return Json(R"({"cep":"90010-000","logradouro":"Rua dos Andradas","complemento":"","bairro":"Centro )"
                        R"(Historico","localidade":"Porto Alegre","uf":"RS","ibge":"4314902"})");
        return Json(R"({"erro":true})");
    }
    return Json("", 404);
}
