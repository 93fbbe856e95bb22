// The item's taxes other than ICMS: IPI, II, PIS and COFINS with their ST groups, ISSQN, the ICMS
// shared with the consumer's state, and after the tax group the returned goods and the item's
// observations.

#include "fiscal/services/TNFeW.h"

#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/TNFeWRotinas.h"
#include "fiscal/services/ValidadoresCampos.h"

using namespace TNFeWRotinas;

namespace {

// Writes the item's remaining taxes and the groups that follow them. PIS, COFINS and their ST
// variants differ mainly in tags, ids and texts, so these sit in constant tables, and two
// functions write the four groups from a table and a set of values. A small writer class holds
// what they share: the choice between rate and quantity, and the alert when both are filled. The
// other groups are written directly by their own methods. Methods that open a group also close it,
// and some leave the decision whether to write it to their caller.
const QString kCST = QStringLiteral("Código da situação tributária ");
const QString kAliquotaReais = QStringLiteral("Valor da alíquota (em reais)");

// The fields of a contribution in its two forms, rate (vBC and the percentage) and quantity
// (qBCProd and vAliqProd), followed by its value; and the alert when both forms hold values.
struct TNomesFormas {
    // The tables below fill these members by position. Neighbouring members have the same type, so
    // a reordering here would still compile and swap ids and tags in the XML.
    const char* idBase;
    // Only the tags that change with the contribution are stored. vBC, qBCProd and vAliqProd are
    // the same in the four groups and stand as literals in TEscritaFormas.
    const char* tagPercentual;
    const char* idPercentual;
    const char* idQuantidade;
    const char* idAliquota;
    const char* tagValor;
    const char* idValor;
    QString descricaoBase, descricaoPercentual, descricaoQuantidade, descricaoValor;
    QString alertaMensagem, alertaDescricao;
};

struct TValoresFormas {
    // Filled by position too: base, percentage, quantity, amount per unit, value. The callers map
    // their own member names onto this order.
    TCurrency vBC, percentual, qBCProd, vAliqProd, valor;
    // One positive member is enough for a form to count as filled: a base of 100 with rate 0 gives
    // 100 and is true. valor belongs to neither form, so with only valor filled both tests are
    // false.
    bool Aliquota() const { return percentual + vBC > TCurrency(); }
    bool Quantidade() const { return vAliqProd + qBCProd > TCurrency(); }
};

// PIS or COFINS: the groups and the CST field.
struct TNomesContribuicao {
    const char* grupo; // PIS
    // Indexed by tipo in EscreveContribuicao, with 0 for the outer group. The order must match
    // kSufixos there, or an inner group would get another group's id.
    const char* ids[5]; // PIS, PISAliq, PISQtde, PISNT, PISOutr
    const char* idCST;
    TNomesFormas formas;
};

// PISST or COFINSST: the group and its indicator of the total.
struct TNomesSubstituicao {
    // Unlike PIS and COFINS, the ST variants have no inner group and no CST: the fields stand
    // directly in this one.
    const char* grupo;
    const char* id;
    const char* tagIndicador;
    const char* idIndicador;
    QString descricaoIndicador;
    TNomesFormas formas;
};

// The ordinary group and the ST group of a contribution share this message, since their tags have
// the same names.
const QString kMensagemPIS
    = QStringLiteral("As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>");
const QString kMensagemCOFINS = QStringLiteral(
    "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>");

const TNomesContribuicao kPIS = { "PIS", { "Q01", "Q02", "Q03", "Q04", "Q05" }, "Q06",
    { "Q07", "pPIS", "Q08", "Q10", "Q11", "vPIS", "Q09", QStringLiteral("Valor da Base de Cálculo do PIS"),
        QStringLiteral("Alíquota do PIS (em percentual)"), QStringLiteral("Quantidade Vendida (PIS)"),
        QStringLiteral("Valor do PIS"), kMensagemPIS, QStringLiteral("Grupo PIS outras operações") } };

// The ids do not run parallel to those of PIS: the value is S11, after the quantity fields, while
// in PIS it is Q09, before them. Copying the sequence from one table to the other would give wrong
// ids.
const TNomesContribuicao kCOFINS = { "COFINS", { "S01", "S02", "S03", "S04", "S05" }, "S06",
    { "S07", "pCOFINS", "S08", "S09", "S10", "vCOFINS", "S11", QStringLiteral("Valor da Base de Cálculo da COFINS"),
        QStringLiteral("Alíquota da COFINS (em percentual)"), QStringLiteral("Quantidade Vendida (COFINS)"),
        QStringLiteral("Valor do COFINS"), kMensagemCOFINS, QStringLiteral("Grupo COFINS outras operações") } };

// Reuses the tags pPIS and vPIS of the ordinary group. What sets it apart is the enclosing group,
// the ids, and the descriptions of the base and the quantity.
const TNomesSubstituicao kPISST = { "PISST", "R01", "indSomaPISST", "R07",
    QStringLiteral("Indica se o valor do PIS ST compõe o valor total da NF-e"),
    { "R02", "pPIS", "R03", "R04", "R05", "vPIS", "R06", QStringLiteral("Valor da Base de Cálculo do PIS ST"),
        QStringLiteral("Alíquota do PIS (em percentual)"), QStringLiteral("Quantidade Vendida (PIS ST)"),
        QStringLiteral("Valor do PIS"), kMensagemPIS, QStringLiteral("Grupo de PIS Substituição Tributária") } };

const TNomesSubstituicao kCOFINSST = { "COFINSST", "T01", "indSomaCOFINSST", "T07",
    QStringLiteral("Indica se o valor da COFINS ST compõe o valor total da NF-e"),
    { "T02", "pCOFINS", "T03", "T04", "T05", "vCOFINS", "T06", QStringLiteral("Valor da Base de Cálculo da COFINS ST"),
        QStringLiteral("Alíquota da COFINS (em percentual)"), QStringLiteral("Quantidade Vendida (COFINS ST)"),
        QStringLiteral("Valor do COFINS"), kMensagemCOFINS,
        QStringLiteral("Grupo de COFINS Substituição Tributária") } };

// Writes the fields of one contribution with the names of one table. It keeps references to the
// generator, the names and the values, so it must not outlive them; both users create it as a
// local variable for the length of one call. The percentage format and its maximum come from TNFeW
// because they are not the same for every document.
class TEscritaFormas {
public:
    TEscritaFormas(TGerador& g, const TNomesFormas& n, const TValoresFormas& v, TnfTipoCampo formatoPercentual,
        int maximoPercentual)
        : g_(g)
        , n_(n)
        , v_(v)
        , formato_(formatoPercentual)
        , maximo_(maximoPercentual)
    {
    }

