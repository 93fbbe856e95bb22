// The document INI: the tax sections of an item (ICMS to ISSQN).

#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/TEscritaIni.h"
#include "fiscal/services/TLeituraIni.h"
#include "fiscal/services/TNFeIni.h"

namespace {

// The decimal fields of the ICMS record in writing order, with the reader's alias.
struct TCampoIcms {
    // GravarICMS writes this key and LerICMS looks it up, so one string serves both directions;
    // changing it changes the INI format as well.
    const char* chave;
    // Second key LerICMS accepts for the same value, or nullptr when the field has just one key.
    // GravarICMS does not use it.
    const char* alias;
    // Pointer to a member of TICMS, so that a single loop can reach every field of the table
    // through i.*c.valor on whichever record it is given.
    TCurrency TICMS::*valor;
};

// LerICMS and GravarICMS both walk this table, so a new decimal field takes one row here and is
// then read and written alike. Codes and texts such as orig, CST or UFST are not TCurrency; both
// methods handle them by hand before the loop.
const TCampoIcms kCamposIcms[] = {
    { "pRedBC", "PercentualReducao", &TICMS::pRedBC },
    { "vBC", "ValorBase", &TICMS::vBC },
    { "pICMS", "Aliquota", &TICMS::pICMS },
    { "vICMS", "Valor", &TICMS::vICMS },
    { "vBCFCP", "ValorBaseFCP", &TICMS::vBCFCP },
    { "pFCP", "PercentualFCP", &TICMS::pFCP },
    { "vFCP", "ValorFCP", &TICMS::vFCP },
    { "pMVAST", "PercentualMargemST", &TICMS::pMVAST },
    { "pRedBCST", "PercentualReducaoST", &TICMS::pRedBCST },
    { "vBCST", "ValorBaseST", &TICMS::vBCST },
    { "pICMSST", "AliquotaST", &TICMS::pICMSST },
    { "vICMSST", "ValorST", &TICMS::vICMSST },
    { "vBCFCPST", "ValorBaseFCPST", &TICMS::vBCFCPST },
    { "pFCPST", "PercentualFCPST", &TICMS::pFCPST },
    { "vFCPST", "ValorFCPST", &TICMS::vFCPST },
    { "pBCOp", nullptr, &TICMS::pBCOp },
    { "vBCSTRet", nullptr, &TICMS::vBCSTRet },
    { "pST", nullptr, &TICMS::pST },
    { "vICMSSTRet", nullptr, &TICMS::vICMSSTRet },
    { "vBCFCPSTRet", "ValorBaseFCPSTRes", &TICMS::vBCFCPSTRet },
    { "pFCPSTRet", "PercentualFCPSTRet", &TICMS::pFCPSTRet },
    { "vFCPSTRet", "ValorFCPSTRet", &TICMS::vFCPSTRet },
    { "pCredSN", nullptr, &TICMS::pCredSN },
    { "vCredICMSSN", nullptr, &TICMS::vCredICMSSN },
    { "vBCSTDest", nullptr, &TICMS::vBCSTDest },
    { "vICMSSTDest", nullptr, &TICMS::vICMSSTDest },
    { "vICMSDeson", nullptr, &TICMS::vICMSDeson },
    { "vICMSOp", nullptr, &TICMS::vICMSOp },
    { "pDif", nullptr, &TICMS::pDif },
    { "vICMSDif", nullptr, &TICMS::vICMSDif },
    { "pRedBCEfet", nullptr, &TICMS::pRedBCEfet },
    { "vBCEfet", nullptr, &TICMS::vBCEfet },
    { "pICMSEfet", nullptr, &TICMS::pICMSEfet },
    { "vICMSEfet", nullptr, &TICMS::vICMSEfet },
    { "vICMSSubstituto", nullptr, &TICMS::vICMSSubstituto },
    { "vICMSSTDeson", nullptr, &TICMS::vICMSSTDeson },
    { "pFCPDif", nullptr, &TICMS::pFCPDif },
    { "vFCPDif", nullptr, &TICMS::vFCPDif },
    { "vFCPEfet", nullptr, &TICMS::vFCPEfet },
    { "adRemICMS", nullptr, &TICMS::adRemICMS },
    { "vICMSMono", nullptr, &TICMS::vICMSMono },
    { "adRemICMSReten", nullptr, &TICMS::adRemICMSReten },
    { "vICMSMonoReten", nullptr, &TICMS::vICMSMonoReten },
    { "vICMSMonoDif", nullptr, &TICMS::vICMSMonoDif },
    { "adRemICMSRet", nullptr, &TICMS::adRemICMSRet },
    { "vICMSMonoRet", nullptr, &TICMS::vICMSMonoRet },
    { "qBCMono", nullptr, &TICMS::qBCMono },
    { "qBCMonoReten", nullptr, &TICMS::qBCMonoReten },
    { "pRedAdRem", nullptr, &TICMS::pRedAdRem },
    { "qBCMonoRet", nullptr, &TICMS::qBCMonoRet },
    { "vICMSMonoOp", nullptr, &TICMS::vICMSMonoOp },
};

// Same idea as TCampoIcms for the members of TICMSUFDest. It has no alias column because
// LerImpostos looks these values up by one key each.
struct TCampoUFDest {
    const char* chave;
    TCurrency TICMSUFDest::*valor;
};

// Shared by LerImpostos, which reads the rows, and GravarImpostos, which writes them in this
// order. Keep vBCUFDest among the rows: its text is what opens the group when reading.
const TCampoUFDest kCamposUFDest[] = {
    { "vBCUFDest", &TICMSUFDest::vBCUFDest },
    { "vBCFCPUFDest", &TICMSUFDest::vBCFCPUFDest },
    { "pICMSUFDest", &TICMSUFDest::pICMSUFDest },
    { "pICMSInter", &TICMSUFDest::pICMSInter },
    { "pICMSInterPart", &TICMSUFDest::pICMSInterPart },
    { "vICMSUFDest", &TICMSUFDest::vICMSUFDest },
    { "vICMSUFRemet", &TICMSUFDest::vICMSUFRemet },
    { "pFCPUFDest", &TICMSUFDest::pFCPUFDest },
    { "vFCPUFDest", &TICMSUFDest::vFCPUFDest },
};

// Any IPI data at all: the group is written whenever the tree holds some, with or without cEnq.
bool IPIInformado(const TIPI& ipi)
{
    // A default-built TIPI supplies the CST that counts as untouched, because an enum has no empty
    // value to test. A record with nothing but a different CST is informed, and so is one with the
    // default CST and a vIPI of 5.00.
    const TIPI vazio;
    return !ipi.cEnq.isEmpty() || !ipi.clEnq.isEmpty() || !ipi.CNPJProd.isEmpty() || !ipi.cSelo.isEmpty()
        || ipi.qSelo != 0 || ipi.CST != vazio.CST || !ipi.vBC.EhZero() || !ipi.qUnid.EhZero() || !ipi.vUnid.EhZero()
        || !ipi.pIPI.EhZero() || !ipi.vIPI.EhZero();
}

// The CST as the conversion reads it back: the sharing and transfer groups share their written code
// with the plain CST ("10", "90", "41", "60"), so they get the codes only the reader knows.
QString CSTIcmsParaIni(TnfCSTIcms cst)
{
    // The text chosen here goes back through StrToCSTIcms in LerICMS. Another CST that shares its
    // CSTIcmsToStr text with a plain one needs a case of its own here, with a code StrToCSTIcms
    // knows, or it would be read back as the plain one.
    switch (cst) {
    case TnfCSTIcms::cstPart10:
        return QStringLiteral("10part");
    case TnfCSTIcms::cstPart90:
        return QStringLiteral("90part");
    case TnfCSTIcms::cstRep41:
        return QStringLiteral("41rep");
    case TnfCSTIcms::cstRep60:
        return QStringLiteral("60rep");
    case TnfCSTIcms::cstICMSOutraUF:
        return QStringLiteral("91");
    default:
        return CSTIcmsToStr(cst);
    }
}

} // namespace

