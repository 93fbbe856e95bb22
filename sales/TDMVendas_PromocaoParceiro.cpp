// The promotions of the promotion partner (Scanntech), read through the maker's cloud API and kept in
// the promotion tables with their origin "s".

#include "core/ConfigNuvem.h"
#include "core/ErroIgnorado.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasJson.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TObjetoJson.h"
#include "core/TSct_promocaoItens.h"
#include "core/TSct_promocoes.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/db/TResultadoSql.h"
#include "sales/TDMVendas.h"

#include <QDateTime>

#include <nlohmann/json.hpp>

namespace {

// Id of the agenda row that CriaAgendaTodoDia creates and that the promotions written by
// GravaSctPromocao point to; both must keep using the same value.
constexpr int AgendaParceiro = 5000;
// Base for the ids of item and gift rows; the position in the partner's list is added to it, so
// the third entry gets 5002.
constexpr int PrimeiroIdParceiro = 5000;

// The partner's promotion kinds and the letter the evaluation knows them by.
QString LetraPromocao(const QString& tipo)
{
    if (tipo == QLatin1String("PRECIO_FIJO"))
        return QStringLiteral("J");
    if (tipo == QLatin1String("LLEVA_PAGA"))
        return QStringLiteral("S");
    if (tipo == QLatin1String("DESCUENTO_VARIABLE"))
        return QStringLiteral("P");
    if (tipo == QLatin1String("DESCUENTO_FIJO"))
        return QStringLiteral("D");
    // Two partner kinds share the letter R; the partner's own name for the kind stays readable in
    // descricao.
    if (tipo == QLatin1String("ADICIONAL_DESCUENTO") || tipo == QLatin1String("ADICIONAL_REGALO"))
        return QStringLiteral("R");
    // An unknown kind gets no letter, yet GravaSctPromocao still inserts its row, with an empty
    // flg_tipo.
    return QStringLiteral("");
}

// The answer of the items' path carries the list as the text of a "result" object.
QString LimpaItensPromocao(QString texto)
{
    // The backslashes go first, so that the quotes around the inner object stand right next to its
    // braces and the replacements below can match them: [{"result":"{\"x\":1}"}] becomes
    // [{"result":{"x":1}}].
    texto.remove(QLatin1Char('\\'));
    texto.replace(QStringLiteral("\"{"), QStringLiteral("{"));
    texto.replace(QStringLiteral("}\""), QStringLiteral("}"));
    texto.replace(QStringLiteral("\"("), QStringLiteral("("));
    texto.replace(QStringLiteral(")\""), QStringLiteral(")"));
    texto.remove(QStringLiteral("\"result\":{"));
    texto = texto.trimmed();
    // Without the "result" opening the text is [{"x":1}}]; mid drops one character in front and
    // two at the end, which leaves {"x":1}. The trim has to come before, because a trailing line
    // break would count as one of the two.
    return texto.mid(1, texto.size() - 3);
}

} // namespace

// Compares the partner's hash with the stored one and, when they differ, fetches promotions, items
// and gifts for GravaSctPromocao. An empty token or answer ends the run with the stored rows
// untouched.
void TDMVendas::CarregaScanntech()
{
    if (!ParametrosSistema.AtivaScanntech || !ConexaoRest || EnderecoApiNuvem().isEmpty())
        return;
    try {
        nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
        corpo["cnpj"] = (SessaoVenda.Empresa ? SessaoVenda.Empresa->CNPJ : QString()).toStdString();
        const QString parametros = QString::fromStdString(corpo.dump());
        const QString token = DMDados->KVapi_GetToken();
        if (token.isEmpty())
            return;
        // Gives the answer only when the code of the call just made is below 400, otherwise an
        // empty text. TrataRetornoKVApi gets no argument, so it has to run right after ApiRest.
        auto consulta = [&](const char* caminho) {
            const QString resposta = ConexaoRest->ApiRest(
                EnderecoApiNuvem() + QLatin1String(caminho), parametros, token, QStringLiteral("G"));
            return DMDados->TrataRetornoKVApi() < 400 ? resposta : QString();
        };
        const QString versao = consulta("scanntech/carregapromocao");
        if (versao.isEmpty())
            return;
        const QString hash = ValorJson(versao, QStringLiteral("hash"));
        // A failed local read also yields an empty hash, which differs from a filled one and so
        // leads to a full load.
        if (hash == HashPromocaoScannLocal())
            return;
        const QString promocoes = consulta("scanntech/getpromocao");
        if (promocoes.isEmpty())
            return;
        const auto cPromo = JsonParaObjeto<TSct_promocoes>(promocoes);
        const QString itens = consulta("scanntech/getpromocaoitem");
        if (itens.isEmpty())
            return;
        const auto cPromoItem = JsonParaObjeto<TSct_promocaoItens>(LimpaItensPromocao(itens));
        const QString presentes = consulta("scanntech/getpromocaopresente");
        if (presentes.isEmpty())
            return;
        const auto cPromoPresente = JsonParaObjeto<TSct_promocaoItens>(presentes);
        // Writing starts only once the three lists are in hand, because GravaSctPromocao begins by
        // deleting the partner's old rows.
        GravaSctPromocao(cPromo, cPromoItem, cPromoPresente, hash);
    } catch (const std::exception&) {
        // After an exception while fetching or reading the answers the stored hash is still the
        // old one, so the next call tries again.
        GravaErroIgnorado(QStringLiteral("CarregaScanntech: promoções do parceiro mantidas"));
    }
}

