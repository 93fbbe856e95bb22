/*
 * Cancels one sale in the database and takes it out of the running session totals.
 * AbreNotaExclusao has to load the sale row into qrNotEx first, because GrvExc reads the receipt
 * code from that open query and returns at once without it. GrvExc then marks the sale, lowers the
 * totals in SessaoVenda, lowers the customer's balance for a sale on credit, and walks the items
 * loaded by AbreItensExclusao to mark them and update the stock.
 */
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/os/Relogio.h"
#include "sales/TDMVendas.h"

namespace {

const QString kVendaExc = QStringLiteral(
    "SELECT COD_VND_NOTA, ECF, NF_CHAVE, NF_MODELO, NF_NUMERO, COD_CLI, COD_FUNC, COD_FUNC_CANCEL, DATA_EMISSAO, "
    "VLR_TOTAL, VLR_DINHEIRO, VLR_TROCO, CHK_CUPOM_EXCLUIDO, FLG_FORMA_PAG, DATA_CANCEL, CHK_EXPORTADO, "
    "CHK_CANCELADO_ECF FROM VND_NOTA WHERE COD_VND_NOTA = :piCup");
// Rows already marked as excluded are left out, so an item removed from the sale earlier is not
// passed to the stock update again by GrvExc.
const QString kItensExc = QStringLiteral(
    "SELECT I.COD_LOJA, I.COD_VND_NOTA, I.COD_VND_ITEM, I.COD_PROD, I.QTDE_SAIDA, I.VLR_PRECO_UNIT, "
    "I.VLR_PRECO_TOTAL, I.NUM_COMANDA, I.CHK_EXCLUIDO, I.CHK_CANCELADO_ECF, P.DESCRICAO FROM VND_ITEM I "
    "LEFT JOIN PRODUTO P ON P.COD_PROD = I.COD_PROD WHERE I.COD_VND_NOTA = :piCup AND "
    "I.CHK_EXCLUIDO = 'F' ORDER BY I.COD_VND_ITEM");

} // namespace

bool TDMVendas::AbreNotaExclusao(int Cupom)
{
    // The query is built on the first call and kept in the member; later calls reuse its SQL,
    // table and key and change only the parameter.
    if (!qrNotEx) {
        qrNotEx = new TConsultaBanco(&DMDados->ConexaoVenda(), QStringLiteral("qrNotEx"), this);
        qrNotEx->SetSQL(kVendaExc);
        qrNotEx->DefineTabela(QStringLiteral("VND_NOTA"));
        qrNotEx->DefineChave({ QStringLiteral("COD_VND_NOTA") });
    }
    qrNotEx->Close();
    qrNotEx->ParamByName(QStringLiteral("piCup")).Value = Cupom;
    qrNotEx->Open();
    return !qrNotEx->IsEmpty();
}

void TDMVendas::AbreItensExclusao(int Cupom)
{
    if (!qrIteEx) {
        qrIteEx = new TConsultaBanco(&DMDados->ConexaoVenda(), QStringLiteral("qrIteEx"), this);
        qrIteEx->SetSQL(kItensExc);
        qrIteEx->DefineTabela(QStringLiteral("VND_ITEM"));
        qrIteEx->DefineChave({ QStringLiteral("COD_VND_ITEM") });
    }
    qrIteEx->Close();
    qrIteEx->ParamByName(QStringLiteral("piCup")).Value = Cupom;
    qrIteEx->Open();
}

