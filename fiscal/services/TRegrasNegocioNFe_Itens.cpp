// The rules of each item, with the sums they gather, then the totals and the payments.

#include "fiscal/model/TNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/TRegrasNegocioNFe.h"
#include "fiscal/services/TRegrasNegocioRotinas.h"
#include "fiscal/services/ValidadorDocumentos.h"
#include "fiscal/services/ValidadoresCampos.h"

#include <algorithm>
#include <array>

using namespace RegrasNegocio;

namespace {

constexpr int kGLP = 210203001;
// The marker for a product that has no GTIN. It satisfies the rule that requires the field to be
// filled, yet is not checked as a number.
const QLatin1String kSemGTIN("SEM GTIN");

// The CFOPs an NFC-e item may carry, compared as whole codes.
bool CFOPdeNFCe(const QString& cfop)
{
    static const std::array<const char*, 10> codigos
        = { "5101", "5102", "5103", "5104", "5115", "5405", "5656", "5667", "5933", "5949" };
    // Punctuation is removed before the comparison, so "5.102" matches 5102. Whole codes are
    // compared, so a longer number that merely starts with one of them does not match.
    const QString digitos = ApenasDigitos(cfop);
    return std::any_of(codigos.begin(), codigos.end(), [&](const char* c) { return digitos == QLatin1String(c); });
}

bool GTINInformado(const QString& gtin)
{
    return !gtin.trimmed().isEmpty() && gtin != kSemGTIN;
}

} // namespace

void TRegrasNegocioNFe::RegrasItens()
{
    // The items come first because the rule below reads ufConsumoDiferente_, which they may set.
    // One item whose fuel is consumed in another state suspends rule 772 for the whole document.
    for (const TDetCollectionItem& det : nfe_.Det)
        RegrasItem(det);

    const TIde& ide = nfe_.Ide;
    const QString& ufEmit = nfe_.Emit.EnderEmit.UF;
    // All four conditions must hold. With issuer and recipient both in SP, an interstate operation
    // still passes when the delivery state is RJ or when both parties have the same CNPJ.
    if (!ufConsumoDiferente_)
        Falha(ide.idDest == TnfDestinoOperacao::doInterestadual && nfe_.Dest.EnderDest.UF == ufEmit
                && nfe_.Dest.CNPJCPF != nfe_.Emit.CNPJCPF && nfe_.Entrega.UF == ufEmit,
            "772-Rejeição: Operação Interestadual e UF de destino igual à UF do emitente");
}

