/*
 * Keeps the open sale's items, groups, total and customer identification in step with the
 * database. Most queries belong to DMDados and are shared; PreparaConsultasVenda gives them their
 * text and must run before they are used. After a change to an item, AtualizaTotal reads the total
 * and AtualizaGridItem then puts the one row in the loaded grid, falling back to the full read of
 * AtualizaGridItens. The fields cupomGrade_ and cupomGrupos_ tell which sale the loaded lists
 * belong to, and 0 forces that full read.
 */
#include "sales/TDMVendas.h"

#include "core/ErroIgnorado.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TModulosSistema.h"
#include "nfce/TDMNfce.h"
#include "payments/tef/TDMTef.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"
#include "restaurant/TDMRestaurante.h"

TDMVendas* DMVendas = nullptr;

TDMVendas::TDMVendas(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DMVendas"));
}

TDMVendas::~TDMVendas() = default;

void TDMVendas::CriaAreas(TModulosSistema& modulos)
{
    TDMTef::CriaAreas(modulos);
    TDMRestaurante::CriaAreas(modulos);
    modulos.CriaArea(DMVendas);
}

namespace {

QString MensagemDoErro(const std::exception& erro)
{
    // A database error carries its message as a QString; the text of other exceptions is bytes in
    // the system's local encoding.
    if (const auto* banco = dynamic_cast<const EErroBanco*>(&erro))
        return banco->Message();
    return QString::fromLocal8Bit(erro.what());
}

void DefineTexto(TConsultaBanco* consulta, const QString& sql)
{
    // A query that already has this text is left untouched.
    if (consulta->SQL() != sql)
        consulta->SetSQL(sql);
}

// The first value of the first row of a select; null when there is none.
QVariant PrimeiroValor(const QString& sql, const QStringList& nomes, const QVariantList& valores)
{
    // No row and a row with a null first column look the same to the caller, which suits MAX over
    // no rows. An exception of the query goes on to the caller.
    const TResultadoSql r = TDMDados::ConexaoVenda().Consulta(sql, nomes, valores);
    return r.Linhas.isEmpty() ? QVariant() : r.Linhas.first().value(0);
}

// The item grid's query; the grid reads a sale's rows, or one row again by its key.
const QString& SelectItensGrade()
{
    // Shared by qrItem and qrItemGrade so that both give the same columns in the same order, which
    // PoeItemNaGrade relies on when it puts a row of one into the other. The left joins keep an
    // item whose product or ICMS row does not exist. Excluded items stay in the list, marked
    // CANCELADO.
    static const QString sql = QStringLiteral(
        "SELECT VND_ITEM.COD_VND_ITEM, VND_ITEM.COD_LOJA, VND_ITEM.ITEM, VND_ITEM.COD_VND_NOTA, VND_ITEM.COD_VEND, "
        "VND_ITEM.COD_FUNC_CANCEL, VND_ITEM.COD_CLI, VND_ITEM.COD_PROD, VND_ITEM.COD_EXC_AUTORIZADO, "
        "VND_ITEM.COD_DESCRICAO, VND_ITEM.COD_VENDA, VND_ITEM.NUM_COMANDA, VND_ITEM.ID_KIT, VND_ITEM.NF_ITEM, "
        "VND_ITEM.DESCPROD, VND_ITEM.CHK_EXPORTADO, VND_ITEM.CHK_EXCLUIDO, VND_ITEM.NF_CSOSN, VND_ITEM.NF_CFOP, "
        "VND_ITEM.NF_CST_ICMS, VND_ITEM.NF_CEST, VND_ITEM.NF_NCM, VND_ITEM.FLG_IMP, VND_ITEM.QTDE_SAIDA, "
        "VND_ITEM.VLR_RATEIO, VND_ITEM.VLR_RATEIO_REAL, VND_ITEM.VLR_DESCONTO, VND_ITEM.VLR_ACRESCIMO, "
        "VND_ITEM.VLR_PRECO_CUSTO, VND_ITEM.VLR_PRECO_TOTAL, VND_ITEM.VLR_PRECO_UNIT, VND_ITEM.VLR_TAXA_SERVICO, "
        "VND_ITEM.VLR_ICMS, VND_ITEM.PERC_ICMS_INTERNO, VND_ITEM.VLR_PRECO_CLI, VND_ITEM.VLR_VALOR_LIST, "
        "VND_ITEM.DATA_SAIDA, VND_ITEM.HORA_SAIDA, VND_ITEM.FLG_TIPO_PRECO, VND_ITEM.CHK_CANCELADO_ECF, "
        "VND_ITEM.AUTENTICA, PRODUTO.DESCRICAO, PRODUTO.CODIGO_BARRAS, PRODUTO.FLG_UNIDADE_VENDA, "
        "PRODUTO.FLG_SITUACAO_TRIB, PRODUTO.COD_ICMS, PRODUTO.COD_NCM, PRODUTO.COD_PIS, PRODUTO.COD_COFINS, "
        "ICMS.PERCENTUAL, CASE WHEN VND_ITEM.CHK_EXCLUIDO = 'T' THEN 'CANCELADO' ELSE '' END AS STS_CANCEL, "
        "CASE WHEN VND_ITEM.NUM_COMANDA > 0 THEN VND_ITEM.NUM_COMANDA END AS COMANDA "
        "FROM VND_ITEM LEFT JOIN PRODUTO ON PRODUTO.COD_PROD = VND_ITEM.COD_PROD "
        "LEFT JOIN ICMS ON ICMS.COD_ICMS = PRODUTO.COD_ICMS ");
    return sql;
}

// The sale's items grouped by product; the groups of a sale, or the group of one product again.
const QString& SelectGruposGrade()
{
    // Ends inside the WHERE, so that a product condition can be added before AgrupamentoGrade.
    // Unlike in the item grid, excluded items are left out here, and a missing flag counts as 'F'.
    static const QString sql = QStringLiteral(
        "SELECT VND_ITEM.COD_VND_NOTA, VND_ITEM.COD_PROD, PRODUTO.DESCRICAO, PRODUTO.COD_DEPART, "
        "MAX(VND_ITEM.COD_VND_ITEM) AS Item, SUM(VND_ITEM.QTDE_SAIDA) AS Qtde, SUM(VND_ITEM.VLR_PRECO_TOTAL) AS Total "
        "FROM VND_ITEM LEFT JOIN PRODUTO ON PRODUTO.COD_PROD = VND_ITEM.COD_PROD "
        "WHERE VND_ITEM.COD_VND_NOTA = :piCup AND ISNULL(VND_ITEM.CHK_EXCLUIDO, 'F') = 'F' ");
    return sql;
}

const QString& AgrupamentoGrade()
{
    // Holds each selected column that is not an aggregate; a column added to SelectGruposGrade
    // without one has to be added here too.
    static const QString sql
        = QStringLiteral("GROUP BY VND_ITEM.COD_VND_NOTA, VND_ITEM.COD_PROD, PRODUTO.DESCRICAO, PRODUTO.COD_DEPART ");
    return sql;
}

} // namespace