    // Only reports. The writing goes on afterwards, and UmaForma settles which form is used.
    void AlertaAmbas(const QString& id, const QString& tag) const
    {
        if (v_.Aliquota() && v_.Quantidade())
            g_.wAlerta(id, tag, n_.alertaDescricao, n_.alertaMensagem);
    }
    void Aliquota() const
    {
        Campo(TnfTipoCampo::tcDe2, n_.idBase, "vBC", 1, 15, Dec(v_.vBC), n_.descricaoBase);
        Campo(formato_, n_.idPercentual, n_.tagPercentual, 1, maximo_, Dec(v_.percentual), n_.descricaoPercentual);
    }
    // Quantity and amount per unit have four decimals, while the base and the value have two.
    void Quantidade() const
    {
        Campo(TnfTipoCampo::tcDe4, n_.idQuantidade, "qBCProd", 1, 16, Dec(v_.qBCProd), n_.descricaoQuantidade);
        Campo(TnfTipoCampo::tcDe4, n_.idAliquota, "vAliqProd", 1, 15, Dec(v_.vAliqProd), kAliquotaReais);
    }
    // The form that holds values, the quantity form when both do.
    void UmaForma() const
    {
        if (v_.Quantidade())
            Quantidade();
        else
            Aliquota();
    }
    void Valor() const { Campo(TnfTipoCampo::tcDe2, n_.idValor, n_.tagValor, 1, 15, Dec(v_.valor), n_.descricaoValor); }
    // Passes occurrence 1 for whatever is written through this class. A field that may be absent
    // is left out by not calling this, as with the indicator of the ST groups.
    void Campo(TnfTipoCampo tipo, const char* id, const char* tag, int min, int max, const TValorCampo& valor,
        const QString& descricao) const
    {
        g_.wCampo(tipo, LatinGuardado<1>(id), LatinGuardado<2>(tag), min, max, 1, valor, descricao);
    }

private:
    TGerador& g_;
    const TNomesFormas& n_;
    const TValoresFormas& v_;
    TnfTipoCampo formato_;
    int maximo_;
};

// Writes PIS or COFINS. Outside model 55 a contribution without values and with a taxed CST is left
// out; the remaining codes of PISOutr take the quantity form when it holds a value.
void EscreveContribuicao(TGerador& g, const TNomesContribuicao& n, TnfCstPis cst, const QString& codigo,
    const TValoresFormas& v, int modelo, TnfTipoCampo formatoPercentual, int maximoPercentual)
{
    using enum TnfCstPis;
    const bool semValores
        = v.vBC.EhZero() && v.percentual.EhZero() && v.valor.EhZero() && v.qBCProd.EhZero() && v.vAliqProd.EhZero();
    // The range test relies on the enumerators being declared in the order of their codes. Codes
    // 49 and 99 belong to PISOutr but are exempt from the omission below, as 04 to 09 are.
    const bool naoTributada = (cst >= pis04 && cst <= pis09) || cst == pis49 || cst == pis99;
    // In model 65, CST 01 with five zero amounts writes nothing, while CST 06 still writes its
    // group. In model 55 both are written.
    if (modelo != 55 && semValores && !naoTributada)
        return;
    const TEscritaFormas formas(g, n.formas, v, formatoPercentual, maximoPercentual);
    const QString grupo = Latin(n.grupo);
    // The index of the inner group, used for both the suffix and the id. It starts at 4, so a code
    // not matched below becomes PISOutr or COFINSOutr: 49, 99 and the others outside 01 to 09.
    int tipo = 4; // Outr
    if (cst == pis01 || cst == pis02)
        tipo = 1;
    else if (cst == pis03)
        tipo = 2;
    else if (cst >= pis04 && cst <= pis09)
        tipo = 3;
    static const char* const kSufixos[] = { "", "Aliq", "Qtde", "NT", "Outr" };
    const QString interno = grupo + Latin(kSufixos[tipo]);
    g.wGrupo(grupo, Latin(n.ids[0]));
    g.wGrupo(interno, Latin(n.ids[tipo]));
    // The conflict is reported only where the values choose the form. For 01 and 02 the CST fixes
    // the rate form and for 03 the quantity form, so values of the other form are not used.
    if (tipo == 4)
        formas.AlertaAmbas(Latin(n.ids[4]), interno);
    formas.Campo(TnfTipoCampo::tcStr, n.idCST, "CST", 2, 2, codigo, kCST);
    if (tipo == 1)
        formas.Aliquota();
    else if (tipo == 2)
        formas.Quantidade();
    else if (tipo == 4)
        formas.UmaForma();
    // The NT group holds the CST alone, so it gets neither a form nor a value.
    if (tipo != 3)
        formas.Valor();
    g.wGrupo('/' + interno);
    g.wGrupo('/' + grupo);
}

// Writes PISST or COFINSST in one form: the schema has room for one group, so when both the rate
// and the quantity forms hold values the quantity form is written (as in PIS and COFINS) after the
// alert.
void EscreveSubstituicao(TGerador& g, const TNomesSubstituicao& n, const TValoresFormas& v, const QString& indicador,
    TnfTipoCampo formatoPercentual, int maximoPercentual)
{
    // A first exit for an item without ST, before the writer is created.
    if (!Algum({ v.vBC, v.percentual, v.qBCProd, v.vAliqProd, v.valor }))
        return;
    const TEscritaFormas formas(g, n.formas, v, formatoPercentual, maximoPercentual);
    formas.AlertaAmbas(Latin(n.id), Latin(n.grupo));
    // valor alone passes the first test but stops here: with just vPIS 5 filled there is no form
    // to write it with. The test must precede the opening of the group, which would otherwise stay
    // open or empty.
    if (!v.Aliquota() && !v.Quantidade())
        return;
    g.wGrupo(Latin(n.grupo), Latin(n.id));
    formas.UmaForma();
    formas.Valor();
    // An empty indicator means the field does not apply. The callers leave it empty before layout
    // 4.00 or when no choice was made.
    if (!indicador.isEmpty())
        formas.Campo(TnfTipoCampo::tcStr, n.idIndicador, n.tagIndicador, 1, 1, indicador, n.descricaoIndicador);
    g.wGrupo(QStringLiteral("/") + Latin(n.grupo));
}

} // namespace

