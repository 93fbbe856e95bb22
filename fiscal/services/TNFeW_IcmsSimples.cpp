// The ICMS groups of the Simples Nacional (ICMSSN101 to ICMSSN900, by CSOSN) and of single-phase
// fuel taxation (ICMS02, ICMS15, ICMS53 and ICMS61, by CST, whatever the regime).

#include "fiscal/services/TNFeW.h"

#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/TNFeWRotinas.h"

using namespace TNFeWRotinas;

// Writes the inner ICMS group for the two cases that do not go through the normal regime's
// dispatch. Both methods are called by GerarGrupoICMS with the outer group open; they open the
// inner group, write orig and the code, add the fields that the code calls for, and close it. The
// Simples Nacional method is mostly assembled from the shared runs, while the fuel method writes
// its own fields because it taxes by quantity and by an amount per unit.
void TNFeW::GerarGrupoICMSSN(int i)
{
    TGerador& g = *Gerador;
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    const QString grupo = QStringLiteral("ICMSSN") + CSOSNIcmsToGrupo(icms.CSOSN);
    g.wGrupo(grupo, QStringLiteral("N") + CSOSNIcmsToIdCampo(icms.CSOSN));
    IcmsTexto("N11", "orig", 1, 1, 1, OrigemMercadoriaToStr(icms.orig));
    IcmsTexto("N12a", "CSOSN", 3, 3, 1, CSOSNIcmsToStr(icms.CSOSN));
    // The credit pair is shared by 101, 201 and 900. The lambda tests nothing, so a case where the
    // credit is optional must check before calling it.
    const auto credito = [&] {
        IcmsPercentual("N29", "pCredSN", 1, icms.pCredSN);
        IcmsValor("N30", "vCredICMSSN", 1, icms.vCredICMSSN);
    };
    using enum TnfCSOSNIcms;
    switch (icms.CSOSN) {
    case csosn101:
        credito();
        break;
    case csosn201:
        GerarGrupoICMSST_Base(i, false);
        GerarGrupoICMSFCPST(i, 1);
        credito();
        break;
    case csosn202:
    case csosn203:
        GerarGrupoICMSST_Base(i, false);
        GerarGrupoICMSFCPST(i, 1);
        break;
    case csosn500:
        // The same runs as CST 60, with other field ids. GerarGrupoICMSFCPRetido does not look at
        // the version, so the 4.00 test below has to surround it.
        GerarGrupoICMSRetido(i, "N26.1");
        if (Desde(400)) {
            GerarGrupoICMSFCPRetido(i, "N27a");
            GerarGrupoICMSEfetivo(i);
        }
        break;
    case csosn900:
        GerarGrupoICMSProprio(i);
        // In 900 both the own ICMS and the ST are optional, whereas 201, 202 and 203 send the ST
        // run without a test.
        if (Algum({ icms.vBCST, icms.vICMSST }))
            GerarGrupoICMSST_Base(i, false);
        GerarGrupoICMSFCPST(i, 1);
        // The rate decides for the pair: a vCredICMSSN with pCredSN at zero is not written.
        if (icms.pCredSN > TCurrency())
            credito();
        break;
    default:
        break; // 102, 103, 300, 400: orig and CSOSN only
    }
    g.wGrupo('/' + grupo);
}

void TNFeW::GerarGrupoICMSMonofasico(int i)
{
    TGerador& g = *Gerador;
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    const QString grupo = QStringLiteral("ICMS") + CSTIcmsToGrupo(icms.CST, NFe->infNFe.Versao);
    // Taxed quantities have four decimals and always go with occurrence 0.
    const auto quantidade = [this](const char* tag, TCurrency valor) {
        Campo(TnfTipoCampo::tcDe4, "N15", tag, 1, 15, 0, Dec(valor), DescricaoICMS(tag));
    };
    // The amount per unit also has four decimals but a maximum of 5. Its occurrence is a parameter
    // because CST 53 passes 0 where the other codes pass 1.
    const auto adRem = [this](const char* tag, int ocorrencia, TCurrency valor) {
        Campo(TnfTipoCampo::tcDe4, "N15", tag, 1, 5, ocorrencia, Dec(valor), DescricaoICMS(tag));
    };
    g.wGrupo(grupo, QStringLiteral("N") + CSTIcmsToIdCampo(icms.CST));
    IcmsTexto("N11", "orig", 1, 1, 1, OrigemMercadoriaToStr(icms.orig));
    IcmsTexto("N12", "CST", 2, 2, 1, CSTIcmsToStr(icms.CST));
    using enum TnfCSTIcms;
    switch (icms.CST) {
    case cst02:
    case cst15:
        quantidade("qBCMono", icms.qBCMono);
        adRem("adRemICMS", 1, icms.adRemICMS);
        IcmsValor("N17", "vICMSMono", 1, icms.vICMSMono);
        // CST 02 ends with its own tax. CST 15 goes on to the fields of the retention, so the
        // first three fields are common to both.
        if (icms.CST == cst02)
            break;
        quantidade("qBCMonoReten", icms.qBCMonoReten);
        adRem("adRemICMSReten", 1, icms.adRemICMSReten);
        IcmsValor("N17", "vICMSMonoReten", 1, icms.vICMSMonoReten);
        // The reduction and its motive go together: a zero reduction leaves out both, even if a
        // motive is set.
        if (!icms.pRedAdRem.EhZero()) {
            Campo(TnfTipoCampo::tcDe2, "N17", "pRedAdRem", 1, 5, 1, Dec(icms.pRedAdRem), DescricaoICMS("pRedAdRem"));
            IcmsTexto("N33b", "motRedAdRem", 1, 1, 1, motRedAdRemToStr(icms.motRedAdRem));
        }
        break;
    // The deferral: tax of the operation, percentage and amount deferred, then the tax due. All
    // six fields go with occurrence 0, so this code can do without them.
    case cst53:
        quantidade("qBCMono", icms.qBCMono);
        adRem("adRemICMS", 0, icms.adRemICMS);
        IcmsValor("N17", "vICMSMonoOp", 0, icms.vICMSMonoOp);
        Campo(TnfTipoCampo::tcDe4, "N17", "pDif", 1, 15, 0, Dec(icms.pDif), DescricaoICMS("pDif"));
        IcmsValor("N17", "vICMSMonoDif", 0, icms.vICMSMonoDif);
        IcmsValor("N17", "vICMSMono", 0, icms.vICMSMono);
        break;
    // Safe to treat as CST 61 only because the caller filters the codes with Monofasico first.
    default: // cst61
        quantidade("qBCMonoRet", icms.qBCMonoRet);
        adRem("adRemICMSRet", 1, icms.adRemICMSRet);
        IcmsValor("N17", "vICMSMonoRet", 1, icms.vICMSMonoRet);
        break;
    }
    g.wGrupo('/' + grupo);
}
