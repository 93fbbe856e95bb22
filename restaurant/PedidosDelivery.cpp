#include "restaurant/PedidosDelivery.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasJson.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TConfigNFE.h"
#include "core/TEmpresa.h"
#include "platform/os/ConfigInstalacao.h"
#include "restaurant/TCarrinhoDelivery.h"
#include "restaurant/TenderecoDelivery.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>

TCarrinhoDelivery* PedidoDelivery = nullptr;

namespace {

using TJson = nlohmann::ordered_json;

std::unique_ptr<TCarrinhoDelivery> pedidoCarregado;

const QString FalhaConexao = QString::fromUtf8("Falha de conexão!");

QString Ajuste(const char* chave)
{
    return ValorInstalacao(QStringLiteral("DELIVERY"), QLatin1String(chave)).trimmed();
}

bool AmbienteTeste()
{
    return ParametrosSistema.NF_Config && ParametrosSistema.NF_Config->Tipo_Ambiente == 2;
}

// The store's CNPJ as the services know it; the test CNPJ while the fiscal configuration is in the
// tax authority's test environment.
QString CnpjLoja(const QString& cnpjLoja)
{
    return AmbienteTeste() ? Ajuste("CnpjTesteDelivery") : cnpjLoja;
}

QString CnpjEmpresa()
{
    return CnpjLoja(SessaoVenda.Empresa ? SessaoVenda.Empresa->CNPJ : QString());
}

TConexaoRest& Rest()
{
    if (!ConexaoRest)
        throw std::runtime_error(FalhaConexao.toStdString());
    return *ConexaoRest;
}

QString CorpoJson(const TJson& corpo)
{
    return QString::fromStdString(corpo.dump());
}

// The time limits of the calls, in ms: the directory login, and every other login and POST.
const int LimiteLoginDiretorio = 20000;
const int LimiteChamada = 10000;

// A login of one of the services within `limite` ms: the answer's token, or an exception.
QString Login(const QString& url, const TJson& corpo, int limite)
{
    QString resposta;
    try {
        resposta = Rest().ApiRest(url, CorpoJson(corpo), QString(), QStringLiteral("P"), limite);
    } catch (const std::exception&) {
        throw std::runtime_error(FalhaConexao.toStdString());
    }
    if (!RetornoApiValido(resposta))
        throw std::runtime_error(ParametrosSistema.UltimaMsg.toStdString());
    QString token;
    try {
        token = ValorJson(resposta, QStringLiteral("token"));
    } catch (const std::exception&) {
        // No token read: the connection failure is raised below.
        token.clear();
    }
    if (token.isEmpty())
        throw std::runtime_error(FalhaConexao.toStdString());
    return token;
}

// A POST with the header Authorization "bearer" + token (no blank, as the services expect it), within
// the time limit of the calls.
QString PostAutorizado(const QString& url, const TJson& corpo, const QString& token)
{
    TJson cabecalho = TJson::object();
    cabecalho["Authorization"] = (QStringLiteral("bearer") + token).toStdString();
    return Rest().ExecutaComandoRest(url, QString(), CorpoJson(corpo), LimiteChamada, &cabecalho, QLatin1Char('P'),
        QString(), QString(), LimiteChamada);
}

std::string Texto(const QString& texto)
{
    return texto.toStdString();
}

} // namespace

void IniciaPedidos() { }

void LiberaPedidos()
{
    pedidoCarregado.reset();
    PedidoDelivery = nullptr;
}

bool RetornoApiValido(const QString& Retorno)
{
    const QString minusculo = Retorno.toLower();
    if (minusculo.contains(QLatin1String("<!doctype html>"))) {
        ParametrosSistema.UltimaMsg = QStringLiteral("Erro de validacao no servidor");
        return false;
    }
    if (minusculo.contains(QLatin1String("error:"))) {
        ParametrosSistema.UltimaMsg = LimpaRetornoApi(Retorno, QStringLiteral("error:"));
        return false;
    }
    if (minusculo.contains(QLatin1String("{\"msg\":")))
        return minusculo.left(50).contains(QLatin1String("sucesso"));
    return true;
}

QString LimpaRetornoApi(const QString& Texto, const QString& Palavra)
{
    QString t = Texto;
    for (const QChar c : { u'{', u'}', u'[', u']' })
        t.remove(c);
    t.remove(QStringLiteral("\"result\":\""));
    t.remove(QLatin1Char('"'));
    t.remove(QLatin1Char('\\'));
    if (t.toLower().startsWith(QLatin1String("error:"))) {
        t.remove(QStringLiteral("error:"), Qt::CaseInsensitive);
        if (!t.isEmpty())
            t[0] = t.at(0).toUpper();
    }
    t.remove(Palavra);
    return t;
}

