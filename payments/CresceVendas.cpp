/*
 * Asks the discount partner what a sale earns, writes the discounts on the sale's items, and later
 * registers or cancels the purchase. Each of these three requests loads the credentials into
 * SessaoCresce, builds a JSON body and sends it through EnviaCresce. The query keeps its parsed
 * answer in ultimaResposta and points SessaoCresce.Cresce at it; the registration takes its
 * discounts from there, and sends an empty list when there is no answer or SessaoCresce.Documento
 * is empty. Standard exceptions are caught in the three functions, which return the partner's
 * code, or 0 when none was read.
 */
#include "payments/CresceVendas.h"

#include "core/ErroIgnorado.h"
#include "core/FerramentasValores.h"
#include "core/LogDiario.h"
#include "core/Mensagens.h"
#include "core/MontagemRest.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasDocumento.h"
#include "core/RotinasJson.h"
#include "core/RotinasTexto.h"
#include "core/TConexaoRest.h"
#include "core/TDMDados.h"
#include "core/TObjetoJson.h"
#include "payments/ConfigParceiros.h"
#include "payments/Tcresce.h"
#include "payments/TokenParceiro.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/os/Relogio.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>

namespace {

// The last query's answer; SessaoCresce.Cresce points to it.
std::unique_ptr<Tcresce> ultimaResposta;

// The answer of the demo: one discounted product and a consumer.
const char* const RespostaDemo = R"({"response":{"code":200,"points":10,"balance":0,"shop_id":"demo",)"
                                 R"("discounts":{"products":[{"code":"1","unit_value":24.9,"quantity":1,)"
                                 R"("discount_value":1.0,"discount_item":1.0}],"subtotal":0},)"
                                 R"("user":{"registration":"","name":"CONSUMIDOR DEMONSTRACAO",)"
                                 R"("total_points":10,"total_balance":0}}})";

// Amounts rounded to cents (ABNT NBR 5891), without the binary noise of the subtraction.
double R2(double valor)
{
    return std::nearbyint(ArredondaValor(1, valor) * 100.0) / 100.0;
}

// Compares digits only, so punctuation in either CNPJ does not matter. An empty demo CNPJ turns
// the demo off, even when the store's own CNPJ is empty too.
bool ModoDemo(const TConfigCresce& config)
{
    return !SoNumeros(config.CnpjDemo).isEmpty() && SoNumeros(config.CnpjDemo) == SoNumeros(DadosEmitente.CNPJ);
}

QString TextoErro(const std::exception& erro)
{
    return QString::fromUtf8(erro.what());
}

// POSTs the body to the partner's path with the store's admin headers (the demo's in demo mode); the
// answer without the one pair of brackets the REST client puts around it. The exchange goes to the
// daily partner log when `registra`.
QString EnviaCresce(const QString& caminho, const nlohmann::ordered_json& corpo, bool registra)
{
    const TConfigCresce config = ConfigCresceVendas();
    const bool demo = ModoDemo(config);
    const QString base = demo ? config.UrlDemo : config.Url;
    // Thrown, not returned, so that the caller's handler shows it and no request is attempted. In
    // demo mode the address tested is the demo's, so a missing one does not fall back to the real
    // one.
    if (base.isEmpty() || !ConexaoRest)
        throw std::runtime_error("Cresce Vendas: endereço não configurado");
    nlohmann::ordered_json cabecalho = nlohmann::ordered_json::object();
    cabecalho["X-AdminUser-Email"] = (demo ? config.EmailDemo : SessaoCresce.user).toStdString();
    cabecalho["X-AdminUser-Token"] = (demo ? config.TokenDemo : SessaoCresce.psw).toStdString();
    // A named object, so that it lives until the function ends; as an unnamed temporary it would
    // be gone before the request below.
    const TConexaoRest::TSomenteHttps seguro(ConexaoRest);
    const nlohmann::ordered_json resposta
        = ConexaoRest->ExecutaComandoRest(1, base + caminho, &cabecalho, &corpo, QStringLiteral("JSON"), 10000, 0);
    QString texto = TextoJson(resposta);
    // Drops the first and the last character: [{"code":200}] becomes {"code":200}.
    texto = texto.mid(1, texto.size() - 2);
    if (registra) {
        // The partner has already answered at this point, so a failure to write the log is noted
        // and the answer is still returned.
        try {
            GravaLogDiario(
                QStringLiteral("Cresce ") + caminho + QStringLiteral(": ") + TextoLogParceiro(TextoJson(corpo)));
            GravaLogDiario(QStringLiteral("Cresce resposta: ") + TextoLogParceiro(texto));
        } catch (const std::exception&) {
            GravaErroIgnorado(QStringLiteral("Cresce Vendas: log diário não gravado"));
        }
    }
    return texto;
}

// Supplies only a fixed piece of SQL for the "%1" of the queries; the code itself travels as a
// parameter and is never joined into the text.
QString CondicaoFiltro(const TFiltroCresce& filtro)
{
    return filtro.PorProduto ? QStringLiteral("VND_ITEM.COD_PROD = :piFiltro")
                             : QStringLiteral("PRODUTO.CODIGO_BARRAS = :psFiltro");
}

QStringList NomesFiltro()
{
    return { QStringLiteral("piCupom"), QStringLiteral("piFiltro"), QStringLiteral("psFiltro") };
}

// The order must match NomesFiltro. Both filter values are handed over, though CondicaoFiltro
// names just one of them.
QVariantList ValoresFiltro(int cupom, const TFiltroCresce& filtro)
{
    return { cupom, filtro.Produto, filtro.Barras };
}

// The item entries of the sale: in the registration the product's list price and the item total.
nlohmann::ordered_json ItensCresce(int cupom, bool registro)
{
    // The columns are read by position below, so a change in the SELECT list must be carried into
    // the indexes. Departments come by LEFT JOIN, so a product without one still goes to the
    // partner, and items marked as excluded are left out.
    const TResultadoSql r = TDMDados::ConexaoVenda().Consulta(
        QStringLiteral(
            "SELECT DEPARTAMENTO.DESCRICAO, SUBDEPARTAMENTO.DESCRICAO, PRODUTO.DESCRICAO, PRODUTO.COD_PROD, "
            "PRODUTO.CODIGO_BARRAS, PRODUTO.FLG_UNIDADE_VENDA, VND_ITEM.QTDE_SAIDA, VND_ITEM.VLR_PRECO_UNIT, "
            "PRODUTO.VLR_PRECO, VND_ITEM.VLR_PRECO_TOTAL FROM VND_ITEM "
            "INNER JOIN PRODUTO ON PRODUTO.COD_PROD = VND_ITEM.COD_PROD "
            "LEFT JOIN DEPARTAMENTO ON DEPARTAMENTO.COD_DEPART = PRODUTO.COD_DEPART "
            "LEFT JOIN SUBDEPARTAMENTO ON SUBDEPARTAMENTO.COD_DEPART = PRODUTO.COD_DEPART AND "
            "SUBDEPARTAMENTO.COD_SUBDEPART = PRODUTO.COD_SUBDEPART "
            "WHERE VND_ITEM.COD_VND_NOTA = :piCupom AND ISNULL(VND_ITEM.CHK_EXCLUIDO, 'F') = 'F' "
            "ORDER BY VND_ITEM.COD_VND_ITEM"),
        { QStringLiteral("piCupom") }, { cupom });
    nlohmann::ordered_json itens = nlohmann::ordered_json::array();
    for (const auto& linha : r.Linhas) {
        nlohmann::ordered_json item = nlohmann::ordered_json::object();
        item["category"] = linha.value(0).toString().toStdString();
        const QString subcategoria = linha.value(1).toString();
        if (!subcategoria.isEmpty())
            item["subcategory"] = subcategoria.toStdString();
        item["product_name"] = linha.value(2).toString().toStdString();
        const int produto = linha.value(3).toInt();
        const QString barras = linha.value(4).toString().trimmed();
        // The barcode goes only when CodigoBarrasValido accepts it, otherwise the product's code
        // does. The partner's answer names products by such a code, and TFiltroCresce::DoCodigo
        // turns it back into a filter on the items.
        item["code"] = (CodigoBarrasValido(barras, produto) ? barras : QString::number(produto)).toStdString();
        item["unit_type"] = linha.value(5).toString().toStdString();
        // Column 8 is the product's list price and column 7 the price on the sale's item. The
        // registration sends the first and adds the item total; the discount query sends the
        // second.
        item["unit_value"] = R2(registro ? linha.value(8).toDouble() : linha.value(7).toDouble());
        item["quantity"] = linha.value(6).toDouble();
        if (registro)
            item["total_value"] = R2(linha.value(9).toDouble());
        itens.push_back(item);
    }
    return itens;
}

// The bin and the single instalment go together: without a bin the entry holds only the method and
// the value.
nlohmann::ordered_json Pagamento(const char* forma, double valor, const QString& bin = QString())
{
    nlohmann::ordered_json entrada = nlohmann::ordered_json::object();
    entrada["paymethod"] = forma;
    entrada["value"] = R2(valor);
    if (!bin.isEmpty()) {
        entrada["bin"] = bin.toStdString();
        entrada["splits"] = 1;
    }
    return entrada;
}

// The payment entries of the sale; each card carries its own amount, and what the card rows do not
// cover of card and tickets goes as one more card.
nlohmann::ordered_json PagamentosCresce(int cupom)
{
    const TResultadoSql r = TDMDados::ConexaoVenda().Consulta(
        QStringLiteral("SELECT VLR_DINHEIRO, VLR_TROCO, VLR_CHEQUE, VLR_TICKETS, VLR_CARTAO, VLR_PRAZO, VLR_VALE "
                       "FROM VND_NOTA WHERE COD_VND_NOTA = :piCupom"),
        { QStringLiteral("piCupom") }, { cupom });
    nlohmann::ordered_json pagamentos = nlohmann::ordered_json::array();
    if (r.Linhas.isEmpty())
        return pagamentos;
    const auto& nota = r.Linhas.first();
    auto valor = [&nota](int coluna) { return nota.value(coluna).toDouble(); };
    // The change is added with its stored sign, so 50.00 in cash with a change of -7.50 is sent as
    // 42.50.
    const double dinheiro = valor(0) + valor(1);
    if (dinheiro > 0)
        pagamentos.push_back(Pagamento("1", dinheiro));
    if (valor(2) > 0)
        pagamentos.push_back(Pagamento("6", valor(2)));
    if (valor(5) > 0)
        pagamentos.push_back(Pagamento("8", valor(5)));
    if (valor(6) > 0)
        pagamentos.push_back(Pagamento("8", valor(6)));
    const double cartoes = valor(4) + valor(3);
    // Nothing was paid by card or ticket, so the card rows are not queried.
    if (cartoes <= 0)
        return pagamentos;
    const TResultadoSql tef = TDMDados::ConexaoVenda().Consulta(
        QStringLiteral("SELECT FLG_DC, NUM_CARTAO, VLR_VALOR FROM CAD_TEF WHERE COD_VND_NOTA = :piCupom ORDER BY CCD"),
        { QStringLiteral("piCupom") }, { cupom });
    double coberto = 0.0;
    for (const auto& linha : tef.Linhas) {
        const QString cartao = linha.value(1).toString().trimmed();
        // The first six characters of the card number are the bin; a shorter number sends the
        // constant.
        const QString bin = cartao.size() >= 6 ? cartao.left(6) : QStringLiteral("123456");
        const double parte = linha.value(2).toDouble();
        coberto += parte;
        // Only the flag "D" selects method "3"; any other value, an empty one included, goes as
        // "2".
        pagamentos.push_back(Pagamento(linha.value(0).toString() == QLatin1String("D") ? "3" : "2", parte, bin));
    }
    // With 80.00 on cards, 20.00 in tickets and card rows adding up to 80.00, one more entry of
    // 20.00 goes out. The second test prevents a negative entry when the rows add up to more than
    // the sale records.
    if (ValorDiferente(cartoes, coberto) && cartoes > coberto)
        pagamentos.push_back(Pagamento("3", cartoes - coberto, QStringLiteral("123456")));
    return pagamentos;
}

// The partner's discount and price of an item, under the price letter "C", in the columns where the
// sales screen's promotions keep theirs.
void GravaDescontoItem(int item, double desconto, double preco)
{
    // Without the data module nothing is written, and the result of the command is dropped, so the
    // caller does not learn whether the row changed.
    if (DMDados)
        (void)DMDados->ExecutaComandoSql(
            QStringLiteral("UPDATE VND_ITEM SET vlr_valor_list = :pnDesconto, vlr_preco_cli = :pnPreco, "
                           "flg_tipo_preco = 'C' WHERE cod_vnd_item = :piItem"),
            { QStringLiteral("pnDesconto"), QStringLiteral("pnPreco"), QStringLiteral("piItem") },
            { desconto, preco, item }, false);
}

// An answer without a response object gives 0. Text that cannot be parsed throws, which both
// callers catch around this call.
int CodigoResposta(const QString& texto)
{
    const auto resposta = JsonParaObjeto<Tcresce>(texto);
    return resposta.response ? resposta.response->code : 0;
}

} // namespace

