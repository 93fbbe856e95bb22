// The items of the document: each det element is isolated first, so that the tag reader works on one
// item at a time, and its product group with the product's detail lists is read from it.

#include "fiscal/model/TNFeR.h"

#include "fiscal/model/ConversaoItens.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TLeitor.h"
#include "fiscal/model/TNFe.h"

#include <utility>

namespace {

// The attribute is part of the mark, so tags that merely begin with det, such as detExport, do not
// match. In the same way the closing mark includes its > and does not match </detExport>.
const QString kInicioItem = QStringLiteral("<det nItem=");
const QString kFimItem = QStringLiteral("</det>");

// The text of the item number: from past the quote that follows nItem= to the document's next quote.
QString NumeroItem(const QString& elemento, QChar aspas)
{
    // The 7 is the six characters of nItem= plus the opening quote. In <det nItem="12"> the name
    // is at 5, the number starts at 12 and the next quote is at 14, so two characters are taken.
    // The element must contain nItem=, which holds because LerItens cuts it from kInicioItem.
    const qsizetype inicio = elemento.indexOf(QStringLiteral("nItem=")) + 7;
    const qsizetype fim = elemento.indexOf(aspas, inicio);
    // Without a closing quote the rest of the element is returned, and InteiroEstrito then refuses
    // it.
    return fim < 0 ? elemento.mid(inicio) : elemento.mid(inicio, fim - inicio);
}

// The text of a number as the code tables hold it: 1 for 1, 1.5 for 1.5.
QString TextoNumero(double valor)
{
    // The g format drops trailing zeros, and fifteen significant digits hide the rounding noise of
    // a double, so 1.00 gives "1" and can be matched against a code table.
    return QString::number(valor, 'g', 15);
}

} // namespace

// Gives the tag reader one item at a time by putting that item's text in Arquivo. The version, the
// quote character and Ide must have been read before. If an item raises an exception, the items
// before it stay in Det, and LerXml puts the caller's text back.
void TNFeR::LerItens()
{
    TLeitor& l = *Leitor;
    // The whole text is kept here because Arquivo is overwritten for each item and is needed again
    // by the groups that follow the items.
    const QString documento = l.Arquivo;
    QString itens;
    // With no item in the text, itens stays empty, the loop stops on its first pass, and Det ends
    // up empty.
    const qsizetype inicio = documento.indexOf(kInicioItem);
    if (inicio >= 0) {
        // A document without a total group still has all its items read, up to the end of the text.
        const qsizetype total = documento.indexOf(QStringLiteral("<total"), inicio);
        itens = documento.mid(inicio, total < 0 ? -1 : total - inicio);
        // Only CR LF pairs are dropped, and only from this working copy; a lone line feed stays in
        // the text.
        itens.remove(QStringLiteral("\r\n"));
    }

    NFe->Det.Clear();
    qsizetype posicao = 0;
    while (true) {
        const qsizetype comeco = itens.indexOf(kInicioItem, posicao);
        const qsizetype fim = comeco < 0 ? -1 : itens.indexOf(kFimItem, comeco);
        // Ends the loop both when no item is left and when the last one has no closing tag, in
        // which case that item is not added.
        if (fim < 0)
            break;
        // The element runs from its opening mark to the end of </det>, and the next search starts
        // right behind it, so no item is taken twice.
        const QString elemento = itens.mid(comeco, fim + kFimItem.size() - comeco);
        posicao = fim + kFimItem.size();

        // From here on Grupo and the field reads can see only this element, so a tag missing from
        // this item cannot be filled from a neighbour.
        l.Arquivo = QStringLiteral("Item ") + elemento;
        // Converted before New is called, so a number that cannot be read adds no half-filled item
        // to Det.
        const int numero = InteiroEstrito(NumeroItem(elemento, Aspas_));
        // An item number written otherwise (01 for 1) still reads the item from its own element.
        if (l.rExtrai(
                 1, QStringLiteral("det nItem=") + Aspas_ + QString::number(numero) + Aspas_, QStringLiteral("det"))
                .isEmpty())
            l.rExtrai(1, QStringLiteral("det"));
        // The item takes its number from the attribute and not from its position: a single item
        // marked nItem="3" is stored with nItem 3.
        TDetCollectionItem& item = NFe->Det.New();
        item.Prod.nItem = numero;
        LerItem(item);
    }
    // The totals, transport and later groups are searched in the full document, so it must be back
    // in place before LerXml goes on.
    l.Arquivo = documento;
}

