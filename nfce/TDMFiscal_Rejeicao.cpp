// The automatic corrections of a rejected NFC-e: each known rejection code changes the first
// document of the module's component so that its cause is gone, reading the store's master data
// through the sales connection, before the queue signs and sends it again.

#include "nfce/TDMFiscal.h"

#include "core/FerramentasValores.h"
#include "core/RotinasEstrutura.h"
#include "core/RotinasTexto.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/CodigosTributarios.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"

namespace {

TCurrency Arredonda2(TCurrency valor)
{
    return TCurrency(ArredondaValor(2, valor.ParaDouble()));
}

// Sets ok to false when the text is not a whole number that fits an int: "0045" gives 45, "AB12"
// fails. Callers skip the item then.
int CodigoProduto(const QString& cProd, bool& ok)
{
    return cProd.trimmed().toInt(&ok);
}

} // namespace

// True says that the code has a correction, not that the document changed: a lookup that finds
// nothing still ends in true. False means an empty component or a code without a correction. The
// correction works on the component's first document, so the rejected one must be loaded before
// the call.
bool TDMFiscal::TrataRejeicao(int CodRejeicao)
{
    if (acNfc_->NotasFiscais().Count() == 0)
        return false;
    switch (CodRejeicao) {
    case 231:
        VerificaIE();
        return true;
    case 391:
    case 963:
        VerificaIntergracaoFormaPag();
        return true;
    case 395:
        VerificaQrCode();
        return true;
    case 434:
        acNfc_->NotasFiscais().Items(0).NFe().Ide.indIntermed = TindIntermed::iiOperacaoSemIntermediador;
        return true;
    case 528:
        RecalculaTributos();
        return true;
    case 778:
        VerificaNCM();
        return true;
    case 865:
    case 866:
        RecalculaPag();
        return true;
    case 869:
        RecalculaTroco();
        return true;
    case 882:
    case 884:
        VerificaGTIN();
        return true;
    case 928:
    case 930:
    case 931:
        VerificaBeneficio(CodRejeicao);
        return true;
    default:
        return false;
    }
}

// Without a row in loja the document keeps the registration it has; a failed query is logged and
// changes nothing either.
void TDMFiscal::VerificaIE()
{
    try {
        const TResultadoSql linha = ConexaoVenda->Consulta(QStringLiteral("select ie from loja"));
        if (linha.Linhas.isEmpty())
            return;
        const QString ie = linha.Linhas.first().value(0).toString().trimmed();
        TNFe& nfe = acNfc_->NotasFiscais().Items(0).NFe();
        if (ie != nfe.Emit.IE)
            nfe.Emit.IE = ie;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("VerificaIE: ") + MensagemErro(erro));
    }
}

// Works in two directions: an instant payment with no integration informed is set to not
// integrated, while store credit, cash and cheque lose that value again. Card payments are not
// touched.
void TDMFiscal::VerificaIntergracaoFormaPag()
{
    for (TpagCollectionItem& pag : acNfc_->NotasFiscais().Items(0).NFe().pag) {
        if (pag.tPag == TnfFormaPagamento::fpPagamentoInstantaneo && pag.tpIntegra == TtpIntegra::tiNaoInformado)
            pag.tpIntegra = TtpIntegra::tiPagNaoIntegrado;
        else if ((pag.tPag == TnfFormaPagamento::fpCreditoLoja || pag.tPag == TnfFormaPagamento::fpDinheiro
                     || pag.tPag == TnfFormaPagamento::fpCheque)
            && pag.tpIntegra == TtpIntegra::tiPagNaoIntegrado)
            pag.tpIntegra = TtpIntegra::tiNaoInformado;
    }
}

void TDMFiscal::VerificaQrCode()
{
    TNFe& nfe = acNfc_->NotasFiscais().Items(0).NFe();
    QString qr = nfe.infNFeSupl.qrCode;
    // The replaced piece runs from the slashes to the page name, so the parameters after it stay
    // as they were. Other states, or an empty old host, leave the address unchanged.
    if (nfe.Ide.cUF == 31 && !HostQrCodeAntigo31.isEmpty())
        qr.replace(QStringLiteral("//") + HostQrCodeAntigo31 + QStringLiteral("/portalnfce/sistema/qrcode.xhtml"),
            QStringLiteral("//") + HostQrCodeNovo31 + QStringLiteral("/portalnfce/sistema/qrcode.xhtml"));
    nfe.infNFeSupl.qrCode = qr;
}

