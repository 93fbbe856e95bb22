/*
 * Turns the JSON of a service's order into a TCarrinhoDelivery and shares its delivery fee out
 * over the items. LeJson reads each value through small helpers that end in Chave, so a missing or
 * null key gives an empty text, 0 or fpDin instead of an error. RatearTaxa then works on the items
 * already loaded: it reads their totals as text in cents and replaces the rateio_taxa that came
 * with the JSON by a share in reais.
 */
#include "restaurant/TCarrinhoDelivery.h"

#include "restaurant/TItemDelivery.h"
#include "restaurant/TenderecoDelivery.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using TJson = nlohmann::ordered_json;

// A missing key and a JSON null both give nullptr, so callers need one test. The pointer leads
// into `objeto` and must not outlive it.
const TJson* Chave(const TJson& objeto, const char* chave)
{
    const auto item = objeto.find(chave);
    return item == objeto.end() || item->is_null() ? nullptr : &*item;
}

// The text of a value: a string as it is, a number in its decimal form.
QString Texto(const TJson& objeto, const char* chave)
{
    const TJson* valor = Chave(objeto, chave);
    if (!valor)
        return QString();
    if (valor->is_string())
        return QString::fromStdString(valor->get<std::string>());
    if (valor->is_number() || valor->is_boolean())
        return QString::fromStdString(valor->dump());
    // An object or an array has no text here and reads as empty.
    return QString();
}

// A string is parsed with a decimal point whatever the system's locale: "12.5" reads 12.5, while
// "12,5" and any other unreadable text read 0.
double Real(const TJson& objeto, const char* chave)
{
    const TJson* valor = Chave(objeto, chave);
    if (!valor)
        return 0.0;
    if (valor->is_number())
        return valor->get<double>();
    bool numero = false;
    const double lido = Texto(objeto, chave).trimmed().toDouble(&numero);
    return numero ? lido : 0.0;
}

// Rounds halves away from zero, so "2.5" gives 3.
int Inteiro(const TJson& objeto, const char* chave)
{
    return static_cast<int>(std::llround(Real(objeto, chave)));
}

// Takes the name or the index, as number or string: "fpPix", 11 and "11" all give the value 11.
// The cast needs `nomes` in the order of the enumeration; an absent or unknown form falls back to
// fpDin.
TFormaPagamento Forma(const TJson& objeto)
{
    static const char* const nomes[] = { "fpDin", "fpDeb", "fpCre", "fpChe", "fpPos", "fpRef", "fpAli", "fpCvn",
        "fpVou", "fpBco", "fpDig", "fpPix" };
    const QString texto = Texto(objeto, "forma_pag").trimmed();
    for (int i = 0; i < 12; ++i) {
        if (texto == QLatin1String(nomes[i]) || texto == QString::number(i))
            return static_cast<TFormaPagamento>(i);
    }
    return fpDin;
}

// Postal and city codes stay text, so a leading zero sent in a string is kept.
void LeEndereco(const TJson& o, TenderecoDelivery& e)
{
    e.id = Inteiro(o, "id");
    e.id_cliente = Inteiro(o, "id_cliente");
    e.cep = Texto(o, "cep");
    e.logradouro = Texto(o, "logradouro");
    e.local = Texto(o, "local");
    e.bairro = Texto(o, "bairro");
    e.municipio = Texto(o, "municipio");
    e.complemento = Texto(o, "complemento");
    e.numero = Texto(o, "numero");
    e.ponto_referencia = Texto(o, "ponto_referencia");
    e.uf = Texto(o, "uf");
    e.cod_uf = Texto(o, "cod_uf");
    e.cod_municipio = Texto(o, "cod_municipio");
    e.cod_cidade = Texto(o, "cod_cidade");
}

void LeItem(const TJson& o, TItemDelivery& i)
{
    i.codigo = Inteiro(o, "codigo");
    i.descricao = Texto(o, "descricao");
    i.descricao_reduzida = Texto(o, "descricao_reduzida");
    i.unidade = Texto(o, "unidade");
    i.qtde = Texto(o, "qtde");
    i.valor_item = Texto(o, "valor_item");
    i.total = Texto(o, "total");
    i.obs = Texto(o, "obs");
    i.cest = Texto(o, "cest");
    i.ncm = Texto(o, "ncm");
    i.sittrib = Texto(o, "sittrib");
    // icms_bruto serves only when icms is missing or null; an icms of 0 is kept as 0.
    i.icms = Chave(o, "icms") ? Real(o, "icms") : Real(o, "icms_bruto");
    i.rateio_taxa = Real(o, "rateio_taxa");
}

} // namespace