void TDMVendas::GravaSctPromocao(const TSct_promocoes& cPromo, const TSct_promocaoItens& cPromoItem,
    const TSct_promocaoItens& cPromoPresente, const QString& Hash)
{
    // Each failed statement is logged; what was written stays, and the next change of the hash
    // writes everything again.
    LimpaPromocao(QStringLiteral("s"));
    // The agenda comes before the promotions because their rows carry its id.
    CriaAgendaTodoDia();
    for (const TSct_promocao& p : cPromo.promocao) {
        const QString letra = LetraPromocao(p.tipo);
        // For LLEVA_PAGA the stored percentage is the number of free units times 100: take 3, pay
        // 2 gives (3 - 2) * 100 = 100. Other kinds store vlr_desconto as it came.
        const double percentual = p.tipo == QLatin1String("LLEVA_PAGA")
            ? static_cast<double>(p.qtde_leva - p.qtde_paga) * 100.0
            : p.vlr_desconto;
        (void)DMDados->ExecutaComandoSql(
            QStringLiteral("INSERT INTO promocao_qtde (id_promo, id_agenda, descricao, qtde_limite, qtde_prod, "
                           "perc_desconto, vlr_preco, flg_tipo, chk_ativo, flg_origem) VALUES (:piPromo, :piAgenda, "
                           ":psDescricao, :piLimite, :pnQtde, :pnPerc, :pnPreco, :psTipo, 'T', 's')"),
            { QStringLiteral("piPromo"), QStringLiteral("piAgenda"), QStringLiteral("psDescricao"),
                QStringLiteral("piLimite"), QStringLiteral("pnQtde"), QStringLiteral("pnPerc"),
                QStringLiteral("pnPreco"), QStringLiteral("psTipo") },
            { p.id_promo, AgendaParceiro, p.tipo, static_cast<int>(p.qtde_limite), p.qtde_leva, percentual, p.vlr_preco,
                letra },
            false);
    }
    // Items and gifts may use the same ids because they go to different tables; only the gifts
    // carry a percentage.
    auto gravaItens = [this](const TSct_promocaoItens& lista, bool presente) {
        for (qsizetype i = 0; i < lista.promocaoitem.size(); ++i) {
            const TSct_promocaoItem& item = lista.promocaoitem[i];
            int produto = 0;
            // The lookup is guarded per item: a barcode that fails leaves produto at 0, is skipped
            // below, and the loop goes on with the rest.
            try {
                produto = AchaCodigoProduto(item.codigo_barras);
            } catch (const std::exception&) {
                GravaErroIgnorado(QStringLiteral("GravaSctPromocao: produto do parceiro não encontrado"));
            }
            if (produto <= 0)
                continue;
            // The id follows the position in the list, not the number of rows written: if entry 1
            // is skipped, entries 0 and 2 get 5000 and 5002.
            const int id = PrimeiroIdParceiro + static_cast<int>(i);
            if (presente)
                (void)DMDados->ExecutaComandoSql(
                    QStringLiteral("INSERT INTO promocao_qtde_presente (id, id_promo, cod_prod, perc_desconto, "
                                   "chk_ativo, flg_origem) VALUES (:piId, :piPromo, :piProd, :pnPerc, 'T', 's')"),
                    { QStringLiteral("piId"), QStringLiteral("piPromo"), QStringLiteral("piProd"),
                        QStringLiteral("pnPerc") },
                    { id, item.id_promo, produto, item.perc_desconto }, false);
            else
                (void)DMDados->ExecutaComandoSql(
                    QStringLiteral("INSERT INTO promocao_qtde_item (id, id_promo, cod_prod, chk_ativo, flg_origem) "
                                   "VALUES (:piId, :piPromo, :piProd, 'T', 's')"),
                    { QStringLiteral("piId"), QStringLiteral("piPromo"), QStringLiteral("piProd") },
                    { id, item.id_promo, produto }, false);
        }
    };
    gravaItens(cPromoItem, false);
    gravaItens(cPromoPresente, true);
    // The UPDATE has no WHERE and sets the hash in the whole table; with no hash stored yet the
    // INSERT is needed, since updating an empty table changes nothing.
    if (!HashPromocaoScannLocal().isEmpty())
        (void)DMDados->ExecutaComandoSql(QStringLiteral("UPDATE promocao_cfg SET sct_hash = :psHash"),
            { QStringLiteral("psHash") }, { Hash }, false);
    else
        (void)DMDados->ExecutaComandoSql(QStringLiteral("INSERT INTO promocao_cfg (sct_hash) VALUES (:psHash)"),
            { QStringLiteral("psHash") }, { Hash }, false);
}