void TDMVendas::PreparaConsultasVenda()
{
    // qrIdentCli is the last query made below and marks the whole preparation as done, so each
    // method can call this at no cost. A query added here has to come before it.
    if (qrIdentCli)
        return;
    DefineTexto(DMDados->tbNota, QStringLiteral("SELECT * FROM VND_NOTA WHERE COD_VND_NOTA = :piNot"));
    DefineTexto(DMDados->tbItem, QStringLiteral("SELECT * FROM VND_ITEM WHERE COD_VND_NOTA = :piNot"));
    DefineTexto(DMDados->qrItem,
        SelectItensGrade()
            + QStringLiteral(
                "WHERE VND_ITEM.COD_VND_NOTA = :iCupom ORDER BY VND_ITEM.NF_ITEM, VND_ITEM.COD_VND_ITEM DESC"));
    // A row written without the exclusion flag counts as live.
    DefineTexto(DMDados->qrTotal,
        QStringLiteral("SELECT SUM(VLR_PRECO_TOTAL) AS Total, COUNT(COD_VND_ITEM) AS Itens FROM VND_ITEM "
                       "WHERE COD_VND_NOTA = :prNota AND ISNULL(CHK_EXCLUIDO, 'F') = 'F'"));
    DefineTexto(DMDados->qrIdCupom, QStringLiteral("SELECT * FROM ID_CUPOM WHERE CUPOM = :piCup"));
    qrGroupItens = new TConsultaBanco(&DMDados->ConexaoVenda(), QStringLiteral("qrGroupItens"), this);
    qrGroupItens->SetSQL(
        SelectGruposGrade() + AgrupamentoGrade() + QStringLiteral("ORDER BY MAX(VND_ITEM.COD_VND_ITEM) DESC"));
    qrItemGrade = new TConsultaBanco(&DMDados->ConexaoVenda(), QStringLiteral("qrItemGrade"), this);
    qrItemGrade->SetSQL(SelectItensGrade() + QStringLiteral("WHERE VND_ITEM.COD_VND_ITEM = :piIte"));
    qrGrupoGrade = new TConsultaBanco(&DMDados->ConexaoVenda(), QStringLiteral("qrGrupoGrade"), this);
    // The same groups as qrGroupItens, narrowed to one product, to refresh a single line.
    qrGrupoGrade->SetSQL(SelectGruposGrade() + QStringLiteral("AND VND_ITEM.COD_PROD = :piPro ") + AgrupamentoGrade());
    qrIdentCli = new TConsultaBanco(&DMDados->ConexaoVenda(), QStringLiteral("qrIdentCli"), this);
    qrIdentCli->SetSQL(QStringLiteral("SELECT * FROM ID_CUPOM WHERE CUPOM = :piCup"));
}