void TNFeW::GerarGrupoIPI(int i)
{
    if (NFe->Ide.modelo != 55)
        return;
    TGerador& g = *Gerador;
    // Not const, unlike in the neighbouring methods, because a missing cEnq is filled in below in
    // the document itself and stays there after the XML is written.
    TIPI& ipi = NFe->Det[i].Imposto.IPI;
    using enum TnfCstIpi;
    // These four codes go into IPITrib with base and value. The remaining ones go into IPINT,
    // which holds just the CST.
    const bool tributado = ipi.CST == ipi00 || ipi.CST == ipi49 || ipi.CST == ipi50 || ipi.CST == ipi99;
    // CST 00 without cEnq and without amounts is taken as IPI not informed. Another code, such as
    // 50, is written even when the amounts are zero.
    if (ipi.cEnq.isEmpty() && ipi.CST == ipi00 && ipi.vBC.EhZero() && ipi.qUnid.EhZero() && ipi.vUnid.EhZero()
        && ipi.pIPI.EhZero() && ipi.vIPI.EhZero())
        return;
    // Has to come after the test above, which relies on an empty cEnq to recognise an item without
    // IPI. From here on the field always has a value.
    if (ipi.cEnq.isEmpty())
        ipi.cEnq = QStringLiteral("999");
    g.wGrupo(QStringLiteral("IPI"), QStringLiteral("O01"));
    if (!Desde(400))
        Campo(TnfTipoCampo::tcStr, "O02", "clEnq", 1, 5, 0, ipi.clEnq,
            QStringLiteral("Classe de enquadramento do IPI para Cigarros e Bebidas"));
    Campo(TnfTipoCampo::tcStr, "O03", "CNPJProd", 14, 14, 0, ipi.CNPJProd,
        QStringLiteral("CNPJ do produtor da mercadoria, quando diferente do emitente"));
    Campo(TnfTipoCampo::tcStr, "O04", "cSelo", 1, 60, 0, ipi.cSelo, QStringLiteral("Código do selo"));
    Campo(TnfTipoCampo::tcInt, "O05", "qSelo", 1, 12, 0, ipi.qSelo, QStringLiteral("Quantidade de selo de controle"));
    Campo(
        TnfTipoCampo::tcStr, "O06", "cEnq", 3, 3, 1, ipi.cEnq, QStringLiteral("Código de Enquadramento Legal do IPI"));
    if (!tributado) {
        g.wGrupo(QStringLiteral("IPINT"), QStringLiteral("O08"));
        Campo(TnfTipoCampo::tcStr, "O09", "CST", 2, 2, 1, CstIpiToStr(ipi.CST), kCST);
        g.wGrupo(QStringLiteral("/IPINT"));
    } else {
        // One of the two fields is enough to choose taxation per unit, and this form wins when
        // both are filled. With vBC 100, pIPI 5 and qUnid 10, the alert is raised, qUnid and vUnid
        // are written, and vBC and pIPI are left out.
        const bool unidade = ipi.vUnid + ipi.qUnid > TCurrency();
        if (ipi.pIPI + ipi.vBC > TCurrency() && unidade)
            Alerta("O07", "IPITrib", QStringLiteral("IPI Tributável"),
                QStringLiteral(
                    "As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>"));
        g.wGrupo(QStringLiteral("IPITrib"), QStringLiteral("O07"));
        Campo(TnfTipoCampo::tcStr, "O09", "CST", 2, 2, 1, CstIpiToStr(ipi.CST), kCST);
        if (!unidade) {
            CampoValor("O10", "vBC", 1, ipi.vBC, QStringLiteral("Valor da BC do IPI"));
            CampoPercentual("O13", "pIPI", 1, Dec(ipi.pIPI), QStringLiteral("Alíquota do IPI"));
        } else {
            Campo(TnfTipoCampo::tcDe4, "O11", "qUnid", 1, 16, 1, Dec(ipi.qUnid),
                QStringLiteral("Quantidade total na unidade padrão para tributação (somente para os produtos "
                               "tributados por unidade)"));
            Campo(TnfTipoCampo::tcDe4, "O12", "vUnid", 1, 15, 1, Dec(ipi.vUnid),
                QStringLiteral("Valor por Unidade Tributável"));
        }
        // The value belongs to both forms, so it stands after the choice.
        CampoValor("O14", "vIPI", 1, ipi.vIPI, QStringLiteral("Valor do Imposto sobre Produtos Industrializados"));
        g.wGrupo(QStringLiteral("/IPITrib"));
    }
    g.wGrupo(QStringLiteral("/IPI"));
}