// The address exists from the start, so LeJson can fill it without a null test.
TCarrinhoDelivery::TCarrinhoDelivery()
    : endereco_entrega(std::make_unique<TenderecoDelivery>())
{
}

// Defined here because unique_ptr can delete the address and the items only where their types are
// complete.
TCarrinhoDelivery::~TCarrinhoDelivery() = default;

std::unique_ptr<TCarrinhoDelivery> TCarrinhoDelivery::LeJson(const TJson& o)
{
    if (!o.is_object())
        throw std::runtime_error("o pedido não é um objeto JSON");
    auto pedido = std::make_unique<TCarrinhoDelivery>();
    TCarrinhoDelivery& p = *pedido;
    p.id = Inteiro(o, "id");
    p.data = Texto(o, "data");
    p.hora = Texto(o, "hora");
    p.hora_status = Texto(o, "hora_status");
    p.obs_entrega = Texto(o, "obs_entrega");
    p.retirar_local = Inteiro(o, "retirar_local");
    p.tipo_pagamento = Texto(o, "tipo_pagamento");
    p.id_forma_pagto = Inteiro(o, "id_forma_pagto");
    p.forma_pag = Forma(o);
    p.valor_troco = Real(o, "valor_troco");
    p.vlr_taxa = Real(o, "vlr_taxa");
    p.valor_sinal = Real(o, "valor_sinal");
    p.previsao_entrega = Texto(o, "previsao_entrega");
    p.status = Inteiro(o, "status");
    p.valor_total_pedido = Real(o, "valor_total_pedido");
    p.valor_total_produtos = Real(o, "valor_total_produtos");
    p.id_cliente = Inteiro(o, "id_cliente");
    p.id_funcionario = Inteiro(o, "id_funcionario");
    p.nome = Texto(o, "nome");
    p.cpf = Texto(o, "cpf");
    p.telefone = Texto(o, "telefone");
    p.documento = Inteiro(o, "documento");
    // An address of another type is passed over and the empty one stays.
    if (const TJson* endereco = Chave(o, "endereco_entrega"); endereco && endereco->is_object())
        LeEndereco(*endereco, *p.endereco_entrega);
    if (const TJson* itens = Chave(o, "itens"); itens && itens->is_array()) {
        for (const TJson& item : *itens) {
            // Entries that are no objects add no item, so `itens` may be shorter than the JSON
            // array.
            if (item.is_object())
                LeItem(item, *p.itens[p.AddItem()]);
        }
    }
    return pedido;
}

// Each item is allocated on its own, so a pointer to an item stays good when the vector grows.
int TCarrinhoDelivery::AddItem()
{
    itens.push_back(std::make_unique<TItemDelivery>());
    ++ItensCount;
    return static_cast<int>(itens.size()) - 1;
}

void TCarrinhoDelivery::RatearTaxa()
{
    // Without a fee the items keep the rateio_taxa they were read with.
    if (vlr_taxa == 0 || itens.empty())
        return;
    if (itens.size() == 1) {
        itens.front()->rateio_taxa = vlr_taxa / 100;
        return;
    }
    std::vector<TRRateio> linhas;
    double soma = 0.0;
    for (const auto& item : itens) {
        bool numero = false;
        const double total = item->total.trimmed().toDouble(&numero);
        // A total that is no number weighs 0.
        linhas.push_back({ item->codigo, numero ? total / 100 : 0.0, 0.0 });
        soma += linhas.back().Value;
    }
    std::vector<size_t> ordem(linhas.size());
    for (size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = i;
    // Indices are sorted, not the rows, so that linhas[i] still belongs to itens[i] at the end;
    // the stable sort keeps equal totals in item order.
    std::stable_sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) { return linhas[a].Value < linhas[b].Value; });
    // In cents, so that the shares add up exactly.
    const long long taxa = std::llround(vlr_taxa);
    long long resta = taxa;
    for (size_t i : ordem) {
        const double parte = soma > 0 ? taxa * linhas[i].Value / soma : static_cast<double>(taxa) / linhas.size();
        // The cap at `resta` keeps rounding from giving out more than the fee: 1 cent over two
        // equal items rounds to 1 for both, but the second gets 0.
        const long long centavos = std::min(resta, std::max(0LL, std::llround(parte)));
        linhas[i].Rateio = static_cast<double>(centavos);
        resta -= centavos;
    }
    // Hands out what rounding down left: 1000 cents over three equal items give 333 each, and the
    // first takes the last cent, so 3.34, 3.33 and 3.33 reais.
    for (size_t passo = 0; resta > 0; ++passo, --resta)
        linhas[ordem[passo % ordem.size()]].Rateio += 1;
    for (size_t i = 0; i < linhas.size(); ++i)
        itens[i]->rateio_taxa = linhas[i].Rateio / 100;
}