// Fills det.Imposto from the sections that end in N, the item suffix built by LerItens. Each group
// decides by its own key fields whether it is present, and one whose key fields are empty leaves
// its part of det untouched.
void TNFeIni::LerImpostos(const TLeituraIni& ini, const QString& N, TDetCollectionItem& det)
{
    LerICMS(ini, N, det);
    const QString uf = QStringLiteral("ICMSUFDest") + N;
    // The base alone decides: with vBCUFDest empty, the other eight values are not read even if
    // the section has them. The test is on the text and not on the amount, so a base given as "0"
    // still opens the group.
    if (!ini.Texto(uf, "vBCUFDest").isEmpty())
        for (const TCampoUFDest& c : kCamposUFDest)
            det.Imposto.ICMSUFDest.*c.valor = ini.Valor(uf, c.chave);
    LerTributosFederais(ini, N, det);
    LerISSQN(ini, N, det);
}

// Reads the codes and texts one by one, since each has its own conversion, and then the decimal
// values through kCamposIcms.
void TNFeIni::LerICMS(const TLeituraIni& ini, const QString& N, TDetCollectionItem& det)
{
    const QString s = QStringLiteral("ICMS") + N;
    // Either code is enough to open the group. A section with only CSOSN goes on, and its CST is
    // then taken from the fallback "00" below; with both empty nothing is read, amounts included.
    if (ini.Texto(s, "CST").isEmpty() && ini.Texto(s, "CSOSN").isEmpty())
        return;
    TICMS& i = det.Imposto.ICMS;
    i.orig = ini.Codigo(StrToOrigemMercadoria, s, { "orig", "Origem" }, QStringLiteral("0"));
    // Accepts the codes CSTIcmsParaIni writes, so "10part" has to come back from StrToCSTIcms as
    // cstPart10 and "10" as the plain CST.
    i.CST = ini.Codigo(StrToCSTIcms, s, "CST", QStringLiteral("00"));
    i.CSOSN = ini.Codigo(StrToCSOSNIcms, s, "CSOSN");
    i.modBC = ini.Codigo(StrToDeterminacaoBaseIcms, s, { "modBC", "Modalidade" }, QStringLiteral("0"));
    i.cBenefRBC = ini.Texto(s, "cBenefRBC");
    i.modBCST = ini.Codigo(StrToDeterminacaoBaseIcmsST, s, { "modBCST", "ModalidadeST" }, QStringLiteral("0"));
    i.UFST = ini.Texto(s, "UFST");
    i.motDesICMS = ini.Codigo(StrToMotivoDesoneracaoICMS, s, "motDesICMS", QStringLiteral("0"));
    i.motDesICMSST = ini.Codigo(StrToMotivoDesoneracaoICMS, s, "motDesICMSST", QStringLiteral("0"));
    i.motRedAdRem = ini.Codigo(StrTomotRedAdRem, s, "motRedAdRem", QStringLiteral("0"));
    i.indDeduzDeson = ini.Codigo(StrToIndicadorEx, s, "indDeduzDeson");
    // Rows without an alias take the single-key call, so that a nullptr never enters the key list.
    // For vBC the call looks at vBC and ValorBase, for pDif at pDif alone.
    for (const TCampoIcms& c : kCamposIcms)
        i.*c.valor = c.alias ? ini.Valor(s, { c.chave, c.alias }) : ini.Valor(s, c.chave);
}