int TDMVendas::CupomAberto()
{
    // A note being inserted counts even though the table has no row yet. Without a note, or with a
    // code of 0 or less in it, the number kept by the session is used.
    if (DMDados->tbNota->Active() && (!DMDados->tbNota->IsEmpty() || DMDados->tbNota->State() == dsInsert)) {
        const int cupom = DMDados->tbNota->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
        if (cupom > 0)
            return cupom;
    }
    return SessaoVenda.iNota;
}

void TDMVendas::AtualizaEstoqueProduto(int Produto, double Qtde, bool Baixa)
{
    bool valido = false;
    try {
        // Checked before the update, because afterwards the row has changed. Only a product that
        // passed is authenticated again at the end, so a row that did not match before is not made
        // to match by a stock movement. A check that cannot be read counts as not passed.
        valido = DMDados->Chk_AutenticaProduto(Produto);
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("AtualizaEstoqueProduto %1: autenticação não lida").arg(Produto));
        valido = false;
    }
    try {
        // An operator cannot be a bound parameter, so the sign goes into the text; the values stay
        // bound.
        const QString sinal = Baixa ? QStringLiteral("-") : QStringLiteral("+");
        DMDados->ConexaoVenda().Execute(
            QStringLiteral("UPDATE PRODUTO SET QTDE_ESTOQUE_LOJA = QTDE_ESTOQUE_LOJA %1 :pnQtd, "
                           "DATA_ULT_SAIDA = :pdDat WHERE COD_PROD = :piPro")
                .arg(sinal),
            { QStringLiteral("pnQtd"), QStringLiteral("pdDat"), QStringLiteral("piPro") },
            { Qtde, QDateTime(Hoje(), QTime(0, 0)), Produto });
    } catch (const std::exception& erro) {
        const QString mensagem = MensagemDoErro(erro);
        if (ParametrosSistema.GravaLog)
            GravaLog(QStringLiteral("Atualiza Estoque: ") + mensagem);
        MensagemBox(QStringLiteral("Erro ao atualizar estoque do produto!\r") + mensagem, QStringLiteral("Norva"),
            MB_OK | MB_ICONWARNING);
    }
    if (valido)
        DMDados->AutenticaProduto(Produto);
}

