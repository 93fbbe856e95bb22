// The fields of the ICMS groups: the description of each tag, the typed field writers, and the runs
// of fields that several groups of both regimes share (FCP, ST, relief, retained ICMS, effective
// rate, own ICMS).

#include "fiscal/services/TNFeW.h"

#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/TNFeWRotinas.h"

#include <QHash>

using namespace TNFeWRotinas;

// Turns the ICMS values of one item into fields. The typed writers add the description found by
// tag and pass the field on to Campo or CampoPercentual. The run methods take the item index, read
// that item's TICMS, and test whether the run applies before writing it in a fixed sequence. They
// open and close no group, so the caller must already have opened the inner ICMS group, and the
// order in which it calls them is the order of the tags. A tag missing from the description table
// gets an empty description, not an error.
QString TNFeW::DescricaoICMS(const char* tag)
{
    // Built once, on the first call, and only read afterwards. A tag that is new to the ICMS
    // groups needs a row here, or its field goes out with an empty description.
    static const QHash<QString, QString> descricoes = {
        { QStringLiteral("vTotTrib"), QStringLiteral("Valor Aproximado Total de Tributos") },
        { QStringLiteral("orig"), QStringLiteral("Origem da mercadoria") },
        { QStringLiteral("CST"), QStringLiteral("Código da situação tributária ") },
        { QStringLiteral("modBC"), QStringLiteral("Modalidade de determinação da BC do ICMS") },
        { QStringLiteral("vBC"), QStringLiteral("Valor da BC do ICMS") },
        { QStringLiteral("pRedBC"), QStringLiteral("Percentual da Redução de BC") },
        { QStringLiteral("cBenefRBC"),
            QStringLiteral("Código de Benefício Fiscal na UF aplicado ao item quando houver RBC.") },
        { QStringLiteral("pICMS"), QStringLiteral("Alíquota do imposto") },
        { QStringLiteral("vICMS"), QStringLiteral("Valor do ICMS") },
        { QStringLiteral("vICMSOp"), QStringLiteral("Valor do ICMS") },
        { QStringLiteral("vICMSDif"), QStringLiteral("Valor do ICMS") },
        { QStringLiteral("pDif"), QStringLiteral("Percentual do diferimento") },
        { QStringLiteral("vBCFCP"), QStringLiteral("Valor da Base de Cálculo do FCP") },
        { QStringLiteral("pFCP"), QStringLiteral("Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)") },
        { QStringLiteral("vFCP"), QStringLiteral("Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)") },
        { QStringLiteral("pFCPDif"),
            QStringLiteral("Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)") },
        { QStringLiteral("vFCPDif"),
            QStringLiteral("Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido") },
        { QStringLiteral("vFCPEfet"),
            QStringLiteral("Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)") },
        { QStringLiteral("modBCST"), QStringLiteral("Modalidade de determinação da BC do ICMS ST") },
        { QStringLiteral("pMVAST"), QStringLiteral("Percentual da margem de valor Adicionado do ICMS ST") },
        { QStringLiteral("pRedBCST"), QStringLiteral("Percentual da Redução de BC do ICMS ST") },
        { QStringLiteral("vBCST"), QStringLiteral("Valor da BC do ICMS ST") },
        { QStringLiteral("pICMSST"), QStringLiteral("Alíquota do imposto do ICMS ST") },
        { QStringLiteral("vICMSST"), QStringLiteral("Valor do ICMS Substituição Tributaria") },
        { QStringLiteral("vBCFCPST"), QStringLiteral("Valor da Base de Cálculo do FCP por Substituição Tributária") },
        { QStringLiteral("pFCPST"), QStringLiteral("Percentual do FCP retido por Substituição Tributária") },
        { QStringLiteral("vFCPST"), QStringLiteral("Valor do FCP retido por Substituição Tributária") },
        { QStringLiteral("pBCOp"), QStringLiteral("Percentual da BC operação própria") },
        { QStringLiteral("UFST"), QStringLiteral("UF para qual é devido o ICMS ST") },
        { QStringLiteral("vICMSDeson"), QStringLiteral("Valor do ICMS Desoneração") },
        { QStringLiteral("motDesICMS"), QStringLiteral("Motivo da desoneração do ICMS") },
        { QStringLiteral("indDeduzDeson"), QString() },
        { QStringLiteral("vICMSSTDeson"), QStringLiteral("Valor do ICMS- ST desonerado") },
        { QStringLiteral("motDesICMSST"), QStringLiteral("Motivo da desoneração do ICMS- ST") },
        { QStringLiteral("vBCSTRet"), QStringLiteral("Valor da BC do ICMS ST Retido") },
        { QStringLiteral("pST"), QStringLiteral("Alíquota suportada pelo Consumidor Final") },
        { QStringLiteral("vICMSSubstituto"), QStringLiteral("Valor do ICMS Substituto") },
        { QStringLiteral("vICMSSTRet"), QStringLiteral("Valor do ICMS Substituição Tributaria Retido") },
        { QStringLiteral("vBCFCPSTRet"),
            QStringLiteral("Valor da Base de Cálculo do FCP por Substituição Tributária") },
        { QStringLiteral("pFCPSTRet"),
            QStringLiteral("Percentual do FCP retido anteriormente por Substituição Tributária") },
        { QStringLiteral("vFCPSTRet"), QStringLiteral("Valor do FCP retido por Substituição Tributária") },
        { QStringLiteral("vBCSTDest"), QStringLiteral("BC do ICMS ST da UF de destino") },
        { QStringLiteral("vICMSSTDest"), QStringLiteral("Valor do ICMS Substituição Tributaria da UF de Destino") },
        { QStringLiteral("pRedBCEfet"), QStringLiteral("Percentual de redução da base de cálculo efetiva") },
        { QStringLiteral("vBCEfet"), QStringLiteral("Valor da base de cálculo efetiva") },
        { QStringLiteral("pICMSEfet"), QStringLiteral("Alíquota do ICMS efetiva") },
        { QStringLiteral("vICMSEfet"), QStringLiteral("Valor do ICMS efetivo") },
        { QStringLiteral("CSOSN"), QStringLiteral("Código de Situação da Operação – Simples Nacional") },
        { QStringLiteral("pCredSN"), QStringLiteral("Alíquota aplicável de cálculo do crédito (Simples Nacional).") },
        { QStringLiteral("vCredICMSSN"),
            QStringLiteral(
                "Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples Nacional)") },
        { QStringLiteral("qBCMono"), QStringLiteral("Quantidade tributada") },
        { QStringLiteral("adRemICMS"), QStringLiteral("Alíquota ad rem do imposto") },
        { QStringLiteral("vICMSMono"), QStringLiteral("Valor do ICMS próprio") },
        { QStringLiteral("qBCMonoReten"), QStringLiteral("Quantidade tributada sujeita a retenção") },
        { QStringLiteral("adRemICMSReten"), QStringLiteral("Alíquota ad rem do imposto com retenção ") },
        { QStringLiteral("vICMSMonoReten"), QStringLiteral("Valor do ICMS com retenção") },
        { QStringLiteral("pRedAdRem"), QStringLiteral("Percentual de redução do valor da alíquota adrem do ICMS") },
        { QStringLiteral("motRedAdRem"), QStringLiteral("Motivo da redução do adrem") },
        { QStringLiteral("vICMSMonoOp"), QStringLiteral("Valor do ICMS da operação") },
        { QStringLiteral("vICMSMonoDif"), QStringLiteral("Valor do ICMS diferido") },
        { QStringLiteral("qBCMonoRet"), QStringLiteral("Quantidade tributada retida anteriormente") },
        { QStringLiteral("adRemICMSRet"), QStringLiteral("Alíquota ad rem do imposto retido anteriormente") },
        { QStringLiteral("vICMSMonoRet"), QStringLiteral("Valor do ICMS retido anteriormente") },
    };
    // value() returns an empty QString for an unknown tag and does not add an entry, so
    // indDeduzDeson, whose row is empty, and a tag without a row give the same result.
    return descricoes.value(Latin(tag));
}