// Reads IPI, II, PIS, PISST, COFINS and COFINSST in turn. The opening test differs: IPI, PIS and
// COFINS need a CST that converts, II needs a base, and the two ST groups need a base or a
// quantity. The variables s and ok are shared by all blocks, so a block has to point s at its own
// section before it reads and may test ok only right after its own conversion.
void TNFeIni::LerTributosFederais(const TLeituraIni& ini, const QString& N, TDetCollectionItem& det)
{
    TImposto& imp = det.Imposto;
    bool ok = false;
    QString s = QStringLiteral("IPI") + N;
    if (!ini.Texto(s, "CST").isEmpty()) {
        // The CST is assigned before ok is tested. With a code that does not convert, the record
        // therefore holds whatever StrToCstIpi returned, while the remaining IPI fields are not
        // read.
        imp.IPI.CST = StrToCstIpi(ok, ini.Texto(s, "CST"));
        if (ok) {
            TIPI& ipi = imp.IPI;
            ipi.clEnq = ini.Texto(s, { "clEnq", "ClasseEnquadramento" });
            ipi.CNPJProd = ini.Texto(s, { "CNPJProd", "CNPJProdutor" });
            ipi.cSelo = ini.Texto(s, { "cSelo", "CodigoSeloIPI" });
            ipi.qSelo = ini.Int(s, { "qSelo", "QuantidadeSelos" });
            ipi.cEnq = ini.Texto(s, { "cEnq", "CodigoEnquadramento" });
            ipi.vBC = ini.Valor(s, { "vBC", "ValorBase" });
            ipi.qUnid = ini.Valor(s, { "qUnid", "Quantidade" });
            ipi.vUnid = ini.Valor(s, { "vUnid", "ValorUnidade" });
            ipi.pIPI = ini.Valor(s, { "pIPI", "Aliquota" });
            ipi.vIPI = ini.Valor(s, { "vIPI", "Valor" });
        }
    }
    s = QStringLiteral("II") + N;
    // II has no CST, so its base opens the group under either key. A section that gives only vII
    // or vIOF is not read.
    if (!ini.Texto(s, { "vBC", "ValorBase" }).isEmpty()) {
        imp.II.vBc = ini.Valor(s, { "vBC", "ValorBase" });
        imp.II.vDespAdu = ini.Valor(s, { "vDespAdu", "ValorDespAduaneiras" });
        imp.II.vII = ini.Valor(s, { "vII", "ValorII" });
        imp.II.vIOF = ini.Valor(s, { "vIOF", "ValorIOF" });
    }
    s = QStringLiteral("PIS") + N;
    // With an empty CST the block is skipped and ok keeps the result of the IPI conversion, which
    // is why no later code may rely on it without converting again.
    if (!ini.Texto(s, "CST").isEmpty()) {
        imp.PIS.CST = StrToCstPis(ok, ini.Texto(s, "CST"));
        if (ok) {
            imp.PIS.vBC = ini.Valor(s, { "vBC", "ValorBase" });
            imp.PIS.pPIS = ini.Valor(s, { "pPIS", "Aliquota" });
            // The quantity and its rate are read next to the base and its percentage. The CST does
            // not choose between the two ways of charging here; both pairs are stored as found.
            imp.PIS.qBCProd = ini.Valor(s, { "qBCProd", "Quantidade" });
            imp.PIS.vAliqProd = ini.Valor(s, { "vAliqProd", "ValorAliquota" });
            imp.PIS.vPIS = ini.Valor(s, { "vPIS", "Valor" });
        }
    }
    s = QStringLiteral("PISST") + N;
    // Without a CST to go by, a filled base or quantity opens the group. Two calls cover the two
    // naming styles, so a section with just Quantidade, or with just qBCProd, is enough, while one
    // with only vPIS is passed over.
    if (!ini.Preenchido(s, { "ValorBase", "Quantidade" }).isEmpty()
        || !ini.Preenchido(s, { "vBC", "qBCProd" }).isEmpty()) {
        imp.PISST.vBc = ini.Valor(s, { "vBC", "ValorBase" });
        imp.PISST.pPis = ini.Valor(s, { "pPis", "AliquotaPerc" });
        imp.PISST.qBCProd = ini.Valor(s, { "qBCProd", "Quantidade" });
        imp.PISST.vAliqProd = ini.Valor(s, { "vAliqProd", "AliquotaValor" });
        imp.PISST.vPIS = ini.Valor(s, { "vPIS", "ValorPISST" });
        imp.PISST.indSomaPISST = ini.Codigo(StrToIndSomaPISST, s, "indSomaPISST");
    }
    s = QStringLiteral("COFINS") + N;
    // Follows the same steps as PIS: a filled CST is converted, and the values are read only when
    // the conversion succeeds.
    if (!ini.Texto(s, "CST").isEmpty()) {
        imp.COFINS.CST = StrToCstCofins(ok, ini.Texto(s, "CST"));
        if (ok) {
            imp.COFINS.vBC = ini.Valor(s, { "vBC", "ValorBase" });
            imp.COFINS.pCOFINS = ini.Valor(s, { "pCOFINS", "Aliquota" });
            imp.COFINS.qBCProd = ini.Valor(s, { "qBCProd", "Quantidade" });
            imp.COFINS.vAliqProd = ini.Valor(s, { "vAliqProd", "ValorAliquota" });
            imp.COFINS.vCOFINS = ini.Valor(s, { "vCOFINS", "Valor" });
        }
    }
    s = QStringLiteral("COFINSST") + N;
    // Same opening test as for PISST, so a change to one of them most likely belongs in the other
    // too.
    if (!ini.Preenchido(s, { "ValorBase", "Quantidade" }).isEmpty()
        || !ini.Preenchido(s, { "vBC", "qBCProd" }).isEmpty()) {
        imp.COFINSST.vBC = ini.Valor(s, { "vBC", "ValorBase" });
        // The aliases differ from those of the COFINS section: the percentage is AliquotaPerc here
        // and Aliquota there, the rate per unit AliquotaValor here and ValorAliquota there. One
        // common key list for both sections would lose values.
        imp.COFINSST.pCOFINS = ini.Valor(s, { "pCOFINS", "AliquotaPerc" });
        imp.COFINSST.qBCProd = ini.Valor(s, { "qBCProd", "Quantidade" });
        imp.COFINSST.vAliqProd = ini.Valor(s, { "vAliqProd", "AliquotaValor" });
        imp.COFINSST.vCOFINS = ini.Valor(s, { "vCOFINS", "ValorCOFINSST" });
        imp.COFINSST.indSomaCOFINSST = ini.Codigo(StrToIndSomaCOFINSST, s, "indSomaCOFINSST");
    }
}

