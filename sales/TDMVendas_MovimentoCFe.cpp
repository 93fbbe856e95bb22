// The sale rows made from an issued CF-e (a delivery order issued as a CF-e from its window): one
// VND_NOTA row and one VND_ITEM row per item, so that the sale is part of the till's movement.

#include "core/ErroIgnorado.h"
#include "core/RegistrosSistema.h"
#include "core/TDMDados.h"
#include "fiscal/model/ConversaoImpostos.h"
#include "nfce/CodigosTributarios.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TDMVendas.h"
#include "sat/TCFe.h"

#include <QRegularExpression>

namespace {

// A text of the document as the sale tables keep it: without single quotes and commas.
QString TextoDocumento(const QString& texto)
{
    // The parameter is const, so the removal works on a copy: "D'AGUA, 20L" becomes "DAGUA 20L".
    QString t = texto;
    return t.remove(QLatin1Char('\'')).remove(QLatin1Char(','));
}

// Drops a pending edit or insert and leaves a dataset in any other state alone. A failure is
// recorded and not passed on, so the movement is still written.
void CancelaEdicao(TConsultaBanco* dados)
{
    try {
        if (dados && (dados->State() == dsEdit || dados->State() == dsInsert))
            dados->Cancel();
    } catch (const std::exception&) {
        // dados cannot be null here, since the calls that may throw come after the null test.
        GravaErroIgnorado(
            QStringLiteral("GeraMovimentoCFe: edição de ") + dados->objectName() + QStringLiteral(" não cancelada"));
    }
}

} // namespace

