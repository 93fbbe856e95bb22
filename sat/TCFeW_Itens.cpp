// The items of the CF-e writer: product, item taxes and the item count.

#include "fiscal/model/ConversaoCFe.h"
#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/ValidadoresCampos.h"
#include "sat/CodigosCFe.h"
#include "sat/TCFeW.h"

namespace {

// These labels are shared by the PIS and COFINS writers below, which pass them as the last
// argument of each field they write.
const QString kCST = QStringLiteral("Código da situação tributária");
const QString kQuantidadeBase = QStringLiteral("BC da CIDE");
const QString kAliquotaValor = QStringLiteral("Valor da alíquota (em reais)");
const QString kBase = QStringLiteral("Valor da BC do ICMS");
const QString kAliquotaPIS = QStringLiteral("Alíquota do PIS (em percentual)");
const QString kAliquotaCOFINS = QStringLiteral("Alíquota da COFINS (em percentual)");

// Tests the sum, so one filled value is enough to choose a basis: 0.50 and 0 give true, 0 and 0
// give false. Values of opposite sign can cancel out, as -1 and 1 do.
bool Positivo(TCurrency a, TCurrency b)
{
    return a + b > TCurrency();
}

// Tests each value by itself, unlike Positivo, so a negative one cannot hide a positive one. An
// empty list gives false.
bool Algum(std::initializer_list<TCurrency> valores)
{
    for (const TCurrency v : valores)
        if (v > TCurrency())
            return true;
    return false;
}

bool Entre(TnfCSTIcms cst, std::initializer_list<TnfCSTIcms> lista)
{
    for (const TnfCSTIcms c : lista)
        if (c == cst)
            return true;
    return false;
}

} // namespace

// Writes the items in list order, each as prod, then imposto, then the optional infAdProd. The
// loop takes items by non-const reference because GerarProd stores indRegra in them.
void TCFeW::GerarDet()
{
    for (TCFe::TDetCollectionItem& item : CFe->Det) {
        // The attribute is glued to the group name for the opening tag, while the closing call
        // below passes the bare name. For the item with nItem 3 the opening text carries nItem as
        // 3.
        Gerador.wGrupo(QStringLiteral("det") + AtributoXML(QStringLiteral("nItem"), QString::number(item.nItem)),
            QStringLiteral("H01"));
        GerarProd(item);
        GerarImposto(item.Imposto);
        Texto(Ambas, QStringLiteral("V01"), QStringLiteral("infAdProd"), 1, 500, 0, item.infAdProd,
            QStringLiteral("Informações adicionais do Produto"));
        Gerador.wGrupo(QStringLiteral("/det"));
    }
    // The count is handed over after the loop, so whatever it is, the items are already in the
    // output. The ceiling passed is 500 items.
    Contagem(QStringLiteral("H02"), QStringLiteral("nItem"), CFe->Det.Count(), 500, QStringLiteral("Numero do item"));
}