void TNFeW::GerarGrupoII(int i)
{
    const TDetCollectionItem& det = NFe->Det[i];
    const TII& ii = det.Imposto.II;
    // A CFOP starting with 3 marks an entry from abroad, such as 3102, and such an item gets the
    // group even with the four amounts at zero. Other items get it only when an amount is filled.
    if (!Algum({ ii.vBc, ii.vDespAdu, ii.vII, ii.vIOF }) && !AparaTexto(det.Prod.CFOP).startsWith('3'))
        return;
    TGerador& g = *Gerador;
    g.wGrupo(QStringLiteral("II"), QStringLiteral("P01"));
    CampoValor("P02", "vBC", 1, ii.vBc, QStringLiteral("Valor da BC do Imposto de Importação"));
    CampoValor("P03", "vDespAdu", 1, ii.vDespAdu, QStringLiteral("Valor das despesas aduaneiras"));
    CampoValor("P04", "vII", 1, ii.vII, QStringLiteral("Valor do Imposto de Importação"));
    CampoValor("P05", "vIOF", 1, ii.vIOF, QStringLiteral("Valor do Imposto sobre operações Financeiras"));
    g.wGrupo(QStringLiteral("/II"));
}

void TNFeW::GerarGrupoPIS(int i)
{
    const TPIS& pis = NFe->Det[i].Imposto.PIS;
    // The braces follow the member order of TValoresFormas: base, percentage, quantity, amount per
    // unit, value. The temporary lives until the call returns, which is as long as the writer
    // inside needs it.
    EscreveContribuicao(*Gerador, kPIS, pis.CST, CstPisToStr(pis.CST),
        { pis.vBC, pis.pPIS, pis.qBCProd, pis.vAliqProd, pis.vPIS }, NFe->Ide.modelo, formatoPercentual_,
        maximoPercentual_);
}

