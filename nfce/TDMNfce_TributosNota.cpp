/*
 * Checks and corrects the tax data of a whole document against the product registry, item by item,
 * and then rebuilds its totals. The methods taking a TNFe do the work; their namesakes without one
 * apply it to the first note of the AcNFC component, or do nothing if there is none. Registry
 * look-ups mostly catch and log their own errors, so one failing item keeps its values and the
 * rest are still handled. RecalculaTributos sums what the items hold at that moment, so item
 * corrections have to come before it.
 */
#include "core/ErroIgnorado.h"
#include "core/FerramentasValores.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/RotinasTexto.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/CodigosTributarios.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"

#include <algorithm>

namespace {

// Goes by the configured regime, whereas VerificaCSTCadastro goes by the CRT of the document. They
// have to agree, since CstSitTrib picks the code family with this one and its caller converts the
// text with the other.
bool Simples()
{
    return ParametrosSistema.NF_Config && ParametrosSistema.NF_Config->Regime_Trib == 1;
}

// A negative effective base is cleared together with its reduction and rate, so no rate is left
// without a base. The value itself is cleared only on request; a base of zero or more is not
// touched.
void ZeraBaseEfetivaNegativa(TICMS& icms, bool comValor)
{
    if (icms.vBCEfet.ParaDouble() >= 0)
        return;
    icms.vBCEfet = TCurrency();
    icms.pRedBCEfet = TCurrency();
    icms.pICMSEfet = TCurrency();
    if (comValor)
        icms.vICMSEfet = TCurrency();
}

} // namespace

// Turns the situation letter of the product into a CST or CSOSN. Cst keeps what the caller passed
// when the product is missing, the letter has no code or the query fails.
void TDMNfce::CstSitTrib(const QString& Produto, QString& Cst)
{
    try {
        const TResultadoSql linha = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT flg_situacao_trib FROM PRODUTO WHERE COD_PROD = :piPro"),
            { QStringLiteral("piPro") }, { Produto.toInt() });
        if (linha.Linhas.isEmpty())
            return;
        const QString codigo = CodigoDaLetra(linha.Linhas.first().value(0).toString().trimmed(), Simples());
        if (!codigo.isEmpty())
            Cst = codigo;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("CstSitTrib: ") + MensagemErro(erro));
    }
}

void TDMNfce::AchaCstBeneficio(const QString& Cst, QString& Beneficio, bool& Desonera)
{
    // Both results are reset before the query, so a missing CST or an error reads as no benefit
    // and not as that of the previous item.
    Beneficio.clear();
    Desonera = false;
    try {
        const TResultadoSql linha = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT cod_beneficio_padrao, chk_desonera FROM cad_cst WHERE cst = :psCst"),
            { QStringLiteral("psCst") }, { Cst });
        if (linha.Linhas.isEmpty())
            return;
        Beneficio = linha.Linhas.first().value(0).toString();
        Desonera = linha.Linhas.first().value(1).toString() == QLatin1String("T");
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("AchaCstBeneficio: ") + MensagemErro(erro));
    }
}

bool TDMNfce::VerificaReducaoBaseEfetiva(double PercIcmsBruto, double IcmsItem)
{
    return BaseIcmsReduzida(PercIcmsBruto, IcmsItem);
}

// The result starts as the NCM itself, apart from one fixed replacement, and stays so when the
// code is not in ncm_list or the query fails. The validity look-up uses the replaced code:
// 19012000 is searched as 19012010.
void TDMNfce::VerificaNCMValido(const QString& NCM, QString& Resultado)
{
    Resultado = SoNumeros(NCM) == QLatin1String("19012000") ? QStringLiteral("19012010") : NCM;
    try {
        const TResultadoSql linha = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT vigencia_fin, ncm_pos_vigencia FROM ncm_list WHERE ncm = :psNcm"),
            { QStringLiteral("psNcm") }, { Resultado });
        if (linha.Linhas.isEmpty())
            return;
        const QDateTime fim = linha.Linhas.first().value(0).toDateTime();
        // An end date up to 9 April 1900 is treated as no end at all. Past a real end date, the
        // successor code held in the same row is taken.
        if (fim.isValid() && fim.date() > QDate(1900, 4, 9) && Agora() > fim)
            Resultado = linha.Linhas.first().value(1).toString().trimmed();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("VerificaNCMValido: ") + MensagemErro(erro));
    }
}

// Unlike its neighbours, this one lets a database error through, so 0.0 means an unknown code or a
// stored zero, not a failed read.
double TDMNfce::AchaIcms(int Codigo)
{
    const TResultadoSql linha = DMDados->ConexaoVenda().Consulta(
        QStringLiteral("SELECT Percentual FROM ICMS WHERE COD_ICMS = :piCod"), { QStringLiteral("piCod") }, { Codigo });
    return linha.Linhas.isEmpty() ? 0.0 : linha.Linhas.first().value(0).toDouble();
}