void TRegrasNegocioNFe::RegrasItem(const TDetCollectionItem& det)
{
    const TIde& ide = nfe_.Ide;
    const TProd& p = det.Prod;
    const TICMS& icms = det.Imposto.ICMS;
    const int n = p.nItem;
    // An item is a service when its NCM is "00" or it carries a service list code. The result
    // exempts it from the full NCM here and tells SomaItem which sums to use.
    const bool servico = p.NCM.trimmed() == QLatin1String("00") || !det.Imposto.ISSQN.cListServ.trimmed().isEmpty();
    const bool normal = ide.finNFe == TnfFinalidadeNFe::fnNormal;

    // The service exemption is needed because "00" has only 2 characters and would fail the 8
    // required of goods.
    FalhaItem(
        !servico && p.NCM.trimmed().size() < 8, "777-Rejeição: Obrigatória a informação do NCM completo [nItem: ", n);
    if (ide.modelo == 65) {
        using C = TnfCSTIcms;
        using S = TnfCSOSNIcms;
        const auto cst = icms.CST;
        const TIPI& ipi = det.Imposto.IPI;
        const TII& ii = det.Imposto.II;
        const TPISST& pisst = det.Imposto.PISST;
        const TCOFINSST& cofst = det.Imposto.COFINSST;
        FalhaItem(icms.CSOSN == S::csosn101 || icms.CSOSN == S::csosn201 || icms.CSOSN == S::csosn202
                || icms.CSOSN == S::csosn203,
            "383-Rejeição: NFC-e Item com CSOSN indevido [nItem: ", n);
        FalhaItem(cst == C::cst10 || cst == C::cst30 || cst == C::cst50 || cst == C::cst51 || cst == C::cst70,
            "766-Rejeição: NFC-e Item com CST indevido [nItem: ", n);
        FalhaItem(!CFOPdeNFCe(p.CFOP), "725-Rejeição: NFC-e com CFOP inválido [nItem: ", n);
        FalhaItem(p.IndTot == TnfIndicadorTotal::itNaoSomaTotalNFe,
            "774-Rejeição: NFC-e com indicador de item não participante do total [nItem: ", n);
        FalhaItem(!p.veicProd.chassi.isEmpty(), "736-Rejeição: NFC-e com grupo de Veículos novos [nItem: ", n);
        FalhaItem(!p.med.Vazia(), "737-Rejeição: NFC-e com grupo de Medicamentos [nItem: ", n);
        FalhaItem(!p.arma.Vazia(), "738-Rejeição: NFC-e com grupo de Armamentos [nItem: ", n);
        FalhaItem(!p.nRECOPI.isEmpty(), "348-Rejeição: NFC-e com grupo RECOPI [nItem: ", n);
        // CST 51 is also in the list of rule 766 above, so such an item produces two messages.
        FalhaItem(cst == C::cst51, "740-Rejeição: NFC-e com CST 51-Diferimento [nItem: ", n);
        FalhaItem(cst == C::cstPart10 || cst == C::cstPart90,
            "741-Rejeição: NFC-e com Partilha de ICMS entre UF [nItem: ", n);
        // The IPI group counts as present when it has a cEnq or any non-zero amount; a group of
        // zeros passes.
        FalhaItem(!ipi.cEnq.isEmpty() || !ipi.vBC.EhZero() || !ipi.qUnid.EhZero() || !ipi.vUnid.EhZero()
                || !ipi.pIPI.EhZero() || !ipi.vIPI.EhZero(),
            "742-Rejeição: NFC-e com grupo do IPI [nItem: ", n);
        // A CFOP starting with 3 is enough to fail, even with every import amount at zero.
        FalhaItem(ii.vBc > 0 || ii.vDespAdu > 0 || ii.vII > 0 || ii.vIOF > 0 || p.CFOP.startsWith('3'),
            "743-Rejeição: NFC-e com grupo do II [nItem: ", n);
        FalhaItem(pisst.vBc > 0 || pisst.pPis > 0 || pisst.qBCProd > 0 || pisst.vAliqProd > 0 || pisst.vPIS > 0,
            "746-Rejeição: NFC-e com grupo do PIS-ST [nItem: ", n);
        FalhaItem(cofst.vBC > 0 || cofst.pCOFINS > 0 || cofst.qBCProd > 0 || cofst.vAliqProd > 0 || cofst.vCOFINS > 0,
            "749-Rejeição: NFC-e com grupo da COFINS-ST [nItem: ", n);
    }
    // The starting value is mandatory only for the product code in kGLP, and zero or less counts
    // as not filled.
    if (ide.modelo == 55 && Versao(400))
        FalhaItem(p.comb.cProdANP == kGLP && !(p.comb.vPart > 0),
            "856-Rejeição: Campo valor de partida não preenchido para produto GLP [nItem: ", n);
    // The tolerance absorbs the rounding of the product: 3 units at 3.3333 give 9.9999, which
    // agrees with a declared 10.00, while 9.95 would fail. Documents with another purpose are
    // exempt, as in rules 630 and 528.
    FalhaItem(normal && DifereMais(D(p.vProd), p.vUnCom * D(p.qCom), 0.01),
        "629-Rejeição: Valor do Produto difere do produto Valor Unitário de Comercialização e Quantidade Comercial "
        "[nItem: ",
        n);
    FalhaItem(normal && DifereMais(D(p.vProd), p.vUnTrib * D(p.qTrib), 0.01),
        "630-Rejeição: Valor do Produto difere do produto Valor Unitário de Tributação e Quantidade Tributável "
        "[nItem: ",
        n);
    // Only these four CST codes have their tax recalculated. The rate is a percentage, hence the
    // division by 100: a base of 1000.00 at 18 gives 180.00.
    const auto cst = icms.CST;
    FalhaItem(
        (cst == TnfCSTIcms::cst00 || cst == TnfCSTIcms::cst10 || cst == TnfCSTIcms::cst20 || cst == TnfCSTIcms::cst70)
            && normal && DifereMais(D(icms.vICMS), D(icms.vBC) * D(icms.pICMS) / 100, 0.01),
        "528-Rejeição: Valor do ICMS difere do produto BC e Alíquota [nItem: ", n);
    FalhaItem(icms.motDesICMS == TnfMotivoDesoneracaoICMS::mdiSuframa && nfe_.Dest.ISUF.isEmpty(),
        "625-Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM [nItem: ", n);
    const TISSQN& iss = det.Imposto.ISSQN;
    // Any single trace of ISSQN, an amount, a municipality or a service code, requires the issuer
    // to have an IM.
    FalhaItem(nfe_.Emit.IM.isEmpty()
            && (iss.vBC > 0 || iss.vAliq > 0 || iss.vISSQN > 0 || iss.cMunFG > 0 || !iss.cListServ.isEmpty()),
        "530-Rejeição: Operação com tributação de ISSQN sem informar a Inscrição Municipal [nItem: ", n);
    // A municipality of zero means it was not given, so it is not tested as a code.
    FalhaItem(iss.cMunFG > 0 && !ValidarMunicipio(iss.cMunFG),
        "287-Rejeição: Código Município do FG - ISSQN: dígito inválido [nItem: ", n);

    if (Versao(400))
        RegrasItemVersao4(det);
    // Runs for each item even when its rules have failed, so the totals are compared with the sums
    // of the complete list.
    SomaItem(det, servico);
}