// Rounds the items first and then adds up the rounded values, so that the totals match the items
// as written. Three items with a PIS of 0.334 become 0.33 each and total 0.99, while adding before
// rounding would give 1.00.
void TDMFiscal::RecalculaTributos()
{
    TNFe& nfe = acNfc_->NotasFiscais().Items(0).NFe();
    TICMSTot& tot = nfe.Total.ICMSTot;
    TICMSTot soma;
    TCurrency liquido;
    for (TDetCollectionItem& det : nfe.Det) {
        TImposto& imp = det.Imposto;
        TProd& prod = det.Prod;
        imp.PIS.vPIS = Arredonda2(imp.PIS.vPIS);
        imp.COFINS.vCOFINS = Arredonda2(imp.COFINS.vCOFINS);
        imp.ICMS.vICMS = Arredonda2(imp.ICMS.vICMS);
        imp.ICMS.vBC = Arredonda2(imp.ICMS.vBC);
        imp.ICMS.vICMSDeson = Arredonda2(imp.ICMS.vICMSDeson);
        imp.ICMS.vFCP = Arredonda2(imp.ICMS.vFCP);
        imp.vTotTrib = Arredonda2(imp.vTotTrib);
        prod.vProd = Arredonda2(prod.vProd);
        prod.vDesc = Arredonda2(prod.vDesc);
        prod.vOutro = Arredonda2(prod.vOutro);
        soma.vPIS += imp.PIS.vPIS;
        soma.vCOFINS += imp.COFINS.vCOFINS;
        soma.vICMS += imp.ICMS.vICMS;
        soma.vBC += imp.ICMS.vBC;
        soma.vICMSDeson += imp.ICMS.vICMSDeson;
        soma.vFCP += imp.ICMS.vFCP;
        soma.vProd += prod.vProd;
        soma.vDesc += prod.vDesc;
        soma.vOutro += prod.vOutro;
        soma.vTotTrib += imp.vTotTrib;
        // The net value of an item is product less discount plus other charges: 10.00 - 1.00 +
        // 0.50 = 9.50.
        liquido += Arredonda2(prod.vProd - prod.vDesc + prod.vOutro);
    }
    tot.vPIS = soma.vPIS;
    tot.vCOFINS = soma.vCOFINS;
    tot.vICMS = soma.vICMS;
    tot.vBC = soma.vBC;
    tot.vICMSDeson = soma.vICMSDeson;
    tot.vFCP = soma.vFCP;
    tot.vProd = soma.vProd;
    tot.vDesc = soma.vDesc;
    tot.vOutro = soma.vOutro;
    tot.vTotTrib = soma.vTotTrib;
    // Freight is not summed from the items in this loop, so the value already in the totals is
    // used: nets of 9.50 and 20.00 with freight of 5.00 give 34.50.
    tot.vNF = liquido + tot.vFrete;
}

// Items whose product code is not numeric, or for which no NCM is found, keep the one they have.
void TDMFiscal::VerificaNCM()
{
    for (TDetCollectionItem& det : acNfc_->NotasFiscais().Items(0).NFe().Det) {
        bool ok = false;
        const int codigo = CodigoProduto(det.Prod.cProd, ok);
        if (!ok)
            continue;
        const QString ncm = SoNumeros(AchaNcmProduto(codigo));
        if (!ncm.isEmpty())
            det.Prod.NCM = ncm;
    }
}

// Adds up what was tendered, without taking off the change; callers handle vTroco themselves.
double TDMFiscal::SomaPag()
{
    double soma = 0;
    for (const TpagCollectionItem& pag : acNfc_->NotasFiscais().Items(0).NFe().pag)
        soma += pag.vPag.ParaDouble();
    return soma;
}