// Writes an amount with two decimals and a length of 1 to 15. A null descricao means the text from
// the table. A given one replaces it, as the ICMSST group does where the same tag needs other
// words, and is decoded as UTF-8, so accented literals must be stored in that encoding.
// ocorrencias is passed on unchanged.
void TNFeW::IcmsValor(const char* id, const char* tag, int ocorrencias, TCurrency valor, const char* descricao)
{
    Campo(TnfTipoCampo::tcDe2, id, tag, 1, 15, ocorrencias, Dec(valor),
        descricao ? QString::fromUtf8(descricao) : DescricaoICMS(tag));
}

// Leaves the number of decimals and the maximum length to CampoPercentual. The places that need
// exactly two decimals whatever that method chooses, such as pRedBC of ICMSPart, bypass this
// writer and call Campo with tcDe2. The description follows the same rule as in IcmsValor.
void TNFeW::IcmsPercentual(const char* id, const char* tag, int ocorrencias, TCurrency valor, const char* descricao)
{
    CampoPercentual(id, tag, ocorrencias, Dec(valor), descricao ? QString::fromUtf8(descricao) : DescricaoICMS(tag));
}

// For codes and other text, where the caller gives the length range: 2 to 2 for UFST, 1 to 2 for
// motDesICMS. It takes no description of its own, so the tag must have a row in the table to be
// described.
void TNFeW::IcmsTexto(const char* id, const char* tag, int min, int max, int ocorrencias, const QString& valor)
{
    Campo(TnfTipoCampo::tcStr, id, tag, min, max, ocorrencias, valor, DescricaoICMS(tag));
}

