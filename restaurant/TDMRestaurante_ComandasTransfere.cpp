// Items moving between comandas, cancelled, settled after the sale's document and reopened after
// its cancellation.

#include "core/ParametrosSistema.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "restaurant/ComandasSql.h"
#include "restaurant/TDMRestaurante.h"

#include <QList>

namespace {

// The document an item leaves, as a transfer needs it.
struct TOrigemTransferencia {
    // OrigemDaLinha fills these fields by position, so their order must follow the columns of
    // ItensAbertos.
    int Documento = 0;
    int Comanda = 0;
    // Type, date and time stay as raw database values, so that a null or a particular format goes
    // into a new document unchanged.
    QVariant Tipo;
    QVariant Data;
    QVariant Hora;
};

// The open document of the comanda (the first when there are several); a new one, with the type,
// date and time of the source and the store of the terminal, when it has none.
int DocumentoDestino(TConexaoBanco& conexao, int Destino, const TOrigemTransferencia& origem)
{
    const TResultadoSql aberto = conexao.Consulta(
        QStringLiteral(
            "SELECT DOCUMENTO FROM CMD_NOTA WHERE NUM_COMANDA = :piCmd AND CHK_BAIXA = 'F' ORDER BY DOCUMENTO"),
        { QStringLiteral("piCmd") }, { Destino });
    if (!aberto.Linhas.isEmpty())
        return aberto.Linhas.first().value(0).toInt();
    // Created open, with no sale and no group. Being open, it is found by the query above on the
    // next call, so a source with several documents fills one destination instead of creating one
    // for each.
    conexao.Execute(
        QStringLiteral("INSERT INTO CMD_NOTA (NUM_COMANDA, FLG_TIPO_DOC, DATA, HORA, COD_LOJA, CHK_BAIXA, "
                       "CUPOM, COD_VINCULO) VALUES (:piCmd, :psTipo, :pdData, :pdHora, :piLoja, 'F', 0, 0)"),
        { QStringLiteral("piCmd"), QStringLiteral("psTipo"), QStringLiteral("pdData"), QStringLiteral("pdHora"),
            QStringLiteral("piLoja") },
        { Destino, origem.Tipo, origem.Data, origem.Hora, ParametrosSistema.Loja });
    // Must directly follow the insert on the same connection, as another insert would replace the
    // last id.
    const int documento = conexao.UltimoId().toInt();
    // The exception makes EmTransacao roll back, so no item is moved to a document that does not
    // exist.
    if (documento <= 0)
        throw EErroBanco(QStringLiteral("Transf. Comanda: documento da comanda %1 não criado").arg(Destino));
    return documento;
}

// Moves the items, marks where they came from, reopens both documents and closes the source when
// it has no open item left. The caller holds the transaction.
void MoveItens(TConexaoBanco& conexao, const TOrigemTransferencia& origem, int Destino, const QList<int>& itens)
{
    const int destino = DocumentoDestino(conexao, Destino, origem);
    // The comanda number is stored on the item as well as on its document, so both change
    // together. CMD_ORIGEM receives the number of the comanda left, not its document.
    for (int item : itens)
        conexao.Execute(QStringLiteral("UPDATE CMD_ITEM SET DOCUMENTO = :piDoc, CMD_ORIGEM = :piOrig, "
                                       "NUM_COMANDA = :piCmd WHERE AUTONUM = :piItem"),
            { QStringLiteral("piDoc"), QStringLiteral("piOrig"), QStringLiteral("piCmd"), QStringLiteral("piItem") },
            { destino, origem.Comanda, Destino, item });
    // The contents of both documents have changed, so the reset is done on each.
    for (int documento : { destino, origem.Documento })
        conexao.Execute(QStringLiteral("UPDATE CMD_NOTA SET COO = 0 WHERE DOCUMENTO = :piDoc"),
            { QStringLiteral("piDoc") }, { documento });
    // Counted after the move, so the items just moved are no longer included. Of 3 open items,
    // moving 2 leaves 1 and the source stays open; moving the third closes it. A cancelled item
    // that is not settled still counts as open.
    const TResultadoSql restantes
        = conexao.Consulta(QStringLiteral("SELECT COUNT(*) FROM CMD_ITEM WHERE DOCUMENTO = :piDoc AND CHK_BAIXA = 'F'"),
            { QStringLiteral("piDoc") }, { origem.Documento });
    if (restantes.Linhas.value(0).value(0).toInt() == 0)
        conexao.Execute(QStringLiteral("UPDATE CMD_NOTA SET CHK_BAIXA = 'T' WHERE DOCUMENTO = :piDoc"),
            { QStringLiteral("piDoc") }, { origem.Documento });
}

// Runs the moves in one transaction of the comanda connection: all of them or none.
template <typename TMovimento> void EmTransacao(TConexaoBanco& conexao, TMovimento movimento)
{
    // The function passed in must use this same connection and must not begin or commit a
    // transaction itself. An exception thrown in it undoes its work and still reaches the caller.
    conexao.BeginTrans();
    try {
        movimento();
        conexao.CommitTrans();
    } catch (...) {
        conexao.RollbackTrans();
        throw;
    }
}

// Ends in "AND ", so a condition must follow. Column 0 is the item and columns 1 to 5 describe the
// document it is on. Cancelled items are not excluded and move along with the others.
const char* const ItensAbertos
    = "SELECT CMD_ITEM.AUTONUM, CMD_NOTA.DOCUMENTO, CMD_NOTA.NUM_COMANDA, CMD_NOTA.FLG_TIPO_DOC, CMD_NOTA.DATA, "
      "CMD_NOTA.HORA FROM CMD_NOTA INNER JOIN CMD_ITEM ON CMD_NOTA.DOCUMENTO = CMD_ITEM.DOCUMENTO "
      "WHERE CMD_NOTA.CHK_BAIXA = 'F' AND CMD_ITEM.CHK_BAIXA = 'F' AND ";

TOrigemTransferencia OrigemDaLinha(const QVector<QVariant>& linha)
{
    return { linha.value(1).toInt(), linha.value(2).toInt(), linha.value(3), linha.value(4), linha.value(5) };
}

} // namespace

