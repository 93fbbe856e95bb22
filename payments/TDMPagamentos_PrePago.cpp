/*
 * Supports prepaid cards at the till: discounts by product, the lists offered to the operator, and
 * the records of card movements and recharges. The service's answers arrive as bare JSON lists,
 * are wrapped into an object and then parsed, with texts beginning with -777 treated as a failed
 * call. The discount table is refreshed from the service, and DescontoPrepago later applies it to
 * the items of the open sale. A recharge is written twice, as a card movement and as a cash entry
 * in saida_caixa, the latter inside a transaction.
 */
#include "core/FerramentasValores.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TEntidades.h"
#include "core/TObjetoJson.h"
#include "core/TProdutosDescontoPrepago.h"
#include "core/TUsuario.h"
#include "core/TValorRecarga.h"
#include "payments/TDMPagamentos.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/maker/Qelprepago.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"

#include <cmath>

namespace {

// A list answer of the service as the object {"Items": list}.
QString ComoItens(const QString& resposta)
{
    // The text is joined without being checked, so an answer that is not a list shows up when
    // JsonParaObjeto reads it, inside the callers' try blocks.
    return QStringLiteral("{\"Items\":") + resposta + QLatin1Char('}');
}

// Qt counts Monday as 1; the table counts Sunday as 1.
int DiaSemana(const QDate& data)
{
    // Sunday is 7 in Qt, and 7 % 7 + 1 gives 1; Monday gives 2 and Saturday 7.
    return data.dayOfWeek() % 7 + 1;
}

} // namespace

// True means that the new list was read and the old rows were deleted. The result of each insert
// is discarded, so one refused row does not stop the others.
bool TDMPagamentos::AtualizaTabelaDescontoPrePago()
{
    const QString resposta = ProdutoPromoPrePago();
    if (resposta.startsWith(QLatin1String("-777")))
        return false;
    TProdutosDescontoPrepago lista;
    try {
        // Parsing comes before the DELETE so that an unreadable answer leaves the current
        // discounts in force.
        lista = JsonParaObjeto<TProdutosDescontoPrepago>(ComoItens(resposta));
    } catch (const std::exception&) {
        GravaLog(QStringLiteral("Desconto pré-pago: lista ilegível"));
        return false;
    }
    if (!DMDados->ExecutaComandoSql(QStringLiteral("DELETE FROM cpp_produto_desconto"), true))
        return false;
    for (const TProdutoDescontoPrePago& item : lista.Items)
        (void)DMDados->ExecutaComandoSql(QStringLiteral("INSERT INTO cpp_produto_desconto (cod_prod, perc_desconto, "
                                                        "dia_semana) VALUES (:piProd, :pnPerc, :piDia)"),
            { QStringLiteral("piProd"), QStringLiteral("pnPerc"), QStringLiteral("piDia") },
            { item.cod_produto, item.desconto, item.dia_semana }, true);
    return true;
}

// A failed call leaves the caller's list as it was, while an unreadable answer leaves it empty,
// because the clearing happens between the two. Entities whose status is off are skipped, and the
// others read as the CNPJ, a hyphen and the name.
void TDMPagamentos::CarregaEntidades(QStringList& lista)
{
    const QString resposta = DadosConvenios();
    if (resposta == QLatin1String("-777"))
        return;
    lista.clear();
    try {
        // Items is a data member, so the loop keeps the temporary object alive until it ends. A
        // getter returning a reference would not give that guarantee before C++23.
        for (const TEntidade& entidade : JsonParaObjeto<TEntidades>(ComoItens(resposta)).Items)
            if (entidade.status)
                lista << entidade.cnpj + QLatin1Char('-') + entidade.nome;
    } catch (const std::exception&) {
        GravaLog(QStringLiteral("Entidades pré-pago: lista ilegível"));
    }
}

