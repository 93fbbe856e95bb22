#include "payments/ProvedoresPix.h"

#include "core/ConfigNuvem.h"
#include "core/ErroIgnorado.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasJson.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "platform/os/ConfigInstalacao.h"

#include <nlohmann/json.hpp>

namespace {

QString Desaspa(QString texto)
{
    texto.remove(QLatin1Char('\\'));
    return texto.replace(QStringLiteral("\"{"), QStringLiteral("{"))
        .replace(QStringLiteral("}\""), QStringLiteral("}"));
}

} // namespace

QString LimpaRespostaPix(const QString& resposta)
{
    QString texto = resposta;
    texto.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return Desaspa(texto);
}

QString ListaRespostaNuvem(const QString& resposta)
{
    const QString texto = Desaspa(resposta);
    const qsizetype inicio = texto.indexOf(QLatin1Char('['));
    const qsizetype fim = inicio < 0 ? -1 : texto.indexOf(QLatin1Char(']'), inicio);
    if (inicio < 0 || fim < 0)
        return QString();
    return texto.mid(inicio, qMin<qsizetype>(fim - inicio + 1, 5000));
}

bool ObtemTokenMinaCash()
{
    if (!ConfigMinaCash.Token.isEmpty())
        return true;
    try {
        if (!DMDados || !ConexaoRest || EnderecoApiNuvem().isEmpty())
            return false;
        const QString token = DMDados->KVapi_GetToken();
        if (token.isEmpty())
            return false;
        nlohmann::ordered_json corpo;
        corpo["cnpj"] = (SessaoVenda.Empresa ? SessaoVenda.Empresa->CNPJ : QString()).toStdString();
        corpo["api"] = "MCH";
        const QString lista
            = ListaRespostaNuvem(ConexaoRest->ApiRest(EnderecoApiNuvem() + QStringLiteral("norva/getapitoken"),
                QString::fromStdString(corpo.dump()), token, QStringLiteral("G")));
        if (lista.isEmpty())
            return false;
        ConfigMinaCash.Token = ValorJson(lista, QStringLiteral("token"));
        return !ConfigMinaCash.Token.isEmpty();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("ObtemTokenMinaCash: token não obtido"));
        return false;
    }
}

QString EnderecoMinaCash()
{
    QString endereco = ValorInstalacao(QStringLiteral("PIX"), QStringLiteral("ServidorMinaCash"));
    if (!endereco.isEmpty() && !endereco.endsWith(QLatin1Char('/')))
        endereco += QLatin1Char('/');
    return endereco;
}
