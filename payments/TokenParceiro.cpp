#include "payments/TokenParceiro.h"

#include "core/ConfigNuvem.h"
#include "core/ErroIgnorado.h"
#include "core/MontagemRest.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"

#include <nlohmann/json.hpp>

QString ConsultaTokenParceiro(const QString& api)
{
    if (!ConexaoRest || !DMDados || EnderecoApiNuvem().isEmpty())
        return QString();
    try {
        nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
        corpo["cnpj"] = (SessaoVenda.Empresa ? SessaoVenda.Empresa->CNPJ : QString()).toStdString();
        corpo["api"] = api.toStdString();
        const QString token = DMDados->KVapi_GetToken();
        if (token.isEmpty())
            return QString();
        QString resposta = ConexaoRest->ApiRest(
            EnderecoApiNuvem() + QStringLiteral("norva/getapitoken"), TextoJson(corpo), token, QStringLiteral("G"));
        resposta.remove(QLatin1Char('\\'));
        resposta.replace(QStringLiteral("\"{"), QStringLiteral("{"));
        resposta.replace(QStringLiteral("}\""), QStringLiteral("}"));
        const int inicio = resposta.indexOf(QLatin1Char('['));
        if (inicio < 0)
            return QString();
        QString lista = resposta.mid(inicio + 1, 5000);
        const int fim = lista.indexOf(QLatin1Char(']'));
        if (fim >= 0)
            lista.truncate(fim);
        return lista.trimmed();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("Token do parceiro ") + api + QStringLiteral(" não obtido"));
        return QString();
    }
}