// Nothing happens when both numbers are equal or when the source has no open item.
void TDMRestaurante::TransfereComanda(int Origem, int Destino)
{
    if (Origem == Destino)
        return;
    TConexaoBanco& conexao = ConexaoComandas();
    const TResultadoSql itens = conexao.Consulta(
        QLatin1String(ItensAbertos) + QStringLiteral("CMD_NOTA.NUM_COMANDA = :piCmd ORDER BY CMD_ITEM.AUTONUM"),
        { QStringLiteral("piCmd") }, { Origem });
    if (itens.Linhas.isEmpty())
        return;
    // The items of every open document of the source; each document is reopened and closed when emptied.
    QList<int> documentos;
    // Collects each document once, in the order in which its first item appears.
    for (const auto& linha : itens.Linhas) {
        if (!documentos.contains(linha.value(1).toInt()))
            documentos << linha.value(1).toInt();
    }
    EmTransacao(conexao, [&] {
        // One MoveItens call per document, all in the same transaction. If document 100 holds
        // items 1 and 3 and document 101 holds item 2, the calls receive 1 and 3, then 2, and each
        // can close its own source.
        for (int documento : documentos) {
            QList<int> doDocumento;
            TOrigemTransferencia origem;
            for (const auto& linha : itens.Linhas) {
                if (linha.value(1).toInt() != documento)
                    continue;
                // The rows of one document repeat the same header, so the first of them is enough.
                if (doDocumento.isEmpty())
                    origem = OrigemDaLinha(linha);
                doDocumento << linha.value(0).toInt();
            }
            MoveItens(conexao, origem, Destino, doDocumento);
        }
    });
}

void TDMRestaurante::TransfereItemComanda(int Origem, int Destino, int Item)
{
    Q_UNUSED(Origem) // the item leaves the document it is on
    TConexaoBanco& conexao = ConexaoComandas();
    const TResultadoSql item
        = conexao.Consulta(QLatin1String(ItensAbertos) + QStringLiteral("CMD_ITEM.AUTONUM = :piItem"),
            { QStringLiteral("piItem") }, { Item });
    // An item that does not exist or is already settled is left as it is, without an error.
    if (item.Linhas.isEmpty())
        return;
    const TOrigemTransferencia origem = OrigemDaLinha(item.Linhas.first());
    // Compared with the comanda the item is on now, as read from the database, so an item already
    // at the destination is not marked as moved.
    if (origem.Comanda == Destino)
        return;
    EmTransacao(conexao, [&] { MoveItens(conexao, origem, Destino, { Item }); });
}

// The item is only flagged: its row remains and CHK_BAIXA does not change. AbreMesa comes after
// the update, so that it reads the new state.
void TDMRestaurante::CancelaItemComanda(int Item, int Documento)
{
    ConexaoComandas().Execute(QStringLiteral("UPDATE CMD_ITEM SET CHK_CANCELADO = 'T' WHERE AUTONUM = :piItem"),
        { QStringLiteral("piItem") }, { Item });
    AbreMesa(Documento);
}

void TDMRestaurante::RestauraComanda(int Cupom, int Comanda)
{
    // The document must be looked up first, because the update below sets CUPOM to 0 and so
    // removes the number it is found by.
    const int documento = AchaDocumentoComandaCupom(Cupom, Comanda);
    const QStringList nome { QStringLiteral("piDoc") };
    // Each statement reports its own failure; the next number is still restored.
    (void)DMDados->ExecutaComandasComandoSql(
        QStringLiteral("UPDATE CMD_NOTA SET CHK_BAIXA = 'F', CUPOM = 0 WHERE DOCUMENTO = :piDoc"), nome, { documento },
        true);
    (void)DMDados->ExecutaComandasComandoSql(
        QStringLiteral("UPDATE CMD_ITEM SET CHK_BAIXA = 'F' WHERE DOCUMENTO = :piDoc"), nome, { documento }, true);
}