// vBCFCP, pFCP and vFCP (layout 4.00, when one of them holds a value).
void TNFeW::GerarGrupoICMSFCP(int i, int ocorrencia, const char* idBase, const char* idPercentual, const char* idValor)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    // One value is enough to send the three fields together: with pFCP 2 and the other two at
    // zero, vBCFCP and vFCP are still handed to the writer. The field ids come from the caller
    // because ICMS70 uses others than the remaining groups. ICMS90 passes occurrence 0, the other
    // callers 1.
    if (!Desde(400) || !Algum({ icms.vBCFCP, icms.pFCP, icms.vFCP }))
        return;
    IcmsValor(idBase, "vBCFCP", ocorrencia, icms.vBCFCP);
    IcmsPercentual(idPercentual, "pFCP", ocorrencia, icms.pFCP);
    IcmsValor(idValor, "vFCP", ocorrencia, icms.vFCP);
}

// modBCST to vICMSST; ICMS90 and ICMSPart of CST 90 write pMVAST with two decimals.
void TNFeW::GerarGrupoICMSST_Base(int i, bool pMVASTDuasCasas)
{
    // There is no test for values here, so a call always sends the whole run. Groups where ST is
    // optional, ICMS90 and ICMSSN900, check vBCST and vICMSST before calling.
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    IcmsTexto("N18", "modBCST", 1, 1, 1, DeterminacaoBaseIcmsSTToStr(icms.modBCST));
    // Only the number format differs between the branches. The id, the description and occurrence
    // 0 stay the same, so a change to one branch belongs in the other too. ICMSSN900 passes false
    // and takes the general percentage format.
    if (pMVASTDuasCasas)
        Campo(TnfTipoCampo::tcDe2, "N19", "pMVAST", 1, 5, 0, Dec(icms.pMVAST), DescricaoICMS("pMVAST"));
    else
        IcmsPercentual("N19", "pMVAST", 0, icms.pMVAST);
    // pMVAST and pRedBCST go out with occurrence 0, while modBCST, vBCST, pICMSST and vICMSST are
    // passed with 1.
    IcmsPercentual("N20", "pRedBCST", 0, icms.pRedBCST);
    IcmsValor("N21", "vBCST", 1, icms.vBCST);
    IcmsPercentual("N22", "pICMSST", 1, icms.pICMSST);
    IcmsValor("N23", "vICMSST", 1, icms.vICMSST);
}

// The FCP withheld by ST, tested on its own values and not on those of the ST base. In ICMS90 and
// ICMSSN900 it can therefore be written even when GerarGrupoICMSST_Base was skipped. ICMS90 passes
// occurrence 0, the other callers 1.
void TNFeW::GerarGrupoICMSFCPST(int i, int ocorrencia)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    if (!Desde(400) || !Algum({ icms.vBCFCPST, icms.pFCPST, icms.vFCPST }))
        return;
    IcmsValor("N23a", "vBCFCPST", ocorrencia, icms.vBCFCPST);
    IcmsPercentual("N23b", "pFCPST", ocorrencia, icms.pFCPST);
    IcmsValor("N23d", "vFCPST", ocorrencia, icms.vFCPST);
}

// The relief from ICMS: its value, its motive and, from layout 4.00, the indicator of deduction.
// versaoMinima is in hundredths, like the argument of Desde: ICMS70 passes 300 and the other
// groups 310, so a 3.00 document can hold the relief in ICMS70 but not in ICMS20.
void TNFeW::GerarGrupoICMSDeson(int i, int versaoMinima, const char* idValor, const char* idMotivo, const char* idDeduz)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    // The value alone decides. At zero or below nothing is written, even if a motive is set, so a
    // motive cannot appear without its value.
    if (!Desde(versaoMinima) || !(icms.vICMSDeson > TCurrency()))
        return;
    IcmsValor(idValor, "vICMSDeson", 1, icms.vICMSDeson);
    IcmsTexto(idMotivo, "motDesICMS", 1, 2, 1, MotivoDesoneracaoICMSToStr(icms.motDesICMS));
    // A second version test inside the run: a 3.10 document gets the value and the motive and
    // stops there.
    if (Desde(400))
        IcmsTexto(idDeduz, "indDeduzDeson", 1, 1, 0, IndicadorExToStr(icms.indDeduzDeson));
}

// The ST counterpart of GerarGrupoICMSDeson, with the 4.00 limit and the ids fixed here because
// its callers share them. ICMS10, ICMS70 and ICMS90 use it; the ICMSPart forms of CST 10 and 90
// write the partition fields in its place.
void TNFeW::GerarGrupoICMSSTDeson(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    if (!Desde(400) || !(icms.vICMSSTDeson > TCurrency()))
        return;
    IcmsValor("N33a", "vICMSSTDeson", 1, icms.vICMSSTDeson);
    IcmsTexto("N33b", "motDesICMSST", 1, 2, 1, MotivoDesoneracaoICMSToStr(icms.motDesICMSST));
}

