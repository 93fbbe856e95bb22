// The item's tax group (imposto) and its ICMS group: the choice of the inner group by regime and
// CST, and the groups of the normal regime (ICMS00 to ICMS90, ICMSPart and ICMSST).

#include "fiscal/services/TNFeW.h"

#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/TNFeWRotinas.h"

using namespace TNFeWRotinas;

namespace {

// Decides which tax groups an item gets and writes the ICMS ones of the normal regime. Control
// runs from the imposto group, which chooses between service and goods, to the ICMS group, which
// chooses by CST and regime, and then to the inner group, whose name and body both depend on the
// CST. The dispatching methods open and close the groups, while the body methods write just the
// fields between. The body methods must therefore be called with the inner group open, after orig
// and CST. Options combined with the environment can force some fields that would otherwise be
// left out.
bool Forcar(TForcarGeracaoTag opcao, TnfTipoAmbiente tpAmb)
{
    switch (opcao) {
    case TForcarGeracaoTag::fgtSempre:
        return true;
    case TForcarGeracaoTag::fgtSomenteProducao:
        return tpAmb == TnfTipoAmbiente::taProducao;
    case TForcarGeracaoTag::fgtSomenteHomologacao:
        return tpAmb == TnfTipoAmbiente::taHomologacao;
    // Leads to the final false, which also covers a value outside the enumeration.
    case TForcarGeracaoTag::fgtNunca:
        break;
    }
    return false;
}

// This list must agree with the switch in GerarGrupoICMSMonofasico, whose default branch writes
// the fields of CST 61. A code added here without a case there would get those fields.
bool Monofasico(TnfCSTIcms cst)
{
    using enum TnfCSTIcms;
    return cst == cst02 || cst == cst15 || cst == cst53 || cst == cst61;
}

} // namespace

// Gives the suffix that follows "ICMS" in the name of the inner group. Several codes can share one
// group: CST 41 gives "40", so the item is written in ICMS40 with 41 in its CST field. A code
// without a group gives an empty string, which leaves the plain name ICMS and leads to the alert
// in GerarGrupoICMSNormal.
QString CSTIcmsToGrupo(TnfCSTIcms valor, double versao)
{
    using enum TnfCSTIcms;
    switch (valor) {
    case cst00:
        return QStringLiteral("00");
    case cst10:
        return QStringLiteral("10");
    case cst20:
        return QStringLiteral("20");
    case cst30:
        return QStringLiteral("30");
    case cst40:
    case cst41:
    case cst50:
        return QStringLiteral("40");
    case cst51:
        return QStringLiteral("51");
    case cst60:
        return QStringLiteral("60");
    case cst70:
        return QStringLiteral("70");
    case cst80:
        return QStringLiteral("80");
    case cst81:
        return QStringLiteral("81");
    case cst90:
        return QStringLiteral("90");
    case cstPart10:
    case cstPart90:
        return QStringLiteral("Part");
    case cstRep41:
        return QStringLiteral("ST");
    case cstRep60:
        // The version is a double, so it is rounded to hundredths before the comparison: 3.9999999
        // times 100 rounds to 400 and counts as 4.00, where truncation would give 399. Version
        // 3.10 gives 310 and the suffix "60".
        return qRound(versao * 100) >= 400 ? QStringLiteral("ST") : QStringLiteral("60");
    case cst02:
        return QStringLiteral("02");
    case cst15:
        return QStringLiteral("15");
    case cst53:
        return QStringLiteral("53");
    case cst61:
        return QStringLiteral("61");
    default:
        return QString();
    }
}

bool TNFeW::ForcarTag938() const
{
    return Forcar(Opcoes.ForcarGerarTagRejeicao938, NFe->Ide.tpAmb);
}

// The final consumer is a condition on top of the option: even with fgtSempre the result is false
// for another kind of buyer. ForcarTag938 has no such condition and depends on the option and the
// environment alone.
bool TNFeW::ForcarTag906() const
{
    return NFe->Ide.indFinal == TnfConsumidorFinal::cfConsumidorFinal
        && Forcar(Opcoes.ForcarGerarTagRejeicao906, NFe->Ide.tpAmb);
}

