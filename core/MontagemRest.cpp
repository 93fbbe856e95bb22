#include "core/MontagemRest.h"

#include <QUrl>

QString SemBarraFinal(const QString& endereco)
{
    return endereco.endsWith(QLatin1Char('/')) ? endereco.chopped(1) : endereco;
}

QString TextoJson(const nlohmann::ordered_json& valor)
{
    return QString::fromStdString(valor.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

QString ValorTexto(const nlohmann::ordered_json& valor)
{
    if (valor.is_string())
        return QString::fromStdString(valor.get<std::string>());
    return TextoJson(valor);
}

TParametrosRest ParametrosDeObjeto(const nlohmann::ordered_json& objeto)
{
    TParametrosRest parametros;
    if (!objeto.is_object())
        return parametros;
    for (const auto& [nome, valor] : objeto.items())
        parametros.push_back({ QString::fromStdString(nome), ValorTexto(valor) });
    return parametros;
}

QString ComConsulta(const QString& endereco, const TParametrosRest& parametros)
{
    if (parametros.isEmpty())
        return endereco;
    return endereco + (endereco.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?'))
        + QString::fromLatin1(CorpoFormulario(parametros));
}

QByteArray CorpoFormulario(const TParametrosRest& parametros)
{
    QByteArray corpo;
    for (const auto& [nome, valor] : parametros) {
        if (!corpo.isEmpty())
            corpo += '&';
        corpo += QUrl::toPercentEncoding(nome) + '=' + QUrl::toPercentEncoding(valor);
    }
    return corpo;
}

TCabecalhosHttp CabecalhosDeObjeto(const nlohmann::ordered_json& objeto)
{
    TCabecalhosHttp cabecalhos;
    if (!objeto.is_object())
        return cabecalhos;
    for (const auto& [nome, valor] : objeto.items())
        cabecalhos.push_back({ QByteArray::fromStdString(nome), ValorTexto(valor).toUtf8() });
    return cabecalhos;
}

TCabecalhosHttp CabecalhoChaveValor(const nlohmann::ordered_json& objeto)
{
    TCabecalhosHttp cabecalhos;
    if (!objeto.is_object() || !objeto.contains("key"))
        return cabecalhos;
    const QString nome = ValorTexto(objeto.at("key"));
    if (nome.isEmpty())
        return cabecalhos;
    const QString valor = objeto.contains("value") ? ValorTexto(objeto.at("value")) : QString();
    cabecalhos.push_back({ nome.toUtf8(), valor.toUtf8() });
    return cabecalhos;
}

QByteArray TipoCorpo(const QString& nome)
{
    if (nome == QLatin1String("XML"))
        return "application/xml";
    if (nome == QLatin1String("TEXT_PLAIN"))
        return "text/plain";
    if (nome == QLatin1String("URLENCODED"))
        return "application/x-www-form-urlencoded";
    return "application/json";
}