void TDMFiscal::RecalculaPag()
{
    TNFe& nfe = acNfc_->NotasFiscais().Items(0).NFe();
    // The difference is what the payments lack, after change, to equal the document's total. With
    // a total of 50, payments of 30 and 25 and no change it is 50 - 55 = -5, and the first payment
    // goes from 30 to 25.
    const double diferenca = nfe.Total.ICMSTot.vNF.ParaDouble() - (SomaPag() - nfe.pag.vTroco.ParaDouble());
    for (TpagCollectionItem& pag : nfe.pag) {
        if (pag.vPag.ParaDouble() > 0) {
            pag.vPag = TCurrency(pag.vPag.ParaDouble() + diferenca);
            // The first payment with a positive value absorbs the whole difference; going on would
            // apply it again to the next one.
            return;
        }
        if (pag.tPag == TnfFormaPagamento::fpOutro)
            pag.xPag = QStringLiteral("Voucher");
    }
}

// Removes the change instead of recomputing it. With a total of 50 and 60 paid, the change becomes
// 0 and RecalculaPag lowers the first payment to 50. When less than the total was paid, nothing is
// altered.
void TDMFiscal::RecalculaTroco()
{
    TNFe& nfe = acNfc_->NotasFiscais().Items(0).NFe();
    const double d = SomaPag() - nfe.Total.ICMSTot.vNF.ParaDouble();
    // The sums are made in double, so equality is tested with a tolerance of half the fourth
    // decimal place.
    if (std::abs(d) < 0.00005) {
        nfe.pag.vTroco = TCurrency();
    } else if (d > 0) {
        // The change has to be cleared before RecalculaPag, which subtracts it from the amount
        // paid.
        nfe.pag.vTroco = TCurrency();
        RecalculaPag();
    }
}

void TDMFiscal::VerificaGTIN()
{
    for (TDetCollectionItem& det : acNfc_->NotasFiscais().Items(0).NFe().Det) {
        bool ok = false;
        const int codigo = CodigoProduto(det.Prod.cProd, ok);
        if (!ok)
            continue;
        const QString barras = AchaBarrasProduto(codigo);
        GravaLog(QStringLiteral("Alterando produto ") + det.Prod.cProd + QStringLiteral(" Barras anterior: ")
            + det.Prod.cEAN + QStringLiteral(" para: ") + barras);
        // Both the sales and the taxable unit get the same code; a product without one leaves the
        // item's two fields alone.
        if (!barras.isEmpty()) {
            det.Prod.cEAN = barras;
            det.Prod.cEANTrib = barras;
        }
    }
}

// Looks for the benefit code on the product first and then takes the default of the item's CST.
// Codes 930 and 931 fill in a missing benefit, 928 removes one for which neither source has a
// code. An item that already has a benefit is never given a different one.
void TDMFiscal::VerificaBeneficio(int CodRejeicao)
{
    for (TDetCollectionItem& det : acNfc_->NotasFiscais().Items(0).NFe().Det) {
        QString benef = AchaBeneficioProduto(det.Prod.cProd);
        QString cst;
        NfCstToString(det.Imposto.ICMS.CST, cst);
        if (benef.trimmed().isEmpty()) {
            bool desonera = false;
            AchaCstBeneficio(cst, benef, desonera);
        }
        benef = benef.trimmed();
        if (!benef.isEmpty() && det.Prod.cBenef.isEmpty()) {
            if (CodRejeicao == 930 || CodRejeicao == 931) {
                GravaLog(QStringLiteral("Alterando produto beneficio ") + benef);
                det.Prod.cBenef = benef;
                // The reason for the relief is set together with the benefit code, not left as it
                // was.
                det.Imposto.ICMS.motDesICMS = TnfMotivoDesoneracaoICMS::mdiOutros;
            }
        } else if (CodRejeicao == 928 && !det.Prod.cBenef.isEmpty() && benef.isEmpty()) {
            GravaLog(QStringLiteral("Removendo beneficio produto ") + benef);
            det.Prod.cBenef.clear();
        }
    }
}

