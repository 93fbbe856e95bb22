/*
 * Walks the parsed tree of Arquivo and copies the groups it finds into the TCFe. LerXml drives the
 * read: it decides on the clearing, takes the infCFe attributes, then fills the model group by
 * group, mostly through the Ler methods. The attributes come first because Desde tests the version
 * they leave in the model, and items, payments and observations depend on it. An absent group
 * leaves its part of the model untouched. Repeated groups are looked up by a number counted from 1
 * until none is found, and each adds an entry to its list.
 */
#include "sat/TCFeR.h"

#include "fiscal/model/ConversaoCFe.h"
#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/TVEZuXmlNode.h"
#include "fiscal/model/TextoFiscal.h"
#include "sat/CodigosCFe.h"
#include "sat/TArvoreCFe.h"

namespace {

using A = TArvoreCFe;

// The converter's success flag is not passed on, so for a text it does not know the field takes
// whatever the converter returns and the read goes on. Callers that must keep an earlier value on
// an empty text test for it first, as LerEmit does.
template <class E> E Codigo(E (*Conversor)(bool&, const QString&), const QString& texto)
{
    bool ok = false;
    return Conversor(ok, AparaTexto(texto));
}

// An attribute holding a number: the value, or `atual` when it is empty or no number.
TCurrency VersaoOu(const QString& texto, TCurrency atual)
{
    double valor = 0;
    return !AparaTexto(texto).isEmpty() && LeDecimal(AparaTexto(texto), valor) ? TCurrency(valor) : atual;
}

} // namespace

TCFeR::TCFeR(TCFe* AOwner)
    : CFe(AOwner)
{
}

// Both sides are TCurrency, so the limit and the version read are compared in one fixed type and
// not as doubles. When infCFe has no usable versao, the value already in the model decides: with
// 0.07 there, Desde(0.08) is false, and with 0.08 it is true.
bool TCFeR::Desde(double versao) const
{
    return CFe->infCFe.versao >= TCurrency(versao);
}

bool TCFeR::LerXml()
{
    TArvoreCFe arvore(Arquivo);
    TVEZuXmlNode* raiz = arvore.Raiz();
    // The clearing has to come before the first assignment, or it would wipe what was just read.
    // The second test covers a text whose root is nserieSAT itself.
    if (A::Grupo(raiz, QStringLiteral("nserieSAT")) || raiz->LocalName() == QLatin1String("nserieSAT"))
        CFe->Clear();

    TVEZuXmlNode* infCFe
        = raiz->LocalName() == QLatin1String("infCFe") ? raiz : A::Grupo(raiz, QStringLiteral("infCFe"));
    if (infCFe) {
        TCFe::TInfCFe& inf = CFe->infCFe;
        const QString id = A::Atributo(infCFe, QStringLiteral("Id"));
        // The upper-casing makes "CFe" match the "CFE" to be removed, since QString::remove is
        // case-sensitive here: "CFe3519" is stored as "3519".
        inf.ID = id.toUpper().remove(QStringLiteral("CFE"));
        inf.versao = VersaoOu(A::Atributo(infCFe, QStringLiteral("versao")), inf.versao);
        // An attribute that is not a readable whole number leaves versaoSB as it was, the same
        // rule VersaoOu applies to the two versions around it.
        qint64 versaoSB = 0;
        if (LeInteiro(AparaTexto(A::Atributo(infCFe, QStringLiteral("versaoSB"))), false, versaoSB)
            == TLeituraInteiro::Ok)
            inf.versaoSB = static_cast<int>(versaoSB);
        inf.versaoDadosEnt = VersaoOu(A::Atributo(infCFe, QStringLiteral("versaoDadosEnt")), inf.versaoDadosEnt);
    }
    if (TVEZuXmlNode* ide = A::Grupo(raiz, QStringLiteral("ide")))
        LerIde(ide);
    if (TVEZuXmlNode* emitente = A::Grupo(raiz, QStringLiteral("emit")))
        LerEmit(emitente);
    if (TVEZuXmlNode* dest = A::Grupo(raiz, QStringLiteral("dest"))) {
        CFe->Dest.CNPJCPF = A::CNPJCPF(dest);
        CFe->Dest.xNome = A::Texto(dest, QStringLiteral("xNome"));
    }
    if (TVEZuXmlNode* entrega = A::Grupo(raiz, QStringLiteral("entrega"))) {
        TCFe::TEntrega& e = CFe->Entrega;
        e.xLgr = A::Texto(entrega, QStringLiteral("xLgr"));
        e.nro = A::Texto(entrega, QStringLiteral("nro"));
        e.xCpl = A::Texto(entrega, QStringLiteral("xCpl"));
        e.xBairro = A::Texto(entrega, QStringLiteral("xBairro"));
        e.xMun = A::Texto(entrega, QStringLiteral("xMun"));
        e.UF = A::Texto(entrega, QStringLiteral("UF"));
    }
    for (int n = 1; TVEZuXmlNode* det = A::Grupo(raiz, QStringLiteral("det"), n); ++n)
        LerItem(det);
    if (TVEZuXmlNode* total = A::Grupo(raiz, QStringLiteral("total")))
        LerTotal(total);
    if (TVEZuXmlNode* pgto = A::Grupo(raiz, QStringLiteral("pgto")))
        LerPgto(pgto);
    if (TVEZuXmlNode* infAdic = A::Grupo(raiz, QStringLiteral("infAdic")))
        LerInfAdic(infAdic);
    // From 0.08 on, the observations are taken from infCFe; below that LerInfAdic takes them from
    // infAdic. The two version tests exclude each other, so one read does not enter an observation
    // twice in CFe->obsFisco.
    if (Desde(0.08) && infCFe)
        for (int n = 1; TVEZuXmlNode* obs = A::Filho(infCFe, QStringLiteral("obsFisco"), n); ++n) {
            TCFe::TobsFiscoCollectionItem& item = CFe->obsFisco.New();
            A::LerObservacao(obs, item);
        }
    A::LerAssinatura(raiz, CFe->signature);
    return true;
}

