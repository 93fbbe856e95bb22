/*
 * Sends voucher queries and redemptions to a loyalty service over HTTPS as JSON. Each request logs
 * in first if no token is held, posts its body with that token, and has the answer checked before
 * the caller gets it. The token and the last error text live in ParametrosSistema, shared with the
 * rest of the program. Failures leave as std::runtime_error carrying a text for the user, so
 * callers need a catch.
 */
#include "payments/FuncQueltoFidelidade.h"

#include "core/ParametrosSistema.h"
#include "core/RotinasJson.h"
#include "core/TConexaoRest.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

const QString FalhaConexao = QStringLiteral("Falha de conexão!");

[[noreturn]] void Falha(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

// Trailing slashes are dropped because the callers' paths begin with one. An address without https
// is refused, since the password and the token travel over it.
QString EnderecoFidelidade()
{
    QString endereco = ValorInstalacao(QStringLiteral("FIDELIDADE"), QStringLiteral("Url")).trimmed();
    while (endereco.endsWith(QLatin1Char('/')))
        endereco.chop(1);
    if (!endereco.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        GravaLog(QStringLiteral("Serviço de fidelidade sem endereço https"));
        Falha(FalhaConexao);
    }
    return endereco;
}

// Building the body through the JSON library escapes quotes and backslashes in the value.
QString Corpo(const char* chave, const QString& valor)
{
    nlohmann::ordered_json corpo;
    corpo[chave] = valor.toStdString();
    return QString::fromStdString(corpo.dump());
}

void Valida(const QString& resposta)
{
    // Tested before the general check, which also matches "error:" and would show this raw text
    // instead of the connection message.
    if (resposta.startsWith(QLatin1String("error: (")))
        Falha(FalhaConexao);
    if (!RetornoApiFidelidadeValido(resposta))
        Falha(ParametrosSistema.UltimaMsg);
}

QString Chama(const QString& caminho, const QString& corpo)
{
    LoginFidelidade();
    if (!ConexaoRest)
        Falha(FalhaConexao);
    QString resposta;
    try {
        resposta = ConexaoRest->ApiRest(
            EnderecoFidelidade() + caminho, corpo, ParametrosSistema.TokenQueltoFidelidade, QStringLiteral("P"));
    } catch (const std::exception&) {
        Falha(FalhaConexao);
    }
    // Kept outside the try: inside it, the service's own message would be caught and replaced by
    // the connection text.
    Valida(resposta);
    return resposta;
}

} // namespace

bool LoginFidelidade()
{
    // A token already held is reused without contacting the service.
    if (!ParametrosSistema.TokenQueltoFidelidade.isEmpty())
        return true;
    if (!ConexaoRest)
        Falha(FalhaConexao);
    nlohmann::ordered_json corpo;
    corpo["usuario"] = ValorInstalacao(QStringLiteral("FIDELIDADE"), QStringLiteral("Usuario")).toStdString();
    corpo["senha"] = ValorInstalacao(QStringLiteral("FIDELIDADE"), QStringLiteral("Senha")).toStdString();
    QString resposta;
    try {
        resposta = ConexaoRest->ExecutaComandoRest(EnderecoFidelidade() + QStringLiteral("/v1/user/login"),
            QStringLiteral("servico/"), QString::fromStdString(corpo.dump()), 10000, nullptr, QLatin1Char('P'),
            QString(), QString());
    } catch (const std::exception&) {
        Falha(FalhaConexao);
    }
    Valida(resposta);
    QString token;
    try {
        token = ValorJson(resposta, QStringLiteral("token"));
    } catch (const std::exception&) {
        // An unreadable answer is treated like one without a token, so nothing is stored.
        token.clear();
    }
    if (token.isEmpty())
        Falha(FalhaConexao);
    ParametrosSistema.TokenQueltoFidelidade = token;
    return true;
}

void ConsultaVoucherFidelidade(const QString& Identificacao, QString& Resposta)
{
    Resposta = Chama(QStringLiteral("/v1/voucher/consulta/"), Corpo("identificacao", Identificacao));
}

// Never gives false: a refused redemption arrives as an exception.
bool BaixaVoucherFidelidade(const QString& Codigo)
{
    Chama(QStringLiteral("/v1/voucher/baixa/"), Corpo("codigo", Codigo));
    return true;
}

bool RetornoApiFidelidadeValido(const QString& Resposta)
{
    const QString minusculas = Resposta.toLower();
    if (minusculas.contains(QLatin1String("<!doctype html>"))) {
        ParametrosSistema.UltimaMsg = QStringLiteral("Erro de validacao no servidor");
        return false;
    }
    if (minusculas.contains(QLatin1String("error:"))) {
        ParametrosSistema.UltimaMsg = LimpaErroFidelidade(Resposta, QStringLiteral("error:"));
        return false;
    }
    // With a msg answer, "sucesso" must lie within the first 50 characters, in either case.
    if (minusculas.contains(QLatin1String("{\"msg\":")))
        return minusculas.left(50).contains(QLatin1String("sucesso"));
    return true;
}

QString LimpaErroFidelidade(const QString& Texto, const QString& Retirar)
{
    QString texto = Texto;
    for (const char* sinal : { "{", "}", "[", "]" })
        texto.remove(QLatin1String(sinal));
    // Must run before the quotes go, as the pattern contains them: {"result":"error:voucher
    // usado"} ends as Voucher usado.
    texto.remove(QStringLiteral("\"result\":\""));
    texto.remove(QLatin1Char('"'));
    texto.remove(QLatin1Char('\\'));
    if (texto.startsWith(QLatin1String("error:"))) {
        texto.remove(QStringLiteral("error:"));
        if (!texto.isEmpty())
            texto[0] = texto.at(0).toUpper();
    }
    texto.remove(Retirar);
    return texto;
}