// Reads the whole item grid of the open sale again and, with AtalhoAtivo, rebuilds the grouped
// list in memory.
void TDMVendas::AtualizaGridItens()
{
    PreparaConsultasVenda();
    const int cupom = CupomAberto();
    DMDados->qrItem->Close();
    DMDados->qrItem->ParamByName(QStringLiteral("iCupom")).Value = cupom;
    DMDados->qrItem->Open();
    cupomGrade_ = cupom;
    // Stays 0 until the groups are complete: if the rebuild below stops halfway, PoeItemNaGrade
    // will not patch a partial list.
    cupomGrupos_ = 0;
    if (!ParametrosSistema.AtalhoAtivo)
        return;

    qrGroupItens->Close();
    qrGroupItens->ParamByName(QStringLiteral("piCup")).Value = cupom;
    qrGroupItens->Open();
    // The table in memory is made once, the first time. It has to exist before LinhaGrupoGrade,
    // which sizes its row by the number of fields; the order of the names here is the order of the
    // indexes there.
    if (DMDados->cdsGroupItens->FieldCount() == 0)
        DMDados->cdsGroupItens->CreateDataSet({ QStringLiteral("Codigo"), QStringLiteral("Descricao"),
            QStringLiteral("Qtde"), QStringLiteral("Total"), QStringLiteral("Icone"), QStringLiteral("Indice") });
    DMDados->cdsGroupItens->EmptyDataSet();
    for (qrGroupItens->First(); !qrGroupItens->Eof(); qrGroupItens->Next()) {
        const TLinhaDados linha = LinhaGrupoGrade(*qrGroupItens);
        DMDados->cdsGroupItens->Append();
        for (int i = 0; i < linha.size(); ++i)
            DMDados->cdsGroupItens->Fields(i).SetValue(linha[i]);
        DMDados->cdsGroupItens->Post();
    }
    DMDados->qrPesquisaGeral->Close();
    DMDados->cdsGroupItens->First();
    cupomGrupos_ = cupom;
}

// Turns the current row of a group query into a line of cdsGroupItens, looking up the department's
// icon on the way. qrPesquisaGeral is left open and is closed by the callers. The last column,
// Indice, is not filled.
QVariantList TDMVendas::LinhaGrupoGrade(TConsultaBanco& grupos)
{
    DMDados->qrPesquisaGeral->Close();
    DMDados->qrPesquisaGeral->SetSQL(DMDados->SQLIconeDepart);
    DMDados->qrPesquisaGeral->ParamByName(QStringLiteral("piDep")).Value
        = grupos.FieldByName(QStringLiteral("COD_DEPART")).Value();
    DMDados->qrPesquisaGeral->Open();
    TLinhaDados linha(DMDados->cdsGroupItens->FieldCount());
    linha[0] = grupos.FieldByName(QStringLiteral("COD_PROD")).Value();
    linha[1] = grupos.FieldByName(QStringLiteral("DESCRICAO")).Value();
    linha[2] = grupos.FieldByName(QStringLiteral("Qtde")).AsFloat();
    linha[3] = grupos.FieldByName(QStringLiteral("Total")).AsFloat();
    // A department without an icon shows none.
    if (!DMDados->qrPesquisaGeral->IsEmpty())
        linha[4] = DMDados->qrPesquisaGeral->Fields(0).Value();
    return linha;
}

// Refreshes one item after it was written. Any doubt of PoeItemNaGrade, and any exception in it,
// ends in the full read, so the quick way is never the only one.
void TDMVendas::AtualizaGridItem(int Item)
{
    PreparaConsultasVenda();
    bool posto = false;
    try {
        posto = PoeItemNaGrade(CupomAberto(), Item);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("AtualizaGridItem: ") + MensagemDoErro(erro));
    }
    if (!posto)
        AtualizaGridItens();
}