void TCFeR::LerIde(TVEZuXmlNode* ide)
{
    TCFe::Tide& d = CFe->ide;
    d.cUF = A::Inteiro(ide, QStringLiteral("cUF"));
    d.cNF = A::Inteiro(ide, QStringLiteral("cNF"));
    // mod replaces the model's value only when it is a whole number; an empty or unreadable one
    // keeps what is there.
    const QString modelo = AparaTexto(A::Texto(ide, QStringLiteral("mod")));
    qint64 valor = 0;
    if (!modelo.isEmpty() && LeInteiro(modelo, false, valor) == TLeituraInteiro::Ok)
        d.modelo = static_cast<int>(valor);
    d.nserieSAT = A::Inteiro(ide, QStringLiteral("nserieSAT"));
    d.nCFe = A::Inteiro(ide, QStringLiteral("nCFe"));
    d.SetdEmi(A::Data(ide, QStringLiteral("dEmi")));
    d.SethEmi(A::Hora(ide, QStringLiteral("hEmi")));
    d.cDV = A::Inteiro(ide, QStringLiteral("cDV"));
    d.tpAmb = Codigo(StrToTipoAmbiente, A::Texto(ide, QStringLiteral("tpAmb")));
    d.CNPJ = A::Texto(ide, QStringLiteral("CNPJ"));
    d.signAC = A::Texto(ide, QStringLiteral("signAC"));
    d.assinaturaQRCODE = A::Texto(ide, QStringLiteral("assinaturaQRCODE"));
    d.numeroCaixa = A::Inteiro(ide, QStringLiteral("numeroCaixa"));
}