// Writes the whole tax group of item i. The sequence of calls is the sequence of the groups in the
// XML, which the NF-e schema fixes, so a new tax has to be inserted at its place there and not at
// the end.
void TNFeW::GerarGrupoImposto(int i)
{
    TGerador& g = *Gerador;
    const TImposto& imposto = NFe->Det[i].Imposto;
    g.wGrupo(QStringLiteral("imposto"), QStringLiteral("M01"));
    IcmsValor("M02", "vTotTrib", 0, imposto.vTotTrib);
    // Either sign makes the item a service: a filled cSitTrib in any layout, or a service code in
    // layouts above 3.00. With cListServ "14.01" and no cSitTrib, a 3.10 document takes the
    // service branch and a 3.00 document the goods branch.
    const bool servico = imposto.ISSQN.cSitTrib != TnfISSQNcSitTrib::ISSQNcSitTribVazio
        || (versaoCent_ > 300 && !imposto.ISSQN.cListServ.isEmpty());
    if (servico) {
        // A service carries ISSQN in place of ICMS and II. IPI may accompany it from layout 3.00
        // on and comes before ISSQN.
        if (Desde(300))
            GerarGrupoIPI(i);
        GerarGrupoISSQN(i);
    } else {
        GerarGrupoICMS(i);
        GerarGrupoIPI(i);
        GerarGrupoII(i);
    }
    // These four calls are common to services and goods. The conditions for leaving a contribution
    // out are inside the called methods, so none are needed here.
    GerarGrupoPIS(i);
    GerarGrupoPISST(i);
    GerarGrupoCOFINS(i);
    GerarGrupoCOFINSST(i);
    // The test has to be here because GerarGrupoICMSUFDest writes its group unconditionally. The
    // partition percentage alone decides: amounts for the consumer's state with pICMSInterPart at
    // zero produce no group.
    if (imposto.ICMSUFDest.pICMSInterPart > TCurrency())
        GerarGrupoICMSUFDest(i);
    g.wGrupo(QStringLiteral("/imposto"));
}

void TNFeW::GerarGrupoICMS(int i)
{
    TGerador& g = *Gerador;
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    g.wGrupo(QStringLiteral("ICMS"), QStringLiteral("N01"));
    // Tested before the regime, so that a Simples Nacional issuer with one of these codes gets the
    // group by CST and not one by CSOSN. Past this test, any CRT other than crtSimplesNacional
    // falls to the normal regime.
    if (Monofasico(icms.CST))
        GerarGrupoICMSMonofasico(i);
    else if (NFe->Emit.CRT == TnfCRT::crtSimplesNacional)
        GerarGrupoICMSSN(i);
    else
        GerarGrupoICMSNormal(i);
    g.wGrupo(QStringLiteral("/ICMS"));
}

void TNFeW::GerarGrupoICMSNormal(int i)
{
    TGerador& g = *Gerador;
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    // Kept in a variable because the same name closes the group at the end. For CST 20 the pair is
    // ICMS20 and /ICMS20.
    const QString grupo = QStringLiteral("ICMS") + CSTIcmsToGrupo(icms.CST, NFe->infNFe.Versao);
    g.wGrupo(grupo, QStringLiteral("N") + CSTIcmsToIdCampo(icms.CST));
    IcmsTexto("N11", "orig", 1, 1, 1, OrigemMercadoriaToStr(icms.orig));
    IcmsTexto("N12", "CST", 2, 2, 1, CSTIcmsToStr(icms.CST));
    using enum TnfCSTIcms;
    switch (icms.CST) {
    case cst00:
        GerarGrupoICMS00(i);
        break;
    case cst10:
    // The partition codes share the bodies of CST 10 and 90. Those methods look at the CST again
    // to tell the two forms apart, although the group opened above is already ICMSPart.
    case cstPart10:
        GerarGrupoICMS10(i);
        break;
    case cst20:
        GerarGrupoICMS20(i);
        break;
    case cst30:
        GerarGrupoICMS30(i);
        break;
    case cst40:
    case cst41:
    case cst50:
        GerarGrupoICMS40(i);
        break;
    case cst51:
        GerarGrupoICMS51(i);
        break;
    case cst60:
        GerarGrupoICMS60(i);
        break;
    case cst70:
        GerarGrupoICMS70(i);
        break;
    case cst90:
    case cstPart90:
        GerarGrupoICMS90(i);
        break;
    case cstRep41:
    case cstRep60:
        GerarGrupoICMSST(i);
        break;
    default:
        // ICMS80, ICMS81 and the plain ICMS of a CST without group hold only orig and CST, and no
        // group of that name exists in the NF-e layout: the document would be refused.
        Alerta("N12", "CST", DescricaoICMS("CST"),
            QStringLiteral("CST sem grupo de ICMS no leiaute da NF-e [") + CSTIcmsToStr(icms.CST) + ']');
        break;
    }
    // Reached from every case, the alert included, so the group opened above is always closed.
    g.wGrupo('/' + grupo);
}