bool TDMVendas::PoeItemNaGrade(int cupom, int item)
{
    // Only over a grid read for this sale and not changed since by a statement.
    if (item <= 0 || cupom <= 0 || cupomGrade_ != cupom || !DMDados->qrItem->Active()
        || DMDados->qrItem->ParamByName(QStringLiteral("iCupom")).Value.toInt() != cupom)
        return false;
    // Read again through the grid's own select, so the joined and computed columns come along.
    // Anything but exactly one row, or a different set of columns, leaves the work to the full
    // read.
    qrItemGrade->Close();
    qrItemGrade->ParamByName(QStringLiteral("piIte")).Value = item;
    qrItemGrade->Open();
    if (qrItemGrade->RecordCount() != 1 || qrItemGrade->FieldNames() != DMDados->qrItem->FieldNames())
        return false;
    const TLinhaDados linha = qrItemGrade->Linhas().first();
    qrItemGrade->Close();
    const int chave = DMDados->qrItem->IndiceCampo(QStringLiteral("COD_VND_ITEM"));
    const int numero = DMDados->qrItem->IndiceCampo(QStringLiteral("NF_ITEM"));
    const int nota = DMDados->qrItem->IndiceCampo(QStringLiteral("COD_VND_NOTA"));
    const int excluido = DMDados->qrItem->IndiceCampo(QStringLiteral("CHK_EXCLUIDO"));
    // The item exists but belongs to another sale.
    if (linha.value(nota).toInt() != cupom)
        return false;

    // Live as the total counts it: no exclusion flag, or 'F'.
    const auto vivo = [excluido](const TLinhaDados& l) {
        const QVariant v = l.value(excluido);
        return v.isNull() || v.toString() == QLatin1String("F");
    };
    // Stays -1 when the item is not in the grid yet.
    int antiga = -1;
    bool ultimo = true; // the highest key of the sale: its product's group goes first
    int vivos = 0;
    const QList<TLinhaDados>& linhas = DMDados->qrItem->Linhas();
    for (int i = 0; i < linhas.size(); ++i) {
        const qint64 codigo = linhas[i].value(chave).toLongLong();
        if (codigo == item)
            antiga = i;
        else if (codigo > item)
            ultimo = false;
        // The item's old row is not counted, as its new version is counted after the loop;
        // counting both would give one too many.
        if (codigo != item && vivo(linhas[i]))
            ++vivos;
    }
    if (vivo(linha))
        ++vivos;
    // The rows counted by the total just read: another change went by the grid.
    if (DMDados->qrTotal->Active() && DMDados->qrTotal->ParamByName(QStringLiteral("prNota")).Value.toInt() == cupom
        && DMDados->qrTotal->FieldByName(QStringLiteral("Itens")).AsInteger() != vivos)
        return false;

    // The query's order: NF_ITEM (none first), then the newest first.
    DMDados->qrItem->PoeLinha(antiga, linha, [numero, chave](const TLinhaDados& nova, const TLinhaDados& outra) {
        // Answers whether the new row comes before the other. With the same NF_ITEM, key 205 goes
        // before 204. It has to follow the ORDER BY of qrItem, or a patched grid and a read one
        // would differ.
        const int ordem = ComparaValoresIndice(nova.value(numero), outra.value(numero));
        if (ordem != 0)
            return ordem < 0;
        return nova.value(chave).toLongLong() > outra.value(chave).toLongLong();
    });
    if (!ParametrosSistema.AtalhoAtivo)
        return true;
    // The item grid is already patched at this point; false makes the caller read it and the
    // groups again in full. With keys 101 to 103 in the sale, a change to 102 ends here, since 103
    // is higher.
    if (cupomGrupos_ != cupom || !DMDados->cdsGroupItens->Active() || !ultimo)
        return false;

    const QVariant produto = linha.value(DMDados->qrItem->IndiceCampo(QStringLiteral("COD_PROD")));
    qrGrupoGrade->Close();
    qrGrupoGrade->ParamByName(QStringLiteral("piCup")).Value = cupom;
    qrGrupoGrade->ParamByName(QStringLiteral("piPro")).Value = produto;
    qrGrupoGrade->Open();
    // One product of one sale should make a single group; more than one cannot be put in the place
    // of one line.
    if (qrGrupoGrade->RecordCount() > 1)
        return false;
    int grupo = -1;
    const QList<TLinhaDados>& grupos = DMDados->cdsGroupItens->Linhas();
    for (int i = 0; i < grupos.size() && grupo < 0; ++i) {
        if (grupos[i].value(0).toLongLong() == produto.toLongLong())
            grupo = i;
    }
    // Stays empty when the product has no live item left in the sale.
    TLinhaDados novo;
    if (!qrGrupoGrade->IsEmpty()) {
        novo = LinhaGrupoGrade(*qrGrupoGrade);
        // LinhaGrupoGrade leaves this query open.
        DMDados->qrPesquisaGeral->Close();
    }
    qrGrupoGrade->Close();
    DMDados->cdsGroupItens->PoeLinha(grupo, novo, [](const TLinhaDados&, const TLinhaDados&) { return true; });
    return true;
}