void TNFeW::GerarGrupoCOFINS(int i)
{
    const TCOFINS& c = NFe->Det[i].Imposto.COFINS;
    // Lets COFINS share the classification written for PIS. The conversion goes by number, so both
    // enumerations must list the same codes in the same order. The CST text still comes from the
    // COFINS value itself.
    const auto cst = static_cast<TnfCstPis>(static_cast<std::uint8_t>(c.CST));
    EscreveContribuicao(*Gerador, kCOFINS, cst, CstCofinsToStr(c.CST),
        { c.vBC, c.pCOFINS, c.qBCProd, c.vAliqProd, c.vCOFINS }, NFe->Ide.modelo, formatoPercentual_,
        maximoPercentual_);
}

void TNFeW::GerarGrupoPISST(int i)
{
    const TPISST& st = NFe->Det[i].Imposto.PISST;
    // Empty before layout 4.00 or when no choice was made, and EscreveSubstituicao then leaves the
    // field out.
    const QString indicador
        = Desde(400) && st.indSomaPISST != TIndSomaPISST::ispNenhum ? IndSomaPISSTToStr(st.indSomaPISST) : QString();
    EscreveSubstituicao(*Gerador, kPISST, { st.vBc, st.pPis, st.qBCProd, st.vAliqProd, st.vPIS }, indicador,
        formatoPercentual_, maximoPercentual_);
}