TFiltroCresce TFiltroCresce::DoCodigo(const QString& codigo)
{
    TFiltroCresce filtro;
    const QString texto = codigo.trimmed();
    // The length alone decides: "1" is a product code, while a text of 8 or more characters is a
    // barcode, in line with the shortest length CodigoBarrasValido accepts.
    filtro.PorProduto = texto.size() < 8;
    if (filtro.PorProduto) {
        bool numero = false;
        filtro.Produto = texto.toInt(&numero);
        // A failed conversion leaves 0, so -1 keeps a text that is no number, or an empty one,
        // apart from a product code of 0.
        if (!numero)
            filtro.Produto = -1;
    } else {
        filtro.Barras = texto;
    }
    return filtro;
}

// Fetches the credentials once and keeps them in SessaoCresce; while the user is filled, later
// calls return at once without a request. A failure gives false, not an exception, and leaves the
// decision to go on with the caller.
bool ObtemTokenParceiro(const QString& CNPJ)
{
    Q_UNUSED(CNPJ) // the request carries the store's CNPJ
    if (!SessaoCresce.user.isEmpty())
        return true;
    try {
        const QString resposta = ConsultaTokenParceiro(QStringLiteral("CRC"));
        if (resposta.isEmpty())
            return false;
        SessaoCresce.user = ValorJson(resposta, QStringLiteral("user"));
        SessaoCresce.psw = ValorJson(resposta, QStringLiteral("psw"));
        return !SessaoCresce.user.isEmpty();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("Cresce Vendas: credenciais não lidas"));
        return false;
    }
}