// Run it before AtualizaGridItem: PoeItemNaGrade compares its Itens with the live rows of the
// grid. With 3 live rows loaded and a new one making 4, a count of 5 shows that another item was
// missed, and the grid is read in full.
void TDMVendas::AtualizaTotal()
{
    PreparaConsultasVenda();
    DMDados->qrTotal->Close();
    DMDados->qrTotal->ParamByName(QStringLiteral("prNota")).Value = CupomAberto();
    DMDados->qrTotal->Open();
}

// Gives the next sale code for a series, each series having a block of a million codes. Series 3
// starts at 3000001; with 3000041 as its highest, the next is 3000042. The sums are made in 64
// bits, and the result fits an int for series up to 2146.
int TDMVendas::ProximoCup(int Serie)
{
    const qint64 base = static_cast<qint64>(Serie) * 1000000;
    qint64 resultado = base + 1;
    const QVariant maior
        = PrimeiroValor(QStringLiteral("SELECT MAX(COD_VND_NOTA) FROM VND_NOTA WHERE NF_SERIE = :piSer"),
            { QStringLiteral("piSer") }, { Serie });
    if (maior.toLongLong() > 0)
        resultado = maior.toLongLong() + 1;
    // The maximum above looks only at this series, while the code must be free among all the
    // notes.
    const QVariant tomado
        = PrimeiroValor(QStringLiteral("SELECT COD_VND_NOTA FROM VND_NOTA WHERE COD_VND_NOTA = :piCup"),
            { QStringLiteral("piCup") }, { resultado });
    if (!tomado.isNull()) {
        // A code taken by another series or by hand: after the highest code of the block.
        const QVariant bloco
            = PrimeiroValor(QStringLiteral("SELECT MAX(COD_VND_NOTA) FROM VND_NOTA WHERE COD_VND_NOTA < :piFim"),
                { QStringLiteral("piFim") }, { base + 1000000 });
        // If 3000042 is taken and the highest code below 4000000 is 3000050, the result is
        // 3000051.
        resultado = bloco.toLongLong() + 1;
    }
    return static_cast<int>(resultado);
}

// Gives 0 for a sale without items, as the null maximum converts to 0.
int TDMVendas::UltimoItemGravado(int Cupom)
{
    return PrimeiroValor(QStringLiteral("SELECT MAX(COD_VND_ITEM) FROM VND_ITEM WHERE COD_VND_NOTA = :piCup"),
        { QStringLiteral("piCup") }, { Cupom })
        .toInt();
}

void TDMVendas::AtualizaNumeroItem(int Cupom)
{
    DMNfce->NumeraItens(Cupom);
    // The numbers were changed in the database and not in the loaded grid, which is sorted by
    // them. With 0 the next AtualizaGridItem reads it in full.
    cupomGrade_ = 0;
}

// Writes the identification row of a sale, changing the one it has or adding it. Both Doc and Nome
// are written even when empty, unlike in GravaIdentificacao. A failure is only logged.
void TDMVendas::GravaIDCupom(int Cupom, const QString& Doc, const QString& Nome)
{
    PreparaConsultasVenda();
    DMDados->qrIdCupom->Close();
    DMDados->qrIdCupom->ParamByName(QStringLiteral("piCup")).Value = Cupom;
    DMDados->qrIdCupom->Open();
    if (DMDados->qrIdCupom->IsEmpty())
        DMDados->qrIdCupom->Append();
    else
        DMDados->qrIdCupom->Edit();
    DMDados->qrIdCupom->FieldByName(QStringLiteral("COD_LOJA")).SetValue(ParametrosSistema.Loja);
    DMDados->qrIdCupom->FieldByName(QStringLiteral("CUPOM")).SetValue(Cupom);
    DMDados->qrIdCupom->FieldByName(QStringLiteral("DOCUMENTO")).SetValue(Doc);
    DMDados->qrIdCupom->FieldByName(QStringLiteral("NOME")).SetValue(Nome);
    if (!DMDados->GravaRegistro(DMDados->qrIdCupom, QStringLiteral("ID_PDV")))
        GravaLog(QStringLiteral("GravaIDCupom: identificação da venda não gravada"));
}