void TNFeR::LerItem(TDetCollectionItem& item)
{
    // infAdProd is a child of det itself, so it is read before LerProduto cuts a level 2 group.
    item.infAdProd = Texto(QStringLiteral("infAdProd"));
    LerProduto(item.Prod);
    // The call in the argument runs before LerImposto starts: it makes imposto the current group
    // and passes on whether it was there.
    LerImposto(item.Imposto, Grupo(2, QStringLiteral("imposto")));

    if (Grupo(2, QStringLiteral("impostoDevol"))) {
        item.pDevol = Valor(QStringLiteral("pDevol"));
        // This IPI lies inside impostoDevol, the level 2 group just cut, and is not the IPI tax
        // that LerOutrosImpostos reads from imposto. pDevol is read before the cut because it sits
        // one level up.
        if (Grupo(3, QStringLiteral("IPI")))
            item.vIPIDevol = Valor(QStringLiteral("vIPIDevol"));
    }
    if (Grupo(2, QStringLiteral("obsItem"))) {
        // The pairs hold pointers into item, so one loop body fills both notes; each is cut afresh
        // at level 3 from obsItem, and one that is absent is left alone.
        for (auto [tag, obs] : { std::pair { QStringLiteral("obsCont"), &item.obsCont },
                 std::pair { QStringLiteral("obsFisco"), &item.obsFisco } }) {
            if (Grupo(3, tag))
                LerObservacao(obs->xCampo, obs->xTexto);
        }
    }
}

void TNFeR::LerProduto(TProd& p)
{
    // Without prod the detail lists are not read either, as LerDetalhesProduto is called only at
    // the end of this method.
    if (!Grupo(2, QStringLiteral("prod")))
        return;
    p.cProd = Texto(QStringLiteral("cProd"));
    p.cEAN = Texto(QStringLiteral("cEAN"));
    p.cBarra = Texto(QStringLiteral("cBarra"));
    p.xProd = Texto(QStringLiteral("xProd"));
    p.NCM = Texto(QStringLiteral("NCM"));
    p.CEST = Texto(QStringLiteral("CEST"));
    // Below version 4 these fields and the credit list are not touched.
    if (Desde4()) {
        p.indEscala = Codigo(StrToIndEscala, QStringLiteral("indEscala"));
        p.CNPJFab = Texto(QStringLiteral("CNPJFab"));
        p.cBenef = Texto(QStringLiteral("cBenef"));
        // Each presumed credit takes its rate and value from its own gCred group.
        p.CredPresumido.Clear();
        for (int i = 1; Grupo(3, QStringLiteral("gCred"), i); ++i) {
            TCredPresumidoCollectionItem& credito = p.CredPresumido.New();
            credito.cCredPresumido = Texto(QStringLiteral("cCredPresumido"));
            credito.pCredPresumido = Decimal(QStringLiteral("pCredPresumido"));
            credito.vCredPresumido = Decimal(QStringLiteral("vCredPresumido"));
        }
        // The loop above moved the selection to gCred, so prod is cut again; without this the
        // fields from EXTIPI on would not be read from prod.
        Grupo(2, QStringLiteral("prod"));
    }

    p.EXTIPI = Texto(QStringLiteral("EXTIPI"));
    p.CFOP = TextoBruto(QStringLiteral("CFOP"));
    p.uCom = Texto(QStringLiteral("uCom"));
    p.qCom = Valor(QStringLiteral("qCom"));
    // Unit prices are kept as double, while quantities and totals are converted to TCurrency by
    // Valor.
    p.vUnCom = Decimal(QStringLiteral("vUnCom"));
    p.vProd = Valor(QStringLiteral("vProd"));
    p.cEANTrib = Texto(QStringLiteral("cEANTrib"));
    p.cBarraTrib = Texto(QStringLiteral("cBarraTrib"));
    p.uTrib = Texto(QStringLiteral("uTrib"));
    p.qTrib = Valor(QStringLiteral("qTrib"));
    p.vUnTrib = Decimal(QStringLiteral("vUnTrib"));
    p.vFrete = Valor(QStringLiteral("vFrete"));
    p.vSeg = Valor(QStringLiteral("vSeg"));
    p.vDesc = Valor(QStringLiteral("vDesc"));
    p.vOutro = Valor(QStringLiteral("vOutro"));
    // Reading the flag as a number and writing it back makes 1, 01 and 1.00 all reach the
    // converter as "1".
    p.IndTot = CodigoDe(StrToIndicadorTotal, TextoNumero(Decimal(QStringLiteral("indTot"))));
    p.xPed = Texto(QStringLiteral("xPed"));
    p.nItemPed = Texto(QStringLiteral("nItemPed"));
    p.nRECOPI = Texto(QStringLiteral("nRECOPI"));
    p.nFCI = Texto(QStringLiteral("nFCI"));

    // Left to the end because it cuts level 3 groups, after which prod is no longer the current
    // group.
    LerDetalhesProduto(p);
}