// Returns an empty text both when no hash is stored and when the query fails, so the callers see
// the two cases alike.
QString TDMVendas::HashPromocaoScannLocal()
{
    try {
        const TResultadoSql r = DMDados->ConexaoVenda().Consulta(DMDados->ConexaoVenda().Dialeto().PrimeirasLinhas(
            QStringLiteral("SELECT sct_hash FROM promocao_cfg WHERE sct_hash IS NOT NULL"), 1));
        return r.Linhas.value(0).value(0).toString();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("HashPromocaoScannLocal"));
        return QString();
    }
}

// Deletes only rows whose flg_origem matches, so promotions of another origin stay.
void TDMVendas::LimpaPromocao(const QString& Origem)
{
    // Gifts and items go before the promotions they refer to. The table name is put in with arg
    // because an SQL parameter can't stand for one.
    for (const char* tabela : { "promocao_qtde_presente", "promocao_qtde_item", "promocao_qtde" }) {
        (void)DMDados->ExecutaComandoSql(
            QStringLiteral("DELETE FROM %1 WHERE flg_origem = :psOrigem").arg(QLatin1String(tabela)),
            { QStringLiteral("psOrigem") }, { Origem }, false);
    }
}

void TDMVendas::CriaAgendaTodoDia()
{
    try {
        const TResultadoSql r = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT id_agenda FROM promocao_agenda WHERE id_agenda = :piId"), { QStringLiteral("piId") },
            { AgendaParceiro });
        // An existing row keeps its dates and weekdays, which makes this method harmless to repeat
        // on each load.
        if (!r.Linhas.isEmpty())
            return;
        (void)DMDados->ExecutaComandoSql(
            QStringLiteral("INSERT INTO promocao_agenda (id_agenda, descricao, data_ini, data_fin, dom, seg, ter, qua, "
                           "qui, sex, sab) VALUES (:piId, 'Scanntech', :pdIni, :pdFin, 'T', 'T', 'T', 'T', 'T', 'T', "
                           "'T')"),
            { QStringLiteral("piId"), QStringLiteral("pdIni"), QStringLiteral("pdFin") },
            { AgendaParceiro, QDateTime(QDate(2021, 1, 1), QTime(0, 0)), QDateTime(QDate(2050, 12, 31), QTime(0, 0)) },
            false);
    } catch (const std::exception&) {
        // The failure is only logged; GravaSctPromocao goes on and inserts the promotions with the
        // agenda id regardless.
        GravaErroIgnorado(QStringLiteral("CriaAgendaTodoDia"));
    }
}