void TCFeW::GerarProd(TCFe::TDetCollectionItem& item)
{
    TCFe::TProd& p = item.Prod;
    // The rule is derived from the fuel flag and overwrites whatever the item held: truncation for
    // fuel, rounding for the rest. It must be set before indRegra is written further down, and the
    // change stays in the document after writing.
    p.indRegra = p.EhCombustivel ? TnfindRegra::irTruncamento : TnfindRegra::irArredondamento;
    // Layout gate used three times below: from 0.10 on, cEAN and NCM become mandatory and cANP may
    // be written.
    const bool desde010 = Desde(0.10);
    Gerador.wGrupo(QStringLiteral("prod"), QStringLiteral("I01"));
    Texto(Ambas, QStringLiteral("I02"), QStringLiteral("cProd"), 1, 60, 1, p.cProd,
        QStringLiteral("Código do produto ou serviço"));
    // From 0.10 on the tag must appear, so a blank code is replaced by "SEM GTIN", whose 8
    // characters just meet the minimum length. Before 0.10 a blank code is passed as it is with
    // occurrence 0, which makes the tag optional.
    Texto(Ambas, QStringLiteral("I03"), QStringLiteral("cEAN"), 8, 14, desde010 ? 1 : 0,
        desde010 && AparaTexto(p.cEAN).isEmpty() ? QStringLiteral("SEM GTIN") : p.cEAN,
        QStringLiteral("Código de Barra do Item"));
    Texto(Ambas, QStringLiteral("I04"), QStringLiteral("xProd"), 1, 120, 1, p.xProd,
        QStringLiteral("Descrição do Produto ou Serviço"));
    Texto(Ambas, QStringLiteral("I05"), QStringLiteral("NCM"), 2, 8, desde010 ? 1 : 0, p.NCM,
        QStringLiteral("Código NCM"));
    // A layout older than 0.08 gets no CEST tag even when the product holds a value.
    if (Desde(0.08))
        Texto(Ambas, QStringLiteral("I05w"), QStringLiteral("CEST"), 7, 7, 0, p.CEST,
            QStringLiteral("Código Identificador da Substitução Tributária"));
    // Punctuation is dropped before the length rule applies: "5.102" becomes 5102, which fits the
    // exact width of 4.
    Campo(Ambas, TnfTipoCampo::tcEsp, QStringLiteral("I06"), QStringLiteral("CFOP"), 4, 4, 1, ApenasDigitos(p.CFOP),
        QStringLiteral("CFOP"));
    Texto(Ambas, QStringLiteral("I07"), QStringLiteral("uCom"), 1, 6, 1, p.uCom, QStringLiteral("Unidade Comercial"));
    Valor(Ambas, 4, QStringLiteral("I08"), QStringLiteral("qCom"), 5, 15, 1, p.qCom,
        QStringLiteral("Quantidade Comercial"));
    // The same fuel flag that picks indRegra picks the precision here: three decimals for fuel,
    // two for other products. The two choices should change together, since both describe how the
    // item's value is worked out.
    Campo(Ambas, p.EhCombustivel ? TnfTipoCampo::tcDe3 : TnfTipoCampo::tcDe2, QStringLiteral("I09"),
        QStringLiteral("vUnCom"), 3, 15, 1, p.vUnCom, QStringLiteral("Valor Unitário de Comercialização"));
    // Being Completa, this total is left out of the application form even if the document holds a
    // value. The same goes for vItem, vRatDesc and vRatAcr below, whereas vDesc and vOutro are
    // supplied by the till and go into both forms.
    Valor(Completa, 2, QStringLiteral("I10"), QStringLiteral("vProd"), 3, 15, 1, p.vProd,
        QStringLiteral("Valor Total Bruto dos Produtos ou Serviços"));
    Texto(Ambas, QStringLiteral("I11"), QStringLiteral("indRegra"), 1, 1, 1, indRegraToStr(p.indRegra),
        QStringLiteral("Item do Pedido de Compra da DI – adição"));
    Valor(Ambas, 2, QStringLiteral("I12"), QStringLiteral("vDesc"), 3, 15, 0, p.vDesc,
        QStringLiteral("Valor do desconto"));
    Valor(Ambas, 2, QStringLiteral("I13"), QStringLiteral("vOutro"), 3, 15, 0, p.vOutro,
        QStringLiteral("Outras Despesas Acessórias"));
    Valor(Completa, 2, QStringLiteral("I14"), QStringLiteral("vItem"), 3, 15, 1, p.vItem,
        QStringLiteral("Valor líquido do Item"));
    Valor(Completa, 2, QStringLiteral("I15"), QStringLiteral("vRatDesc"), 3, 15, 0, p.vRatDesc,
        QStringLiteral("Rateio do desconto sobre subtotal"));
    Valor(Completa, 2, QStringLiteral("I16"), QStringLiteral("vRatAcr"), 3, 15, 0, p.vRatAcr,
        QStringLiteral("Rateio do acréscimo sobre subtotal"));
    // Each observation gets a group of its own, named by its xCampoDet attribute. An empty list
    // writes nothing.
    for (const TCFe::TobsFiscoDetCollectionItem& obs : p.obsFiscoDet) {
        Gerador.wGrupo(QStringLiteral("obsFiscoDet") + AtributoXML(QStringLiteral("xCampoDet"), obs.xCampoDet),
            QStringLiteral("I18"));
        Texto(Ambas, QStringLiteral("I19"), QStringLiteral("xTextoDet"), 1, 60, 1, obs.xTextoDet,
            QStringLiteral("Conteúdo do Campo"));
        Gerador.wGrupo(QStringLiteral("/obsFiscoDet"));
    }
    if (desde010)
        Campo(Ambas, TnfTipoCampo::tcInt64, QStringLiteral("I20"), QStringLiteral("cANP"), 9, 9, 0, p.cANP,
            QStringLiteral("Código ANP referente ao Produto"));
    Gerador.wGrupo(QStringLiteral("/prod"));
}