// The lists under prod (level 3), each emptied before it is filled.
void TNFeR::LerDetalhesProduto(TProd& p)
{
    p.NVE.Clear();
    // NVE is a plain field that repeats, so each occurrence is cut as a group and then read by the
    // same name.
    for (int i = 1; Grupo(3, QStringLiteral("NVE"), i); ++i)
        p.NVE.New().NVE = Texto(QStringLiteral("NVE"));

    p.DI.Clear();
    for (int i = 1; Grupo(3, QStringLiteral("DI"), i); ++i) {
        TDICollectionItem& di = p.DI.New();
        di.nDi = Texto(QStringLiteral("nDI"));
        di.dDi = Data(QStringLiteral("dDI"));
        di.xLocDesemb = Texto(QStringLiteral("xLocDesemb"));
        di.UFDesemb = Texto(QStringLiteral("UFDesemb"));
        di.dDesemb = Data(QStringLiteral("dDesemb"));
        // Through a number, so 01 reaches the converter as "1" and an absent tag as "0";
        // tpIntermedio is treated the same way.
        di.tpViaTransp = CodigoDe(StrToTipoViaTransp, QString::number(Inteiro(QStringLiteral("tpViaTransp"))));
        di.vAFRMM = Valor(QStringLiteral("vAFRMM"));
        di.tpIntermedio = CodigoDe(StrToTipoIntermedio, QString::number(Inteiro(QStringLiteral("tpIntermedio"))));
        di.CNPJ = Leitor->rCampoCNPJCPF();
        di.UFTerceiro = Texto(QStringLiteral("UFTerceiro"));
        di.cExportador = Texto(QStringLiteral("cExportador"));
        di.adi.Clear();
        // The additions are counted from 1 again within each DI, because level 4 is searched
        // inside the DI just cut. The declaration's own fields are read above, before the
        // selection moves down.
        for (int j = 1; Grupo(4, QStringLiteral("adi"), j); ++j) {
            TAdiCollectionItem& adi = di.adi.New();
            adi.nAdicao = Inteiro(QStringLiteral("nAdicao"));
            adi.nSeqAdi = Inteiro(QStringLiteral("nSeqAdic"));
            adi.cFabricante = Texto(QStringLiteral("cFabricante"));
            adi.vDescDI = Valor(QStringLiteral("vDescDI"));
            adi.nDraw = Texto(QStringLiteral("nDraw"));
        }
    }

    p.detExport.Clear();
    for (int i = 1; Grupo(3, QStringLiteral("detExport"), i); ++i) {
        TdetExportCollectionItem& exp = p.detExport.New();
        // nDraw belongs to detExport, while the three fields after the next cut belong to
        // exportInd, one level down, so this read has to come first.
        exp.nDraw = Texto(QStringLiteral("nDraw"));
        Grupo(4, QStringLiteral("exportInd"));
        exp.nRE = Texto(QStringLiteral("nRE"));
        exp.chNFe = Texto(QStringLiteral("chNFe"));
        exp.qExport = Valor(QStringLiteral("qExport"));
    }

    p.rastro.Clear();
    for (int i = 1; Grupo(3, QStringLiteral("rastro"), i); ++i) {
        TRastroCollectionItem& r = p.rastro.New();
        // Lots are a list of the product itself and do not depend on the med group below, which
        // reads lot fields of its own.
        r.nLote = Texto(QStringLiteral("nLote"));
        r.qLote = Valor(QStringLiteral("qLote"));
        r.dFab = Data(QStringLiteral("dFab"));
        r.dVal = Data(QStringLiteral("dVal"));
        r.cAgreg = Texto(QStringLiteral("cAgreg"));
    }

    LerVeiculo(p);

    p.med.Clear();
    for (int i = 1; Grupo(3, QStringLiteral("med"), i); ++i) {
        TmedCollectionItem& m = p.med.New();
        // The lot, quantity and dates are read here as well as in rastro, and the two lists are
        // not merged or compared. A layout that keeps lots only in rastro leaves these fields
        // empty.
        m.cProdANVISA = Texto(QStringLiteral("cProdANVISA"));
        m.xMotivoIsencao = Texto(QStringLiteral("xMotivoIsencao"));
        m.nLote = Texto(QStringLiteral("nLote"));
        m.qLote = Valor(QStringLiteral("qLote"));
        m.dFab = Data(QStringLiteral("dFab"));
        m.dVal = Data(QStringLiteral("dVal"));
        m.vPMC = Valor(QStringLiteral("vPMC"));
    }

    p.arma.Clear();
    for (int i = 1; Grupo(3, QStringLiteral("arma"), i); ++i) {
        TarmaCollectionItem& a = p.arma.New();
        a.tpArma = Codigo(StrToTipoArma, QStringLiteral("tpArma"));
        a.nSerie = Texto(QStringLiteral("nSerie"));
        a.nCano = Texto(QStringLiteral("nCano"));
        a.descr = Texto(QStringLiteral("descr"));
    }

    LerCombustivel(p);
}