bool LoginServicoPedidos(bool Delivery)
{
    QString& token = Delivery ? ParametrosSistema.TokenAppQuelto : ParametrosSistema.TokenAppCardapio;
    if (!token.isEmpty())
        return true;
    TJson corpo = TJson::object();
    QString url;
    if (Delivery) {
        UrlApiDelivery(url);
        url += QStringLiteral("/v1/user/login/servico/");
        corpo["usuario"] = Texto(Ajuste("UsuarioServicoDelivery"));
        corpo["senha"] = Texto(Ajuste("SenhaServicoDelivery"));
    } else {
        url = Ajuste("UrlApiCardapio") + QStringLiteral("/v1/users/login/servico/");
        corpo["email"] = Texto(Ajuste("EmailServicoCardapio"));
        corpo["senha"] = Texto(Ajuste("SenhaServicoCardapio"));
    }
    token = Login(url, corpo, LimiteChamada);
    return true;
}

bool LoginEndpoints()
{
    if (!ParametrosSistema.TokenQueltoPoint.isEmpty())
        return true;
    TJson corpo = TJson::object();
    corpo["usuario"] = Texto(Ajuste("UsuarioEndpoints"));
    corpo["senha"] = Texto(Ajuste("SenhaEndpoints"));
    ParametrosSistema.TokenQueltoPoint
        = Login(Ajuste("UrlEndpointsDelivery") + QStringLiteral("/v1/user/login"), corpo, LimiteLoginDiretorio);
    return true;
}

void UrlApiDelivery(QString& Url)
{
    if (!ParametrosSistema.UrlQueltoDelivery.isEmpty()) {
        Url = ParametrosSistema.UrlQueltoDelivery;
        return;
    }
    LoginEndpoints();
    TJson corpo = TJson::object();
    corpo["cnpj"] = Texto(CnpjLoja(DadosEmitente.CNPJ));
    QString resposta;
    try {
        resposta = PostAutorizado(Ajuste("UrlEndpointsDelivery") + QStringLiteral("/v1/get_endpoints"), corpo,
            ParametrosSistema.TokenQueltoPoint);
    } catch (const std::exception&) {
        throw std::runtime_error(FalhaConexao.toStdString());
    }
    Url.clear();
    if (!RetornoApiValido(resposta))
        throw std::runtime_error(ParametrosSistema.UltimaMsg.toStdString());
    Url = ValorJson(resposta, QStringLiteral("url_quelto_delivery"));
    if (Url.isEmpty())
        throw std::runtime_error(FalhaConexao.toStdString());
    while (Url.endsWith(QLatin1Char('/')))
        Url.chop(1);
    ParametrosSistema.UrlQueltoDelivery = Url;
}

bool CarregaPedidoDelivery(int IdPedido, bool Delivery)
{
    const QString cnpj = CnpjEmpresa();
    QString url;
    if (Delivery) {
        UrlApiDelivery(url);
        url += QStringLiteral("/v1/pedido/");
    } else {
        url = Ajuste("UrlApiCardapio") + QStringLiteral("/v1/pedido_caixa/");
    }
    LoginServicoPedidos(Delivery);
    const QString token = Delivery ? ParametrosSistema.TokenAppQuelto : ParametrosSistema.TokenAppCardapio;
    TJson parametros = TJson::object();
    parametros["cnpj"] = Texto(cnpj);
    parametros["id_pedido"] = std::to_string(IdPedido);
    QString resposta = Rest().ApiRest(url, CorpoJson(parametros), token, QStringLiteral("G"));
    if (!RetornoApiValido(resposta))
        return false;
    resposta = resposta.trimmed();
    if (resposta == QLatin1String("[]") || resposta.isEmpty())
        return false;
    if (resposta.startsWith(QLatin1Char('[')))
        resposta = resposta.mid(1, resposta.size() - 2);
    auto pedido = TCarrinhoDelivery::LeJson(TJson::parse(resposta.toStdString()));
    TenderecoDelivery& endereco = *pedido->endereco_entrega;
    if (endereco.cod_municipio.isEmpty())
        endereco.cod_municipio = endereco.cod_cidade;
    pedido->RatearTaxa();
    pedidoCarregado = std::move(pedido);
    PedidoDelivery = pedidoCarregado.get();
    return true;
}

bool BaixaPedidoDelivery(
    const QString& texto, const QString& Serie, int IdPedido, int Documento, int Numero, int Modelo, bool Delivery)
{
    Q_UNUSED(texto)
    // The test environment reports to the service too (with the test CNPJ): an order that was never
    // marked done would be imported again.
    LoginServicoPedidos(Delivery);
    QString url;
    if (Delivery)
        UrlApiDelivery(url);
    else
        url = Ajuste("UrlApiCardapio");
    url += QStringLiteral("/v1/pedido/baixa/");
    TJson corpo = TJson::object();
    corpo["cnpj"] = Texto(CnpjEmpresa());
    corpo[Delivery ? "id_pedido" : "id"] = std::to_string(IdPedido);
    corpo["documento"] = std::to_string(Documento);
    corpo["nfe"] = std::to_string(Numero);
    corpo["modelo"] = std::to_string(Modelo);
    corpo["serie"] = Texto(Serie);
    const QString token = Delivery ? ParametrosSistema.TokenAppQuelto : ParametrosSistema.TokenAppCardapio;
    const QString resposta = PostAutorizado(url, corpo, token);
    // Nothing came back (no connection, an error status): not done.
    if (resposta.trimmed().isEmpty() || resposta.trimmed() == QLatin1String("[]"))
        return false;
    return RetornoApiValido(resposta);
}
