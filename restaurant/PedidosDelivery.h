#pragma once
// The maker's menu and delivery services, as the till uses them: an order looked up by its number
// and loaded into PedidoDelivery, and an order marked done with the fiscal document of the sale that
// carried it. Orders up to 1000000 are the menu service's, above it the delivery service's (the
// delivery flag); the delivery service's address for the store comes from an endpoint directory.
// Each service logs in with its service login on first use; the tokens and the address are kept in
// ParametrosSistema for the rest of the run. Every request goes through the program's REST client.
//
// The addresses and logins are installation settings, section [DELIVERY] of Instalacao.ini:
// UrlApiCardapio, UrlEndpointsDelivery, EmailServicoCardapio, SenhaServicoCardapio,
// UsuarioServicoDelivery, SenhaServicoDelivery, UsuarioEndpoints, SenhaEndpoints and
// CnpjTesteDelivery (the CNPJ sent for the store while the fiscal configuration is in the tax
// authority's test environment). No token or password reaches the log.

#include <QString>

class TCarrinhoDelivery;

// The order last loaded (at most one), owned by this unit; nullptr before the first.
extern TCarrinhoDelivery* PedidoDelivery;

// Start-up hook of the sales screen; does nothing.
void IniciaPedidos();
// Frees PedidoDelivery.
void LiberaPedidos();

// Loads the order into PedidoDelivery (the former one is freed); true when an order came. Raises
// std::runtime_error when a login or the directory fails; other failures of the request or of the
// answer pass as exceptions too.
bool CarregaPedidoDelivery(int IdPedido, bool Delivery);
// Marks the order done with the sale's document; true when the service reported success. `texto`
// is not used. In the test environment the request carries CnpjTesteDelivery, as the lookup does.
bool BaixaPedidoDelivery(
    const QString& texto, const QString& Serie, int IdPedido, int Documento, int Numero, int Modelo, bool Delivery);

// The chosen service's token is present (logging in when it is not); raises "Falha de conexão!"
// without an answer, the service's text when the login is refused.
bool LoginServicoPedidos(bool Delivery);
bool LoginEndpoints();
// The delivery service's address for this store, asking the directory the first time.
void UrlApiDelivery(QString& Url);

// The judgement of a service's answer: an HTML page, an "error:" text or a {"msg": ...} without
// "sucesso" in its first 50 characters is a failure, whose text goes to ParametrosSistema.UltimaMsg.
bool RetornoApiValido(const QString& Retorno);
QString LimpaRetornoApi(const QString& Texto, const QString& Palavra);