void TRegrasNegocioNFe::RegrasItemVersao4(const TDetCollectionItem& det)
{
    const TIde& ide = nfe_.Ide;
    const TProd& p = det.Prod;
    const int n = p.nItem;
    // The two fields are first classified as holding a real GTIN or not, so that blanks and the
    // marker do not reach the digit and prefix checks.
    const bool ean = GTINInformado(p.cEAN);
    const bool eanTrib = GTINInformado(p.cEANTrib);
    const auto semGtin = [](const QString& g) { return g.trimmed().isEmpty() || g.trimmed() == kSemGTIN; };

    FalhaItem(ean && !ValidarGTIN(p.cEAN), "611-Rejeição: GTIN (cEAN) inválido [nItem: ", n);
    FalhaItem(ean && !ValidarPrefixoGTIN(p.cEAN), "882-Rejeição: GTIN (cEAN) com prefixo inválido [nItem: ", n);
    // Together with rule 886 this requires real GTINs in both fields or in neither. A number in
    // cEAN with the marker in cEANTrib fails here; the marker in both passes.
    FalhaItem(ean && semGtin(p.cEANTrib),
        "885-Rejeição: GTIN informado, mas não informado o GTIN da unidade tributável [nItem: ", n);
    FalhaItem(eanTrib && !ValidarGTIN(p.cEANTrib),
        "612-Rejeição: GTIN da unidade tributável (cEANTrib) inválido [nItem: ", n);
    FalhaItem(eanTrib && !ValidarPrefixoGTIN(p.cEANTrib),
        "884-Rejeição: GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: ", n);
    FalhaItem(eanTrib && semGtin(p.cEAN),
        "886-Rejeição: GTIN da unidade tributável informado, mas não informado o GTIN [nItem: ", n);
    // Only a blank field fails; a product without a GTIN must carry the marker instead.
    FalhaItem(p.cEAN.trimmed().isEmpty(), "889-Rejeição: Obrigatória a informação do GTIN para o produto [nItem: ", n);
    FalhaItem(p.indEscala == TnfIndEscala::ieNaoRelevante && p.CNPJFab.isEmpty(),
        "879-Rejeição: Informado item Produzido em Escala NÃO Relevante e não informado CNPJ do Fabricante [nItem: ",
        n);
    FalhaItem(!p.CNPJFab.isEmpty() && !ValidarCNPJ(p.CNPJFab),
        "489-Rejeição: CNPJFab informado inválido (DV ou zeros) [nItem: ", n);
    const TComb& comb = p.comb;
    FalhaItem(comb.cProdANP == kGLP && p.uTrib.toUpper() != QLatin1String("KG"),
        "854-Rejeição: Unidade Tributável (tag:uTrib) incompatível com produto informado [nItem: ", n);
    // Once an item sets the flag, later items leave it set. RegrasItens reads it after the last
    // item.
    if (!ufConsumoDiferente_)
        ufConsumoDiferente_ = !comb.UFcons.isEmpty() && comb.UFcons != nfe_.Emit.EnderEmit.UF;

    for (const TRastroCollectionItem& r : p.rastro) {
        // A positive result means the batch was made after the document was issued. A missing
        // manufacturing date counts as 1899 and passes this rule.
        FalhaItem(DiasEntre(ide.dEmi, r.dFab) > 0,
            "877-Rejeição: Data de fabricação maior que a data de processamento [nItem: ", n);
        // Validity must not precede manufacture: made on the 10th and valid until the 1st of the
        // same month gives 9 days and fails. A missing validity date counts as 1899, so it fails
        // whenever a later manufacturing date is given.
        FalhaItem(DiasEntre(r.dVal, r.dFab) > 0,
            "870-Rejeição: Data de validade incompatível com data de fabricação [nItem: ", n);
    }
    // Operations with these CFOPs are exempt from rule 873. The codes are compared with the text
    // of the field as it stands, without removing punctuation.
    static const QStringList cfopsSemRastro
        = { QStringLiteral("5922"), QStringLiteral("6922"), QStringLiteral("5118"), QStringLiteral("6118"),
              QStringLiteral("5119"), QStringLiteral("6119"), QStringLiteral("5120"), QStringLiteral("6120") };
    // The rule runs once per medicine, so an item with two medicines and no batch data adds the
    // message twice. Internet and telephone sales, entries and documents that are not of normal
    // purpose are exempt.
    for (const TmedCollectionItem& med : p.med)
        FalhaItem(!med.cProdANVISA.isEmpty() && p.rastro.Vazia() && ide.finNFe == TnfFinalidadeNFe::fnNormal
                && ide.indPres != TnfPresencaComprador::pcInternet
                && ide.indPres != TnfPresencaComprador::pcTeleatendimento && !cfopsSemRastro.contains(p.CFOP)
                && ide.tpNF == TnfTipoNFe::tnSaida,
            "873-Rejeição: Operação com medicamentos e não informado os campos de rastreabilidade [nItem: ", n);
    FalhaItem(comb.cProdANP != kGLP && (comb.pGLP > 0 || comb.pGNn > 0 || comb.pGNi > 0),
        "461-Rejeição: Informado campos de percentual de GLP e/ou GLGNn e/ou GLGNi para produto diferente de GLP "
        "[nItem: ",
        n);
    // The three shares must add up to exactly 100, with no tolerance: 60, 25 and 15 pass, while
    // 60, 25 and 14.99 fail.
    FalhaItem(comb.cProdANP == kGLP && comb.pGLP + comb.pGNn + comb.pGNi != TCurrency(100),
        "855-Rejeição: Somatório percentuais de GLP derivado do petróleo, GLGNn e GLGNi diferente de 100 [nItem: ", n);
}