// Works in two steps. A code that fails CSTValido is first replaced by the one from the product's
// situation letter; then, if chk_cst_cadastro is T, the product's own three-digit code overrides
// it. Under Simples the CSOSN is read and written, otherwise the CST.
void TDMNfce::VerificaCSTCadastro(TNFe& NFe)
{
    const bool simples = NFe.Emit.CRT == TnfCRT::crtSimplesNacional;
    const bool doCadastro = ParametrosSistema.NF_Config && ParametrosSistema.NF_Config->chk_cst_cadastro == "T";
    for (TDetCollectionItem& item : NFe.Det) {
        TICMS& icms = item.Imposto.ICMS;
        ZeraBaseEfetivaNegativa(icms, false);
        QString texto;
        if (simples)
            PcnCsosnToString(icms.CSOSN, texto);
        else
            NfCstToString(icms.CST, texto);
        if (!CSTValido(texto)) {
            // If no code is found, texto is unchanged and the same text is converted back.
            CstSitTrib(item.Prod.cProd, texto);
            if (simples)
                icms.CSOSN = StringCsosnNfCsosn(texto);
            else
                icms.CST = StringCstNfCst(texto);
        }
        if (!doCadastro)
            continue;
        try {
            const TResultadoSql linha
                = DMDados->ConexaoVenda().Consulta(QStringLiteral("SELECT cst FROM PRODUTO WHERE COD_PROD = :piPro"),
                    { QStringLiteral("piPro") }, { item.Prod.cProd.toInt() });
            const QString proprio
                = linha.Linhas.isEmpty() ? QString() : SoNumeros(linha.Linhas.first().value(0).toString());
            // Only a code of exactly three digits counts as filled in. The comparison is with
            // texto after the first step, so a code already right is not converted again.
            if (proprio.size() == 3 && proprio != texto) {
                if (simples)
                    icms.CSOSN = StringCsosnNfCsosn(proprio);
                else
                    icms.CST = StringCstNfCst(proprio);
            }
        } catch (const std::exception& erro) {
            GravaLog(QStringLiteral("VerificaCSTCadastro: ") + MensagemErro(erro));
        }
    }
}

// Fills in the benefit code, the exemption reason and the exempted ICMS of each item from the
// benefit registered for its CST.
void TDMNfce::VerificaCSTBeneficio(TNFe& NFe)
{
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    // The state's ICMS and FCP rates are added into one percentage, used for the fully exempt
    // codes 040 and 041.
    const double c = config ? config->AliquotaIcmsUF + config->AliquotaFcpUF : 0.0;
    for (TDetCollectionItem& item : NFe.Det) {
        TICMS& icms = item.Imposto.ICMS;
        QString texto;
        NfCstToString(icms.CST, texto);
        QString beneficio;
        bool desonera = false;
        AchaCstBeneficio(texto, beneficio, desonera);
        // Without a benefit the code is cleared, while the reason and exempted value stay as they
        // were.
        if (beneficio.isEmpty()) {
            item.Prod.cBenef.clear();
            continue;
        }
        item.Prod.cBenef = beneficio;
        icms.motDesICMS = TnfMotivoDesoneracaoICMS::mdiOutros;
        const double base = item.Prod.vProd.ParaDouble() - item.Prod.vDesc.ParaDouble();
        // The value -1 marks that nothing was computed; other CSTs, or a rate of 100 or more that
        // would divide by zero or turn the sign, leave vICMSDeson as it is.
        double desonerado = -1;
        if (texto == QLatin1String("020")) {
            const double p = icms.pICMS.ParaDouble() / 100;
            // The tax is worked out as contained in its own base. With a net value of 100.00, a
            // rate of 20 and a reduction of 50, this is 100 x 0.2 x 0.5 / 0.8 = 12.50.
            if (p < 1)
                desonerado = base * p * (icms.pRedBC.ParaDouble() / 100) / (1 - p);
        } else if ((texto == QLatin1String("040") || texto == QLatin1String("041")) && c < 100) {
            // The net price is grossed up first: with 100.00 and a combined rate of 20, 100 / 0.8
            // = 125.00, and 20 percent of that is 25.00.
            desonerado = base / (1 - c / 100) * (c / 100);
        }
        // A computed amount is written as at least 0.01, even when it rounds to zero.
        if (desonerado >= 0)
            icms.vICMSDeson = std::max(ArredondaValor(2, desonerado), 0.01);
    }
}

// Here the effective ICMS value goes to zero along with the base, which VerificaCSTCadastro does
// not do.
void TDMNfce::VerificaImpostosItens(TNFe& NFe)
{
    for (TDetCollectionItem& item : NFe.Det)
        ZeraBaseEfetivaNegativa(item.Imposto.ICMS, true);
}