// Finds the name and e-mail last used with a document: the highest key comes first and only that
// row is asked for, in the dialect of the database. On false, sNom and sEm keep what they had.
bool TDMVendas::AchaIDCupom(const QString& cnpj, QString& sNom, QString& sEm)
{
    const TResultadoSql r = DMDados->ConexaoVenda().Consulta(
        DMDados->ConexaoVenda().Dialeto().PrimeirasLinhas(
            QStringLiteral("SELECT NOME, EMAIL FROM ID_CUPOM WHERE DOCUMENTO = :psDoc ORDER BY COD_IDCUP_NOTA DESC"),
            1),
        { QStringLiteral("psDoc") }, { cnpj });
    if (r.Linhas.isEmpty())
        return false;
    sNom = r.Linhas.first().value(0).toString();
    sEm = r.Linhas.first().value(1).toString();
    return true;
}

void TDMVendas::AtualizaIdCupom(
    const QString& Cpf, const QString& Email, const QString& Nome, const TREnderecoCep& Endereco)
{
    GravaIdentificacao(Cpf, Email, Nome, &Endereco);
}

void TDMVendas::AtualizaIdCupom(const QString& Cpf, const QString& Email, const QString& Nome)
{
    // The null address leaves the address already in the session as it is.
    GravaIdentificacao(Cpf, Email, Nome, nullptr);
}

void TDMVendas::GravaIdentificacao(
    const QString& Cpf, const QString& Email, const QString& Nome, const TREnderecoCep* Endereco)
{
    PreparaConsultasVenda();
    const int cupom = CupomAberto();
    // With ValidaDoc an empty document withdraws the identification, from the database and from
    // the session. Without it, an empty document goes on below, so that a name or e-mail alone can
    // still be kept.
    if (Cpf.isEmpty() && ParametrosSistema.ValidaDoc) {
        // A failure is logged by the statement.
        (void)DMDados->ExecutaComandoSql(
            QStringLiteral("DELETE FROM ID_CUPOM WHERE CUPOM = :piCup"), { QStringLiteral("piCup") }, { cupom }, false);
        SessaoVenda.CpfNota = false;
        LimpaIdentifica();
        return;
    }
    TClienteNF& cliente = SessaoVenda.VClienteNF;
    cliente.Documento = Cpf;
    cliente.Nome = Nome;
    cliente.Email = Email;
    // The address is replaced as a whole, and only when it has a CEP; otherwise the earlier one
    // stays.
    if (Endereco && !Endereco->CEP.isEmpty()) {
        cliente.Cep = Endereco->CEP;
        cliente.Endereco = Endereco->Logradouro;
        cliente.Numero = Endereco->Numero;
        cliente.Complemento = Endereco->Complemento;
        cliente.Bairro = Endereco->Bairro;
        cliente.Cidade = Endereco->Municipio;
        cliente.UF = Endereco->UF;
        bool inteiro = false;
        // A code that is not a whole number leaves the earlier code in place instead of turning it
        // into 0.
        const int cidade = Endereco->CodMuni.trimmed().toInt(&inteiro);
        if (inteiro)
            cliente.Cod_Cidade = cidade;
        const int uf = Endereco->CodUF.trimmed().toInt(&inteiro);
        if (inteiro)
            cliente.Cod_Uf = uf;
    }
    SessaoVenda.CpfNota = true;

    qrIdentCli->Close();
    qrIdentCli->ParamByName(QStringLiteral("piCup")).Value = cupom;
    qrIdentCli->Open();
    if (qrIdentCli->IsEmpty())
        qrIdentCli->Append();
    else
        qrIdentCli->Edit();
    qrIdentCli->FieldByName(QStringLiteral("CUPOM")).SetValue(cupom);
    // Empty values are not written, so the row keeps an earlier document, name or e-mail, while
    // the session above takes the empty ones.
    if (!Cpf.isEmpty())
        qrIdentCli->FieldByName(QStringLiteral("DOCUMENTO")).SetValue(Cpf);
    if (!Nome.isEmpty())
        qrIdentCli->FieldByName(QStringLiteral("NOME")).SetValue(Nome);
    if (!Email.isEmpty())
        qrIdentCli->FieldByName(QStringLiteral("EMAIL")).SetValue(Email);
    if (!DMDados->GravaRegistro(qrIdentCli, QStringLiteral("Indentifica")))
        GravaLog(QStringLiteral("GravaIdentificacao: identificação do consumidor não gravada"));
}