// Writes the tax burden, then either ICMS or ISSQN, then PIS and COFINS, all inside one imposto
// group.
void TCFeW::GerarImposto(const TCFe::TImposto& imposto)
{
    Gerador.wGrupo(QStringLiteral("imposto"), QStringLiteral("M01"));
    // The SAT writes the item's tax burden on every item of an issued document, zero included.
    Valor(Ambas, 2, QStringLiteral("M02"), QStringLiteral("vItem12741"), 3, 15, comoAssinado_ ? 1 : 0,
        imposto.vItem12741, QStringLiteral("Valor aproximado dos tributos do Produto ou serviço – Lei 12741/12"));
    // cNatOp alone decides whether the item is taxed as goods or as a service: 0 or less leads to
    // ICMS, 1 or more to ISSQN. The amounts held in the branch not taken are ignored.
    if (imposto.ISSQN.cNatOp <= 0)
        GerarICMS(imposto.ICMS);
    else
        GerarISSQN(imposto.ISSQN);
    // These two run for goods and services alike, and each also writes its own ST group when that
    // has amounts.
    GerarPIS(imposto.PIS, imposto.PISST);
    GerarCOFINS(imposto.COFINS, imposto.COFINSST);
    Gerador.wGrupo(QStringLiteral("/imposto"));
}

// Works in two steps: the tax regime and the situation code first pick the group name and its
// fields, then one common block writes them. A new code therefore only needs a place in the
// selection.
void TCFeW::GerarICMS(const TCFe::TICMS& icms)
{
    using C = TnfCSTIcms;
    using S = TnfCSOSNIcms;
    // Stays empty when the code belongs to no group below. The ICMS element is then still opened
    // and closed, with nothing inside.
    QString grupo;
    bool temCST = false;
    bool temAliquota = false;
    // The issuer's regime decides which code counts: CST under the normal regime, CSOSN under any
    // other. The unused one is never looked at, so a stale value in it has no effect.
    if (CFe->Emit.cRegTrib == TnfRegTrib::RTRegimeNormal) {
        temCST = true;
        // These codes carry a rate, so pICMS follows the code, and vICMS too in the full form.
        if (Entre(icms.CST,
                { C::cst00, C::cst20, C::cst90, C::cst01, C::cst12, C::cst13, C::cst14, C::cst21, C::cst72, C::cst73,
                    C::cst74 })) {
            grupo = QStringLiteral("ICMS00");
            temAliquota = true;
        } else if (Entre(icms.CST, { C::cst30, C::cst40, C::cst41, C::cst50, C::cst60, C::cst61 })) {
            // These codes end up with origin and CST only; temAliquota stays false.
            grupo = QStringLiteral("ICMS40");
        }
    } else if (icms.CSOSN == S::csosn102 || icms.CSOSN == S::csosn300 || icms.CSOSN == S::csosn400
        || icms.CSOSN == S::csosn500) {
        // Four codes share the group named after the first of them. The CSOSN tag still tells them
        // apart, because it is written from the actual code: 500 goes out as 500 inside ICMSSN102.
        grupo = QStringLiteral("ICMSSN102");
    } else if (icms.CSOSN == S::csosn900) {
        grupo = QStringLiteral("ICMSSN900");
        temAliquota = true;
    }

    Gerador.wGrupo(QStringLiteral("ICMS"), QStringLiteral("N01"));
    if (!grupo.isEmpty()) {
        Gerador.wGrupo(grupo, QStringLiteral("N02"));
        Texto(Ambas, QStringLiteral("N06"), QStringLiteral("Orig"), 1, 1, 1, OrigemMercadoriaToStr(icms.orig),
            QStringLiteral("Origem da mercadoria"));
        // Exactly one of the two code tags is written, with a width of 2 for CST and 3 for CSOSN.
        if (temCST)
            Texto(Ambas, QStringLiteral("N07"), QStringLiteral("CST"), 2, 2, 1, CSTIcmsCFeToStr(icms.CST), kCST);
        else
            Texto(Ambas, QStringLiteral("N10"), QStringLiteral("CSOSN"), 3, 3, 1, CSOSNIcmsToStr(icms.CSOSN),
                QStringLiteral("Código de Situação da Operação – Simples Nacional"));
        if (temAliquota) {
            Valor(Ambas, 2, QStringLiteral("N08"), QStringLiteral("pICMS"), 3, 5, 1, icms.pICMS,
                QStringLiteral("Alíquota do imposto"));
            Valor(Completa, 2, QStringLiteral("N09"), QStringLiteral("vICMS"), 3, 15, 1, icms.vICMS,
                QStringLiteral("Valor do ICMS"));
        }
        Gerador.wGrupo('/' + grupo);
    }
    Gerador.wGrupo(QStringLiteral("/ICMS"));
}