// The issuer's data may already be in the model when a text is laid over it, so a value here is
// replaced only when the text brings one. A text with just the CNPJ leaves xNome, IE and the tax
// regimes as they were.
void TCFeR::LerEmit(TVEZuXmlNode* emitente)
{
    TCFe::TEmit& e = CFe->Emit;
    const auto seHouver = [](QString& campo, const QString& lido) {
        if (!AparaTexto(lido).isEmpty())
            campo = lido;
    };
    seHouver(e.CNPJ, A::CNPJCPF(emitente));
    seHouver(e.xNome, A::Texto(emitente, QStringLiteral("xNome")));
    seHouver(e.xFant, A::Texto(emitente, QStringLiteral("xFant")));
    seHouver(e.IE, A::Texto(emitente, QStringLiteral("IE")));
    seHouver(e.IM, A::Texto(emitente, QStringLiteral("IM")));
    // An empty text must not reach the converter, whose answer would replace the regime already
    // set; the same holds for the two codes after it.
    const QString regime = A::Texto(emitente, QStringLiteral("cRegTrib"));
    if (!regime.isEmpty())
        e.cRegTrib = Codigo(StrToRegTrib, regime);
    const QString regimeIss = A::Texto(emitente, QStringLiteral("cRegTribISSQN"));
    if (!regimeIss.isEmpty())
        e.cRegTribISSQN = Codigo(StrToRegTribISSQN, regimeIss);
    const QString rateio = A::Texto(emitente, QStringLiteral("indRatISSQN"));
    if (!rateio.isEmpty())
        e.indRatISSQN = Codigo(StrToindRatISSQN, rateio);
    if (TVEZuXmlNode* ender = A::Grupo(emitente, QStringLiteral("enderEmit"))) {
        A::LerEnderEmit(ender, e.EnderEmit);
    }
}

void TCFeR::LerItem(TVEZuXmlNode* det)
{
    // The number is read before the item is created, so an nItem that raises leaves no half-made
    // entry in Det.
    const int nItem = TArvoreCFe::InteiroEstrito(A::Atributo(det, QStringLiteral("nItem")));
    TCFe::TDetCollectionItem& item = CFe->Det.New();
    item.nItem = nItem;
    item.infAdProd = A::Texto(det, QStringLiteral("infAdProd"));
    if (TVEZuXmlNode* prod = A::Grupo(det, QStringLiteral("prod"))) {
        TCFe::TProd& p = item.Prod;
        p.cProd = A::Texto(prod, QStringLiteral("cProd"));
        p.cEAN = A::Texto(prod, QStringLiteral("cEAN"));
        p.xProd = A::Texto(prod, QStringLiteral("xProd"));
        p.NCM = A::Texto(prod, QStringLiteral("NCM"));
        if (Desde(0.08))
            p.CEST = A::Texto(prod, QStringLiteral("CEST"));
        p.CFOP = A::Texto(prod, QStringLiteral("CFOP"));
        p.uCom = A::Texto(prod, QStringLiteral("uCom"));
        p.qCom = A::Valor(prod, QStringLiteral("qCom"));
        p.vUnCom = A::Decimal(prod, QStringLiteral("vUnCom"));
        p.vProd = A::Valor(prod, QStringLiteral("vProd"));
        p.indRegra = Codigo(StrToindRegra, A::Texto(prod, QStringLiteral("indRegra")));
        p.vDesc = A::Valor(prod, QStringLiteral("vDesc"));
        p.vOutro = A::Valor(prod, QStringLiteral("vOutro"));
        p.vItem = A::Valor(prod, QStringLiteral("vItem"));
        p.vRatDesc = A::Valor(prod, QStringLiteral("vRatDesc"));
        p.vRatAcr = A::Valor(prod, QStringLiteral("vRatAcr"));
        // There is no element for this: it is derived from indRegra and so must follow its
        // reading. irTruncamento gives true, any other rule false.
        p.EhCombustivel = p.indRegra == TnfindRegra::irTruncamento;
        for (int n = 1; TVEZuXmlNode* obs = A::Grupo(prod, QStringLiteral("obsFiscoDet"), n); ++n) {
            TCFe::TobsFiscoDetCollectionItem& o = p.obsFiscoDet.New();
            o.xCampoDet = A::Atributo(obs, QStringLiteral("xCampoDet"));
            o.xTextoDet = A::Texto(obs, QStringLiteral("xTextoDet"));
        }
        p.cANP = A::Inteiro64(prod, QStringLiteral("cANP"));
    }
    if (TVEZuXmlNode* imposto = A::Grupo(det, QStringLiteral("imposto")))
        LerImposto(imposto, item.Imposto);
}