// The same steps as for PISST with the COFINS names. The indicator has its own enumeration, with
// iscNenhum for no choice.
void TNFeW::GerarGrupoCOFINSST(int i)
{
    const TCOFINSST& st = NFe->Det[i].Imposto.COFINSST;
    const QString indicador = Desde(400) && st.indSomaCOFINSST != TIndSomaCOFINSST::iscNenhum
        ? IndSomaCOFINSSTToStr(st.indSomaCOFINSST)
        : QString();
    EscreveSubstituicao(*Gerador, kCOFINSST, { st.vBC, st.pCOFINS, st.qBCProd, st.vAliqProd, st.vCOFINS }, indicador,
        formatoPercentual_, maximoPercentual_);
}

void TNFeW::GerarGrupoISSQN(int i)
{
    const TISSQN& iss = NFe->Det[i].Imposto.ISSQN;
    // The group has its own test: an item taken as a service because of cSitTrib alone gets no
    // ISSQN group unless an amount, the municipality or the service code is also filled.
    if (!Algum({ iss.vBC, iss.vAliq, iss.vISSQN }) && iss.cMunFG <= 0 && iss.cListServ.isEmpty())
        return;
    TGerador& g = *Gerador;
    g.wGrupo(QStringLiteral("ISSQN"), QStringLiteral("U01"));
    CampoValor("U02", "vBC", 1, iss.vBC, QStringLiteral("Valor da Base de Cálculo do ISSQN"));
    CampoPercentual("U03", "vAliq", 1, Dec(iss.vAliq), QStringLiteral("Alíquota"));
    CampoValor("U04", "vISSQN", 1, iss.vISSQN, QStringLiteral("Valor do Imposto sobre Serviço de Qualquer Natureza"));
    Campo(TnfTipoCampo::tcInt, "U05", "cMunFG", 7, 7, 1, iss.cMunFG, QStringLiteral("Código do Município FG"));
    // The field has already been written at this point. An unknown municipality adds an alert and
    // does not remove it.
    if (!ValidarMunicipio(iss.cMunFG))
        Alerta("U05", "cMunFG", QStringLiteral("Código do Município FG"), kInvalido);
    // The service code has exactly 5 characters from layout 3.10, as in 14.01, and 3 or 4 before
    // that, as in 1401.
    Campo(TnfTipoCampo::tcStr, "U06", "cListServ", Desde(310) ? 5 : 3, Desde(310) ? 5 : 4, 1, iss.cListServ,
        QStringLiteral("Lista Prestação de Serviços"));
    // Applies to layouts from 2.00 up to but not including 3.00. The id U07 appears again below
    // for vDeducao, but the version ranges do not overlap, so one document never has both.
    if (Desde(200) && !Desde(300))
        Campo(TnfTipoCampo::tcStr, "U07", "cSitTrib", 1, 1, 1, ISSQNcSitTribToStr(iss.cSitTrib),
            QStringLiteral("Código de Tributação do ISSQN"));
    if (Desde(310)) {
        CampoValor("U07", "vDeducao", 0, iss.vDeducao, QStringLiteral("Valor da Dedução"));
        CampoValor("U08", "vOutro", 0, iss.vOutro, QStringLiteral("Valor Outras Deduções"));
        CampoValor("U09", "vDescIncond", 0, iss.vDescIncond, QStringLiteral("Valor Desconto Incondicionado"));
        CampoValor("U10", "vDescCond", 0, iss.vDescCond, QStringLiteral("Valor Desconto Condicionado"));
        CampoValor("U12", "vISSRet", 0, iss.vISSRet, QStringLiteral("Valor Retenção ISS"));
        // indISS and indIncentivo are the two fields of this block with occurrence 1. The
        // deductions, the retention and the identifying codes around them go with 0.
        Campo(TnfTipoCampo::tcStr, "U13", "indISS", 1, 1, 1, indISSToStr(iss.indISS),
            QStringLiteral("Indicador da Exigibilidade do ISS"));
        Campo(TnfTipoCampo::tcStr, "U14", "cServico", 1, 20, 0, iss.cServico, QStringLiteral("Código do Serviço"));
        Campo(TnfTipoCampo::tcInt, "U15", "cMun", 1, 7, 0, iss.cMun, QStringLiteral("Código IBGE do município"));
        Campo(TnfTipoCampo::tcInt, "U16", "cPais", 1, 4, 0, iss.cPais, QStringLiteral("Código do País"));
        Campo(TnfTipoCampo::tcStr, "U17", "nProcesso", 1, 30, 0, iss.nProcesso, QStringLiteral("Número do Processo"));
        Campo(TnfTipoCampo::tcStr, "U18", "indIncentivo", 1, 1, 1, indIncentivoToStr(iss.indIncentivo),
            QStringLiteral("Indicador de Incentivo Fiscal"));
    }
    g.wGrupo(QStringLiteral("/ISSQN"));
}