void TNFeR::LerVeiculo(TProd& p)
{
    // A product has one vehicle record and not a list, so there is nothing to clear; without the
    // group the record keeps its values.
    if (!Grupo(3, QStringLiteral("veicProd")))
        return;
    TveicProd& v = p.veicProd;
    v.tpOP = Codigo(StrToTipoOperacao, QStringLiteral("tpOp"));
    v.chassi = Texto(QStringLiteral("chassi"));
    v.cCor = Texto(QStringLiteral("cCor"));
    v.xCor = Texto(QStringLiteral("xCor"));
    // Power, engine size and weights are kept as text, so they are not rounded or converted to
    // numbers.
    v.pot = Texto(QStringLiteral("pot"));
    v.Cilin = Texto(QStringLiteral("cilin"));
    v.pesoL = Texto(QStringLiteral("pesoL"));
    v.pesoB = Texto(QStringLiteral("pesoB"));
    v.nSerie = Texto(QStringLiteral("nSerie"));
    v.tpComb = Texto(QStringLiteral("tpComb"));
    v.nMotor = Texto(QStringLiteral("nMotor"));
    v.CMT = Texto(QStringLiteral("CMT"));
    v.dist = Texto(QStringLiteral("dist"));
    v.anoMod = Inteiro(QStringLiteral("anoMod"));
    v.anoFab = Inteiro(QStringLiteral("anoFab"));
    v.tpPint = Texto(QStringLiteral("tpPint"));
    v.tpVeic = Inteiro(QStringLiteral("tpVeic"));
    v.espVeic = Inteiro(QStringLiteral("espVeic"));
    v.VIN = Texto(QStringLiteral("VIN"));
    v.condVeic = Codigo(StrToCondicaoVeiculo, QStringLiteral("condVeic"));
    v.cMod = Texto(QStringLiteral("cMod"));
    v.cCorDENATRAN = Texto(QStringLiteral("cCorDENATRAN"));
    v.lota = Inteiro(QStringLiteral("lota"));
    v.tpRest = Inteiro(QStringLiteral("tpRest"));
}

