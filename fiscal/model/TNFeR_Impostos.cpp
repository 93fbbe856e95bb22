// The taxes of an item (imposto). ICMS is one flat record for every situation, so its fields are
// read from the ICMS group as a whole, whatever inner group holds them; the inner group then
// refines the CST where two situations share one code.

#include "fiscal/model/TNFeR.h"

#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TLeitor.h"
#include "fiscal/model/TNFe.h"

// The item's imposto group has just been cut out (level 2); without one, vTotTrib reads 0 and the
// tax groups keep their values.
void TNFeR::LerImposto(TImposto& imposto, bool presente)
{
    // Read before the level 3 cuts below, while imposto is still the current group.
    imposto.vTotTrib = Valor(QStringLiteral("vTotTrib"));
    if (!presente)
        return;
    // ICMS and the other taxes are siblings inside imposto. LerICMS may end with a level 4 group
    // selected, which does no harm because the next tax is cut again at level 3 from the same
    // imposto.
    if (Grupo(3, QStringLiteral("ICMS")))
        LerICMS(imposto.ICMS);
    LerOutrosImpostos(imposto);
}

void TNFeR::LerICMS(TICMS& icms)
{
    // The values are copied as written, with no arithmetic or cross-check: vBC 100.00, pICMS 18.00
    // and vICMS 17.99 are stored as just those three numbers. An amount whose tag is missing
    // becomes zero instead of keeping its former value, so a situation that uses few fields leaves
    // the rest at zero. All of this must happen before the level 4 tests at the end, which narrow
    // the selection to one inner group.
    icms.orig = Codigo(StrToOrigemMercadoria, QStringLiteral("orig"));
    icms.CST = Codigo(StrToCSTIcms, QStringLiteral("CST"));
    // The code goes through a number and back to text, so the converter sees it without leading
    // zeros: 0102 becomes "102". When the tag is absent, as in an item that carries a CST, the
    // converter is given "0".
    icms.CSOSN = CodigoDe(StrToCSOSNIcms, QString::number(Inteiro(QStringLiteral("CSOSN"))));
    icms.modBC = Codigo(StrToDeterminacaoBaseIcms, QStringLiteral("modBC"));
    icms.pRedBC = Valor(QStringLiteral("pRedBC"));
    icms.vBC = Valor(QStringLiteral("vBC"));
    icms.pICMS = Valor(QStringLiteral("pICMS"));
    icms.vICMSOp = Valor(QStringLiteral("vICMSOp"));
    icms.pDif = Valor(QStringLiteral("pDif"));
    icms.vICMSDif = Valor(QStringLiteral("vICMSDif"));
    icms.vICMS = Valor(QStringLiteral("vICMS"));
    icms.vBCFCP = Valor(QStringLiteral("vBCFCP"));
    icms.pFCP = Valor(QStringLiteral("pFCP"));
    icms.vFCP = Valor(QStringLiteral("vFCP"));
    icms.modBCST = Codigo(StrToDeterminacaoBaseIcmsST, QStringLiteral("modBCST"));
    icms.pMVAST = Valor(QStringLiteral("pMVAST"));
    icms.pRedBCST = Valor(QStringLiteral("pRedBCST"));
    icms.vBCST = Valor(QStringLiteral("vBCST"));
    icms.pICMSST = Valor(QStringLiteral("pICMSST"));
    icms.vICMSST = Valor(QStringLiteral("vICMSST"));
    icms.vBCFCPST = Valor(QStringLiteral("vBCFCPST"));
    icms.pFCPST = Valor(QStringLiteral("pFCPST"));
    icms.vFCPST = Valor(QStringLiteral("vFCPST"));
    icms.UFST = Texto(QStringLiteral("UFST"));
    icms.pBCOp = Valor(QStringLiteral("pBCOp"));
    icms.vBCSTRet = Valor(QStringLiteral("vBCSTRet"));
    icms.vICMSSTRet = Valor(QStringLiteral("vICMSSTRet"));
    icms.vICMSDeson = Valor(QStringLiteral("vICMSDeson"));
    icms.vBCFCPSTRet = Valor(QStringLiteral("vBCFCPSTRet"));
    icms.pFCPSTRet = Valor(QStringLiteral("pFCPSTRet"));
    icms.vFCPSTRet = Valor(QStringLiteral("vFCPSTRet"));
    icms.pST = Valor(QStringLiteral("pST"));
    // The reason for the relief from ICMS and the one from ICMS-ST further down share one
    // converter, since both use the same code table.
    icms.motDesICMS = Codigo(StrToMotivoDesoneracaoICMS, QStringLiteral("motDesICMS"));
    icms.pCredSN = Valor(QStringLiteral("pCredSN"));
    icms.vCredICMSSN = Valor(QStringLiteral("vCredICMSSN"));
    icms.vBCSTDest = Valor(QStringLiteral("vBCSTDest"));
    icms.vICMSSTDest = Valor(QStringLiteral("vICMSSTDest"));
    icms.pRedBCEfet = Valor(QStringLiteral("pRedBCEfet"));
    icms.vBCEfet = Valor(QStringLiteral("vBCEfet"));
    icms.pICMSEfet = Valor(QStringLiteral("pICMSEfet"));
    icms.vICMSEfet = Valor(QStringLiteral("vICMSEfet"));
    icms.vICMSSTDeson = Valor(QStringLiteral("vICMSSTDeson"));
    icms.motDesICMSST = Codigo(StrToMotivoDesoneracaoICMS, QStringLiteral("motDesICMSST"));
    icms.pFCPDif = Valor(QStringLiteral("pFCPDif"));
    icms.vFCPDif = Valor(QStringLiteral("vFCPDif"));
    icms.vFCPEfet = Valor(QStringLiteral("vFCPEfet"));
    // In the fields from here to vICMSMonoOp the tax is a rate per unit of quantity (adRem...)
    // over a quantity (qBCMono...), not a percentage over a value. They have tags of their own, so
    // they are read beside the ordinary base and rate without mixing with them.
    icms.adRemICMS = Valor(QStringLiteral("adRemICMS"));
    icms.vICMSMono = Valor(QStringLiteral("vICMSMono"));
    icms.adRemICMSReten = Valor(QStringLiteral("adRemICMSReten"));
    icms.vICMSMonoReten = Valor(QStringLiteral("vICMSMonoReten"));
    icms.vICMSMonoDif = Valor(QStringLiteral("vICMSMonoDif"));
    icms.adRemICMSRet = Valor(QStringLiteral("adRemICMSRet"));
    icms.vICMSMonoRet = Valor(QStringLiteral("vICMSMonoRet"));
    icms.qBCMono = Valor(QStringLiteral("qBCMono"));
    icms.qBCMonoReten = Valor(QStringLiteral("qBCMonoReten"));
    icms.pRedAdRem = Valor(QStringLiteral("pRedAdRem"));
    // The reason is read only when there is a reduction, so pRedAdRem must come first. With a
    // reduction of zero, or none in the text, motRedAdRem keeps the value it had.
    if (!icms.pRedAdRem.EhZero())
        icms.motRedAdRem = Codigo(StrTomotRedAdRem, QStringLiteral("motRedAdRem"));
    icms.qBCMonoRet = Valor(QStringLiteral("qBCMonoRet"));
    icms.vICMSMonoOp = Valor(QStringLiteral("vICMSMonoOp"));
    icms.vICMSSubstituto = Valor(QStringLiteral("vICMSSubstituto"));
    // Three outcomes are kept apart: "1" is yes, "0" is no, and an absent tag or any other text is
    // tieNenhum. An explicit "0" is therefore not the same as silence, and code that compares with
    // tieNao alone will not catch an absent tag.
    const QString deduz = Texto(QStringLiteral("indDeduzDeson"));
    icms.indDeduzDeson = deduz == QLatin1String("1") ? TIndicadorEx::tieSim
        : deduz == QLatin1String("0")                ? TIndicadorEx::tieNao
                                                     : TIndicadorEx::tieNenhum;
    icms.cBenefRBC = Texto(QStringLiteral("cBenefRBC"));

    // The partilha and the retained-ST groups share their CST with ICMS10/90 and ICMS41/60.
    if (Grupo(4, QStringLiteral("ICMSPart"))) {
        // The test works on the CST already converted above, so it must follow that read. CST 10
        // inside ICMSPart becomes cstPart10, while the same 10 inside its ordinary group stays
        // cst10. A code other than 10 or 90 is left as it was read.
        if (icms.CST == TnfCSTIcms::cst10)
            icms.CST = TnfCSTIcms::cstPart10;
        else if (icms.CST == TnfCSTIcms::cst90)
            icms.CST = TnfCSTIcms::cstPart90;
    } else if (Grupo(4, QStringLiteral("ICMSST"))) {
        // Reached only when there is no ICMSPart group. CST 60 inside ICMSST becomes cstRep60, 41
        // becomes cstRep41, and other codes stay.
        if (icms.CST == TnfCSTIcms::cst41)
            icms.CST = TnfCSTIcms::cstRep41;
        else if (icms.CST == TnfCSTIcms::cst60)
            icms.CST = TnfCSTIcms::cstRep60;
    }
}