// Stricter than the other groups, because the base has to be greater than zero and not merely
// present. GravarImpostos writes the section under the same condition, so both directions agree on
// when an item has ISSQN.
void TNFeIni::LerISSQN(const TLeituraIni& ini, const QString& N, TDetCollectionItem& det)
{
    const QString s = QStringLiteral("ISSQN") + N;
    const QString base = ini.Texto(s, { "ValorBase", "vBC" }); // here the alias comes first
    // The fallback 0 makes a text that is not a number fail the comparison like a real zero. Bases
    // of "0", "-5" or "abc" all return here with det.Imposto.ISSQN unchanged.
    if (base.isEmpty() || !(TextoParaNumeroDef(base, 0) > 0))
        return;
    TISSQN& iss = det.Imposto.ISSQN;
    // Converted from the text just tested instead of being looked up again with vBC first as in
    // the other groups. If ValorBase is 100 and vBC is 80, then 100 is both tested and stored.
    iss.vBC = TextoParaNumeroDef(base, 0);
    iss.vAliq = ini.Valor(s, { "vAliq", "Aliquota" });
    iss.vISSQN = ini.Valor(s, { "vISSQN", "ValorISSQN" });
    iss.cMunFG = TLeituraIni::IntEstrito(ini.Texto(s, { "cMunFG", "MunicipioFatoGerador" }));
    iss.cListServ = ini.Texto(s, { "cListServ", "CodigoServico" });
    iss.cSitTrib = ini.Codigo(StrToISSQNcSitTrib, s, "cSitTrib");
    iss.vDeducao = ini.Valor(s, { "vDeducao", "ValorDeducao" });
    iss.vOutro = ini.Valor(s, { "vOutro", "ValorOutro" });
    iss.vDescIncond = ini.Valor(s, { "vDescIncond", "ValorDescontoIncondicional" });
    iss.vDescCond = ini.Valor(s, { "vDescCond", "vDescontoCondicional" });
    iss.vISSRet = ini.Valor(s, { "vISSRet", "ValorISSRetido" });
    iss.indISS = ini.Codigo(StrToindISS, s, "indISS");
    iss.cServico = ini.Texto(s, "cServico");
    iss.cMun = ini.Int(s, "cMun");
    // A section without cPais ends up with 1058; cMun just above is read with no fallback of its
    // own.
    iss.cPais = ini.Int(s, "cPais", 1058);
    iss.nProcesso = ini.Texto(s, "nProcesso");
    iss.indIncentivo = ini.Codigo(StrToindIncentivo, s, "indIncentivo");
}

