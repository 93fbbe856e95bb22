// The document totals (total): the ICMS totals, the service totals and the federal withholdings,
// as the document holds them (the writer computes none).

#include "fiscal/services/TNFeW.h"

#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/TNFeWRotinas.h"

using namespace TNFeWRotinas;

namespace {

// These descriptions are shared: GerarGrupoICMSTot and GerarGrupoISSQNtot both use the PIS and
// COFINS ones, so a change of wording here reaches fields of both groups.
const QString kValorICMS = QStringLiteral("Valor do ICMS");
const QString kValorPIS = QStringLiteral("Valor do PIS");
const QString kValorCOFINS = QStringLiteral("Valor do COFINS");

} // namespace

// Opens total, lets the three subgroup methods write into it through the same Gerador, then closes
// it. The calls follow the order the NF-e schema expects of the children: ICMSTot, ISSQNtot,
// retTrib. Only ICMSTot is written unconditionally; the other two return without opening their
// group when they have nothing to report.
void TNFeW::GerarGrupoTotal()
{
    TGerador& g = *Gerador;
    g.wGrupo(QStringLiteral("total"), QStringLiteral("W01"));
    GerarGrupoICMSTot();
    GerarGrupoISSQNtot();
    GerarGrupoRetTrib();
    g.wGrupo(QStringLiteral("/total"));
}

// Writes the group for every document, even one whose totals are all zero, because there is no
// early return. The third argument of CampoValor is the occurrence: 1 for a required field, 0 for
// an optional one. The schema defines the children as an ordered sequence, which is why the
// version checks sit between the fields instead of being gathered in one block.
void TNFeW::GerarGrupoICMSTot()
{
    TGerador& g = *Gerador;
    const TICMSTot& t = NFe->Total.ICMSTot;
    g.wGrupo(QStringLiteral("ICMSTot"), QStringLiteral("W02"));
    CampoValor("W03", "vBC", 1, t.vBC, QStringLiteral("Valor da BC do ICMS"));
    CampoValor("W04", "vICMS", 1, t.vICMS, kValorICMS);
    // The version checks add up: a 4.00 document passes this one and the Desde(400) ones below, a
    // 3.10 document passes only this one, and a 3.00 document gets none of these fields.
    if (Desde(310)) {
        CampoValor("W04a", "vICMSDeson", 1, t.vICMSDeson, QStringLiteral("Valor do ICMS Desoneração"));
        CampoValor("W04c", "vFCPUFDest", 0, t.vFCPUFDest, kValorICMS);
        CampoValor("W04e", "vICMSUFDest", 0, t.vICMSUFDest, kValorICMS);
        CampoValor("W04g", "vICMSUFRemet", 0, t.vICMSUFRemet, kValorICMS);
    }
    // vFCP has to come before vBCST, so this 4.00 field cannot be moved into the 4.00 block that
    // follows vST.
    if (Desde(400))
        CampoValor(
            "W04h", "vFCP", 1, t.vFCP, QStringLiteral("Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"));
    CampoValor("W05", "vBCST", 1, t.vBCST, QStringLiteral("Valor da BC do ICMS ST"));
    CampoValor("W06", "vST", 1, t.vST, QStringLiteral("Valor TOTAL Icms substituição Tributária"));
    // The two FCP fields are required from 4.00 on, while the single-phase (Mono) fields are
    // optional. Each Mono quantity comes directly before its ICMS amount, and the pairs must stay
    // together in that order.
    if (Desde(400)) {
        // Both FCP fields below share this description, so only the id and the tag tell them
        // apart.
        const QString fcpST = QStringLiteral("Valor do FCP retido por Substituição Tributária");
        CampoValor("W06a", "vFCPST", 1, t.vFCPST, fcpST);
        CampoValor("W06b", "vFCPSTRet", 1, t.vFCPSTRet, fcpST);
        CampoValor("W06b1", "qBCMono", 0, t.qBCMono, QStringLiteral("Quantidade tributada"));
        CampoValor("W06c", "vICMSMono", 0, t.vICMSMono, QStringLiteral("Valor do ICMS próprio"));
        CampoValor(
            "W06c1", "qBCMonoReten", 0, t.qBCMonoReten, QStringLiteral("Quantidade tributada sujeita a retenção"));
        CampoValor("W06d", "vICMSMonoReten", 0, t.vICMSMonoReten, QStringLiteral("Valor do ICMS com retenção"));
        CampoValor("W06d1", "qBCMonoRet", 0, t.qBCMonoRet, QStringLiteral("Quantidade tributada retida anteriormente"));
        CampoValor("W06e", "vICMSMonoRet", 0, t.vICMSMonoRet, QStringLiteral("Valor do ICMS retido anteriormente"));
    }
    CampoValor("W07", "vProd", 1, t.vProd, QStringLiteral("Valor Total Bruto dos Produtos ou Serviços"));
    CampoValor("W08", "vFrete", 1, t.vFrete, QStringLiteral("Valor Total do Frete"));
    CampoValor("W09", "vSeg", 1, t.vSeg, QStringLiteral("Valor Total do Seguro"));
    CampoValor("W10", "vDesc", 1, t.vDesc, QStringLiteral("Valor do desconto"));
    CampoValor("W11", "vII", 1, t.vII, QStringLiteral("Valor do Imposto de Importação"));
    CampoValor("W12", "vIPI", 1, t.vIPI, QStringLiteral("Valor do Imposto sobre Produtos Industrializados"));
    // vIPIDevol belongs between vIPI and vPIS, which is why 4.00 is tested a third time here.
    if (Desde(400))
        CampoValor("W12a", "vIPIDevol", 1, t.vIPIDevol, QStringLiteral("Valor do IPI Devolvido"));
    CampoValor("W13", "vPIS", 1, t.vPIS, kValorPIS);
    CampoValor("W14", "vCOFINS", 1, t.vCOFINS, kValorCOFINS);
    CampoValor("W15", "vOutro", 1, t.vOutro, QStringLiteral("Outras Despesas Acessórias"));
    CampoValor("W16", "vNF", 1, t.vNF, QStringLiteral("Valor Total do DF-e"));
    // The only optional field among the closing ones: vNF before it is required, whereas this
    // approximate tax total has occurrence 0.
    CampoValor("W16a", "vTotTrib", 0, t.vTotTrib, QStringLiteral("Valor Aproximado Total de Tributos"));
    g.wGrupo(QStringLiteral("/ICMSTot"));
}