// destino belongs to an item just added, so the fields of an absent tax group keep their defaults.
// vBC, CST and some rates have the same names in several groups, so they are read from the group's
// node g and not from imposto.
void TCFeR::LerImposto(TVEZuXmlNode* imposto, TCFe::TImposto& destino)
{
    destino.vItem12741 = A::Valor(imposto, QStringLiteral("vItem12741"));
    if (TVEZuXmlNode* g = A::Grupo(imposto, QStringLiteral("ICMS"))) {
        TCFe::TICMS& i = destino.ICMS;
        i.orig = Codigo(StrToOrigemMercadoria, A::Texto(g, QStringLiteral("Orig")));
        // This converter has no success flag and so does not fit Codigo; the AparaTexto that
        // Codigo would apply is done here.
        i.CST = StrToCSTIcmsCFe(AparaTexto(A::Texto(g, QStringLiteral("CST"))));
        // Going through an integer gives the converter plain digits, without leading zeros or
        // blanks around them. indIncFisc below is read the same way.
        i.CSOSN = Codigo(StrToCSOSNIcms, QString::number(A::Inteiro(g, QStringLiteral("CSOSN"))));
        i.pICMS = A::Valor(g, QStringLiteral("pICMS"));
        i.vICMS = A::Valor(g, QStringLiteral("vICMS"));
    }
    if (TVEZuXmlNode* g = A::Grupo(imposto, QStringLiteral("PIS"))) {
        TCFe::TPIS& p = destino.PIS;
        p.CST = Codigo(StrToCstPis, A::Texto(g, QStringLiteral("CST")));
        p.vBC = A::Valor(g, QStringLiteral("vBC"));
        p.pPIS = A::Valor(g, QStringLiteral("pPIS"));
        p.vPIS = A::Valor(g, QStringLiteral("vPIS"));
        p.qBCProd = A::Valor(g, QStringLiteral("qBCProd"));
        p.vAliqProd = A::Valor(g, QStringLiteral("vAliqProd"));
    }
    if (TVEZuXmlNode* g = A::Grupo(imposto, QStringLiteral("PISST"))) {
        TCFe::TPISST& p = destino.PISST;
        // The model spells these two fields vBc and pPis, but the elements are vBC and pPIS, as in
        // PIS.
        p.vBc = A::Valor(g, QStringLiteral("vBC"));
        p.pPis = A::Valor(g, QStringLiteral("pPIS"));
        p.qBCProd = A::Valor(g, QStringLiteral("qBCProd"));
        p.vAliqProd = A::Valor(g, QStringLiteral("vAliqProd"));
        p.vPIS = A::Valor(g, QStringLiteral("vPIS"));
    }
    if (TVEZuXmlNode* g = A::Grupo(imposto, QStringLiteral("COFINS"))) {
        TCFe::TCOFINS& c = destino.COFINS;
        c.CST = Codigo(StrToCstCofins, A::Texto(g, QStringLiteral("CST")));
        c.vBC = A::Valor(g, QStringLiteral("vBC"));
        c.pCOFINS = A::Valor(g, QStringLiteral("pCOFINS"));
        c.qBCProd = A::Valor(g, QStringLiteral("qBCProd"));
        c.vAliqProd = A::Valor(g, QStringLiteral("vAliqProd"));
        c.vCOFINS = A::Valor(g, QStringLiteral("vCOFINS"));
    }
    if (TVEZuXmlNode* g = A::Grupo(imposto, QStringLiteral("COFINSST"))) {
        TCFe::TCOFINSST& c = destino.COFINSST;
        c.vBC = A::Valor(g, QStringLiteral("vBC"));
        c.pCOFINS = A::Valor(g, QStringLiteral("pCOFINS"));
        c.qBCProd = A::Valor(g, QStringLiteral("qBCProd"));
        c.vAliqProd = A::Valor(g, QStringLiteral("vAliqProd"));
        c.vCOFINS = A::Valor(g, QStringLiteral("vCOFINS"));
    }
    if (TVEZuXmlNode* g = A::Grupo(imposto, QStringLiteral("ISSQN"))) {
        TCFe::TISSQN& s = destino.ISSQN;
        s.vDeducISSQN = A::Valor(g, QStringLiteral("vDeducISSQN"));
        s.vBC = A::Valor(g, QStringLiteral("vBC"));
        s.vAliq = A::Valor(g, QStringLiteral("vAliq"));
        s.vISSQN = A::Valor(g, QStringLiteral("vISSQN"));
        s.cMunFG = A::Inteiro(g, QStringLiteral("cMunFG"));
        s.cListServ = A::Texto(g, QStringLiteral("cListServ"));
        s.cServTribMun = A::Texto(g, QStringLiteral("cServTribMun"));
        s.cNatOp = A::Inteiro(g, QStringLiteral("cNatOp"));
        s.indIncFisc = Codigo(StrToindIncentivo, QString::number(A::Inteiro(g, QStringLiteral("indIncFisc"))));
    }
}