void TRegrasNegocioNFe::SomaItem(const TDetCollectionItem& det, bool servico)
{
    const TProd& p = det.Prod;
    const TImposto& imp = det.Imposto;
    // The sums down to PIS and COFINS take every item, whether or not it takes part in the
    // document total. Those two are also split between services and goods, because RegrasTotais
    // compares each part with a different totals group.
    somaTotTrib_ += imp.vTotTrib;
    somaFrete_ += p.vFrete;
    somaSeg_ += p.vSeg;
    somaOutro_ += p.vOutro;
    somaDesc_ += p.vDesc;
    somaII_ += imp.II.vII;
    somaIPI_ += imp.IPI.vIPI;
    somaIPIDevol_ += det.vIPIDevol;
    somaICMSDeson_ += imp.ICMS.vICMSDeson;
    (servico ? somaPISServico_ : somaPIS_) += imp.PIS.vPIS;
    (servico ? somaCOFINSServico_ : somaCOFINS_) += imp.COFINS.vCOFINS;
    // From here only items marked as part of the total are added. An item left out still
    // contributes its freight, discount and taxes summed above.
    if (p.IndTot == TnfIndicadorTotal::itSomaTotalNFe) {
        somaBC_ += imp.ICMS.vBC;
        somaICMS_ += imp.ICMS.vICMS;
        somaBCST_ += imp.ICMS.vBCST;
        somaST_ += imp.ICMS.vICMSST;
        somaFCP_ += imp.ICMS.vFCP;
        somaFCPST_ += imp.ICMS.vFCPST;
        somaFCPSTRet_ += imp.ICMS.vFCPSTRet;
        // The PIS-ST amount enters the document total only when the item says that it does; the
        // COFINS-ST below works the same way.
        if (imp.PISST.indSomaPISST == TIndSomaPISST::ispPISSTCompoe)
            somaPISST_ += imp.PISST.vPIS;
        if (imp.COFINSST.indSomaCOFINSST == TIndSomaCOFINSST::iscCOFINSSTCompoe)
            somaCOFINSST_ += imp.COFINSST.vCOFINS;
        // A service is left out of the product sum because its value reaches the total through
        // vServ, and adding it here would count it twice. With goods of 100 and a service of 50,
        // somaProd_ is 100 and vServ brings 50. An adjustment document keeps services in the
        // product sum.
        if (!servico || nfe_.Ide.finNFe == TnfFinalidadeNFe::fnAjuste)
            somaProd_ += p.vProd;
    }
    // One such item marks the whole document; neither this flag nor importacao_ is cleared before
    // the next run.
    if (p.veicProd.tpOP == TnfTipoOperacao::toFaturamentoDireto)
        faturamentoDireto_ = true;
    if (p.CFOP.startsWith('3'))
        importacao_ = true;
}