// Writes the service totals only when the document has some. Once the group is open its amounts
// are all optional, but from 3.10 on the service date becomes required.
void TNFeW::GerarGrupoISSQNtot()
{
    TGerador& g = *Gerador;
    const TISSQNtot& t = NFe->Total.ISSQNtot;
    // These five amounts alone decide whether the group exists. The deductions, discounts and
    // withheld ISS written further down take no part in the test, so they do not open the group by
    // themselves.
    if (!Algum({ t.vServ, t.vBC, t.vISS, t.vPIS, t.vCOFINS }))
        return;
    g.wGrupo(QStringLiteral("ISSQNtot"), QStringLiteral("W17"));
    CampoValor("W18", "vServ", 0, t.vServ,
        QStringLiteral("Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço"));
    CampoValor("W19", "vBC", 0, t.vBC, QStringLiteral("Valor da Base de Cálculo do ISS"));
    CampoValor("W20", "vISS", 0, t.vISS, QStringLiteral("Valor do Imposto sobre Serviço"));
    CampoValor("W21", "vPIS", 0, t.vPIS, kValorPIS);
    CampoValor("W22", "vCOFINS", 0, t.vCOFINS, kValorCOFINS);
    // With vServ at 100.00, a 3.10 document gets dCompet with occurrence 1 and a fixed length of
    // 10, while a 3.00 document goes straight to the closing tag.
    if (Desde(310)) {
        Campo(TnfTipoCampo::tcDat, "W22a", "dCompet", 10, 10, 1, t.dCompet,
            QStringLiteral("Data da Prestação do Serviço"));
        CampoValor("W22b", "vDeducao", 0, t.vDeducao, QStringLiteral("Valor da Dedução"));
        CampoValor("W22c", "vOutro", 0, t.vOutro, QStringLiteral("Valor Outras Deduções"));
        CampoValor("W22d", "vDescIncond", 0, t.vDescIncond, QStringLiteral("Valor Desconto Incondicionado"));
        CampoValor("W22e", "vDescCond", 0, t.vDescCond, QStringLiteral("Valor Desconto Condicionado"));
        CampoValor("W22f", "vISSRet", 0, t.vISSRet, QStringLiteral("Valor Retenção ISS"));
        // RTISSNenhum means that no special regime was chosen, so the field is skipped before any
        // conversion to text.
        if (t.cRegTrib != TnfRegTribISSQN::RTISSNenhum)
            Campo(TnfTipoCampo::tcStr, "W22g", "cRegTrib", 1, 1, 0, RegTribISSQNToStr(t.cRegTrib),
                QStringLiteral("Código do Regime Especial de Tributação"));
    }
    g.wGrupo(QStringLiteral("/ISSQNtot"));
}

// Writes the federal withholdings, which are separate from the vPIS and vCOFINS totals in ICMSTot.
// Every field is optional, so the test at the top keeps an empty retTrib out of the document.
void TNFeW::GerarGrupoRetTrib()
{
    TGerador& g = *Gerador;
    const TretTrib& r = NFe->Total.retTrib;
    // The two calculation bases count as well as the withheld amounts: a document with only
    // vBCIRRF filled still gets the group. All seven fields written below are in this list, so a
    // new field should be added in both places.
    if (!Algum({ r.vRetPIS, r.vRetCOFINS, r.vRetCSLL, r.vBCIRRF, r.vIRRF, r.vBCRetPrev, r.vRetPrev }))
        return;
    g.wGrupo(QStringLiteral("retTrib"), QStringLiteral("W23"));
    CampoValor("W24", "vRetPIS", 0, r.vRetPIS, QStringLiteral("Valor Retido do PIS"));
    CampoValor("W25", "vRetCOFINS", 0, r.vRetCOFINS, QStringLiteral("Valor Retido do COFINS"));
    CampoValor(
        "W26", "vRetCSLL", 0, r.vRetCSLL, QStringLiteral("Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO"));
    CampoValor("W27", "vBCIRRF", 0, r.vBCIRRF, QStringLiteral("Base de Cálculo do IRRF"));
    CampoValor("W28", "vIRRF", 0, r.vIRRF, QStringLiteral("Valor do Imposto de Renda Retido na Fonte"));
    CampoValor(
        "W29", "vBCRetPrev", 0, r.vBCRetPrev, QStringLiteral("Base de Cálculo da Retenção da Previdência Social"));
    CampoValor("W30", "vRetPrev", 0, r.vRetPrev, QStringLiteral("Valor da Retenção da Previdência Social"));
    g.wGrupo(QStringLiteral("/retTrib"));
}