// Writes the PIS group in every case, then a sibling PISST group only if it has amounts.
// GerarCOFINS follows the same branches, so a change to the code ranges here normally belongs
// there too.
void TCFeW::GerarPIS(const TCFe::TPIS& pis, const TCFe::TPISST& pisst)
{
    // The number serves only to choose the branch: "01" becomes 1. Text that is not a number
    // becomes 0, which, like 10 to 48, matches no branch and leaves an empty PIS group.
    const int cst = CstPisToStr(pis.CST).toInt();
    const QString vPIS = QStringLiteral("Valor do PIS");
    Gerador.wGrupo(QStringLiteral("PIS"), QStringLiteral("Q01"));
    // Writes the code from its text rather than from the number above, so a leading zero is kept.
    // Each branch calls it right after opening its group, which puts CST first.
    const auto codigo
        = [&] { Texto(Ambas, QStringLiteral("Q07"), QStringLiteral("CST"), 2, 2, 1, CstPisToStr(pis.CST), kCST); };
    // Taxed by percentage: base and rate go into both forms, the resulting value into the full
    // form only.
    if (cst == 1 || cst == 2 || cst == 5) {
        Gerador.wGrupo(QStringLiteral("PISAliq"), QStringLiteral("Q02"));
        codigo();
        Valor(Ambas, 2, QStringLiteral("Q08"), QStringLiteral("vBC"), 3, 15, 1, pis.vBC, kBase);
        Valor(Ambas, 4, QStringLiteral("Q09"), QStringLiteral("pPIS"), 5, 5, 1, pis.pPIS, kAliquotaPIS);
        Valor(Completa, 2, QStringLiteral("Q10"), QStringLiteral("vPIS"), 1, 15, 1, pis.vPIS, vPIS);
        Gerador.wGrupo(QStringLiteral("/PISAliq"));
    } else if (cst == 3) {
        // Taxed by quantity: the amount sold and a rate in money per unit take the place of base
        // and percentage.
        Gerador.wGrupo(QStringLiteral("PISQtde"), QStringLiteral("Q03"));
        codigo();
        Valor(Ambas, 4, QStringLiteral("Q11"), QStringLiteral("qBCProd"), 1, 16, 1, pis.qBCProd, kQuantidadeBase);
        Valor(Ambas, 4, QStringLiteral("Q12"), QStringLiteral("vAliqProd"), 5, 15, 1, pis.vAliqProd, kAliquotaValor);
        Valor(Completa, 2, QStringLiteral("Q10"), QStringLiteral("vPIS"), 3, 15, 1, pis.vPIS, vPIS);
        Gerador.wGrupo(QStringLiteral("/PISQtde"));
    } else if (cst == 4 || (cst >= 6 && cst <= 9)) {
        // This group holds the code alone, so amounts present in the document are not written. The
        // same is true of PISSN below.
        Gerador.wGrupo(QStringLiteral("PISNT"), QStringLiteral("Q04"));
        codigo();
        Gerador.wGrupo(QStringLiteral("/PISNT"));
    } else if (cst == 49) {
        Gerador.wGrupo(QStringLiteral("PISSN"), QStringLiteral("Q05"));
        codigo();
        Gerador.wGrupo(QStringLiteral("/PISSN"));
    } else if (cst >= 50) {
        // One positive value of the quantity pair is enough to choose the quantity basis.
        const bool porQuantidade = Positivo(pis.vAliqProd, pis.qBCProd);
        // Both bases being filled only raises an alert, and writing goes on with the quantity
        // pair. With vBC 100, pPIS 1.65 and qBCProd 10, the output has qBCProd and vAliqProd but
        // neither vBC nor pPIS.
        if (Positivo(pis.pPIS, pis.vBC) && porQuantidade)
            Gerador.wAlerta(QStringLiteral("Q06"), QStringLiteral("PISOutr"),
                QStringLiteral("Grupo PIS outras operações"),
                QStringLiteral("As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e "
                               "<vAliqProd>"));
        Gerador.wGrupo(QStringLiteral("PISOutr"), QStringLiteral("Q06"));
        codigo();
        // This is also the branch for a group with no amounts at all: vBC and pPIS have occurrence
        // 1, so they are still required.
        if (!porQuantidade) {
            Valor(Ambas, 2, QStringLiteral("Q08"), QStringLiteral("vBC"), 3, 15, 1, pis.vBC, kBase);
            Valor(Ambas, 4, QStringLiteral("Q09"), QStringLiteral("pPIS"), 5, 5, 1, pis.pPIS, kAliquotaPIS);
        } else {
            Valor(Ambas, 4, QStringLiteral("Q11"), QStringLiteral("qBCProd"), 5, 16, 1, pis.qBCProd, kQuantidadeBase);
            Valor(
                Ambas, 4, QStringLiteral("Q12"), QStringLiteral("vAliqProd"), 5, 15, 1, pis.vAliqProd, kAliquotaValor);
        }
        Valor(Completa, 2, QStringLiteral("Q10"), QStringLiteral("vPIS"), 3, 15, 1, pis.vPIS, vPIS);
        Gerador.wGrupo(QStringLiteral("/PISOutr"));
    }
    Gerador.wGrupo(QStringLiteral("/PIS"));

    // The ST group is omitted unless at least one of its five amounts is positive. PIS is already
    // closed here, so returning leaves no open tag.
    if (!Algum({ pisst.vBc, pisst.pPis, pisst.qBCProd, pisst.vAliqProd, pisst.vPIS }))
        return;
    Gerador.wGrupo(QStringLiteral("PISST"), QStringLiteral("R01"));
    // The basis is chosen as in PISOutr, but the pair has occurrence 0, so a zero amount need not
    // appear.
    if (!Positivo(pisst.vAliqProd, pisst.qBCProd)) {
        Valor(Ambas, 2, QStringLiteral("R02"), QStringLiteral("vBC"), 3, 15, 0, pisst.vBc, kBase);
        Valor(Ambas, 4, QStringLiteral("R03"), QStringLiteral("pPIS"), 5, 5, 0, pisst.pPis, kAliquotaPIS);
    } else {
        Valor(Ambas, 4, QStringLiteral("R04"), QStringLiteral("qBCProd"), 5, 16, 0, pisst.qBCProd, kQuantidadeBase);
        Valor(Ambas, 4, QStringLiteral("R05"), QStringLiteral("vAliqProd"), 5, 15, 0, pisst.vAliqProd, kAliquotaValor);
    }
    Valor(Completa, 2, QStringLiteral("R06"), QStringLiteral("vPIS"), 3, 15, 1, pisst.vPIS, vPIS);
    Gerador.wGrupo(QStringLiteral("/PISST"));
}