void TNFeR::LerCombustivel(TProd& p)
{
    // When the product is not a fuel the method leaves here, before origComb is cleared.
    if (!Grupo(3, QStringLiteral("comb")))
        return;
    TComb& c = p.comb;
    c.cProdANP = Inteiro(QStringLiteral("cProdANP"));
    c.pMixGN = Valor(QStringLiteral("qMixGN"));
    c.pGLP = Valor(QStringLiteral("pGLP"));
    c.pGNn = Valor(QStringLiteral("pGNn"));
    c.pGNi = Valor(QStringLiteral("pGNi"));
    c.vPart = Valor(QStringLiteral("vPart"));
    c.qTemp = Valor(QStringLiteral("qTemp"));
    c.pBio = Valor(QStringLiteral("pBio"));
    c.descANP = Texto(QStringLiteral("descANP"));
    c.UFcons = Texto(QStringLiteral("UFCons"));
    c.CODIF = TextoBruto(QStringLiteral("CODIF"));

    // The fields directly under comb have been read by now; from here on each group is cut at
    // level 4 and replaces the one before as the current group.
    c.origComb.Clear();
    for (int i = 1; Grupo(4, QStringLiteral("origComb"), i); ++i) {
        TorigCombCollectionItem& o = c.origComb.New();
        o.indImport = Codigo(StrToindImport, QStringLiteral("indImport"));
        o.cUFOrig = Inteiro(QStringLiteral("cUFOrig"));
        o.pOrig = Valor(QStringLiteral("pOrig"));
    }
    // The groups from here to the end are tested one by one, so any mix of them can be present,
    // and the record of an absent one stays as it was.
    if (Grupo(4, QStringLiteral("CIDE"))) {
        c.CIDE.qBCProd = Valor(QStringLiteral("qBCProd"));
        c.CIDE.vAliqProd = Valor(QStringLiteral("vAliqProd"));
        c.CIDE.vCIDE = Valor(QStringLiteral("vCIDE"));
    }
    if (Grupo(4, QStringLiteral("encerrante"))) {
        // Nozzle, pump and tank are stored as whole numbers, so leading zeros are lost: 03 becomes
        // 3. The opening and closing meter readings are taken as written and not subtracted.
        c.encerrante.nBico = Inteiro(QStringLiteral("nBico"));
        c.encerrante.nBomba = Inteiro(QStringLiteral("nBomba"));
        c.encerrante.nTanque = Inteiro(QStringLiteral("nTanque"));
        c.encerrante.vEncIni = Valor(QStringLiteral("vEncIni"));
        c.encerrante.vEncFin = Valor(QStringLiteral("vEncFin"));
    }
    if (Grupo(4, QStringLiteral("ICMSComb"))) {
        c.ICMS.vBCICMS = Valor(QStringLiteral("vBCICMS"));
        c.ICMS.vICMS = Valor(QStringLiteral("vICMS"));
        c.ICMS.vBCICMSST = Valor(QStringLiteral("vBCICMSST"));
        c.ICMS.vICMSST = Valor(QStringLiteral("vICMSST"));
    }
    if (Grupo(4, QStringLiteral("ICMSInter"))) {
        c.ICMSInter.vBCICMSSTDest = Valor(QStringLiteral("vBCICMSSTDest"));
        c.ICMSInter.vICMSSTDest = Valor(QStringLiteral("vICMSSTDest"));
    }
    if (Grupo(4, QStringLiteral("ICMSCons"))) {
        c.ICMSCons.vBCICMSSTCons = Valor(QStringLiteral("vBCICMSSTCons"));
        c.ICMSCons.vICMSSTCons = Valor(QStringLiteral("vICMSSTCons"));
        // The same tag name also fills c.UFcons above; the cut on ICMSCons makes this read take
        // the state given inside that group.
        c.ICMSCons.UFcons = Texto(QStringLiteral("UFCons"));
    }
}