// Writes the group for every item it is called with, with no test for an empty record. Just the
// first key of each pair LerICMS accepts is written, never the alias.
void TNFeIni::GravarICMS(TEscritaIni& ini, const QString& N, const TDetCollectionItem& det) const
{
    const TICMS& i = det.Imposto.ICMS;
    const QString s = QStringLiteral("ICMS") + N;
    ini.Texto(s, "orig", OrigemMercadoriaToStr(i.orig));
    // Goes through CSTIcmsParaIni and not CSTIcmsToStr, so cstRep60 is written as "60rep" and
    // stays distinct from the plain "60".
    ini.Texto(s, "CST", CSTIcmsParaIni(i.CST));
    // CST and CSOSN are both written, whichever of them the item really uses; no choice between
    // them is made here.
    ini.Texto(s, "CSOSN", CSOSNIcmsToStr(i.CSOSN));
    ini.Texto(s, "modBC", DeterminacaoBaseIcmsToStr(i.modBC));
    ini.Texto(s, "cBenefRBC", i.cBenefRBC);
    ini.Texto(s, "modBCST", DeterminacaoBaseIcmsSTToStr(i.modBCST));
    ini.Texto(s, "UFST", i.UFST);
    ini.Texto(s, "motDesICMS", MotivoDesoneracaoICMSToStr(i.motDesICMS));
    ini.Texto(s, "motDesICMSST", MotivoDesoneracaoICMSToStr(i.motDesICMSST));
    ini.Texto(s, "motRedAdRem", motRedAdRemToStr(i.motRedAdRem));
    ini.Texto(s, "indDeduzDeson", IndicadorExToStr(i.indDeduzDeson));
    for (const TCampoIcms& c : kCamposIcms)
        ini.Valor(s, c.chave, i.*c.valor);
}

