#include "platform/net/TVEZuCEP.h"

#include "platform/net/TRequisicaoHttp.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"
#include "platform/os/ConfigInstalacao.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

QString Base()
{
    QString base = ValorInstalacao(QStringLiteral("CEP"), QStringLiteral("Endereco")).trimmed();
    if (base.isEmpty())
        base = QStringLiteral("https://viacep.com.br/ws/");
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

QString Texto(const nlohmann::ordered_json& objeto, const char* chave)
{
    const auto valor = objeto.find(chave);
    if (valor == objeto.end() || !valor->is_string())
        return QString();
    return QString::fromStdString(valor->get<std::string>()).trimmed();
}

bool Digitos(const QString& texto, int quantos)
{
    if (texto.size() != quantos)
        return false;
    for (const QChar c : texto)
        if (!c.isDigit())
            return false;
    return true;
}

// One address of the answer; false for an answer that says the CEP does not exist.
bool LeEndereco(const nlohmann::ordered_json& objeto, TEnderecoEncontrado& endereco)
{
    if (!objeto.is_object() || objeto.contains("erro"))
        return false;
    endereco.CEP = Texto(objeto, "cep");
    endereco.Logradouro = Texto(objeto, "logradouro");
    endereco.Complemento = Texto(objeto, "complemento");
    endereco.Bairro = Texto(objeto, "bairro");
    endereco.Municipio = Texto(objeto, "localidade");
    endereco.UF = Texto(objeto, "uf").toUpper();
    const QString ibge = Texto(objeto, "ibge");
    if (Digitos(ibge, 7)) {
        endereco.CodigoIBGE = ibge;
        endereco.CodigoUF = ibge.left(2);
    }
    return !endereco.Municipio.isEmpty() || !endereco.Logradouro.isEmpty();
}

} // namespace

int TVEZuCEP::BuscarPorCEP(const QString& cep)
{
    Enderecos.clear();
    QString digitos;
    for (const QChar c : cep)
        if (c.isDigit())
            digitos += c;
    if (WebService <= 0 || digitos.size() != 8)
        return 0;
    TRequisicaoHttp requisicao;
    requisicao.Url = Base() + digitos + QStringLiteral("/json/");
    requisicao.Cabecalhos.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
    requisicao.TempoLimiteConexao = 10000;
    requisicao.TempoLimiteLeitura = 10000;
    const TRespostaHttp resposta = ExecutaHttp(requisicao);
    if (resposta.Falhou())
        throw std::runtime_error(resposta.TextoErro.toStdString());
    if (resposta.Status == 400 || resposta.Status == 404)
        return 0;
    if (resposta.Status < 200 || resposta.Status >= 300)
        throw std::runtime_error("consulta de CEP: HTTP " + std::to_string(resposta.Status));
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(resposta.Corpo.toStdString(), nullptr, false);
    const nlohmann::ordered_json lista = json.is_array() ? json : nlohmann::ordered_json::array({ json });
    for (const auto& item : lista) {
        TEnderecoEncontrado endereco;
        if (LeEndereco(item, endereco))
            Enderecos.append(endereco);
    }
    return static_cast<int>(Enderecos.size());
}