// Writes the ICMS shared with the consumer's state. It has no test of its own, so a call always
// produces the group: GerarGrupoImposto calls it only when pICMSInterPart is above zero.
void TNFeW::GerarGrupoICMSUFDest(int i)
{
    TGerador& g = *Gerador;
    const TICMSUFDest& u = NFe->Det[i].Imposto.ICMSUFDest;
    const QString fcp = QStringLiteral("Valor do ICMS realtivo ao Fundo de Combate à Pobreza");
    g.wGrupo(QStringLiteral("ICMSUFDest"), QStringLiteral("NA01"));
    CampoValor("NA03", "vBCUFDest", 1, u.vBCUFDest, QStringLiteral("Valor da BC do ICMS na UF do destinatário"));
    // The FCP base has its own field only from layout 4.00. The FCP rate and amount below are
    // written in earlier layouts too.
    if (Desde(400))
        CampoValor(
            "NA04", "vBCFCPUFDest", 1, u.vBCFCPUFDest, QStringLiteral("Valor da BC do FCP na UF do destinatário"));
    CampoPercentual("NA05", "pFCPUFDest", 1, Dec(u.pFCPUFDest),
        QStringLiteral("Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza"));
    CampoPercentual(
        "NA07", "pICMSUFDest", 1, Dec(u.pICMSUFDest), QStringLiteral("Alíquota interna da UF do destinatário"));
    // Fixed at two decimals, whereas the three other percentages of this group follow the general
    // format of CampoPercentual.
    Campo(TnfTipoCampo::tcDe2, "NA09", "pICMSInter", 1, 5, 1, Dec(u.pICMSInter),
        QStringLiteral("Alíquota interestadual das UF envolvidas"));
    CampoPercentual("NA11", "pICMSInterPart", 1, Dec(u.pICMSInterPart),
        QStringLiteral("Percentual provisório de partilha entre os Estados"));
    CampoValor("NA13", "vFCPUFDest", 1, u.vFCPUFDest, fcp);
    CampoValor(
        "NA15", "vICMSUFDest", 1, u.vICMSUFDest, QStringLiteral("Valor do ICMS de partilha para a UF do destinatário"));
    CampoValor(
        "NA17", "vICMSUFRemet", 1, u.vICMSUFRemet, QStringLiteral("Valor do ICMS de partilha para a UF do remetente"));
    g.wGrupo(QStringLiteral("/ICMSUFDest"));
}