// pBCOp and UFST of ICMSPart, when either is given.
void TNFeW::GerarGrupoICMSPartilha(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    // Both must be missing for the run to be left out. With pBCOp 100 and no UFST both fields are
    // still sent, each with occurrence 1.
    if (icms.UFST.isEmpty() && icms.pBCOp.EhZero())
        return;
    // pBCOp comes before UFST although its id is the higher one. The ids do not set the order of
    // the tags, the calls do, and the NF-e schema fixes that order, so do not sort these by id.
    IcmsPercentual("N25", "pBCOp", 1, icms.pBCOp);
    IcmsTexto("N24", "UFST", 2, 2, 1, icms.UFST);
}

// The ICMS-ST retained before (ICMS60, ICMSSN500): written when one of its values is given or the
// rejection-938 option forces it.
void TNFeW::GerarGrupoICMSRetido(int i, const char* idPercentual)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    // Read once because it acts twice below: it opens the run when the four values are empty, and
    // it raises vICMSSubstituto from occurrence 0 to 1.
    const bool f938 = ForcarTag938();
    if (!Algum({ icms.vBCSTRet, icms.pST, icms.vICMSSubstituto, icms.vICMSSTRet }) && !f938)
        return;
    IcmsValor("N26", "vBCSTRet", 1, icms.vBCSTRet);
    // Between vBCSTRet and vICMSSTRet, layout 4.00 places two more fields. Earlier layouts get
    // just the outer pair. The id of pST varies by group: N26a in ICMS60 and N26.1 in ICMSSN500.
    if (Desde(400)) {
        IcmsPercentual(idPercentual, "pST", 1, icms.pST);
        IcmsValor("N26b", "vICMSSubstituto", f938 ? 1 : 0, icms.vICMSSubstituto);
    }
    IcmsValor("N27", "vICMSSTRet", 1, icms.vICMSSTRet);
}

// The FCP part of the ICMS-ST retained before. The layout version is not tested here: both callers
// check for 4.00 first, and a new caller has to do the same. One value among the three is enough
// to write them together.
void TNFeW::GerarGrupoICMSFCPRetido(int i, const char* idBase)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    if (!Algum({ icms.vBCFCPSTRet, icms.pFCPSTRet, icms.vFCPSTRet }))
        return;
    IcmsValor(idBase, "vBCFCPSTRet", 1, icms.vBCFCPSTRet);
    IcmsPercentual("N27b", "pFCPSTRet", 1, icms.pFCPSTRet);
    IcmsValor("N27d", "vFCPSTRet", 1, icms.vFCPSTRet);
}

// The effective rate (rejection 906): written when one of its values is given, or forced for a
// final consumer.
void TNFeW::GerarGrupoICMSEfetivo(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    // The forcing rule is consulted only when the four values are empty. When it applies, the run
    // is sent with those empty values. ICMS60 and ICMSSN500 check for layout 4.00 before they
    // call.
    if (!Algum({ icms.pRedBCEfet, icms.vBCEfet, icms.pICMSEfet, icms.vICMSEfet }) && !ForcarTag906())
        return;
    IcmsPercentual("N34", "pRedBCEfet", 1, icms.pRedBCEfet);
    IcmsValor("N35", "vBCEfet", 1, icms.vBCEfet);
    IcmsPercentual("N36", "pICMSEfet", 1, icms.pICMSEfet);
    IcmsValor("N37", "vICMSEfet", 1, icms.vICMSEfet);
}

// modBC to vICMS when the base or the tax holds a value (ICMS90, ICMSPart of CST 90, ICMSSN900).
void TNFeW::GerarGrupoICMSProprio(int i)
{
    const TICMS& icms = NFe->Det[i].Imposto.ICMS;
    // The rates do not count: with pICMS 18 but vBC and vICMS at zero, nothing is written, not
    // even modBC.
    if (!Algum({ icms.vBC, icms.vICMS }))
        return;
    IcmsTexto("N13", "modBC", 1, 1, 1, DeterminacaoBaseIcmsToStr(icms.modBC));
    IcmsValor("N15", "vBC", 1, icms.vBC);
    // In the groups that use this run the schema places pRedBC after vBC, the reverse of ICMS20,
    // ICMS51 and ICMS70. This is why those groups write their own fields instead of calling this
    // method.
    IcmsPercentual("N14", "pRedBC", 0, icms.pRedBC);
    IcmsPercentual("N16", "pICMS", 1, icms.pICMS);
    IcmsValor("N17", "vICMS", 1, icms.vICMS);
}
