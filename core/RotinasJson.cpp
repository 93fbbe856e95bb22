#include "core/RotinasJson.h"

#include "core/ErroIgnorado.h"
#include "core/RotinasTexto.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConjuntoDados.h"
#include "platform/os/FormatoRegional.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

using TJson = nlohmann::ordered_json;

// Walks the tokens of the text in document order, keeping the last property name seen at each
// array depth, and stops at the first string or integer whose path is the one wanted.
class TBuscaCaminho final : public nlohmann::json_sax<TJson> {
public:
    explicit TBuscaCaminho(std::string caminho)
        : caminho_(std::move(caminho))
    {
    }

    bool Achou() const { return achou_; }
    const std::string& Resultado() const { return resultado_; }

    bool null() override { return Outro(); }
    bool boolean(bool) override { return Outro(); }
    bool number_integer(number_integer_t valor) override { return Valor(std::to_string(valor)); }
    bool number_unsigned(number_unsigned_t valor) override { return Valor(std::to_string(valor)); }
    bool number_float(number_float_t, const string_t&) override { return Outro(); }
    bool string(string_t& valor) override { return Valor(valor); }
    bool binary(binary_t&) override { return Outro(); }
    bool start_object(std::size_t) override { return Outro(); }
    bool end_object() override { return Outro(); }
    bool start_array(std::size_t) override
    {
        Outro();
        ++profundidade_;
        return true;
    }
    bool end_array() override
    {
        Outro();
        --profundidade_;
        return true;
    }
    bool key(string_t& nome) override
    {
        if (nomes_.size() <= profundidade_)
            nomes_.resize(profundidade_ + 1);
        nomes_[profundidade_] = nome;
        std::string caminho;
        for (std::size_t i = 0; i <= profundidade_; ++i) {
            if (nomes_[i].empty())
                continue;
            if (!caminho.empty())
                caminho += '/';
            caminho += nomes_[i];
        }
        esperaValor_ = caminho == caminho_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& erro) override
    {
        throw std::runtime_error(erro.what());
    }

private:
    // A token that is not a value of the path: the walk goes on.
    bool Outro()
    {
        esperaValor_ = false;
        return true;
    }
    bool Valor(const std::string& texto)
    {
        if (!esperaValor_)
            return true;
        achou_ = true;
        resultado_ = texto;
        return false; // stops the walk
    }

    std::string caminho_;
    std::vector<std::string> nomes_;
    std::size_t profundidade_ = 0;
    bool esperaValor_ = false;
    bool achou_ = false;
    std::string resultado_;
};

QString TextoDoValor(const TJson& valor)
{
    if (valor.is_string())
        return QString::fromStdString(valor.get<std::string>());
    return QString::fromStdString(valor.dump());
}

} // namespace

QString ValorJson(const QString& json, const QString& caminho)
{
    if (json.isEmpty())
        return QString();
    const std::string texto = json.toStdString();
    TBuscaCaminho busca(caminho.toStdString());
    TJson::sax_parse(texto, &busca);
    return busca.Achou() ? QString::fromStdString(busca.Resultado()) : QString();
}

QString ValorObjetoJson(const TJson& lista, const QString& chave, bool removeAspas)
{
    if (!lista.is_array() || lista.empty() || !lista.front().is_object())
        return QString();
    const TJson& objeto = lista.front();
    const auto item = objeto.find(chave.toStdString());
    if (item == objeto.end())
        return QString();
    const QString texto = QString::fromStdString(item->dump());
    return removeAspas ? RemoveAspas(texto) : texto;
}

QString ValorChaveJson(const QString& texto, const QString& chave)
{
    QString semColchetes = texto;
    semColchetes.remove(u'[');
    semColchetes.remove(u']');
    try {
        // Reads the first value of the text and leaves whatever follows it.
        std::istringstream entrada(semColchetes.toStdString());
        TJson objeto;
        entrada >> objeto;
        if (!objeto.is_object())
            return QString();
        const auto item = objeto.find(chave.toStdString());
        if (item == objeto.end())
            return QString();
        return RemoveAspas(TextoDoValor(*item));
    } catch (const std::exception&) {
        // An outside text that is no JSON object has no value under the key: callers read it as absent.
        return QString();
    }
}

QString LimpaJson(const QString& texto)
{
    QString limpo = texto;
    limpo.remove(u'[');
    limpo.remove(u']');
    limpo.remove(u'\\');
    limpo.replace(QStringLiteral("\"{"), QStringLiteral("{"));
    limpo.replace(QStringLiteral("}\""), QStringLiteral("}"));
    limpo.replace(QStringLiteral("\"("), QStringLiteral("["));
    limpo.replace(QStringLiteral(")\""), QStringLiteral("]"));
    return limpo;
}

namespace {

QString TextoRegional(const TCampoBanco& campo)
{
    const QVariant valor = campo.Value();
    if (valor.isNull())
        return QString();
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(valor.toDouble());
    case QMetaType::QDateTime:
        return DateTimeToStr(valor.toDateTime());
    case QMetaType::QDate:
        return DateToStr(valor.toDate());
    case QMetaType::QTime:
        return TimeToStr(valor.toTime());
    default:
        return campo.AsString();
    }
}

} // namespace

nlohmann::ordered_json DataSetParaJson(TConjuntoDados* dataset)
{
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    if (!dataset)
        return lista;
    try {
        dataset->First();
        while (!dataset->Eof()) {
            nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
            for (int i = 0; i < dataset->FieldCount(); ++i) {
                const TCampoBanco campo = dataset->Fields(i);
                objeto[campo.FieldName().toStdString()] = TextoRegional(campo).toStdString();
            }
            lista.push_back(std::move(objeto));
            dataset->Next();
        }
    } catch (...) {
        // What was read so far is the answer.
        GravaErroIgnorado(QStringLiteral("DataSetParaJson: a lista fica com as linhas lidas"));
    }
    dataset->Close();
    return lista;
}