void TDMNfce::VerificaNCMCadastro(TNFe& NFe, bool CorrigeNcm, bool CorrigeBarras)
{
    for (TDetCollectionItem& item : NFe.Det) {
        try {
            const TResultadoSql linha = DMDados->ConexaoVenda().Consulta(
                QStringLiteral("SELECT cod_ncm, codigo_barras FROM PRODUTO WHERE COD_PROD = :piPro"),
                { QStringLiteral("piPro") }, { item.Prod.cProd.toInt() });
            // A product not in the registry is skipped whole, including the CEST search below.
            if (linha.Linhas.isEmpty())
                continue;
            const QString ncm = SoNumeros(linha.Linhas.first().value(0).toString());
            const QString barras = linha.Linhas.first().value(1).toString().trimmed();
            if (CorrigeNcm && item.Prod.NCM != ncm)
                item.Prod.NCM = ncm;
            // Both barcode fields are set together so that the commercial and the taxable unit do
            // not end up with different codes.
            if (CorrigeBarras && item.Prod.cEAN != barras) {
                item.Prod.cEAN = barras;
                item.Prod.cEANTrib = barras;
            }
            // This has to follow the NCM correction, because the CEST is searched by the NCM the
            // item now has. A CEST already present is kept, and an error raised by AchaCest is
            // caught below.
            if (item.Prod.CEST.isEmpty())
                AchaCest(item.Prod.NCM, item.Prod.CEST);
        } catch (const std::exception& erro) {
            GravaLog(QStringLiteral("VerificaNCMCadastro: ") + MensagemErro(erro));
        }
    }
}

void TDMNfce::VerificaCSTCadastro()
{
    if (TNFe* nfe = PrimeiraNotaNfc(DMDados->AcNFC))
        VerificaCSTCadastro(*nfe);
}

void TDMNfce::VerificaCSTBeneficio()
{
    if (TNFe* nfe = PrimeiraNotaNfc(DMDados->AcNFC))
        VerificaCSTBeneficio(*nfe);
}

void TDMNfce::VerificaImpostosItens()
{
    if (TNFe* nfe = PrimeiraNotaNfc(DMDados->AcNFC))
        VerificaImpostosItens(*nfe);
}

void TDMNfce::VerificaNCMCadastro(bool CorrigeNcm, bool CorrigeBarras)
{
    if (TNFe* nfe = PrimeiraNotaNfc(DMDados->AcNFC))
        VerificaNCMCadastro(*nfe, CorrigeNcm, CorrigeBarras);
}

void TDMNfce::RecalculaTributos(TNFe& NFe)
{
    // Each item's value passes through ArredondaValor before it is added, so a total is the sum of
    // the adjusted items and not an adjusted sum.
    auto r = [](TCurrency valor) { return TCurrency(ArredondaValor(1, valor.ParaDouble())); };
    TCurrency vPIS, vCOFINS, vICMS, vBC, vICMSDeson, vFCP, vTotTrib, vProd, vDesc, vOutro, vLiquido;
    for (const TDetCollectionItem& item : NFe.Det) {
        const TImposto& imposto = item.Imposto;
        const TProd& prod = item.Prod;
        vPIS += r(imposto.PIS.vPIS);
        vCOFINS += r(imposto.COFINS.vCOFINS);
        vICMS += r(imposto.ICMS.vICMS);
        vBC += r(imposto.ICMS.vBC);
        vICMSDeson += r(imposto.ICMS.vICMSDeson);
        vFCP += r(imposto.ICMS.vFCP);
        vTotTrib += r(imposto.vTotTrib);
        vProd += r(prod.vProd);
        vDesc += r(prod.vDesc);
        vOutro += r(prod.vOutro);
        // The net of each item is adjusted as one figure, so vNF is summed apart from vProd, vDesc
        // and vOutro instead of being derived from their totals.
        vLiquido += r(prod.vProd - prod.vDesc + prod.vOutro);
    }
    TICMSTot& total = NFe.Total.ICMSTot;
    total.vPIS = vPIS;
    total.vCOFINS = vCOFINS;
    total.vICMS = vICMS;
    total.vBC = vBC;
    total.vICMSDeson = vICMSDeson;
    total.vFCP = vFCP;
    total.vProd = vProd;
    total.vDesc = vDesc;
    total.vOutro = vOutro;
    total.vTotTrib = vTotTrib;
    // The freight is read, not computed, so it must already be in the totals. Items netting 50.00
    // with freight of 8.00 give 58.00. The exempted ICMS is not taken off.
    total.vNF = vLiquido + total.vFrete;
}

void TDMNfce::RecalculaTributos()
{
    if (TNFe* nfe = PrimeiraNotaNfc(DMDados->AcNFC))
        RecalculaTributos(*nfe);
}

// Sums the ICMS of the items that are not excluded and have situation T. VLR_ICMS is used as a
// percentage: 18 on a price of 100.00 with an apportionment of -10.00 gives 16.20. ISNULL matters
// because a null apportionment would make the whole item drop out of the SUM. A failed query gives
// 0.0.
double TDMNfce::TotalIcmsCupom(int Cupom)
{
    try {
        const TResultadoSql linha = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT SUM((VLR_ICMS / 100) * (VLR_PRECO_TOTAL + ISNULL(VLR_RATEIO, 0))) FROM VND_ITEM "
                           "WHERE COD_VND_NOTA = :piCup AND CHK_EXCLUIDO = 'F' AND FLG_SITUACAO_TRIB = 'T'"),
            { QStringLiteral("piCup") }, { Cupom });
        return linha.Linhas.isEmpty() ? 0.0 : linha.Linhas.first().value(0).toDouble();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("TotalIcmsCupom: ") + MensagemErro(erro));
        return 0.0;
    }
}