void TRegrasNegocioNFe::RegrasTotais()
{
    const TICMSTot& t = nfe_.Total.ICMSTot;
    const TISSQNtot& iss = nfe_.Total.ISSQNtot;
    const bool nfe55 = nfe_.Ide.modelo == 55;
    // Builds the part of the total common to all operations. Discount and relieved ICMS are added
    // together first and then subtracted.
    const TCurrency comuns = somaProd_ + somaFrete_ + somaSeg_ + somaOutro_ + somaII_ + somaIPI_ + iss.vServ
        + somaPISST_ + somaCOFINSST_ - (somaDesc_ + somaICMSDeson_);
    // Direct billing leaves out the ST, the FCP ST and the returned IPI. With a common part of
    // 1020 and an ST of 20, the expected total is 1040 normally and 1020 for direct billing.
    const TCurrency calcNF = faturamentoDireto_ ? comuns : comuns + somaST_ + somaFCPST_ + somaIPIDevol_;

    // Most totals are compared exactly, without tolerance, so a single cent of difference adds a
    // message.
    Falha(somaBC_ != t.vBC, "531-Rejeição: Total da BC ICMS difere do somatório dos itens");
    Falha(somaICMS_ != t.vICMS, "532-Rejeição: Total do ICMS difere do somatório dos itens");
    Falha(somaICMSDeson_ != t.vICMSDeson, "795-Rejeição: Total do ICMS desonerado difere do somatório dos itens");
    Falha(somaBCST_ != t.vBCST, "533-Rejeição: Total da BC ICMS-ST difere do somatório dos itens");
    Falha(somaST_ != t.vST, "534-Rejeição: Total do ICMS-ST difere do somatório dos itens");
    // The margin is below one cent: it absorbs the inexactness of the conversion by D but still
    // rejects a difference of 0.01.
    Falha(DifereMais(D(somaProd_), D(t.vProd), 0.009),
        "564-Rejeição: Total do Produto / Serviço difere do somatório dos itens");
    Falha(somaFrete_ != t.vFrete, "535-Rejeição: Total do Frete difere do somatório dos itens");
    Falha(somaSeg_ != t.vSeg, "536-Rejeição: Total do Seguro difere do somatório dos itens");
    Falha(somaDesc_ != t.vDesc, "537-Rejeição: Total do Desconto difere do somatório dos itens");
    Falha(somaII_ != t.vII, "601-Rejeição: Total do II difere do somatório dos itens");
    Falha(somaIPI_ != t.vIPI, "538-Rejeição: Total do IPI difere do somatório dos itens");
    Falha(somaPIS_ != t.vPIS, "602-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS");
    Falha(somaCOFINS_ != t.vCOFINS, "603-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS");
    Falha(somaOutro_ != t.vOutro, "604-Rejeição: Total do vOutro difere do somatório dos itens");
    Falha(somaPISServico_ != iss.vPIS, "608-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ISSQN");
    Falha(somaCOFINSServico_ != iss.vCOFINS,
        "609-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ISSQN");
    Falha(somaFCP_ != t.vFCP, "861-Rejeição: Total do FCP difere do somatório dos itens");
    // The totals of FCP ST, retained FCP ST and returned IPI are required to match only for model
    // 55.
    Falha(nfe55 && somaFCPST_ != t.vFCPST, "862-Rejeição: Total do FCP ST difere do somatório dos itens");
    Falha(nfe55 && somaFCPSTRet_ != t.vFCPSTRet,
        "859-Rejeição: Total do FCP retido anteriormente por Substituição Tributária difere do somatório dos itens");
    Falha(nfe55 && somaIPIDevol_ != t.vIPIDevol, "863-Rejeição: Total do IPI devolvido difere do somatório dos itens");
    // Two totals are accepted, with the relieved ICMS subtracted or not. For goods of 100 and
    // relief of 18, calcNF is 82, so both 82 and 100 pass and 90 fails. A single item with an
    // import CFOP turns the rule off for the whole document.
    Falha(!importacao_ && calcNF != t.vNF && DifereMais(D(t.vNF), D(calcNF), 0.009)
            && DifereMais(D(t.vNF), D(calcNF + somaICMSDeson_), 0.009),
        "610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF.");
    Falha(somaTotTrib_ != t.vTotTrib,
        "685-Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens");
}