// Counterpart of LerImpostos for one item. ICMS, the ICMSUFDest values, PIS and COFINS are written
// without a test; IPI, II, PISST, COFINSST and ISSQN only when they hold data. As in the reader, s
// is reused from block to block and must be set before the first write of each.
void TNFeIni::GravarImpostos(TEscritaIni& ini, const QString& N, const TDetCollectionItem& det) const
{
    const TImposto& imp = det.Imposto;
    GravarICMS(ini, N, det);
    for (const TCampoUFDest& c : kCamposUFDest)
        ini.Valor(QStringLiteral("ICMSUFDEST") + N, c.chave, imp.ICMSUFDest.*c.valor);

    QString s = QStringLiteral("IPI") + N;
    const TIPI& ipi = imp.IPI;
    // The CST goes out with the group even when it has its default value, because
    // LerTributosFederais reads nothing of IPI without a CST text.
    if (IPIInformado(ipi)) {
        ini.Texto(s, "CST", CstIpiToStr(ipi.CST));
        ini.Texto(s, "cEnq", ipi.cEnq);
        ini.Texto(s, "clEnq", ipi.clEnq);
        ini.Texto(s, "CNPJProd", ipi.CNPJProd);
        ini.Texto(s, "cSelo", ipi.cSelo);
        ini.Int(s, "qSelo", ipi.qSelo);
        ini.Valor(s, "vBC", ipi.vBC);
        ini.Valor(s, "qUnid", ipi.qUnid);
        ini.Valor(s, "vUnid", ipi.vUnid);
        ini.Valor(s, "pIPI", ipi.pIPI);
        ini.Valor(s, "vIPI", ipi.vIPI);
    }
    const TII& ii = imp.II;
    // One amount other than zero is enough, and then all four are written. An item with only a
    // vIOF of 12.30 still gets its base written, the field by which the reader recognises the
    // group.
    if (!ii.vBc.EhZero() || !ii.vDespAdu.EhZero() || !ii.vII.EhZero() || !ii.vIOF.EhZero()) {
        s = QStringLiteral("II") + N;
        ini.Valor(s, "vBc", ii.vBc);
        ini.Valor(s, "vDespAdu", ii.vDespAdu);
        ini.Valor(s, "vII", ii.vII);
        ini.Valor(s, "vIOF", ii.vIOF);
    }
    // PIS and COFINS with every value, whichever the CST selects.
    s = QStringLiteral("PIS") + N;
    ini.Texto(s, "CST", CstPisToStr(imp.PIS.CST));
    ini.Valor(s, "vBC", imp.PIS.vBC);
    ini.Valor(s, "pPIS", imp.PIS.pPIS);
    ini.Valor(s, "qBCProd", imp.PIS.qBCProd);
    ini.Valor(s, "vAliqProd", imp.PIS.vAliqProd);
    ini.Valor(s, "vPIS", imp.PIS.vPIS);
    const TPISST& pisst = imp.PISST;
    // A temporary TPISST gives the default of indSomaPISST to compare with. A record whose amounts
    // are all zero is still written when its indicator was changed, so that setting is not
    // dropped.
    if (!pisst.vBc.EhZero() || !pisst.pPis.EhZero() || !pisst.qBCProd.EhZero() || !pisst.vAliqProd.EhZero()
        || !pisst.vPIS.EhZero() || pisst.indSomaPISST != TPISST().indSomaPISST) {
        s = QStringLiteral("PISST") + N;
        ini.Valor(s, "vBc", pisst.vBc);
        ini.Valor(s, "pPis", pisst.pPis);
        ini.Valor(s, "qBCProd", pisst.qBCProd);
        ini.Valor(s, "vAliqProd", pisst.vAliqProd);
        ini.Valor(s, "vPIS", pisst.vPIS);
        ini.Texto(s, "indSomaPISST", IndSomaPISSTToStr(pisst.indSomaPISST));
    }
    s = QStringLiteral("COFINS") + N;
    ini.Texto(s, "CST", CstCofinsToStr(imp.COFINS.CST));
    ini.Valor(s, "vBC", imp.COFINS.vBC);
    ini.Valor(s, "pCOFINS", imp.COFINS.pCOFINS);
    ini.Valor(s, "qBCProd", imp.COFINS.qBCProd);
    ini.Valor(s, "vAliqProd", imp.COFINS.vAliqProd);
    ini.Valor(s, "vCOFINS", imp.COFINS.vCOFINS);
    const TCOFINSST& cofst = imp.COFINSST;
    // Same test as for PISST, this time against a default TCOFINSST: a pCOFINS of 7.60 with every
    // other amount at zero writes the whole group.
    if (!cofst.vBC.EhZero() || !cofst.pCOFINS.EhZero() || !cofst.qBCProd.EhZero() || !cofst.vAliqProd.EhZero()
        || !cofst.vCOFINS.EhZero() || cofst.indSomaCOFINSST != TCOFINSST().indSomaCOFINSST) {
        s = QStringLiteral("COFINSST") + N;
        ini.Valor(s, "vBC", cofst.vBC);
        ini.Valor(s, "pCOFINS", cofst.pCOFINS);
        ini.Valor(s, "qBCProd", cofst.qBCProd);
        ini.Valor(s, "vAliqProd", cofst.vAliqProd);
        ini.Valor(s, "vCOFINS", cofst.vCOFINS);
        ini.Texto(s, "indSomaCOFINSST", IndSomaCOFINSSTToStr(cofst.indSomaCOFINSST));
    }
    const TISSQN& iss = imp.ISSQN;
    // A base of zero or less leaves out the whole section, including texts such as cListServ,
    // since LerISSQN would not accept it anyway.
    if (iss.vBC > 0) {
        s = QStringLiteral("ISSQN") + N;
        ini.Valor(s, "vBC", iss.vBC);
        ini.Valor(s, "vAliq", iss.vAliq);
        ini.Valor(s, "vISSQN", iss.vISSQN);
        ini.Int(s, "cMunFG", iss.cMunFG);
        ini.Texto(s, "cListServ", iss.cListServ);
        ini.Texto(s, "cSitTrib", ISSQNcSitTribToStr(iss.cSitTrib));
        ini.Valor(s, "vDeducao", iss.vDeducao);
        ini.Valor(s, "vOutro", iss.vOutro);
        ini.Valor(s, "vDescIncond", iss.vDescIncond);
        ini.Valor(s, "vDescCond", iss.vDescCond);
        ini.Valor(s, "vISSRet", iss.vISSRet);
        ini.Texto(s, "indISS", indISSToStr(iss.indISS));
        ini.Texto(s, "cServico", iss.cServico);
        ini.Int(s, "cMun", iss.cMun);
        ini.Int(s, "cPais", iss.cPais);
        ini.Texto(s, "nProcesso", iss.nProcesso);
        ini.Texto(s, "indIncentivo", indIncentivoToStr(iss.indIncentivo));
    }
}
