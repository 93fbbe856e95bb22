#include "nfce/TTributo.h"

#include "core/FerramentasValores.h"
#include "fiscal/model/TNFeImpostos.h"
#include "nfce/CodigosTributarios.h"

#include <algorithm>

namespace {

double Arredonda(double valor)
{
    return ArredondaValor(1, valor);
}

} // namespace

// With base 100, normal 9, bruto 18 and reduzida true, the reduction is 50, the remaining base 50
// and the ICMS 18% of 50, which is 9. A reduced call divides by bruto, so bruto must not be 0
// then.
void TTributo::IcmsEfetivo(TICMS& icms, double base, double normal, double bruto, bool reduzida)
{
    double pICMSEfet = normal;
    double pRedBCEfet = 0;
    double vBCEfet = base;
    if (reduzida) {
        pICMSEfet = bruto;
        pRedBCEfet = Arredonda((1 - normal / bruto) * 100);
        vBCEfet = Arredonda(base * (100 - pRedBCEfet) / 100);
    }
    if (vBCEfet <= 0) {
        icms.pICMSEfet = TCurrency();
        icms.pRedBCEfet = TCurrency();
        icms.vBCEfet = TCurrency();
        icms.vICMSEfet = TCurrency();
        return;
    }
    icms.pICMSEfet = pICMSEfet;
    icms.pRedBCEfet = pRedBCEfet;
    icms.vBCEfet = vBCEfet;
    icms.vICMSEfet = Arredonda(pICMSEfet * vBCEfet / 100);
}

void TTributo::CamposComuns(TICMS& icms)
{
    icms.orig = TnfOrigemMercadoria::oeNacional;
    icms.modBC = TnfDeterminacaoBaseIcms::dbiValorOperacao;
    icms.modBCST = TnfDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
    icms.pMVAST = TCurrency();
    icms.pRedBCST = TCurrency();
    icms.vBCST = TCurrency();
    icms.pICMSST = TCurrency();
    icms.vICMSST = TCurrency();
}

void TTributo::Tributacao(TImposto& Imposto) const
{
    TICMS& icms = Imposto.ICMS;
    const QChar letra = sit_trib.isEmpty() ? QChar() : sit_trib.at(0);
    CamposComuns(icms);

    if (regime_tributario == 1) {
        if (letra == u'F') {
            icms.CSOSN = TnfCSOSNIcms::csosn500;
            IcmsEfetivo(icms, vlr_base_icms, perc_icms, perc_icms_bruto, BaseIcmsReduzida(perc_icms_bruto, perc_icms));
        } else if (letra == u'I' || letra == u'N') {
            icms.CSOSN = TnfCSOSNIcms::csosn300;
        } else if (letra == u'T') {
            icms.CSOSN = TnfCSOSNIcms::csosn102;
        }
        return;
    }

    if (letra == u'T') {
        icms.CST = TnfCSTIcms::cst00;
        icms.vBC = vlr_base_icms;
        icms.pICMS = perc_icms;
        if (perc_fcp > 0) {
            icms.vBCFCP = icms.vBC;
            icms.pFCP = perc_fcp;
            icms.vFCP = Arredonda(perc_fcp * icms.vBCFCP.ParaDouble() / 100);
        }
        // Taken from the normal rate over the whole base: 9% of 100 is 9, the same, up to
        // rounding, as the gross 18% over the reduced base of 50 set below.
        icms.vICMS = Arredonda(perc_icms * vlr_base_icms / 100);
        if (BaseIcmsReduzida(perc_icms_bruto, perc_icms)) {
            icms.CST = TnfCSTIcms::cst20;
            icms.pICMS = perc_icms_bruto;
            icms.pRedBC = Arredonda((1 - perc_icms / perc_icms_bruto) * 100);
            icms.vBC = Arredonda(vlr_base_icms * perc_icms / perc_icms_bruto);
        }
    } else if (letra == u'F') {
        icms.CST = TnfCSTIcms::cst60;
    } else if (letra == u'I') {
        icms.CST = TnfCSTIcms::cst40;
    } else if (letra == u'N') {
        icms.CST = TnfCSTIcms::cst41;
    }
    if (benef.isEmpty())
        return;
    icms.motDesICMS = TnfMotivoDesoneracaoICMS::mdiOutros;
    if (!desonera)
        return;
    // Base 100, rate 18 and reduction 50 give 100 * 0.18 * 0.5 / 0.82, about 10.98. The test on p
    // avoids a zero or negative divisor, and without a reduction the product is 0; both cases end
    // at the floor of 0.01.
    const double p = icms.pICMS.ParaDouble() / 100;
    const double r = icms.pRedBC.ParaDouble() / 100;
    const double desonerado = p < 1 ? Arredonda(vlr_base_icms * p * r / (1 - p)) : 0.0;
    icms.vICMSDeson = std::max(desonerado, 0.01);
}