void TDMPagamentos::CarregaRecargas(QStringList& lista)
{
    const QString resposta = ValorRecargaPrePago();
    if (resposta == QLatin1String("-777"))
        return;
    lista.clear();
    try {
        // The service gives the values in cents: 1550 is shown as 15.50 reais.
        for (const TItemRecarga& item : JsonParaObjeto<TValorRecarga>(ComoItens(resposta)).Items)
            lista << FormatFloat(QStringLiteral("R$ #0.00"), item.Valor / 100.0);
    } catch (const std::exception&) {
        GravaLog(QStringLiteral("Recargas pré-pago: lista ilegível"));
    }
}

// Each entry joins code, network and serial with bars, the code padded to two digits, as in
// 03|REDE|123. The list is cleared before the query, so a database error leaves it empty.
void TDMPagamentos::CarregaPOS(QStringList& lista)
{
    lista.clear();
    try {
        const TResultadoSql pos = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT cod_pos, rede_pos, serial_pos FROM cad_pos WHERE chk_ativo = 'T'"));
        for (const auto& linha : pos.Linhas)
            lista << FormatFloat(QStringLiteral("00"), linha.value(0).toInt()) + QLatin1Char('|')
                    + linha.value(1).toString() + QLatin1Char('|') + linha.value(2).toString();
    } catch (const std::exception&) {
        GravaLog(QStringLiteral("Terminais POS não lidos"));
    }
}

void TDMPagamentos::CarregaBandeiras(QStringList& lista)
{
    lista.clear();
    try {
        // A flag that is null counts as switched on; a brand is hidden when either flag is 'F'.
        const TResultadoSql bandeiras = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT bandeira FROM tef_bandeiras WHERE ISNULL(chk_ativo, 'T') <> 'F' AND "
                           "ISNULL(chk_exibir_caixa, 'T') <> 'F' ORDER BY bandeira"));
        for (const auto& linha : bandeiras.Linhas)
            lista << linha.value(0).toString();
    } catch (const std::exception&) {
        GravaLog(QStringLiteral("Bandeiras não lidas"));
    }
}

// Day 0 in the table stands for every day of the week; other rows apply when their day is today's.
// A product with no such row has a discount of 0.0. Database errors are not caught here and reach
// the caller.
double TDMPagamentos::DescontoItemPrepago(int cod_prod)
{
    const TResultadoSql desconto = DMDados->ConexaoVenda().Consulta(
        QStringLiteral("SELECT TOP 1 perc_desconto FROM cpp_produto_desconto WHERE cod_prod = :piProd AND "
                       "(dia_semana = 0 OR dia_semana = :piDia)"),
        { QStringLiteral("piProd"), QStringLiteral("piDia") }, { cod_prod, DiaSemana(Hoje()) });
    return desconto.Linhas.isEmpty() ? 0.0 : desconto.Linhas.first().value(0).toDouble();
}

// Works on the sale open in the session and leaves out its excluded items. An item of 10.00 at 5
// percent and one of 20.00 at 10 percent give 0.50 + 2.00 = 2.50.
double TDMPagamentos::DescontoPrepago()
{
    const TResultadoSql itens = DMDados->ConexaoVenda().Consulta(
        QStringLiteral("SELECT cod_prod, vlr_preco_total FROM VND_ITEM WHERE COD_VND_NOTA = :piNota AND "
                       "ISNULL(CHK_EXCLUIDO, 'F') <> 'T'"),
        { QStringLiteral("piNota") }, { SessaoVenda.iNota });
    double total = 0.0;
    for (const auto& item : itens.Linhas) {
        const double percentual = DescontoItemPrepago(item.value(0).toInt());
        // Each item is rounded before it is added, so the total equals the sum of the discounts
        // taken item by item.
        if (percentual > 0.01)
            total += ArredondaValor(1, item.value(1).toDouble() * percentual / 100.0);
    }
    // A remainder below one cent becomes an exact zero, so a caller can compare the result with
    // 0.0.
    return std::abs(total) < 0.01 ? 0.0 : total;
}