// ICMSTot and ISSQNtot share the names vPIS, vCOFINS, vPISST and vCOFINSST, so each set is read
// from its own group node. The two values of total itself are overwritten, while an absent
// subgroup keeps the earlier amounts.
void TCFeR::LerTotal(TVEZuXmlNode* total)
{
    TCFe::TTotal& t = CFe->Total;
    t.vCFe = A::Valor(total, QStringLiteral("vCFe"));
    t.vCFeLei12741 = A::Valor(total, QStringLiteral("vCFeLei12741"));
    if (TVEZuXmlNode* g = A::Grupo(total, QStringLiteral("ICMSTot"))) {
        TCFe::TICMSTot& i = t.ICMSTot;
        i.vICMS = A::Valor(g, QStringLiteral("vICMS"));
        i.vProd = A::Valor(g, QStringLiteral("vProd"));
        i.vDesc = A::Valor(g, QStringLiteral("vDesc"));
        i.vPIS = A::Valor(g, QStringLiteral("vPIS"));
        i.vCOFINS = A::Valor(g, QStringLiteral("vCOFINS"));
        i.vPISST = A::Valor(g, QStringLiteral("vPISST"));
        i.vCOFINSST = A::Valor(g, QStringLiteral("vCOFINSST"));
        i.vOutro = A::Valor(g, QStringLiteral("vOutro"));
    }
    if (TVEZuXmlNode* g = A::Grupo(total, QStringLiteral("ISSQNtot"))) {
        TCFe::TISSQNtot& s = t.ISSQNtot;
        s.vBC = A::Valor(g, QStringLiteral("vBC"));
        s.vISS = A::Valor(g, QStringLiteral("vISS"));
        s.vPIS = A::Valor(g, QStringLiteral("vPIS"));
        s.vCOFINS = A::Valor(g, QStringLiteral("vCOFINS"));
        s.vPISST = A::Valor(g, QStringLiteral("vPISST"));
        s.vCOFINSST = A::Valor(g, QStringLiteral("vCOFINSST"));
    }
    if (TVEZuXmlNode* g = A::Grupo(total, QStringLiteral("DescAcrEntr"))) {
        t.DescAcrEntr.vDescSubtot = A::Valor(g, QStringLiteral("vDescSubtot"));
        t.DescAcrEntr.vAcresSubtot = A::Valor(g, QStringLiteral("vAcresSubtot"));
    }
}

// vTroco is replaced, while the payments are appended: a text without nserieSAT that has two MP,
// read over a model that holds one, leaves three.
void TCFeR::LerPgto(TVEZuXmlNode* pgto)
{
    CFe->Pagto.vTroco = A::Valor(pgto, QStringLiteral("vTroco"));
    for (int n = 1; TVEZuXmlNode* mp = A::Grupo(pgto, QStringLiteral("MP"), n); ++n) {
        TCFe::TMPCollectionItem& p = CFe->Pagto.New();
        p.cMP = Codigo(StrToCodigoMP, A::Texto(mp, QStringLiteral("cMP")));
        p.vMP = A::Valor(mp, QStringLiteral("vMP"));
        p.cAdmC = A::Inteiro(mp, QStringLiteral("cAdmC"));
        if (Desde(0.09))
            p.cAut = A::Texto(mp, QStringLiteral("cAut"));
    }
}

void TCFeR::LerInfAdic(TVEZuXmlNode* infAdic)
{
    CFe->InfAdic.infCpl = A::Texto(infAdic, QStringLiteral("infCpl"));
    if (Desde(0.08))
        return;
    for (int n = 1; TVEZuXmlNode* obs = A::Grupo(infAdic, QStringLiteral("obsFisco"), n); ++n) {
        TCFe::TobsFiscoCollectionItem& item = CFe->InfAdic.obsFisco.New();
        A::LerObservacao(obs, item);
        // The copy lets callers find the observations in CFe->obsFisco whatever the layout, while
        // InfAdic.obsFisco is the list TCFeW writes for layouts before 0.08. With two obsFisco in
        // the text, both lists grow by two.
        CFe->obsFisco.New() = item;
    }
}