// Follows the branches of GerarPIS, with the repeated field pairs held in local lambdas. They
// capture by reference and are used only within this call, so the references stay valid.
void TCFeW::GerarCOFINS(const TCFe::TCOFINS& cofins, const TCFe::TCOFINSST& cofinsst)
{
    const int cst = CstCofinsToStr(cofins.CST).toInt();
    const QString vCOFINS = QStringLiteral("Valor do COFINS");
    const auto codigo = [&] {
        Texto(Ambas, QStringLiteral("S07"), QStringLiteral("CST"), 2, 2, 1, CstCofinsToStr(cofins.CST), kCST);
    };
    const auto quantidade = [&] {
        Valor(Ambas, 4, QStringLiteral("S11"), QStringLiteral("qBCProd"), 5, 16, 1, cofins.qBCProd, kQuantidadeBase);
        Valor(Ambas, 4, QStringLiteral("S12"), QStringLiteral("vAliqProd"), 5, 15, 1, cofins.vAliqProd, kAliquotaValor);
    };
    const auto aliquota = [&] {
        Valor(Ambas, 2, QStringLiteral("S08"), QStringLiteral("vBC"), 3, 15, 1, cofins.vBC, kBase);
        Valor(Ambas, 4, QStringLiteral("S09"), QStringLiteral("pCOFINS"), 5, 5, 1, cofins.pCOFINS, kAliquotaCOFINS);
    };
    const auto valor = [&] {
        Valor(Completa, 2, QStringLiteral("S10"), QStringLiteral("vCOFINS"), 3, 15, 1, cofins.vCOFINS, vCOFINS);
    };
    // Opens the group, writes the code, runs the given body and closes the group. Keeping the four
    // steps together ensures that each COFINS variant has CST first and a matching closing tag.
    const auto grupo = [&](const QString& nome, const QString& id, auto&& corpo) {
        Gerador.wGrupo(nome, id);
        codigo();
        corpo();
        Gerador.wGrupo('/' + nome);
    };
    Gerador.wGrupo(QStringLiteral("COFINS"), QStringLiteral("S01"));
    if (cst == 1 || cst == 2 || cst == 5) {
        grupo(QStringLiteral("COFINSAliq"), QStringLiteral("S02"), [&] {
            aliquota();
            valor();
        });
    } else if (cst == 3) {
        grupo(QStringLiteral("COFINSQtde"), QStringLiteral("S03"), [&] {
            quantidade();
            valor();
        });
    } else if (cst == 4 || (cst >= 6 && cst <= 9)) {
        // The empty body leaves the code as the only content; the same applies to COFINSSN.
        grupo(QStringLiteral("COFINSNT"), QStringLiteral("S04"), [] {});
    } else if (cst == 49) {
        grupo(QStringLiteral("COFINSSN"), QStringLiteral("S05"), [] {});
    } else if (cst >= 50) {
        // As in PISOutr, a positive quantity or unit rate wins over the percentage pair. If both
        // pairs are filled, the alert is added and the percentage pair is dropped.
        const bool porQuantidade = Positivo(cofins.vAliqProd, cofins.qBCProd);
        if (Positivo(cofins.pCOFINS, cofins.vBC) && porQuantidade)
            Gerador.wAlerta(QStringLiteral("S06"), QStringLiteral("COFINSOutr"),
                QStringLiteral("Grupo PIS outras operações"),
                QStringLiteral("As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e "
                               "<vAliqProd>"));
        grupo(QStringLiteral("COFINSOutr"), QStringLiteral("S06"), [&] {
            if (porQuantidade)
                quantidade();
            else
                aliquota();
            valor();
        });
    }
    Gerador.wGrupo(QStringLiteral("/COFINS"));

    const TCFe::TCOFINSST& st = cofinsst;
    // Without a positive ST amount the method ends here, after COFINS has been closed.
    if (!Algum({ st.vBC, st.pCOFINS, st.qBCProd, st.vAliqProd, st.vCOFINS }))
        return;
    Gerador.wGrupo(QStringLiteral("COFINSST"), QStringLiteral("T01"));
    if (!Positivo(st.vAliqProd, st.qBCProd)) {
        Valor(Ambas, 2, QStringLiteral("T02"), QStringLiteral("vBC"), 3, 15, 0, st.vBC, kBase);
        Valor(Ambas, 4, QStringLiteral("T03"), QStringLiteral("pCOFINS"), 5, 5, 0, st.pCOFINS, kAliquotaCOFINS);
    } else {
        Valor(Ambas, 4, QStringLiteral("T04"), QStringLiteral("qBCProd"), 4, 16, 0, st.qBCProd, kQuantidadeBase);
        Valor(Ambas, 4, QStringLiteral("T05"), QStringLiteral("vAliqProd"), 4, 15, 0, st.vAliqProd, kAliquotaValor);
    }
    Valor(Completa, 2, QStringLiteral("T06"), QStringLiteral("vCOFINS"), 1, 15, 0, st.vCOFINS, vCOFINS);
    Gerador.wGrupo(QStringLiteral("/COFINSST"));
}