int ConsultaDescontoCresce(int cupom, const QString& CPF)
{
    int codigo = 0;
    try {
        nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
        corpo["registration"] = CPF.toStdString();
        corpo["items"] = ItensCresce(cupom, false);
        // Without credentials the request goes with empty headers and the partner refuses it.
        ObtemTokenParceiro(DadosEmitente.CNPJ);
        QString texto = EnviaCresce(QStringLiteral("/admin/api/v2/shops"), corpo, true);
        // The demo still sends the real request, so an error in it ends the query here too; only
        // the answer is replaced by the fixed one.
        if (ModoDemo(ConfigCresceVendas()))
            texto = QString::fromUtf8(RespostaDemo);
        Tcresce resposta;
        try {
            // Parsed into a local object first, so a text that cannot be read leaves the session's
            // current answer in place.
            resposta = JsonParaObjeto<Tcresce>(texto);
        } catch (const std::exception& erro) {
            MensagemInfo(TextoErro(erro));
            return 0;
        }
        // This destroys the previous answer, so SessaoCresce.Cresce must be set again right after
        // it. A pointer into the old answer kept elsewhere is no longer valid.
        ultimaResposta = std::make_unique<Tcresce>(resposta);
        SessaoCresce.Cresce = ultimaResposta.get();
        const Tresponse* dados = ultimaResposta->response ? &*ultimaResposta->response : nullptr;
        SessaoCresce.TotalVale = dados && dados->discounts ? dados->discounts->subtotal : 0.0;
        SessaoCresce.TotalDesconto = 0;
        // The consumer is recorded under the CPF that was asked for, whatever registration the
        // answer carries.
        if (ultimaResposta->response && ultimaResposta->response->user)
            ultimaResposta->response->user->registration = CPF;
        codigo = dados ? dados->code : 0;
        if (codigo != 200) {
            MensagemEsc(QStringLiteral("Problema ao consultar cresce vendas:\rcode: ") + QString::number(codigo));
            return codigo;
        }
        // Checked only after the code is known to be 200, which is what the caller gets when there
        // is nothing to apply.
        if (ultimaResposta->AtualizaDesconto() <= 0 || !dados->discounts)
            return codigo;
        for (const Tproduct& produto : dados->discounts->products) {
            // Only discounts: a product the partner gives nothing (or less) leaves its items alone.
            if (produto.discount_value <= 0)
                continue;
            const TFiltroCresce filtro = TFiltroCresce::DoCodigo(produto.code);
            // Items that carry a discount already keep it; the partner's discount of the product is
            // not written, so it takes no part in the total either.
            if (ItemComDescontoCresce(cupom, filtro))
                continue;
            // Sorted like the query in PrecoDescontoCresce, largest quantity first and then by
            // item code. The loop below must count the rows in the order in which the price was
            // worked out, or the discount would land on other items.
            const TResultadoSql itens = TDMDados::ConexaoVenda().Consulta(
                QStringLiteral("SELECT VND_ITEM.COD_VND_ITEM, VND_ITEM.COD_PROD, VND_ITEM.QTDE_SAIDA, "
                               "VND_ITEM.VLR_PRECO_UNIT FROM VND_ITEM INNER JOIN PRODUTO ON PRODUTO.COD_PROD = "
                               "VND_ITEM.COD_PROD WHERE VND_ITEM.COD_VND_NOTA = :piCupom AND "
                               "ISNULL(VND_ITEM.CHK_EXCLUIDO, 'F') = 'F' AND %1 "
                               "ORDER BY VND_ITEM.QTDE_SAIDA DESC, VND_ITEM.COD_VND_ITEM")
                    .arg(CondicaoFiltro(filtro)),
                NomesFiltro(), ValoresFiltro(cupom, filtro));
            if (itens.Linhas.isEmpty())
                continue;
            // The partner may have named the product by barcode, so the product's code is taken
            // from the first item found.
            const double preco = PrecoDescontoCresce(
                cupom, itens.Linhas[0].value(1).toInt(), produto.discount_value, produto.quantity);
            if (preco <= 0)
                continue;
            double contadas = 0.0;
            for (const auto& item : itens.Linhas) {
                // Items are taken whole until the partner's quantity is reached. For a discount of
                // 3.00 on 3 units, with items of 2 and 1 at 10.00, the price is 9.00 and the items
                // receive 2.00 and 1.00.
                if (contadas >= produto.quantity)
                    break;
                const double quantidade = item.value(2).toDouble();
                contadas += quantidade;
                // Worked out again from the rounded price, so that price and discount agree on the
                // item. A discount of 1.00 over 3 units at 10.00 gives a price of 9.67 and a
                // discount of 0.99, and the session's total adds the 0.99.
                const double desconto = R2((item.value(3).toDouble() - preco) * quantidade);
                SessaoCresce.TotalDesconto += desconto;
                GravaDescontoItem(item.value(0).toInt(), desconto, preco);
            }
        }
    } catch (const std::exception& erro) {
        // The result keeps the value it had: 0 when the failure came before the answer was read,
        // 200 when it came while the discounts were being applied.
        MensagemInfo(TextoErro(erro));
    }
    return codigo;
}