// Records a kit sold in the sale. An error is shown to the operator with the statement and goes no
// further, so the caller is not told of it.
void TDMVendas::GravaKIT(int Cupom, int IdKit, int CodKit, const QString& NomeKit, const QString& Tipo)
{
    const QString sql = QStringLiteral("INSERT INTO KIT_VND (COD_VND_NOTA, ID_KIT, COD_KIT, NOME_KIT, FLG_TIPO) "
                                       "VALUES (:piCup, :piId, :piKit, :psNom, :psTip)");
    try {
        DMDados->ConexaoVenda().Execute(sql,
            { QStringLiteral("piCup"), QStringLiteral("piId"), QStringLiteral("piKit"), QStringLiteral("psNom"),
                QStringLiteral("psTip") },
            { Cupom, IdKit, CodKit, NomeKit, Tipo });
    } catch (const std::exception&) {
        MensagemEnter(QStringLiteral("Erro ao gravar dados\r") + sql);
    }
}

// Marks as part of the kit the items written after UltItem. With 120 from UltimoItemGravado read
// before the kit was added, items 121 and up get the kit's id; with 0, the whole sale does.
void TDMVendas::GravaKitItem(int Cupom, int Kit, int UltItem)
{
    // A failure is logged by the statement.
    (void)DMDados->ExecutaComandoSql(
        QStringLiteral("UPDATE VND_ITEM SET ID_KIT = :piKit WHERE COD_VND_NOTA = :piCup AND COD_VND_ITEM > :piUlt"),
        { QStringLiteral("piKit"), QStringLiteral("piCup"), QStringLiteral("piUlt") }, { Kit, Cupom, UltItem }, false);
    // ID_KIT changed behind the loaded grid, so it has to be read in full.
    cupomGrade_ = 0;
}

// An item without a note gives an empty text, the same as a note that is empty.
QString TDMVendas::VerificaObsItem(int cod_vnd_item)
{
    return PrimeiroValor(QStringLiteral("SELECT observacao FROM vnd_item_obs WHERE cod_vnd_item = :piIte"),
        { QStringLiteral("piIte") }, { cod_vnd_item })
        .toString();
}

// Saves the note of an item. The existence test reads the key and not the text, so a row with an
// empty note is still found. The parameters are given with their names, so one list serves both
// statements though they use them in a different order.
void TDMVendas::GravaObsItem(int cod_vnd_item, const QString& Text)
{
    // The row of the item is changed, or made when it does not exist.
    bool existe = false;
    try {
        existe = !PrimeiroValor(QStringLiteral("SELECT cod_vnd_item FROM vnd_item_obs WHERE cod_vnd_item = :piIte"),
            { QStringLiteral("piIte") }, { cod_vnd_item })
                      .isNull();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("GravaObsItem %1: observação não lida, gravada como nova").arg(cod_vnd_item));
        existe = false;
    }
    // A failure is logged by the statement.
    (void)DMDados->ExecutaComandoSql(existe
            ? QStringLiteral("UPDATE vnd_item_obs SET observacao = :psObs WHERE cod_vnd_item = :piIte")
            : QStringLiteral("INSERT INTO vnd_item_obs (cod_vnd_item, observacao) VALUES (:piIte, :psObs)"),
        { QStringLiteral("psObs"), QStringLiteral("piIte") }, { Text, cod_vnd_item }, false);
}

// Forgets the customer of the sale in the session, so that the data does not pass to the next one.
// The row in ID_CUPOM is not touched; GravaIdentificacao deletes it before calling this.
void TDMVendas::LimpaIdentifica()
{
    // May run before PreparaConsultasVenda has made the query.
    if (qrIdentCli)
        qrIdentCli->Close();
    if (DMDados->qrFunPag)
        DMDados->qrFunPag->Close();
    SessaoVenda.VClienteNF = TClienteNF();
    SessaoVenda.CpfNota = false;
}
