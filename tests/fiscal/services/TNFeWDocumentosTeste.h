/*
 * Builds complete documents for tests that write, sign, validate and read them back. Small presets
 * each fill one part of the ICMS record with amounts that agree with each other, and the table of
 * cases combines them, one entry per tax situation. DocumentoIcms puts one case into all items of
 * a document, while NFeGruposOpcionais spreads groups that cannot share an item over several
 * items. AjustaCSRT goes to the writer at each writing, and PreencheProtocolo comes last, once the
 * document has been written and its signature copied into the tree.
 */
#pragma once
// The documents of the writer's tests, shared by the tests that judge the writer with outside tools
// and by the reader's round trip: one per ICMS group (a preset of the ICMS record per group) and
// the NF-e with every optional group.

#include "tests/fiscal/services/TNFeWTeste.h"

namespace TNFeWDocumentosTeste {

using TPreenche = void (*)(TICMS&);

// The own tax: 18% of 100 is 18. The presets only assign fields, so a case that needs another
// value has to set it after calling them.
inline void Proprio(TICMS& i)
{
    i.modBC = TnfDeterminacaoBaseIcms::dbiValorOperacao;
    i.vBC = 100;
    i.pICMS = 18;
    i.vICMS = 18;
}
inline void FCP(TICMS& i)
{
    i.vBCFCP = 100;
    i.pFCP = 2;
    i.vFCP = 2;
}
// Tax substitution on a base of 100: a margin of 40% gives 140, and the 10% reduction leaves 126.
// 18% of 126 is 22.68, less the own tax of 18 gives 4.68. The FCP is 2% of 126, 2.52.
inline void ST(TICMS& i)
{
    i.modBCST = TnfDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
    i.pMVAST = 40;
    i.pRedBCST = 10;
    i.vBCST = 126;
    i.pICMSST = 18;
    i.vICMSST = 4.68;
    i.vBCFCPST = 126;
    i.pFCPST = 2;
    i.vFCPST = 2.52;
}
// Marks the relieved amount as deducted; cst50 calls this and then switches the indicator to no,
// so both values are covered.
inline void Desoneracao(TICMS& i)
{
    i.vICMSDeson = 1.8;
    i.motDesICMS = TnfMotivoDesoneracaoICMS::mdiOutros;
    i.indDeduzDeson = TIndicadorEx::tieSim;
}
inline void STDesoneracao(TICMS& i)
{
    i.vICMSSTDeson = 0.5;
    i.motDesICMSST = TnfMotivoDesoneracaoICMS::mdiOutros;
}
// Tax withheld earlier: 18% of 100 is 18, split into 10 of the substitute's own tax and 8
// withheld.
inline void Retido(TICMS& i)
{
    i.vBCSTRet = 100;
    i.pST = 18;
    i.vICMSSubstituto = 10;
    i.vICMSSTRet = 8;
    i.vBCFCPSTRet = 100;
    i.pFCPSTRet = 2;
    i.vFCPSTRet = 2;
}
// The base of 100 reduced by 10% is 90, and 18% of that is 16.2.
inline void Efetivo(TICMS& i)
{
    i.pRedBCEfet = 10;
    i.vBCEfet = 90;
    i.pICMSEfet = 18;
    i.vICMSEfet = 16.2;
}
inline void Partilha(TICMS& i)
{
    i.pBCOp = 50;
    i.UFST = QStringLiteral("MG");
}

// One row of the table. nome becomes part of test names and file names, so it has to be unique and
// limited to letters, digits and underscores. grupo is the ICMS group the row belongs to. preenche
// is a plain function pointer, so the lambdas in the table cannot capture anything.
struct TCasoIcms {
    const char* nome;
    TnfCRT crt;
    TnfCSTIcms cst;
    TnfCSOSNIcms csosn;
    const char* grupo;
    TPreenche preenche;
};

using enum TnfCSTIcms;
using enum TnfCSOSNIcms;
inline constexpr TnfCRT kNormal = TnfCRT::crtRegimeNormal;
inline constexpr TnfCRT kSimples = TnfCRT::crtSimplesNacional;

// Rows of the normal regime set the CST and leave the CSOSN empty; those of the Simples regime set
// the CSOSN and keep cst00 as filler. mono61 is the exception: it is a Simples row with a CSOSN,
// yet its group follows from cst61. Several codes share one group, such as 40, 41 and 50 in
// ICMS40. Rows with an empty lambda exercise a group with only what the base document holds.
inline const TCasoIcms kCasos[] = {
    { "cst00", kNormal, cst00, csosnVazio, "ICMS00", [](TICMS& i) { Proprio(i), FCP(i); } },
    { "cst10", kNormal, cst10, csosnVazio, "ICMS10", [](TICMS& i) { Proprio(i), FCP(i), ST(i), STDesoneracao(i); } },
    { "cst20", kNormal, cst20, csosnVazio, "ICMS20",
        [](TICMS& i) { Proprio(i), i.pRedBC = 10, FCP(i), Desoneracao(i); } },
    { "cst30", kNormal, cst30, csosnVazio, "ICMS30", [](TICMS& i) { ST(i), Desoneracao(i); } },
    { "cst40", kNormal, cst40, csosnVazio, "ICMS40", [](TICMS& i) { Desoneracao(i); } },
    { "cst41", kNormal, cst41, csosnVazio, "ICMS40", [](TICMS&) {} },
    { "cst50", kNormal, cst50, csosnVazio, "ICMS40",
        [](TICMS& i) { Desoneracao(i), i.indDeduzDeson = TIndicadorEx::tieNao; } },
    { "cst51", kNormal, cst51, csosnVazio, "ICMS51",
        [](TICMS& i) {
            // Deferral: 33.33% of the operation's 18 is 6 after rounding, which leaves 12 due.
            // vICMS is therefore set after Proprio, which had put 18 there. The FCP of 2 less 0.5
            // deferred gives 1.5.
            Proprio(i), FCP(i), i.pRedBC = 5, i.cBenefRBC = QStringLiteral("SP800001"), i.vICMSOp = 18, i.pDif = 33.33,
                                i.vICMSDif = 6, i.vICMS = 12, i.pFCPDif = 1, i.vFCPDif = 0.5, i.vFCPEfet = 1.5;
        } },
    { "cst60", kNormal, cst60, csosnVazio, "ICMS60", [](TICMS& i) { Retido(i), Efetivo(i); } },
    { "cst70", kNormal, cst70, csosnVazio, "ICMS70",
        [](TICMS& i) { Proprio(i), i.pRedBC = 10, FCP(i), ST(i), Desoneracao(i), STDesoneracao(i); } },
    { "cst90", kNormal, cst90, csosnVazio, "ICMS90",
        [](TICMS& i) { Proprio(i), i.pRedBC = 10, FCP(i), ST(i), Desoneracao(i), STDesoneracao(i); } },
    { "cst90_vazio", kNormal, cst90, csosnVazio, "ICMS90", [](TICMS&) {} },
    { "part10", kNormal, cstPart10, csosnVazio, "ICMSPart",
        [](TICMS& i) { Proprio(i), i.pRedBC = 10, ST(i), Partilha(i); } },
    { "part90", kNormal, cstPart90, csosnVazio, "ICMSPart", [](TICMS& i) { Proprio(i), ST(i), Partilha(i); } },
    { "st41", kNormal, cstRep41, csosnVazio, "ICMSST",
        [](TICMS& i) { Retido(i), i.vBCSTDest = 100, i.vICMSSTDest = 12, Efetivo(i); } },
    { "st60", kNormal, cstRep60, csosnVazio, "ICMSST",
        [](TICMS& i) { Retido(i), i.vBCSTDest = 100, i.vICMSSTDest = 12; } },
    { "sn101", kSimples, cst00, csosn101, "ICMSSN101", [](TICMS& i) { i.pCredSN = 2.5, i.vCredICMSSN = 0.18; } },
    { "sn102", kSimples, cst00, csosn102, "ICMSSN102", [](TICMS&) {} },
    { "sn103", kSimples, cst00, csosn103, "ICMSSN102", [](TICMS&) {} },
    { "sn300", kSimples, cst00, csosn300, "ICMSSN102", [](TICMS&) {} },
    { "sn400", kSimples, cst00, csosn400, "ICMSSN102", [](TICMS&) {} },
    { "sn201", kSimples, cst00, csosn201, "ICMSSN201", [](TICMS& i) { ST(i), i.pCredSN = 2.5, i.vCredICMSSN = 0.18; } },
    { "sn202", kSimples, cst00, csosn202, "ICMSSN202", [](TICMS& i) { ST(i); } },
    { "sn203", kSimples, cst00, csosn203, "ICMSSN202",
        [](TICMS& i) { ST(i), i.vBCFCPST = 0, i.pFCPST = 0, i.vFCPST = 0; } },
    { "sn500", kSimples, cst00, csosn500, "ICMSSN500", [](TICMS& i) { Retido(i), Efetivo(i); } },
    { "sn900", kSimples, cst00, csosn900, "ICMSSN900",
        [](TICMS& i) { Proprio(i), i.pRedBC = 10, ST(i), i.pCredSN = 2.5, i.vCredICMSSN = 0.18; } },
    { "mono02", kNormal, cst02, csosnVazio, "ICMS02",
        [](TICMS& i) { i.qBCMono = 100, i.adRemICMS = 1.5, i.vICMSMono = 150; } },
    { "mono15", kNormal, cst15, csosnVazio, "ICMS15",
        [](TICMS& i) {
            // Tax per unit instead of a percentage: 100 units at 1.5 give 150, and the 50 units
            // subject to retention at 1.2 give 60.
            i.qBCMono = 100, i.adRemICMS = 1.5, i.vICMSMono = 150, i.qBCMonoReten = 50, i.adRemICMSReten = 1.2,
            i.vICMSMonoReten = 60, i.pRedAdRem = 10, i.motRedAdRem = TmotRedAdRem::motOutros;
        } },
    { "mono53", kNormal, cst53, csosnVazio, "ICMS53",
        [](TICMS& i) {
            // Of the 150 for the operation 20%, or 30, is deferred, leaving 120 due.
            i.qBCMono = 100, i.adRemICMS = 1.5, i.vICMSMonoOp = 150, i.pDif = 20, i.vICMSMonoDif = 30,
            i.vICMSMono = 120;
        } },
    { "mono61", kSimples, cst61, csosn102, "ICMS61",
        [](TICMS& i) { i.qBCMonoRet = 100, i.adRemICMSRet = 1.5, i.vICMSMonoRet = 150; } },
};

// The till's document of `modelo` with every item in the ICMS group of `caso` (and, for the NFC-e,
// its QR supplement).
inline TNFe DocumentoIcms(const TCasoIcms& caso, int modelo)
{
    TNFe nfe = TNFeWTeste::DocumentoTeste(modelo);
    nfe.Emit.CRT = caso.crt;
    for (TDetCollectionItem& det : nfe.Det) {
        TICMS& icms = det.Imposto.ICMS;
        icms.CST = caso.cst;
        icms.CSOSN = caso.csosn;
        // Runs on the record already in the item, so fields that the preset does not name keep the
        // values of the base document.
        caso.preenche(icms);
    }
    if (modelo == 65)
        TNFeWTeste::PreencheQrCode(nfe);
    return nfe;
}

// The test NF-e with every group of the model, laid out as the layout allows: the vehicle, the
// medicine, the weapon, the fuel and the RECOPI number exclude each other, so each goes in an item
// of its own, and a service item carries the ISSQN.
inline TNFe NFeGruposOpcionais()
{
    TNFe nfe = ConstrutorNFeTeste::NFeCompletaTeste();
    // The QR supplement belongs to the NFC-e, so it is emptied for this model 55 document.
    nfe.infNFeSupl = TinfNFeSupl();
    nfe.Transp.vagao.clear(); // the vehicle with its trailers, the wagon and the ferry exclude each other
    nfe.Transp.balsa.clear();

    // A copy and not a reference, because the collection is cleared on the next line and the
    // groups are still taken from this item afterwards.
    const TDetCollectionItem modelo = nfe.Det[0];
    nfe.Det.Clear();
    // Adds a copy of the model item without the mutually exclusive groups and without the ISSQN,
    // for the caller to put one of them back. The number is the count after the addition, so the
    // items run from 1 without gaps. Each returned reference is used up before the next item is
    // added.
    const auto item = [&nfe, &modelo]() -> TDetCollectionItem& {
        TDetCollectionItem& det = nfe.Det.Add();
        det = modelo;
        det.Prod.nItem = nfe.Det.Count();
        det.Prod.veicProd = TveicProd();
        det.Prod.med.Clear();
        det.Prod.arma.Clear();
        det.Prod.comb = TComb();
        det.Prod.nRECOPI.clear();
        det.Imposto.ISSQN = TISSQN();
        return det;
    };
    item().Prod.veicProd = modelo.Prod.veicProd;
    item().Prod.med = modelo.Prod.med;
    item().Prod.arma = modelo.Prod.arma;
    item().Prod.comb = modelo.Prod.comb;
    TDetCollectionItem& recopi = item();
    recopi.Prod.nRECOPI = modelo.Prod.nRECOPI;
    recopi.Imposto.IPI.CST = TnfCstIpi::ipi53;
    TDetCollectionItem& servico = item();
    servico.Imposto.ISSQN = modelo.Imposto.ISSQN;
    TISSQN& iss = servico.Imposto.ISSQN;
    // The amounts of the model's ISSQN are replaced by a consistent set: 5% of 100 is 5.
    iss.vBC = 100;
    iss.vAliq = 5;
    iss.vISSQN = 5;
    iss.vDeducao = 1;
    iss.cServico = QStringLiteral("1401");
    iss.indISS = TnfindISS::iiExigivel;
    iss.indIncentivo = TnfindIncentivo::iiNao;

    // Only one item carries the ISSQN, so the base of 100 and the tax of 5 in the totals repeat
    // that item's values; change them together.
    TISSQNtot& t = nfe.Total.ISSQNtot;
    t.vServ = 100;
    t.vBC = 100;
    t.vISS = 5;

    // Added to the payments already in the document, so that the card fields are written as well.
    TpagCollectionItem& cartao = nfe.pag.Add();
    cartao.tPag = TnfFormaPagamento::fpCartaoCredito;
    cartao.vPag = 10;
    cartao.tpIntegra = TtpIntegra::tiPagIntegrado;
    cartao.CNPJ = QStringLiteral("01027058000191");
    cartao.tBand = TnfBandeiraCartao::bcMasterCard;
    cartao.cAut = QStringLiteral("A1B2C3");
    cartao.CNPJReceb = QStringLiteral("11222333000181");
    cartao.idTermPag = QStringLiteral("POS-0001");
    return nfe;
}

// The writer settings of the technical responsible's security code used with NFeGruposOpcionais.
inline void AjustaCSRT(TNFeW& w)
{
    // These settings live in the writer and not in the document, so a rewrite of a document read
    // back gives the same text only if they are applied again.
    w.IdCSRT = 1;
    w.CSRT = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
}

// The authorisation protocol of a signed document (its signature values already in the tree).
inline void PreencheProtocolo(TNFe& nfe)
{
    TProcNFe& p = nfe.procNFe();
    p.tpAmb = TnfTipoAmbiente::taHomologacao;
    p.verAplic = QStringLiteral("SP_NFCE_PL_009_V400");
    // The key is taken from the Id, which a writing fills in, so this has to run after the
    // document has been written.
    p.chNFe = nfe.infNFe.ID.mid(3);
    p.dhRecbto = ConstrutorNFeTeste::Emissao().addSecs(2);
    p.nProt = QStringLiteral("135260000012345");
    // Copied from the signature in the tree; if the signed text's values have not been put there
    // first, the protocol gets an empty digest.
    p.digVal = nfe.signature().DigestValue;
    p.cStat = 100;
    p.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
}

} // namespace TNFeWDocumentosTeste
