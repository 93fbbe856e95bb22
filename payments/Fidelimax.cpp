#include "payments/Fidelimax.h"

#include "core/ArquivosIni.h"
#include "core/ErroIgnorado.h"
#include "core/MontagemRest.h"
#include "core/RegistrosCliente.h"
#include "core/RotinasJson.h"
#include "core/TConexaoRest.h"
#include "core/TObjetoJson.h"
#include "core/Tmax_consumidor.h"
#include "core/Tmax_resposta.h"
#include "payments/ConfigParceiros.h"
#include "payments/TokenParceiro.h"
#include "platform/maker/NorvaFls.h"

#include <nlohmann/json.hpp>

namespace {

// POSTs the body to the partner's path with the store's key; the answer object's text (the client's
// array without its brackets), whose first 255 characters go to the log without personal data.
// Empty when there is no key, no address or no answer object.
QString EnviaFidelimax(const char* caminho, const nlohmann::ordered_json& corpo)
{
    const QString base = UrlFidelimaxApi();
    const QString token = ObtemTokenFidelimax(QString());
    if (base.isEmpty() || token.isEmpty() || !ConexaoRest)
        return QString();
    nlohmann::ordered_json cabecalho = nlohmann::ordered_json::object();
    cabecalho["AuthToken"] = token.toStdString();
    const TConexaoRest::TSomenteHttps seguro(ConexaoRest);
    const nlohmann::ordered_json resposta = ConexaoRest->ExecutaComandoRest(
        1, base + QLatin1String(caminho), &cabecalho, &corpo, QStringLiteral("JSON"), 0, 0);
    // What is no JSON object of the programme (a call that failed, an error page) reaches the
    // caller as the client's own {"result": text}: no answer.
    if (resposta.is_array() && resposta.size() == 1 && resposta[0].is_object() && resposta[0].size() == 1
        && resposta[0].contains("result")) {
        GravaLog(QStringLiteral("Fidelimax: sem resposta de ") + QLatin1String(caminho));
        return QString();
    }
    QString texto = TextoJson(resposta).trimmed();
    texto = texto.mid(1, texto.size() - 2);
    GravaLog(TextoLogParceiro(texto).left(255));
    return texto;
}

// The key of the consumer: the CPF or the telephone, as the store's programme knows them.
const char* CampoChave()
{
    return ConsumidorFidelidade.TipoDocumento == QLatin1String("C") ? "cpf" : "telefone";
}

void Inclui(nlohmann::ordered_json& corpo, const char* chave, const QString& valor)
{
    if (!valor.isEmpty())
        corpo[chave] = valor.toStdString();
}

nlohmann::ordered_json CorpoConsumidor(const QString& cpf, const QString& nome, const QString& sexo,
    const QString& email, const QString& nascimento, const QString& telefone)
{
    nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
    Inclui(corpo, "cpf", cpf);
    Inclui(corpo, "nome", nome);
    Inclui(corpo, "sexo", sexo);
    Inclui(corpo, "email", email);
    Inclui(corpo, "nascimento", nascimento);
    Inclui(corpo, "telefone", telefone);
    return corpo;
}

bool LeResposta(const QString& texto, Tmax_resposta& resposta)
{
    if (texto.isEmpty())
        return false;
    resposta = JsonParaObjeto<Tmax_resposta>(texto);
    return true;
}

} // namespace

QString ObtemTokenFidelimax(const QString& CNPJ)
{
    Q_UNUSED(CNPJ) // the request carries the store's CNPJ
    if (!ConsumidorFidelidade.Token.isEmpty())
        return ConsumidorFidelidade.Token;
    try {
        const QString resposta = ConsultaTokenParceiro(QStringLiteral("MAX"));
        if (resposta.isEmpty())
            return QString();
        ConsumidorFidelidade.Token = ValorJson(resposta, QStringLiteral("token"));
        const QString tipo = ValorJson(resposta, QStringLiteral("flg_tipo"));
        if (!tipo.isEmpty() && tipo != ConsumidorFidelidade.TipoDocumento) {
            GravaIni(PastaPrograma() + QStringLiteral("Norva.ini"), QStringLiteral("FIDELIMAX"),
                QStringLiteral("Tipochave"), tipo);
            ConsumidorFidelidade.TipoDocumento = tipo;
        }
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("Fidelimax: token não obtido"));
    }
    return ConsumidorFidelidade.Token;
}

bool Max_RetornaDadosCliente(const QString& chave, Tmax_consumidor& consumidor)
{
    try {
        // The key kind comes with the store's key: the body is made once it is known.
        ObtemTokenFidelimax(QString());
        nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
        corpo[CampoChave()] = chave.toStdString();
        const QString texto = EnviaFidelimax("/api/Integracao/RetornaDadosCliente", corpo);
        if (texto.isEmpty())
            return false;
        consumidor = JsonParaObjeto<Tmax_consumidor>(texto);
        return true;
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("Fidelimax: consumidor não consultado"));
        return false;
    }
}

namespace {

// A registration or an update: the consumer's data to the path; false when no answer object came.
bool EnviaConsumidor(const char* caminho, Tmax_resposta& resposta, const QString& cpf, const QString& nome,
    const QString& sexo, const QString& email, const QString& nascimento, const QString& telefone)
{
    try {
        return LeResposta(
            EnviaFidelimax(caminho, CorpoConsumidor(cpf, nome, sexo, email, nascimento, telefone)), resposta);
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("Fidelimax: consumidor não enviado"));
        return false;
    }
}

} // namespace

bool Max_CadastrarConsumidor(Tmax_resposta& resposta, const QString& cpf, const QString& nome, const QString& sexo,
    const QString& email, const QString& nascimento, const QString& telefone)
{
    return EnviaConsumidor(
               "/api/Integracao/CadastrarConsumidor", resposta, cpf, nome, sexo, email, nascimento, telefone)
        && resposta.CodigoResposta == 100;
}

bool Max_AtualizarConsumidor(Tmax_resposta& resposta, const QString& cpf, const QString& nome, const QString& sexo,
    const QString& email, const QString& nascimento, const QString& telefone)
{
    return EnviaConsumidor(
               "/api/Integracao/AtualizarConsumidor", resposta, cpf, nome, sexo, email, nascimento, telefone)
        && resposta.CodigoResposta >= 100;
}

bool Max_PontuaConsumidor(Tmax_resposta& resposta, const QString& chave, int cupom, double valor)
{
    try {
        // The key kind comes with the store's key: the body is made once it is known.
        ObtemTokenFidelimax(QString());
        nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
        corpo[CampoChave()] = chave.toStdString();
        corpo["pontuacao_reais"] = valor;
        corpo["tipo_compra"] = (QStringLiteral("NF:") + QString::number(cupom)).toStdString();
        corpo["verificador"] = (QStringLiteral("ID:") + QString::number(cupom)).toStdString();
        corpo["estorno"] = false;
        return LeResposta(EnviaFidelimax("/api/Integracao/PontuaConsumidor", corpo), resposta)
            && resposta.CodigoResposta >= 100;
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("Fidelimax: pontos não creditados"));
        return false;
    }
}