// Gives the unit price after the discount, treating the discount as one amount for all the units
// counted. Only items with no discount of their own take part, and 0 means there is no price to
// apply.
double PrecoDescontoCresce(int cupom, int cod_prod, double discount, double quantity)
{
    const TResultadoSql r = TDMDados::ConexaoVenda().Consulta(
        QStringLiteral("SELECT COD_VND_ITEM, QTDE_SAIDA, VLR_PRECO_UNIT FROM VND_ITEM WHERE COD_VND_NOTA = :piCupom "
                       "AND COD_PROD = :piProd AND ISNULL(CHK_EXCLUIDO, 'F') = 'F' AND ISNULL(VLR_VALOR_LIST, 0) = 0 "
                       "AND ISNULL(VLR_DESCONTO, 0) = 0 ORDER BY QTDE_SAIDA DESC, COD_VND_ITEM"),
        { QStringLiteral("piCupom"), QStringLiteral("piProd") }, { cupom, cod_prod });
    double soma = 0.0;
    for (const auto& linha : r.Linhas) {
        soma += linha.value(1).toDouble();
        // Stops when the quantity is reached or the items run out, and divides by the units really
        // counted. A discount of 2.00 meant for 2 units, met by a single item of 5 at 10.00,
        // lowers each unit by 0.40 to 9.60. The unit price is that of the item where the count
        // stops.
        if (soma >= quantity || &linha == &r.Linhas.last())
            return soma > 0 ? R2(linha.value(2).toDouble() - discount / soma) : 0.0;
    }
    return 0.0;
}

