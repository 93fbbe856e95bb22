#include "core/Mensagens.h"
#include "core/MontagemRest.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasJson.h"
#include "core/RotinasTexto.h"
#include "core/TConexaoRest.h"
#include "payments/ConfigParceiros.h"
#include "payments/TDMPagamentos.h"
#include "platform/maker/NorvaFls.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

QString Base64(const QString& texto)
{
    return QString::fromLatin1(texto.toLatin1().toBase64());
}

// The answer of a failed request: the REST client's error text instead of the partner's object.
bool RequisicaoFalhou(const nlohmann::ordered_json& resposta)
{
    if (!resposta.is_array() || resposta.empty() || !resposta.front().is_object())
        return false;
    const auto resultado = resposta.front().find("result");
    return resultado != resposta.front().end() && resultado->is_string()
        && QString::fromStdString(resultado->get<std::string>()).startsWith(QLatin1String("error:"));
}

// The 4 characters that begin `deslocamento` characters after the start of the key word in the
// answer's text; empty without the word.
QString ValorAposChave(const QString& texto, const QString& chave, int deslocamento)
{
    const int inicio = texto.indexOf(chave);
    return inicio < 0 ? QString() : texto.mid(inicio + deslocamento, 4);
}

nlohmann::ordered_json CabecalhoPortador(const QString& token)
{
    nlohmann::ordered_json cabecalho = nlohmann::ordered_json::object();
    cabecalho["Authorization"] = (QStringLiteral("bearer ") + RemoveAspas(token)).toStdString();
    return cabecalho;
}

TConexaoRest& Rest()
{
    if (!ConexaoRest)
        throw std::runtime_error("cliente REST inexistente");
    return *ConexaoRest;
}

// The points partner is reached only by https.
nlohmann::ordered_json ChamaDotz(int metodo, const QString& url, const nlohmann::ordered_json* cabecalho,
    const nlohmann::ordered_json* corpo, const QString& tipo)
{
    TConexaoRest& rest = Rest();
    const TConexaoRest::TSomenteHttps seguro(&rest);
    return rest.ExecutaComandoRest(metodo, url, cabecalho, corpo, tipo, 0, 0);
}

} // namespace

void TDMPagamentos::ObterTokenDotz(QString& token)
{
    token.clear();
    const QString base = UrlDotzApi();
    if (base.isEmpty() || ConfigDotz.ClientId.isEmpty())
        return;
    nlohmann::ordered_json cabecalho = nlohmann::ordered_json::object();
    cabecalho["Authorization"]
        = (QStringLiteral("Basic ") + Base64(ConfigDotz.ClientId + QLatin1Char(':') + ConfigDotz.ClientSecret))
              .toStdString();
    nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
    corpo["grant_type"] = "client_credentials";
    corpo["scope"] = "agreements.api pos.api wallet.api accounts.api";
    nlohmann::ordered_json resposta;
    try {
        resposta = ChamaDotz(1, base + QStringLiteral("/accounts/api/default/connect/token"), &cabecalho, &corpo,
            QStringLiteral("URLENCODED"));
    } catch (const std::exception&) {
        MensagemInfo(QStringLiteral("Erro ao receber o token Dotz!"));
        return;
    }
    if (RequisicaoFalhou(resposta)) {
        MensagemInfo(QStringLiteral("Erro ao receber o token Dotz!"));
        return;
    }
    try {
        if (!resposta.is_array() || resposta.empty())
            return;
        const nlohmann::ordered_json& objeto = resposta.front();
        if (!objeto.is_object())
            throw std::runtime_error("resposta sem objeto");
        if (!QString::fromStdString(objeto.dump()).contains(QLatin1String("access_token")))
            return;
        // The member's JSON text (a quoted string); the quotes go when the header is made.
        token = QString::fromStdString(objeto.at("access_token").dump());
    } catch (const std::exception& erro) {
        throw std::runtime_error(std::string("Erro ao obter Token: ") + erro.what());
    }
}

int TDMPagamentos::VerificaOptin(const QString& CPF)
{
    try {
        QString token;
        ObterTokenDotz(token);
        if (token.isEmpty())
            return 0;
        nlohmann::ordered_json consulta = nlohmann::ordered_json::object();
        consulta["contractTermCode"] = "326";
        consulta["userIdentifier"] = Base64(CPF).toStdString();
        const nlohmann::ordered_json cabecalho = CabecalhoPortador(token);
        const nlohmann::ordered_json resposta
            = ChamaDotz(0, UrlDotzApi() + QStringLiteral("/agreements/api/default/v1/optin/getoptinstatusfromquery"),
                &cabecalho, &consulta, QStringLiteral("URLENCODED"));
        const QString valor = ValorAposChave(TextoJson(resposta), QStringLiteral("optInAccept"), 13);
        GravaLog(QStringLiteral("Dotz optin: ") + valor);
        if (valor == QLatin1String("true"))
            return 2;
        if (valor == QLatin1String("fals"))
            return 1;
        return 0;
    } catch (const std::exception& erro) {
        throw std::runtime_error(std::string("Erro ao obter optin: ") + erro.what());
    }
}

bool TDMPagamentos::EnviaOptin(const QString& CPF, const QString& Telefone)
{
    if (UrlDotzApi().isEmpty())
        return false;
    try {
        QString token;
        ObterTokenDotz(token);
        const nlohmann::ordered_json cabecalho = CabecalhoPortador(token);
        nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
        corpo["userIdentifier"] = CPF.toStdString();
        corpo["telephone"] = Telefone.toStdString();
        const nlohmann::ordered_json resposta
            = ChamaDotz(2, UrlDotzApi() + QStringLiteral("/agreements/api/default/v1/optin/PutOptInRequest"),
                &cabecalho, &corpo, QStringLiteral("JSON"));
        const QString valor = ValorAposChave(TextoJson(resposta), QStringLiteral("success"), 9);
        GravaLog(QStringLiteral("Dotz optin enviado: ") + valor);
        return valor == QLatin1String("true");
    } catch (const std::exception& erro) {
        throw std::runtime_error(std::string("Erro ao obter optin: ") + erro.what());
    }
}