void TDMRestaurante::RestauraComandas(int Cupom, QString& Mensagem)
{
    // The failure text is set in advance, so it is what remains if an exception ends the method
    // early.
    Mensagem = QStringLiteral("Comandas não restauradas!");
    // One number of this sale that already has an open document stops the whole restore before any
    // change; reopening would leave that number with two open documents.
    const TResultadoSql reaberta = ConexaoComandas().Consulta(
        QStringLiteral("SELECT NUM_COMANDA FROM CMD_NOTA WHERE CHK_BAIXA = 'F' AND NUM_COMANDA IN "
                       "(SELECT NUM_COMANDA FROM CMD_NOTA WHERE CUPOM = :piCup)"),
        { QStringLiteral("piCup") }, { Cupom });
    if (!reaberta.Linhas.isEmpty()) {
        Mensagem = QStringLiteral("A comanda ") + reaberta.Linhas.first().value(0).toString()
            + QStringLiteral(" já foi reaberta.\rNenhuma comanda foi restaurada!");
        return;
    }
    // The numbers come from the items of the sale, in the sale database, and each is then reopened
    // through RestauraComanda.
    const TResultadoSql numeros = DMConnect->DBVenda->Consulta(
        QStringLiteral("SELECT num_comanda FROM vnd_item WHERE cod_vnd_nota = :piCup AND num_comanda > 0 "
                       "GROUP BY num_comanda"),
        { QStringLiteral("piCup") }, { Cupom });
    QString lista;
    for (const auto& linha : numeros.Linhas) {
        RestauraComanda(Cupom, linha.value(0).toInt());
        lista += FormatFloat(QStringLiteral("000"), linha.value(0).toInt()) + QStringLiteral(" |");
    }
    // Removes the last bar but keeps the space before it, which separates the list from the next
    // word. Comandas 12 and 15 give "012 |015 " and the message "As comandas 012 |015 foram
    // restauradas!".
    lista.chop(1);
    Mensagem = numeros.Linhas.size() < 2
        ? QStringLiteral("A comanda ") + lista + QStringLiteral("foi restaurada!")
        : QStringLiteral("As comandas ") + lista + QStringLiteral("foram restauradas!");
}

void TDMRestaurante::BaixaComandasKit(int Cupom)
{
    TConexaoBanco& conexao = ConexaoComandas();
    // Only documents of type 'K' tied to this sale and still open; a null CHK_BAIXA counts as open
    // throughout this method.
    const TResultadoSql kits = conexao.Consulta(
        QStringLiteral("SELECT DOCUMENTO, NUM_COMANDA FROM CMD_NOTA WHERE CUPOM = :piCup AND FLG_TIPO_DOC = 'K' "
                       "AND ISNULL(CHK_BAIXA, 'F') = 'F'"),
        { QStringLiteral("piCup") }, { Cupom });
    for (const auto& kit : kits.Linhas) {
        const int documento = kit.value(0).toInt();
        // The products that the sale took from this comanda: what waiters added since stays open.
        const TResultadoSql produtos = DMConnect->DBVenda->Consulta(
            QStringLiteral(
                "SELECT DISTINCT cod_prod FROM vnd_item WHERE cod_vnd_nota = :piCup AND num_comanda = :piCmd"),
            { QStringLiteral("piCup"), QStringLiteral("piCmd") }, { Cupom, kit.value(1) });
        // Each comanda has its own transaction, so a failure in the second leaves the first
        // settled. The exception also ends the loop.
        EmTransacao(conexao, [&] {
            // Items are matched by product code, not by item number. If the sale has product 7 and
            // the comanda holds open items of 7 and 9, the item of 9 stays open.
            for (const auto& produto : produtos.Linhas)
                conexao.Execute(QStringLiteral("UPDATE CMD_ITEM SET CHK_BAIXA = 'T' WHERE DOCUMENTO = :piDoc "
                                               "AND COD_PROD = :piProd AND ISNULL(CHK_BAIXA, 'F') = 'F'"),
                    { QStringLiteral("piDoc"), QStringLiteral("piProd") }, { documento, produto.value(0) });
            // Read after the updates and inside the transaction, so it sees what they closed. In
            // the example one open item is left and the document is not settled.
            const TResultadoSql abertos = conexao.Consulta(
                QStringLiteral(
                    "SELECT COUNT(*) FROM CMD_ITEM WHERE DOCUMENTO = :piDoc AND ISNULL(CHK_BAIXA, 'F') = 'F'"),
                { QStringLiteral("piDoc") }, { documento });
            if (abertos.Linhas.value(0).value(0).toInt() == 0)
                conexao.Execute(QStringLiteral("UPDATE CMD_NOTA SET CHK_BAIXA = 'T' WHERE DOCUMENTO = :piDoc"),
                    { QStringLiteral("piDoc") }, { documento });
        });
        GravaLog(QStringLiteral("Comanda kit baixada: doc:") + QString::number(documento));
    }
}