// The taxes after ICMS, each at level 3 in imposto and read only when present.
void TNFeR::LerOutrosImpostos(TImposto& imposto)
{
    // Like Grupo itself, this both tests for the tax and makes it the current group, so the reads
    // in each block depend on the call in its if. A tax that is absent leaves its record
    // untouched.
    auto emImposto = [this](const char* tag) { return Grupo(3, QLatin1String(tag)); };

    // This group stands beside ICMS in imposto and not inside it, which is why it is read here and
    // not in LerICMS.
    if (emImposto("ICMSUFDest")) {
        TICMSUFDest& u = imposto.ICMSUFDest;
        u.vBCUFDest = Valor(QStringLiteral("vBCUFDest"));
        u.vBCFCPUFDest = Valor(QStringLiteral("vBCFCPUFDest"));
        u.pFCPUFDest = Valor(QStringLiteral("pFCPUFDest"));
        u.pICMSUFDest = Valor(QStringLiteral("pICMSUFDest"));
        u.pICMSInter = Valor(QStringLiteral("pICMSInter"));
        u.pICMSInterPart = Valor(QStringLiteral("pICMSInterPart"));
        u.vFCPUFDest = Valor(QStringLiteral("vFCPUFDest"));
        u.vICMSUFDest = Valor(QStringLiteral("vICMSUFDest"));
        u.vICMSUFRemet = Valor(QStringLiteral("vICMSUFRemet"));
    }

    if (emImposto("IPI")) {
        TIPI& ipi = imposto.IPI;
        // These fields belong to IPI itself and are read before the level 4 cuts below move the
        // selection into an inner group.
        ipi.clEnq = Texto(QStringLiteral("clEnq"));
        ipi.CNPJProd = Texto(QStringLiteral("CNPJProd"));
        ipi.cSelo = Texto(QStringLiteral("cSelo"));
        ipi.qSelo = Inteiro(QStringLiteral("qSelo"));
        ipi.cEnq = Texto(QStringLiteral("cEnq"));
        // A starting value for an IPI group that has neither inner group: 03 for an entry
        // document, 53 for any other. It relies on Ide.tpNF having been read already. A CST found
        // in IPITrib or IPINT replaces it.
        ipi.CST = NFe->Ide.tpNF == TnfTipoNFe::tnEntrada ? TnfCstIpi::ipi03 : TnfCstIpi::ipi53;
        // The amounts exist only in this inner group, so without it vBC, pIPI, vIPI and the unit
        // fields keep their values instead of being set to zero.
        if (Grupo(4, QStringLiteral("IPITrib"))) {
            ipi.CST = Codigo(StrToCstIpi, QStringLiteral("CST"));
            ipi.vBC = Valor(QStringLiteral("vBC"));
            ipi.qUnid = Valor(QStringLiteral("qUnid"));
            ipi.vUnid = Valor(QStringLiteral("vUnid"));
            ipi.pIPI = Valor(QStringLiteral("pIPI"));
            ipi.vIPI = Valor(QStringLiteral("vIPI"));
        }
        // This group gives only a CST. An exit document with CST 51 here starts at ipi53 and ends
        // with the converter's value for 51.
        if (Grupo(4, QStringLiteral("IPINT")))
            ipi.CST = Codigo(StrToCstIpi, QStringLiteral("CST"));
    }

    if (emImposto("II")) {
        TII& ii = imposto.II;
        ii.vBc = Valor(QStringLiteral("vBC"));
        ii.vDespAdu = Valor(QStringLiteral("vDespAdu"));
        ii.vII = Valor(QStringLiteral("vII"));
        ii.vIOF = Valor(QStringLiteral("vIOF"));
    }

    if (emImposto("PIS")) {
        TPIS& pis = imposto.PIS;
        // Read from PIS as a whole, whichever inner group holds the fields, so no level 4 cut is
        // needed. A contribution is worked out by percentage (vBC, pPIS) or by quantity (qBCProd,
        // vAliqProd). With qBCProd 200 and vAliqProd 0.05 in the text, the percentage pair reads
        // as zero.
        pis.CST = Codigo(StrToCstPis, QStringLiteral("CST"));
        pis.vBC = Valor(QStringLiteral("vBC"));
        pis.pPIS = Valor(QStringLiteral("pPIS"));
        pis.vPIS = Valor(QStringLiteral("vPIS"));
        pis.qBCProd = Valor(QStringLiteral("qBCProd"));
        pis.vAliqProd = Valor(QStringLiteral("vAliqProd"));
    }

    if (emImposto("PISST")) {
        TPISST& st = imposto.PISST;
        // PISST has a record of its own, so an item may carry it together with PIS. It has no CST;
        // indSomaPISST is read in addition to the amounts.
        st.vBc = Valor(QStringLiteral("vBC"));
        st.pPis = Valor(QStringLiteral("pPIS"));
        st.qBCProd = Valor(QStringLiteral("qBCProd"));
        st.vAliqProd = Valor(QStringLiteral("vAliqProd"));
        st.vPIS = Valor(QStringLiteral("vPIS"));
        st.indSomaPISST = Codigo(StrToIndSomaPISST, QStringLiteral("indSomaPISST"));
    }

    if (emImposto("COFINS")) {
        TCOFINS& cofins = imposto.COFINS;
        // The same scheme as PIS: one record serves the percentage and the quantity forms, and the
        // pair that is not used reads as zero.
        cofins.CST = Codigo(StrToCstCofins, QStringLiteral("CST"));
        cofins.vBC = Valor(QStringLiteral("vBC"));
        cofins.pCOFINS = Valor(QStringLiteral("pCOFINS"));
        cofins.qBCProd = Valor(QStringLiteral("qBCProd"));
        cofins.vAliqProd = Valor(QStringLiteral("vAliqProd"));
        cofins.vCOFINS = Valor(QStringLiteral("vCOFINS"));
    }

    if (emImposto("COFINSST")) {
        TCOFINSST& st = imposto.COFINSST;
        // Many tags here have the same names as those in COFINS. Only the cut on COFINSST keeps
        // the two apart, so these reads must stay inside this block.
        st.vBC = Valor(QStringLiteral("vBC"));
        st.pCOFINS = Valor(QStringLiteral("pCOFINS"));
        st.qBCProd = Valor(QStringLiteral("qBCProd"));
        st.vAliqProd = Valor(QStringLiteral("vAliqProd"));
        st.vCOFINS = Valor(QStringLiteral("vCOFINS"));
        st.indSomaCOFINSST = Codigo(StrToIndSomaCOFINSST, QStringLiteral("indSomaCOFINSST"));
    }

    if (emImposto("ISSQN")) {
        TISSQN& iss = imposto.ISSQN;
        iss.vBC = Valor(QStringLiteral("vBC"));
        iss.vAliq = Valor(QStringLiteral("vAliq"));
        iss.vISSQN = Valor(QStringLiteral("vISSQN"));
        // This is the item's own municipality code, stored apart from Ide.cMunFG and not compared
        // with it.
        iss.cMunFG = Inteiro(QStringLiteral("cMunFG"));
        iss.cListServ = Texto(QStringLiteral("cListServ"));
        iss.cSitTrib = Codigo(StrToISSQNcSitTrib, QStringLiteral("cSitTrib"));
        iss.vDeducao = Valor(QStringLiteral("vDeducao"));
        iss.vOutro = Valor(QStringLiteral("vOutro"));
        iss.vDescIncond = Valor(QStringLiteral("vDescIncond"));
        iss.vDescCond = Valor(QStringLiteral("vDescCond"));
        iss.vISSRet = Valor(QStringLiteral("vISSRet"));
        iss.indISS = Codigo(StrToindISS, QStringLiteral("indISS"));
        iss.cServico = Texto(QStringLiteral("cServico"));
        iss.cMun = Inteiro(QStringLiteral("cMun"));
        // Unlike the country in LerEndereco, this code gets no default: an absent cPais stays 0.
        iss.cPais = Inteiro(QStringLiteral("cPais"));
        iss.nProcesso = Texto(QStringLiteral("nProcesso"));
        iss.indIncentivo = Codigo(StrToindIncentivo, QStringLiteral("indIncentivo"));
    }
}