void TDMVendas::GrvExc(bool& IsComanda)
{
    // Set before the first return, so the caller gets a defined answer even when nothing is
    // cancelled.
    IsComanda = false;
    if (!qrNotEx || !qrNotEx->Active() || qrNotEx->IsEmpty())
        return;
    // The code is copied to a local because AbreNotaExclusao closes this same query. Reopening it
    // makes the edit start from the row as it is now, and the row may be gone, hence the second
    // empty check.
    const int cupom = qrNotEx->FieldByName(QStringLiteral("COD_VND_NOTA")).AsInteger();
    AbreNotaExclusao(cupom);
    if (qrNotEx->IsEmpty())
        return;
    qrNotEx->Edit();
    qrNotEx->FieldByName(QStringLiteral("CHK_CUPOM_EXCLUIDO")).SetValue(QStringLiteral("T"));
    qrNotEx->FieldByName(QStringLiteral("CHK_CANCELADO_ECF")).SetValue(QStringLiteral("T"));
    qrNotEx->FieldByName(QStringLiteral("CHK_EXPORTADO")).SetValue(QStringLiteral("F"));
    qrNotEx->FieldByName(QStringLiteral("COD_FUNC_CANCEL")).SetValue(SessaoVenda.Codigo_Autorizacao);
    qrNotEx->FieldByName(QStringLiteral("DATA_CANCEL")).SetValue(Agora());
    // GravaRegistro asks the operator after its retries; what it could not write stays as it was.
    (void)DMDados->GravaRegistro(qrNotEx, QStringLiteral("Exclusão"));
    DMDados->AutenticaCupom(cupom, false);

    const double total = qrNotEx->FieldByName(QStringLiteral("VLR_TOTAL")).AsFloat();
    // The drawer gives back the cash that the sale left in it (cash plus the change, which is
    // negative), as the closing counted it: a sale paid by card or on credit left none.
    SessaoVenda.nTotalSangria -= qrNotEx->FieldByName(QStringLiteral("VLR_DINHEIRO")).AsFloat()
        + qrNotEx->FieldByName(QStringLiteral("VLR_TROCO")).AsFloat();
    // For a total of 37.50 paid with 50.00 in cash and a change of -12.50, both session totals
    // fall by 37.50. With no cash and no change, only nTotalVenda falls.
    SessaoVenda.nTotalVenda -= total;

    const int cliente = qrNotEx->FieldByName(QStringLiteral("COD_CLI")).AsInteger();
    // Only a sale on credit with a customer touches the balance: 200.00 less a sale of 37.50
    // leaves 162.50.
    if (qrNotEx->FieldByName(QStringLiteral("FLG_FORMA_PAG")).AsString() == QLatin1String("P") && cliente > 0) {
        PreparaConsultasCliente();
        DMDados->qrCli->Close();
        DMDados->qrCli->ParamByName(QStringLiteral("piCli")).Value = cliente;
        // qrCli matches the code or the bar code. This filler text keeps the bar code half from
        // picking another customer.
        DMDados->qrCli->ParamByName(QStringLiteral("psCli")).Value = QStringLiteral("XyXyXyX");
        DMDados->qrCli->Open();
        if (!DMDados->qrCli->IsEmpty()) {
            DMDados->qrCli->Edit();
            DMDados->qrCli->FieldByName(QStringLiteral("VLR_SALDO"))
                .SetValue(DMDados->qrCli->FieldByName(QStringLiteral("VLR_SALDO")).AsFloat() - total);
            (void)DMDados->GravaRegistro(DMDados->qrCli, QStringLiteral("Exclusão"));
        }
    }

    AbreItensExclusao(cupom);
    qrIteEx->First();
    while (!qrIteEx->Eof()) {
        qrIteEx->Edit();
        qrIteEx->FieldByName(QStringLiteral("CHK_EXCLUIDO")).SetValue(QStringLiteral("T"));
        qrIteEx->FieldByName(QStringLiteral("CHK_CANCELADO_ECF")).SetValue(QStringLiteral("T"));
        (void)DMDados->GravaRegistro(qrIteEx, QStringLiteral("Exclusão"));
        DMDados->AutenticaItem(qrIteEx->FieldByName(QStringLiteral("COD_VND_ITEM")).AsInteger());
        // One item with a positive NUM_COMANDA is enough, and later items never set the answer
        // back to false.
        if (qrIteEx->FieldByName(QStringLiteral("NUM_COMANDA")).AsInteger() > 0)
            IsComanda = true;
        AtualizaEstoqueProduto(qrIteEx->FieldByName(QStringLiteral("COD_PROD")).AsInteger(),
            qrIteEx->FieldByName(QStringLiteral("QTDE_SAIDA")).AsFloat(), false);
        qrIteEx->Next();
    }
}