// Looks at the product record alone, without the CST default that VerificaBeneficio falls back on,
// so it can remove a benefit which that method would keep.
void TDMFiscal::RetiraBeneficio()
{
    for (TDetCollectionItem& det : acNfc_->NotasFiscais().Items(0).NFe().Det) {
        if (AchaBeneficioProduto(det.Prod.cProd).isEmpty()) {
            GravaLog(QStringLiteral("Removendo beneficio... "));
            det.Prod.cBenef.clear();
        }
    }
}

namespace {

// The column name becomes part of the statement, as it cannot be bound, so it must be a fixed name
// from the code; the product code is bound. An empty result covers no connection, no product and
// an empty column. Errors are raised to the callers, which log them.
QString CampoProduto(TConexaoBanco* venda, const char* coluna, const QVariant& codigo)
{
    if (!venda)
        return QString();
    const TResultadoSql linha
        = venda->Consulta(QStringLiteral("select %1 from produto where cod_prod = :piPrd").arg(QLatin1String(coluna)),
            { QStringLiteral("piPrd") }, { codigo });
    return linha.Linhas.isEmpty() ? QString() : linha.Linhas.first().value(0).toString().trimmed();
}

} // namespace

QString TDMFiscal::AchaBarrasProduto(int CodProd)
{
    try {
        return CampoProduto(ConexaoVenda, "codigo_barras", CodProd);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("AchaBarrasProduto: ") + MensagemErro(erro));
        return QString();
    }
}

QString TDMFiscal::AchaNcmProduto(int CodProd)
{
    try {
        const QString ncm = SoNumeros(CampoProduto(ConexaoVenda, "cod_ncm", CodProd));
        // The registered NCM is exchanged for its successor if it has expired. An empty answer
        // makes VerificaNCM keep the one in the document.
        return ncm.isEmpty() ? QString() : VerificaNCMValido(ncm);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("AchaNcmProduto: ") + MensagemErro(erro));
        return QString();
    }
}

QString TDMFiscal::AchaBeneficioProduto(const QString& Prod)
{
    try {
        return CampoProduto(ConexaoVenda, "cod_cbenef", Prod);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("AchaBeneficioProduto: ") + MensagemErro(erro));
        return QString();
    }
}

void TDMFiscal::AchaCstBeneficio(const QString& cst, QString& cBenef, bool& IsDesonera)
{
    // Both outputs are reset before anything can fail, so the caller does not read a value left
    // from an earlier item.
    cBenef.clear();
    IsDesonera = false;
    try {
        if (!ConexaoVenda)
            return;
        const TResultadoSql linha = ConexaoVenda->Consulta(
            QStringLiteral("select cod_beneficio_padrao, chk_desonera from cad_cst where cst = :psCst"),
            { QStringLiteral("psCst") }, { cst });
        if (linha.Linhas.isEmpty())
            return;
        cBenef = linha.Linhas.first().value(0).toString().trimmed();
        IsDesonera = linha.Linhas.first().value(1).toString() == QLatin1String("T");
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("AchaCstBeneficio: ") + MensagemErro(erro));
    }
}

// Gives back the same NCM unless the list shows that its validity has ended. An unknown code, a
// missing connection and a failed query all leave it as it came.
QString TDMFiscal::VerificaNCMValido(const QString& sNcm)
{
    QString resultado = sNcm;
    try {
        if (!ConexaoVenda)
            return resultado;
        const TResultadoSql linha = ConexaoVenda->Consulta(
            QStringLiteral("select vigencia_fin, ncm_pos_vigencia from ncm_list where ncm = :psNcm"),
            { QStringLiteral("psNcm") }, { sNcm });
        if (linha.Linhas.isEmpty())
            return resultado;
        const QDateTime fim = linha.Linhas.first().value(0).toDateTime();
        // The comparison includes the time: a validity that ends today at 00:00 is already over
        // during today. An end date that is missing or not later than the fixed lower bound does
        // not count as an expiry.
        if (fim.isValid() && fim.date() > QDate(1900, 4, 9) && Agora() > fim)
            resultado = linha.Linhas.first().value(1).toString().trimmed();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("VerificaNCMValido: ") + MensagemErro(erro));
    }
    return resultado;
}