// Writes the percentage of goods returned and the IPI returned. There is no test here, so the
// caller decides whether the item has a return.
void TNFeW::GerarGrupoImpostoDevol(int i)
{
    TGerador& g = *Gerador;
    const TDetCollectionItem& det = NFe->Det[i];
    g.wGrupo(QStringLiteral("impostoDevol"), QStringLiteral("U50"));
    Campo(TnfTipoCampo::tcDe2, "U51", "pDevol", 1, 5, 1, Dec(det.pDevol),
        QStringLiteral("Percentual da Mercadoria Devolvida"));
    // The name IPI is used a second time, but this group sits inside impostoDevol, has the id U60
    // and holds just the returned amount. It is unrelated to the IPI group of imposto.
    g.wGrupo(QStringLiteral("IPI"), QStringLiteral("U60"));
    CampoValor("U61", "vIPIDevol", 1, det.vIPIDevol, QStringLiteral("Valor do IPI Devolvido"));
    g.wGrupo(QStringLiteral("/IPI"));
    g.wGrupo(QStringLiteral("/impostoDevol"));
}

void TNFeW::GerarGrupoObsItem(int i)
{
    const TDetCollectionItem& det = NFe->Det[i];
    // The text decides, not the name: an observation with xCampo filled and xTexto empty is left
    // out. Without this exit an item with no observation would get an empty obsItem.
    if (det.obsCont.xTexto.isEmpty() && det.obsFisco.xTexto.isEmpty())
        return;
    TGerador& g = *Gerador;
    g.wGrupo(QStringLiteral("obsItem"), QStringLiteral("VA01"));
    // Tested again one by one, since a single text is enough to get here. obsCont has to come
    // before obsFisco.
    if (!det.obsCont.xTexto.isEmpty())
        GerarGrupoObservacao(QStringLiteral("obsCont"), "VA02", "VA03", "VA04", det.obsCont.xCampo, det.obsCont.xTexto);
    if (!det.obsFisco.xTexto.isEmpty())
        GerarGrupoObservacao(
            QStringLiteral("obsFisco"), "VA05", "VA06", "VA07", det.obsFisco.xCampo, det.obsFisco.xTexto);
    g.wGrupo(QStringLiteral("/obsItem"));
}

// An observation group: its xCampo goes into the start tag as an escaped attribute, and is alerted
// when it is empty or longer than 20 characters.
void TNFeW::GerarGrupoObservacao(const QString& tag, const char* id, const char* idCampo, const char* idTexto,
    const QString& xCampo, const QString& xTexto)
{
    TGerador& g = *Gerador;
    const QString descricao = QStringLiteral("Identificação do Campo");
    // The attribute is appended to the group name, giving a start tag such as obsCont
    // xCampo="...". The end tag at the bottom uses the bare name, so the two strings must stay
    // separate.
    g.wGrupo(tag + AtributoXML(QStringLiteral("xCampo"), xCampo), Latin(id));
    const QString aparado = AparaTexto(xCampo);
    // Measured on the text after AparaTexto: 20 characters pass and 21 raise the alert. The start
    // tag is already written by then, so the alerts report the problem without shortening or
    // dropping the attribute.
    if (aparado.size() > 20)
        Alerta(idCampo, "xCampo", descricao, kTamanhoMaior);
    if (aparado.isEmpty())
        Alerta(idCampo, "xCampo", descricao, kNenhumValor);
    Campo(TnfTipoCampo::tcStr, idTexto, "xTexto", 1, 60, 1, xTexto, QStringLiteral("Conteúdo do Campo"));
    g.wGrupo('/' + tag);
}