// Reached only when cNatOp is above 0. If none of the four amounts is positive no ISSQN element is
// written, and since GerarImposto has already passed over ICMS, the item then has neither group.
void TCFeW::GerarISSQN(const TCFe::TISSQN& issqn)
{
    if (!Algum({ issqn.vDeducISSQN, issqn.vBC, issqn.vAliq, issqn.vISSQN }))
        return;
    Gerador.wGrupo(QStringLiteral("ISSQN"), QStringLiteral("U01"));
    Valor(Ambas, 2, QStringLiteral("U02"), QStringLiteral("vDeducISSQN"), 3, 15, 1, issqn.vDeducISSQN,
        QStringLiteral("Valor das deduções para ISSQN"));
    Valor(Completa, 2, QStringLiteral("U03"), QStringLiteral("vBC"), 3, 15, 1, issqn.vBC,
        QStringLiteral("Valor da Base de Cálculo do ISSQN"));
    Valor(Ambas, 2, QStringLiteral("U04"), QStringLiteral("vAliq"), 5, 5, 1, issqn.vAliq, QStringLiteral("Alíquota"));
    Valor(Completa, 2, QStringLiteral("U05"), QStringLiteral("vISSQN"), 3, 15, 1, issqn.vISSQN,
        QStringLiteral("Valor do Imposto sobre Serviço de Qualquer Natureza"));
    Campo(Ambas, TnfTipoCampo::tcInt, QStringLiteral("U06"), QStringLiteral("cMunFG"), 7, 7, 0, issqn.cMunFG,
        QStringLiteral("Código do Município FG"));
    // The check comes after the tag is written, so a rejected municipality code still appears in
    // the output and the alert is what reports it.
    if (!ValidarMunicipio(issqn.cMunFG))
        Gerador.wAlerta(QStringLiteral("U06"), QStringLiteral("cMunFG"), QStringLiteral("Código do Município FG"),
            QStringLiteral("Conteúdo inválido"));
    Texto(Ambas, QStringLiteral("U07"), QStringLiteral("cListServ"), 5, 5, 0, issqn.cListServ,
        QStringLiteral("Lista Prestação de Serviços"));
    // The service code is looked up only if the option is on and the field is not blank. The
    // lookup takes a number, so "14.01" is reduced to its digits and checked as 1401, while the
    // tag keeps the dot.
    if (Opcoes.ValidarListaServicos && !AparaTexto(issqn.cListServ).isEmpty()
        && !ValidarCListServ(ApenasDigitos(issqn.cListServ).toInt()))
        Gerador.wAlerta(QStringLiteral("U07"), QStringLiteral("cListServ"),
            QStringLiteral("Lista Prestação de Serviços"), QStringLiteral("Conteúdo inválido"));
    Texto(Ambas, QStringLiteral("U08"), QStringLiteral("cServTribMun"), 20, 20, 0, issqn.cServTribMun,
        QStringLiteral("Codigo de tributação pelo ISSQN do municipio"));
    // GerarImposto sends only items with a positive cNatOp here, so this mandatory field has a
    // value.
    Campo(Ambas, TnfTipoCampo::tcInt, QStringLiteral("U09"), QStringLiteral("cNatOp"), 2, 2, 1, issqn.cNatOp,
        QStringLiteral("Natureza da Operação de ISSQN"));
    Texto(Ambas, QStringLiteral("U10"), QStringLiteral("indIncFisc"), 1, 1, 1, indIncentivoToStr(issqn.indIncFisc),
        QStringLiteral("Indicador de Incentivo Fiscal do ISSQN"));
    Gerador.wGrupo(QStringLiteral("/ISSQN"));
}