// The card number is reduced to its digits before the cut to 16, so spaces or dots do not push out
// real digits.
bool TDMPagamentos::GravaMovimentoPrePago(const QString& hash, const QString& num_cartao, const QString& identificacao,
    const QString& forma_pag, const QDateTime& data, double valor, int cod_usuario, int doc_venda, int doc_credito)
{
    const bool movimento = DMDados->ExecutaComandoSql(
        QStringLiteral("INSERT INTO cpp_movimentacao (hash, num_cartao, data, identificacao, valor, cod_usuario, "
                       "doc_venda, doc_credito, forma_pag) VALUES (:psHash, :psCartao, :pdData, :psIdent, :pnValor, "
                       ":piUsuario, :piVenda, :piCredito, :psForma)"),
        { QStringLiteral("psHash"), QStringLiteral("psCartao"), QStringLiteral("pdData"), QStringLiteral("psIdent"),
            QStringLiteral("pnValor"), QStringLiteral("piUsuario"), QStringLiteral("piVenda"),
            QStringLiteral("piCredito"), QStringLiteral("psForma") },
        { hash.left(32), SoNumeros(num_cartao).left(16), data, identificacao.left(1), valor, cod_usuario, doc_venda,
            doc_credito, forma_pag.left(1) },
        true);
    // Identification "C" marks a recharge, which also brings money into the till and so needs the
    // cash entry below.
    if (identificacao != QLatin1String("C"))
        return movimento;
    bool numero = false;
    const int forma = forma_pag.toInt(&numero);
    // The cash entry is attempted even when the movement failed, and true requires both. A payment
    // form that is not a number is recorded there as 0.
    const bool suprimento = GravaRecargasSuprimento(
        QStringLiteral("Recarga ") + QString::number(doc_credito), QStringLiteral("I"), valor, numero ? forma : 0);
    return movimento && suprimento;
}

bool TDMPagamentos::GravaRecargasSuprimento(const QString& descricao, const QString& status, double valor, int cod_pag)
{
    // The invoice settings and the logged operator may be absent; their numbers then go in as 0.
    // Series 1 is written as NFC001.
    const int serie = ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->Serie_NF : 0;
    const int operador = SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0;
    // The clock is read once, so the date column and the time column cannot fall on different days
    // around midnight.
    const QDateTime agora = Agora();
    TConexaoBanco& venda = DMDados->ConexaoVenda();
    int codigo = 0;
    try {
        venda.BeginTrans();
        venda.Execute(
            QStringLiteral("INSERT INTO saida_caixa (cod_loja, data, movimento, hora, cod_func, valor, Descricao, "
                           "Status, func_autorizado, serie_ecf, forma_pag) VALUES (:piLoja, :pdData, :pdMov, :pdHora, "
                           ":piFun, :pnValor, :psDesc, :psSts, :piAut, :psSerie, :piForma)"),
            { QStringLiteral("piLoja"), QStringLiteral("pdData"), QStringLiteral("pdMov"), QStringLiteral("pdHora"),
                QStringLiteral("piFun"), QStringLiteral("pnValor"), QStringLiteral("psDesc"), QStringLiteral("psSts"),
                QStringLiteral("piAut"), QStringLiteral("psSerie"), QStringLiteral("piForma") },
            { ParametrosSistema.Loja, QDateTime(agora.date(), QTime(0, 0)), SessaoVenda.dDataMov, agora, operador,
                valor, descricao.left(60), status, operador,
                QStringLiteral("NFC") + FormatFloat(QStringLiteral("000"), serie), cod_pag });
        // The generated id has to be read right after the insert, before another command on this
        // connection. Insert and update share a transaction, so no row remains without its gnf and
        // coo numbers.
        codigo = venda.UltimoId().toInt();
        // The till's code, taken once when the row was inserted, is its withdrawal number.
        venda.Execute(QStringLiteral("UPDATE saida_caixa SET gnf = :piCod, coo = :piCod WHERE cod_scai = :piCod"),
            { QStringLiteral("piCod") }, { codigo });
        venda.CommitTrans();
    } catch (const std::exception& erro) {
        venda.RollbackTrans();
        GravaLog(QStringLiteral("Erro ao gravar dados: ") + QString::fromUtf8(erro.what()).left(200));
        MensagemEsc(QStringLiteral("Erro ao gravar dados\r") + descricao);
        return false;
    }
    // Authentication waits for the commit, so it never runs for a row that was rolled back.
    DMDados->AutenticaSaida(codigo);
    return true;
}