// Reads the CF-e from its XML and inserts the sale row first, then its items, all under the code
// Cupom. Payment sums, change and tax codes come from the document; the employee, the customer and
// the series come from the caller.
void TDMVendas::GeraMovimentoCFe(int Cupom, int cod_fun, int cod_cli, int nf_serie, const QString& Xml)
{
    // Unsaved changes in the two shared tables are discarded, not posted, before the new rows are
    // inserted by direct statements.
    CancelaEdicao(DMDados->tbItem);
    CancelaEdicao(DMDados->tbNota);
    QString texto = Xml;
    // toUtf8 below produces UTF-8 bytes, so a header that still announced UTF-16 would contradict
    // them and mislead the parser.
    texto.replace(QLatin1String("UTF-16"), QLatin1String("UTF-8"));
    TCFe cfe;
    cfe.SetXMLString(texto.toUtf8());

    double dinheiro = 0, cheque = 0, cartao = 0, prazo = 0;
    // The sale starts as "V" and becomes "P" as soon as one payment is store credit, whatever the
    // others are: 30.00 in cash and 20.00 on store credit give dinheiro 30, prazo 20 and "P".
    // GrvExc relies on this letter to decide whether to lower the customer's balance.
    QString forma = QStringLiteral("V");
    for (int i = 0; i < cfe.Pagto.Count(); ++i) {
        const double v = cfe.Pagto[i].vMP.ParaDouble();
        switch (cfe.Pagto[i].cMP) {
        case TnfCodigoMP::mpDinheiro:
            dinheiro += v;
            break;
        case TnfCodigoMP::mpCheque:
            cheque += v;
            break;
        // Credit and debit cards share one sum, because the sale row has a single card column.
        case TnfCodigoMP::mpCartaodeCredito:
        case TnfCodigoMP::mpCartaodeDebito:
            cartao += v;
            break;
        case TnfCodigoMP::mpCreditoLoja:
            prazo += v;
            forma = QStringLiteral("P");
            break;
        default:
            break;
        }
    }
    // The regime of the issuer is fixed for the document and selects, for every item, which pair
    // of tax conversions is used.
    const bool simples = cfe.Emit.cRegTrib == TnfRegTrib::RTSimplesNacional;
    const QDateTime dia = cfe.ide.dEmi();
    // Joins the date of one field with the time of another. The date columns receive dia, the hour
    // columns this combined value.
    const QDateTime emissao(dia.date(), cfe.ide.hEmi());
    (void)DMDados->ExecutaComandoSql(
        QStringLiteral("INSERT INTO VND_NOTA (COD_LOJA, COD_VND_NOTA, DATA_EMISSAO, DATA_MOVIMENTO, HORA_EMISSAO, "
                       "COD_FUNC, COD_CLI, FLG_FORMA_PAG, VLR_TOTAL, VLR_DINHEIRO, VLR_CHEQUE, VLR_CARTAO, VLR_PRAZO, "
                       "VLR_DESCONTO, VLR_ACRESCIMO, VLR_TROCO, COD_VERSAO_APP, NF_MODELO, NF_SERIE, NF_NUMERO, "
                       "NF_CHAVE, NF_CNF, SAT_SERIE, FLG_CONFIRMADA, CNPJ) VALUES (1, :c, :d, :d, :h, :f, :cli, :fp, "
                       ":tot, :din, :chq, :car, :prz, :des, :acr, :tro, :ver, :mod, :ser, :num, :chv, :cnf, :sat, "
                       "'T', :cnpj)"),
        { "c", "d", "h", "f", "cli", "fp", "tot", "din", "chq", "car", "prz", "des", "acr", "tro", "ver", "mod", "ser",
            "num", "chv", "cnf", "sat", "cnpj" },
        { Cupom, dia, emissao, cod_fun, cod_cli, forma, cfe.Total.ICMSTot.vProd.ParaDouble(), dinheiro, cheque, cartao,
            prazo, cfe.Total.DescAcrEntr.vDescSubtot.ParaDouble(), cfe.Total.DescAcrEntr.vAcresSubtot.ParaDouble(),
            // The change as the sales keep it: negative.
            -cfe.Pagto.vTroco.ParaDouble(), VersaoSistema.VersaoLocal, QString::number(cfe.ide.modelo), nf_serie,
            cfe.ide.nCFe, QString(cfe.infCFe.ID).remove(QRegularExpression(QStringLiteral("\\D"))), cfe.ide.cNF,
            QString::number(cfe.ide.nserieSAT), TextoDocumento(cfe.ide.CNPJ) },
        true);
    // Each item repeats the sale code and the dates, and its number fills both ITEM and NF_ITEM.
    // VLR_RATEIO is a net value, the share of the surcharge less the share of the discount: 1.00
    // and 2.50 give -1.50.
    for (int i = 0; i < cfe.Det.Count(); ++i) {
        const TCFe::TDetCollectionItem& d = cfe.Det[i];
        const TCFe::TProd& p = d.Prod;
        // Outside Simples Nacional the code gets a leading zero, so "00" is stored as "000"; the
        // CSOSN is stored as converted.
        const QString cst
            = simples ? CSOSNIcmsToStr(d.Imposto.ICMS.CSOSN) : QStringLiteral("0") + CSTIcmsToStr(d.Imposto.ICMS.CST);
        const QString letra = simples ? CSOSNIcmsToSitTrib(d.Imposto.ICMS.CSOSN) : CSTIcmsToSitTrib(d.Imposto.ICMS.CST);
        bool numero = false;
        // The cost can be looked up only by a numeric product code: "00123" looks up 123, while
        // "A12" skips the lookup and stores a cost of 0. COD_PROD receives the document's text in
        // both cases.
        const int produto = p.cProd.trimmed().toInt(&numero);
        const double custo = numero ? AchaCusto(produto) : 0.0;
        (void)DMDados->ExecutaComandoSql(
            QStringLiteral(
                "INSERT INTO VND_ITEM (COD_LOJA, COD_VND_NOTA, COD_VEND, VLR_PRECO_CUSTO, COD_PIS, COD_COFINS, "
                "NF_CST_ICMS, NF_CSOSN, FLG_SITUACAO_TRIB, ITEM, NF_ITEM, COD_PROD, CODIGO_BARRAS, "
                "FLG_UNIDADE_VENDA, DESCPROD, QTDE_SAIDA, VLR_DESCONTO, VLR_ACRESCIMO, VLR_RATEIO, "
                "VLR_PRECO_UNIT, VLR_PRECO_TOTAL, DATA_SAIDA, HORA_SAIDA, NF_CFOP, NF_CEST, NF_NCM) VALUES "
                "(1, :c, 0, :cus, 0, 0, :cst, :sn, :sit, :it, :it, :pro, :bar, :un, :desc, :qtd, :vd, :vo, "
                ":rat, :pu, :pt, :d, :h, :cfop, :cest, :ncm)"),
            { "c", "cus", "cst", "sn", "sit", "it", "pro", "bar", "un", "desc", "qtd", "vd", "vo", "rat", "pu", "pt",
                "d", "h", "cfop", "cest", "ncm" },
            { Cupom, custo, cst, simples ? QStringLiteral("T") : QStringLiteral("F"), letra, d.nItem,
                TextoDocumento(p.cProd), TextoDocumento(p.cEAN), TextoDocumento(p.uCom), TextoDocumento(p.xProd),
                p.qCom.ParaDouble(), p.vDesc.ParaDouble(), p.vOutro.ParaDouble(),
                p.vRatAcr.ParaDouble() - p.vRatDesc.ParaDouble(), p.vUnCom, p.vProd.ParaDouble(), dia, emissao,
                TextoDocumento(p.CFOP), TextoDocumento(p.CEST), TextoDocumento(p.NCM) },
            true);
    }
}