void TNFeW::GerarGrupoICMS00(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    IcmsTexto("N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(icms.modBC));
    IcmsValor("N15", "vBC", 1, icms.vBC);
    IcmsPercentual("N16", "pICMS", 1, icms.pICMS);
    IcmsValor("N17", "vICMS", 1, icms.vICMS);
    // ICMS00 has no FCP base of its own in the schema, which is why this does not call
    // GerarGrupoICMSFCP: that method would add vBCFCP. A vBCFCP filled in the item has no effect
    // here.
    if (Desde(400) && Algum({ icms.pFCP, icms.vFCP })) {
        IcmsPercentual("N17b", "pFCP", 1, icms.pFCP);
        IcmsValor("N17c", "vFCP", 1, icms.vFCP);
    }
}

// ICMS10 (CST 10) and ICMSPart (CST 10 of the partition between states).
void TNFeW::GerarGrupoICMS10(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    const bool partilha = icms.CST == TnfCSTIcms::cstPart10;
    IcmsTexto("N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(icms.modBC));
    IcmsValor("N15", "vBC", 1, icms.vBC);
    // Only ICMSPart has this reduction, placed after vBC and written with two decimals. CST 10
    // proper has no pRedBC field.
    if (partilha)
        Campo(TnfTipoCampo::tcDe2, "N14", "pRedBC", 1, 5, 0, Dec(icms.pRedBC), DescricaoICMS("pRedBC"));
    IcmsPercentual("N16", "pICMS", 1, icms.pICMS);
    IcmsValor("N17", "vICMS", 1, icms.vICMS);
    // The issuer's own FCP is left out of ICMSPart, while the FCP by ST further down is open to
    // both forms.
    if (!partilha)
        GerarGrupoICMSFCP(i, 1, "N17a", "N17b", "N17c");
    GerarGrupoICMSST_Base(i, false);
    GerarGrupoICMSFCPST(i, 1);
    // The two forms end differently: the partition closes with pBCOp and UFST, ICMS10 with the
    // relief from ST.
    if (partilha)
        GerarGrupoICMSPartilha(i);
    else
        GerarGrupoICMSSTDeson(i);
}

void TNFeW::GerarGrupoICMS20(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    IcmsTexto("N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(icms.modBC));
    // The reduction is what sets this group apart, so it is passed with occurrence 1, and it
    // stands before vBC here.
    IcmsPercentual("N14", "pRedBC", 1, icms.pRedBC);
    IcmsValor("N15", "vBC", 1, icms.vBC);
    IcmsPercentual("N16", "pICMS", 1, icms.pICMS);
    IcmsValor("N17", "vICMS", 1, icms.vICMS);
    GerarGrupoICMSFCP(i, 1, "N17a", "N17b", "N17c");
    GerarGrupoICMSDeson(i, 310, "N27a", "N28", "N28b");
}

// CST 30 has no ICMS of the issuer's own, so the ST fields follow directly after CST and modBC to
// vICMS are absent.
void TNFeW::GerarGrupoICMS30(int i)
{
    GerarGrupoICMSST_Base(i, false);
    GerarGrupoICMSFCPST(i, 1);
    GerarGrupoICMSDeson(i, 310, "N27a", "N28", "N28b");
}

// ICMS40 holds CST 40, 41 and 50.
void TNFeW::GerarGrupoICMS40(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    // The relief has two shapes. From 3.10 it has its own value, vICMSDeson, with ids of the N13
    // series. Before that the relieved amount travels in vICMS, and the motive is added only when
    // that amount is above zero.
    if (Desde(310)) {
        GerarGrupoICMSDeson(i, 310, "N13a", "N13b", "N13c");
    } else {
        IcmsValor("N17", "vICMS", 0, icms.vICMS);
        if (icms.vICMS > TCurrency())
            IcmsTexto("N28", "motDesICMS", 1, 1, 0, MotivoDesoneracaoICMSToStr(icms.motDesICMS));
    }
}

void TNFeW::GerarGrupoICMS51(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    // In this group modBC may be missing: dbiNenhum stands for no choice and suppresses the field
    // instead of writing a code for it.
    if (icms.modBC != TnfDeterminacaoBaseIcms::dbiNenhum)
        IcmsTexto("N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(icms.modBC));
    IcmsPercentual("N14", "pRedBC", 1, icms.pRedBC);
    IcmsTexto("N14a", "cBenefRBC", 8, 10, 0, icms.cBenefRBC);
    IcmsValor("N15", "vBC", 1, icms.vBC);
    IcmsPercentual("N16", "pICMS", 1, icms.pICMS);
    // The operation's ICMS, the deferred percentage and amount, and the ICMS due are written as
    // they were filled in. Nothing here derives vICMS from vICMSOp and vICMSDif.
    IcmsValor("N16a", "vICMSOp", 1, icms.vICMSOp);
    IcmsPercentual("N16b", "pDif", 1, icms.pDif);
    IcmsValor("N16c", "vICMSDif", 1, icms.vICMSDif);
    IcmsValor("N17", "vICMS", 1, icms.vICMS);
    GerarGrupoICMSFCP(i, 1, "N17a", "N17b", "N17c");
    // The deferred FCP is tested apart from the FCP run above, so either can appear without the
    // other. vFCPEfet goes with occurrence 0, the other two with 1.
    if (Desde(400) && Algum({ icms.pFCPDif, icms.vFCPDif, icms.vFCPEfet })) {
        IcmsPercentual("N17d", "pFCPDif", 1, icms.pFCPDif);
        IcmsValor("N17e", "vFCPDif", 1, icms.vFCPDif);
        IcmsValor("N17f", "vFCPEfet", 0, icms.vFCPEfet);
    }
}

void TNFeW::GerarGrupoICMS60(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    // Before layout 2.00 the retained ICMS uses the ordinary ST tags, vBCST and vICMSST, and the
    // method ends there. Later layouts use the tags with the Ret suffix.
    if (!Desde(200)) {
        IcmsValor("N21", "vBCST", 1, icms.vBCST);
        IcmsValor("N23", "vICMSST", 1, icms.vICMSST);
        return;
    }
    GerarGrupoICMSRetido(i, "N26a");
    if (Desde(400))
        GerarGrupoICMSFCPRetido(i, "N23a");
    if (Desde(400))
        GerarGrupoICMSEfetivo(i);
}

// The fullest of these groups: own ICMS with reduction, FCP, ST, FCP by ST and both reliefs. The
// own and ST fields are sent without testing their values, unlike in ICMS90.
void TNFeW::GerarGrupoICMS70(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    IcmsTexto("N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(icms.modBC));
    IcmsPercentual("N14", "pRedBC", 1, icms.pRedBC);
    IcmsValor("N15", "vBC", 1, icms.vBC);
    IcmsPercentual("N16", "pICMS", 1, icms.pICMS);
    IcmsValor("N17", "vICMS", 1, icms.vICMS);
    GerarGrupoICMSFCP(i, 1, "N23a", "N23b", "N23d");
    GerarGrupoICMSST_Base(i, false);
    GerarGrupoICMSFCPST(i, 1);
    GerarGrupoICMSDeson(i, 300, "N27a", "N28", "N28b");
    GerarGrupoICMSSTDeson(i);
}

// ICMS90 (CST 90) and ICMSPart (CST 90 of the partition between states).
void TNFeW::GerarGrupoICMS90(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    const bool partilha = icms.CST == TnfCSTIcms::cstPart90;
    GerarGrupoICMSProprio(i);
    if (!partilha)
        GerarGrupoICMSFCP(i, 0, "N17a", "N17b", "N17c");
    // Every part of this group is optional, so ST is written only when its base or its tax has a
    // value. A margin pMVAST without either does not bring it in.
    if (Algum({ icms.vBCST, icms.vICMSST }))
        GerarGrupoICMSST_Base(i, true);
    // Stays outside the condition above because it tests its own three values.
    GerarGrupoICMSFCPST(i, 0);
    if (!partilha)
        GerarGrupoICMSDeson(i, 310, "N27a", "N28", "N28b");
    if (partilha)
        GerarGrupoICMSPartilha(i);
    else
        GerarGrupoICMSSTDeson(i);
}

// ICMSST: the ICMS retained before, repeated for the state of destination (CST 41 and 60).
void TNFeW::GerarGrupoICMSST(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    // An occurrence, not a condition: pST and vICMSSubstituto are handed to the writers in either
    // case from 4.00 on, with 1 when forced and 0 otherwise. GerarGrupoICMSRetido differs in that
    // it can leave the whole run out.
    const int f938 = ForcarTag938() ? 1 : 0;
    IcmsValor("N26", "vBCSTRet", 1, icms.vBCSTRet, "BC do ICMS ST retido");
    if (Desde(400)) {
        IcmsPercentual("N26a", "pST", f938, icms.pST);
        IcmsValor("N26b", "vICMSSubstituto", f938, icms.vICMSSubstituto);
    }
    IcmsValor("N27", "vICMSSTRet", 1, icms.vICMSSTRet);
    // Not shared with GerarGrupoICMSFCPRetido because occurrences, ids and descriptions differ:
    // here the fields go with occurrence 0, there with 1.
    if (Algum({ icms.vBCFCPSTRet, icms.pFCPSTRet, icms.vFCPSTRet })) {
        IcmsValor("N27a", "vBCFCPSTRet", 0, icms.vBCFCPSTRet, "Valor da Base de Cálculo do FCP");
        IcmsPercentual(
            "N27b", "pFCPSTRet", 0, icms.pFCPSTRet, "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
        IcmsValor("N27c", "vFCPSTRet", 0, icms.vFCPSTRet, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
    }
    // The amounts for the state of destination must follow the retained ones and come before the
    // effective rate, as in the schema's sequence.
    IcmsValor("N31", "vBCSTDest", 1, icms.vBCSTDest);
    IcmsValor("N32", "vICMSSTDest", 1, icms.vICMSSTDest);
    GerarGrupoICMSEfetivo(i);
}