// One discounted item is enough for true, and the query then leaves all the sale's items of that
// product alone. An empty result set reads as 0 and gives false.
bool ItemComDescontoCresce(int cupom, const TFiltroCresce& filtro)
{
    const TResultadoSql r = TDMDados::ConexaoVenda().Consulta(
        QStringLiteral("SELECT COUNT(*) FROM VND_ITEM INNER JOIN PRODUTO ON PRODUTO.COD_PROD = VND_ITEM.COD_PROD "
                       "WHERE VND_ITEM.COD_VND_NOTA = :piCupom AND ISNULL(VND_ITEM.CHK_EXCLUIDO, 'F') = 'F' AND %1 "
                       "AND (ISNULL(VND_ITEM.VLR_VALOR_LIST, 0) > 0 OR ISNULL(VND_ITEM.VLR_DESCONTO, 0) > 0)")
            .arg(CondicaoFiltro(filtro)),
        NomesFiltro(), ValoresFiltro(cupom, filtro));
    return r.Linhas.value(0).value(0).toInt() > 0;
}

bool CodigoBarrasValido(const QString& code, int cod_prod)
{
    const int tamanho = static_cast<int>(code.size());
    if (tamanho != 8 && tamanho != 13 && tamanho != 14)
        return false;
    try {
        // Eight digits that begin with 0 are checked as UPC-E; the other accepted forms go by
        // their GTIN prefix.
        if (tamanho == 8 && code.startsWith(QLatin1Char('0'))) {
            if (!ValidaUpcE(code))
                return false;
        } else if (!PrefixoGtinAtribuido(code)) {
            return false;
        }
    } catch (const std::exception&) {
        return false; // not digits
    }
    // A store's own code: "000" in places 4 to 6 and the product's code in places 7 to 12.
    if (tamanho == 13 && code.mid(3, 3) == QLatin1String("000")) {
        bool numero = false;
        // For product 123, a 13-digit code with "000" in places 4 to 6 and "000123" after it is
        // refused, so the item goes by its product code. The conversion must also succeed, because
        // a failed one yields 0 and would match a product code of 0.
        if (code.mid(6, 6).toInt(&numero) == cod_prod && numero)
            return false;
    }
    return true;
}