void TRegrasNegocioNFe::RegrasPagamentos()
{
    const TCurrency vNF = nfe_.Total.ICMSTot.vNF;
    const bool nfce = nfe_.Ide.modelo == 65;
    TCurrency somaPag;
    for (const TpagCollectionItem& pag : nfe_.pag)
        somaPag += pag.vPag;

    // Before version 4.00 the NFC-e has only this rule, an exact match of payments and total. It
    // returns here, so the change rules below do not run for it.
    if (nfce && !Versao(400)) {
        Falha(somaPag != vNF, "767-Rejeição: NFC-e com somatório dos pagamentos diferente do total da Nota Fiscal");
        return;
    }
    // A document of another model before version 4.00 has no payment rule at all.
    if (!Versao(400))
        return;
    const TCurrency troco = nfe_.pag.vTroco;
    switch (nfe_.Ide.finNFe) {
    case TnfFinalidadeNFe::fnNormal:
    case TnfFinalidadeNFe::fnComplementar:
        if (nfce) {
            // The loop only records that the option occurs, so the message is added once however
            // many payments use it.
            bool semPagamento = false;
            for (const TpagCollectionItem& pag : nfe_.pag)
                semPagamento = semPagamento || pag.tPag == TnfFormaPagamento::fpSemPagamento;
            Falha(semPagamento, "899-Rejeição: Informado incorretamente o campo meio de pagamento");
            Falha(vNF > somaPag, "865-Rejeição: Total dos pagamentos menor que o total da nota");
        }
        // Paying more than the total requires change. For a total of 90 paid with 100, no change
        // fails here, a change of 10 passes and a change of 8 fails rule 869. These two rules
        // apply to both models.
        Falha(troco.EhZero() && vNF < somaPag,
            "866-Rejeição: Ausência de troco quando o valor dos pagamentos informados for maior que o total da nota");
        Falha(troco > 0 && vNF != somaPag - troco, "869-Rejeição: Valor do troco incorreto");
        break;
    case TnfFinalidadeNFe::fnDevolucao:
        // Each payment that uses another option adds its own message; a return without payments
        // passes.
        for (const TpagCollectionItem& pag : nfe_.pag)
            Falha(pag.tPag != TnfFormaPagamento::fpSemPagamento,
                "871-Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem Pagamento");
        break;
    // The remaining purposes, such as an adjustment, have no payment rule.
    default:
        break;
    }
}