int RegistraCompraCresce(int cupom, const QString& CPF)
{
    Q_UNUSED(CPF) // the consumer of the sale's query (SessaoCresce.Documento) is the one registered
    try {
        const TResultadoSql nota = TDMDados::ConexaoVenda().Consulta(
            QStringLiteral("SELECT VLR_TOTAL, VLR_DESCONTO FROM VND_NOTA WHERE COD_VND_NOTA = :piCupom"),
            { QStringLiteral("piCupom") }, { cupom });
        // The registered total is net of the sale's discount; a sale that is not found counts as
        // 0.
        const double total
            = nota.Linhas.isEmpty() ? 0.0 : nota.Linhas[0].value(0).toDouble() - nota.Linhas[0].value(1).toDouble();
        nlohmann::ordered_json descontos = nlohmann::ordered_json::array();
        if (!SessaoCresce.Documento.isEmpty() && SessaoCresce.Cresce && SessaoCresce.Cresce->response
            && SessaoCresce.Cresce->response->discounts) {
            const Tdiscounts& dados = *SessaoCresce.Cresce->response->discounts;
            for (const Tproduct& produto : dados.products) {
                nlohmann::ordered_json entrada = nlohmann::ordered_json::object();
                entrada["code"] = produto.code.toStdString();
                entrada["quantity"] = produto.quantity;
                descontos.push_back(entrada);
            }
            // The discount on the whole purchase belongs to no product, so it goes as one entry
            // under the code "0".
            if (dados.subtotal > 0) {
                nlohmann::ordered_json entrada = nlohmann::ordered_json::object();
                entrada["code"] = "0";
                entrada["quantity"] = 1.0;
                descontos.push_back(entrada);
            }
        }
        nlohmann::ordered_json pagamento = nlohmann::ordered_json::object();
        pagamento["coupon"] = QString::number(cupom).toStdString();
        pagamento["total"] = R2(total);
        // The moment of the purchase in UTC, as the "Z" of the ISO 8601 form says.
        pagamento["date"] = Agora().toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'")).toStdString();
        pagamento["paymethods"] = PagamentosCresce(cupom);
        nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
        corpo["registration"] = SessaoCresce.Documento.toStdString();
        corpo["payment"] = pagamento;
        corpo["discounts"] = descontos;
        // In its registration form, with list prices and item totals; the consumer's query sends
        // the sale's prices instead.
        corpo["items"] = ItensCresce(cupom, true);
        ObtemTokenParceiro(DadosEmitente.CNPJ);
        const QString texto = EnviaCresce(QStringLiteral("/admin/api/v2/shops"), corpo, true);
        try {
            // The request has already gone out here, so a 0 returned from this point means that
            // the code is unknown, not that the partner turned the purchase down.
            return CodigoResposta(texto);
        } catch (const std::exception&) {
            GravaErroIgnorado(QStringLiteral("RegistraCompraCresce: resposta sem código"));
            return 0;
        }
    } catch (const std::exception& erro) {
        MensagemInfo(TextoErro(erro));
        return 0;
    }
}

// The coupon number, written as text just as in the registration, is the only thing that
// identifies the purchase to cancel. This exchange is left out of the daily partner log.
int CancelaCompraCresce(int cupom)
{
    try {
        nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
        corpo["coupon"] = QString::number(cupom).toStdString();
        ObtemTokenParceiro(DadosEmitente.CNPJ);
        const QString texto = EnviaCresce(QStringLiteral("/admin/api/v2/shops/cancel"), corpo, false);
        int codigo = 0;
        try {
            codigo = CodigoResposta(texto);
        } catch (const std::exception&) {
            GravaErroIgnorado(QStringLiteral("CancelaCompraCresce: resposta sem código"));
            // Returns before the test below, so an answer that cannot be parsed brings up no
            // message. One that parses without a response object also has code 0, but does show
            // it.
            return 0;
        }
        if (codigo != 200)
            MensagemEsc(QStringLiteral("Problemas ao enviar cresce vendas:\rcode: ") + QString::number(codigo));
        return codigo;
    } catch (const std::exception& erro) {
        MensagemInfo(TextoErro(erro));
        return 0;
    }
}
