// The document INI: the item sections with the product's sub-groups.

#include "fiscal/model/ConversaoItens.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/TEscritaIni.h"
#include "fiscal/services/TLeituraIni.h"
#include "fiscal/services/TNFeIni.h"

// Rebuilds the items of NFe from numbered sections, trying the numbers 1 to 999 and stopping at
// the first one whose section has neither cProd nor Codigo. A gap therefore ends the list:
// sections 1, 2 and 4 give two items. For each number an item is added to NFe.Det and filled in
// place, first the product, then its sub-groups, then the taxes and the observations, with section
// names built from the suffix N. The product must come before the sub-groups, because some values
// read there replace the product's own. The nested lists work the same way, each ending at the
// first section whose key field is empty.
void TNFeIni::LerItens(const TLeituraIni& ini)
{
    for (int n = 1; n <= 999; ++n) {
        const QString N = NumeroSecao(n);
        // Secao is offered both names for the item section. The chosen name serves the product's
        // own fields only; the sections of sub-groups and taxes are built from N.
        const QString s = ini.Secao(QStringLiteral("Produto") + N, QStringLiteral("det") + N);
        if (!ini.Tem(s, { "cProd", "Codigo" }))
            break;
        TDetCollectionItem& det = NFe.Det.Add();
        // The item number comes from the section number and not from the nItem key, so the items
        // are numbered 1, 2, 3 in the order they were found.
        det.Prod.nItem = n;
        LerProduto(ini, s, det);
        LerSubgruposProduto(ini, N, det);
        LerImpostos(ini, N, det);
        det.obsCont.xCampo = ini.Texto(QStringLiteral("obsContItem") + N, "xCampo");
        det.obsCont.xTexto = ini.Texto(QStringLiteral("obsContItem") + N, "xTexto");
        det.obsFisco.xCampo = ini.Texto(QStringLiteral("obsFiscoItem") + N, "xCampo");
        det.obsFisco.xTexto = ini.Texto(QStringLiteral("obsFiscoItem") + N, "xTexto");
    }
}

// Fills the product from section s, which LerItens has already chosen. It also sets values kept
// outside det.Prod: infAdProd, the two return values and vTotTrib.
void TNFeIni::LerProduto(const TLeituraIni& ini, const QString& s, TDetCollectionItem& det)
{
    TProd& p = det.Prod;
    det.infAdProd = ini.Texto(s, "infAdProd");
    p.cProd = ini.Texto(s, { "cProd", "Codigo" });
    const QString cEAN = ini.Preenchido(s, { "cEAN", "EAN" });
    // Assigned only when filled, so an empty or absent key leaves the value the new item was
    // created with instead of blanking it.
    if (!cEAN.isEmpty())
        p.cEAN = cEAN;
    p.cBarra = ini.Texto(s, "cBarra");
    p.xProd = ini.Texto(s, { "xProd", "Descricao" });
    p.NCM = ini.Texto(s, "NCM");
    p.CEST = ini.Texto(s, "CEST");
    p.indEscala = ini.Codigo(StrToIndEscala, s, "indEscala");
    p.CNPJFab = ini.Texto(s, "CNPJFab");
    p.cBenef = ini.Texto(s, "cBenef");
    p.EXTIPI = ini.Texto(s, "EXTIPI");
    p.CFOP = ini.Texto(s, "CFOP");
    p.uCom = ini.Texto(s, { "uCom", "Unidade" });
    p.qCom = ini.Valor(s, { "qCom", "Quantidade" });
    p.vUnCom = ini.Numero(s, { "vUnCom", "ValorUnitario" });
    p.vProd = ini.Valor(s, { "vProd", "ValorTotal" });
    const QString cEANTrib = ini.Texto(s, "cEANTrib");
    // Same rule as for cEAN. The code of the taxable unit is not derived from cEAN when it is
    // absent.
    if (!cEANTrib.isEmpty())
        p.cEANTrib = cEANTrib;
    p.cBarraTrib = ini.Texto(s, "cBarraTrib");
    // The taxable unit, quantity and price fall back on the commercial ones, so uCom, qCom and
    // vUnCom have to be read before this point. With uCom "CX", qCom 10 and vUnCom 2.5 and no
    // taxable keys, the item gets "CX", 10 and 2.5 again.
    p.uTrib = ini.Texto(s, "uTrib", p.uCom);
    p.qTrib = ini.Numero(s, "qTrib", p.qCom.ParaDouble());
    p.vUnTrib = ini.Numero(s, "vUnTrib", p.vUnCom);
    p.vFrete = ini.Valor(s, "vFrete");
    p.vSeg = ini.Valor(s, "vSeg");
    p.vDesc = ini.Valor(s, { "vDesc", "ValorDesconto" });
    p.vOutro = ini.Valor(s, "vOutro");
    p.IndTot = ini.Codigo(StrToIndicadorTotal, s, "indTot", QStringLiteral("1"));
    p.xPed = ini.Texto(s, "xPed");
    p.nItemPed = ini.Texto(s, "nItemPed");
    p.nFCI = ini.Texto(s, "nFCI");
    p.nRECOPI = ini.Texto(s, "nRECOPI");
    det.pDevol = ini.Valor(s, "pDevol");
    det.vIPIDevol = ini.Valor(s, "vIPIDevol");
    det.Imposto.vTotTrib = ini.Valor(s, "vTotTrib");
}

// Reads the lists below the product and then the groups for specific goods. Each loop tests its
// key field before it calls Add, so the end of a list never leaves an empty element in the
// collection.
void TNFeIni::LerSubgruposProduto(const TLeituraIni& ini, const QString& N, TDetCollectionItem& det)
{
    TProd& p = det.Prod;
    // The limit of 9 and the second argument 1 of NumeroSecao match the loop in
    // GravarSubgruposProduto. Both sides must change together, or the section names no longer
    // meet.
    for (int m = 1; m <= 9; ++m) {
        const QString s = QStringLiteral("gCred") + N + NumeroSecao(m, 1);
        const QString codigo = ini.Texto(s, "cCredPresumido");
        if (codigo.isEmpty())
            break;
        TCredPresumidoCollectionItem& c = p.CredPresumido.Add();
        c.cCredPresumido = codigo;
        c.pCredPresumido = ini.Numero(s, "pCredPresumido");
        c.vCredPresumido = ini.Numero(s, "vCredPresumido");
    }
    for (int m = 1; m <= 999; ++m) {
        const QString nve = ini.Texto(QStringLiteral("NVE") + N + NumeroSecao(m), "NVE");
        if (nve.isEmpty())
            break;
        p.NVE.Add().NVE = nve;
    }
    for (int m = 1; m <= 999; ++m) {
        const QString s = QStringLiteral("rastro") + N + NumeroSecao(m);
        // The lot number opens the section; a section with only qLote or dates ends the list.
        const QString lote = ini.Texto(s, "nLote");
        if (lote.isEmpty())
            break;
        TRastroCollectionItem& r = p.rastro.Add();
        r.nLote = lote;
        r.qLote = ini.Valor(s, "qLote");
        r.dFab = ini.Data(s, "dFab");
        r.dVal = ini.Data(s, "dVal");
        r.cAgreg = ini.Texto(s, "cAgreg");
    }
    LerDI(ini, N, det);
    for (int m = 1; m <= 999; ++m) {
        const QString s = QStringLiteral("detExport") + N + NumeroSecao(m);
        // Any one of the three identifiers keeps the export detail. A section with just nDraw
        // counts, while one with just qExport ends the list.
        if (ini.Preenchido(s, { "nRE", "chNFe", "nDraw" }).isEmpty())
            break;
        TdetExportCollectionItem& e = p.detExport.Add();
        e.nDraw = ini.Texto(s, "nDraw");
        e.nRE = ini.Texto(s, "nRE");
        e.chNFe = ini.Texto(s, "chNFe");
        e.qExport = ini.Valor(s, "qExport");
    }
    const QString devolucao = QStringLiteral("impostoDevol") + N;
    // When this section has a pDevol, both values replace those LerProduto took from the product
    // section. With pDevol 50 there and 100 here, the item ends up with 100; without this section
    // the 50 stays.
    if (!ini.Texto(devolucao, "pDevol").isEmpty()) {
        det.pDevol = ini.Valor(devolucao, "pDevol");
        det.vIPIDevol = ini.Valor(devolucao, "vIPIDevol");
    }
    LerGruposEspecificos(ini, N, det);
}

// Reads two nested lists: the import declarations of the item and the additions of each one. The
// number suffixes stack in the order item, declaration, addition, so addition 2 of declaration 1
// of item 3 is looked up with 3, 1 and 2 in that order.
void TNFeIni::LerDI(const TLeituraIni& ini, const QString& N, TDetCollectionItem& det)
{
    for (int m = 1; m <= 999; ++m) {
        const QString M = NumeroSecao(m);
        const QString s = QStringLiteral("DI") + N + M;
        // NumeroDI is listed before nDi, the reverse of the order in most other key pairs. The
        // text is kept so that the value tested is also the one stored.
        const QString numero = ini.Texto(s, { "NumeroDI", "nDi" });
        if (numero.isEmpty())
            break;
        // A reference to the new element inside the item, so the additions read further down go
        // straight into the tree.
        TDICollectionItem& di = det.Prod.DI.Add();
        di.nDi = numero;
        di.dDi = ini.Data(s, { "dDi", "DataRegistroDI" });
        di.xLocDesemb = ini.Texto(s, { "xLocDesemb", "LocalDesembaraco" });
        di.UFDesemb = ini.Texto(s, { "UFDesemb", "UFDesembaraco" });
        di.dDesemb = ini.Data(s, { "dDesemb", "DataDesembaraco" });
        di.tpViaTransp = ini.Codigo(StrToTipoViaTransp, s, "tpViaTransp");
        di.vAFRMM = ini.Valor(s, "vAFRMM");
        di.tpIntermedio = ini.Codigo(StrToTipoIntermedio, s, "tpIntermedio");
        di.CNPJ = ini.Texto(s, "CNPJ");
        di.UFTerceiro = ini.Texto(s, "UFTerceiro");
        di.cExportador = ini.Texto(s, { "cExportador", "CodigoExportador" });
        for (int k = 1; k <= 999; ++k) {
            const QString K = NumeroSecao(k);
            const QString a = ini.Secao(QStringLiteral("LADI") + N + M + K, QStringLiteral("adi") + N + M + K);
            const QString adicao = ini.Texto(a, { "nAdicao", "NumeroAdicao" });
            if (adicao.isEmpty())
                break;
            TAdiCollectionItem& adi = di.adi.Add();
            adi.nAdicao = TLeituraIni::IntEstrito(adicao);
            // Without its own key the sequence number is the position in the loop: the third
            // addition found gets 3.
            adi.nSeqAdi = ini.Int(a, "nSeqAdi", k);
            adi.cFabricante = ini.Texto(a, { "cFabricante", "CodigoFabricante" });
            adi.vDescDI = ini.Valor(a, { "vDescDI", "DescontoADI" });
            adi.nDraw = ini.Texto(a, "nDraw");
        }
    }
}

// Reads vehicle, medicines, weapons and fuel one after the other. No group excludes another; the
// vehicle and the fuel are single records, the other two are lists.
void TNFeIni::LerGruposEspecificos(const TLeituraIni& ini, const QString& N, TDetCollectionItem& det)
{
    TProd& p = det.Prod;
    const QString v = ini.Secao(QStringLiteral("Veiculo") + N, QStringLiteral("veicProd") + N);
    // The chassis decides on the whole vehicle: without it the other keys are ignored and veicProd
    // stays as it was. GravarSubgruposProduto uses the same field as its condition.
    if (!ini.Texto(v, "Chassi").isEmpty()) {
        TveicProd& vp = p.veicProd;
        vp.tpOP = ini.Codigo(StrToTipoOperacao, v, "tpOP", QStringLiteral("0"));
        vp.chassi = ini.Texto(v, "Chassi");
        vp.cCor = ini.Texto(v, "cCor");
        vp.xCor = ini.Texto(v, "xCor");
        vp.pot = ini.Texto(v, "pot");
        vp.Cilin = ini.Texto(v, { "Cilin", "CM3" });
        vp.pesoL = ini.Texto(v, "pesoL");
        vp.pesoB = ini.Texto(v, "pesoB");
        vp.nSerie = ini.Texto(v, "nSerie");
        vp.tpComb = ini.Texto(v, "tpComb");
        vp.nMotor = ini.Texto(v, "nMotor");
        vp.CMT = ini.Texto(v, { "CMT", "CMKG" });
        vp.dist = ini.Texto(v, "dist");
        vp.anoMod = ini.Int(v, "anoMod");
        vp.anoFab = ini.Int(v, "anoFab");
        vp.tpPint = ini.Texto(v, "tpPint");
        vp.tpVeic = ini.Int(v, "tpVeic");
        vp.espVeic = ini.Int(v, "espVeic");
        vp.VIN = ini.Texto(v, "VIN");
        vp.condVeic = ini.Codigo(StrToCondicaoVeiculo, v, "condVeic", QStringLiteral("1"));
        vp.cMod = ini.Texto(v, "cMod");
        vp.cCorDENATRAN = ini.Texto(v, "cCorDENATRAN");
        vp.lota = ini.Int(v, "lota");
        vp.tpRest = ini.Int(v, "tpRest");
    }
    for (int m = 1; m <= 999; ++m) {
        const QString M = NumeroSecao(m);
        const QString s = ini.Secao(QStringLiteral("Medicamento") + N + M, QStringLiteral("med") + N + M);
        // The ANVISA code opens the section, so a medicine that gives only nLote or vPMC ends the
        // list.
        const QString anvisa = ini.Texto(s, "cProdANVISA");
        if (anvisa.isEmpty())
            break;
        TmedCollectionItem& med = p.med.Add();
        med.nLote = ini.Texto(s, "nLote");
        med.cProdANVISA = anvisa;
        med.xMotivoIsencao = ini.Texto(s, "xMotivoIsencao");
        med.qLote = ini.Valor(s, "qLote");
        med.dFab = ini.Data(s, "dFab");
        med.dVal = ini.Data(s, "dVal");
        med.vPMC = ini.Valor(s, "vPMC");
    }
    for (int m = 1; m <= 999; ++m) {
        const QString s = QStringLiteral("Arma") + N + NumeroSecao(m);
        // The serial number has to be the test, because tpArma falls back on "0" and so cannot
        // tell an absent section from a filled one.
        const QString serie = ini.Texto(s, "nSerie");
        if (serie.isEmpty())
            break;
        TarmaCollectionItem& arma = p.arma.Add();
        arma.tpArma = ini.Codigo(StrToTipoArma, s, "tpArma", QStringLiteral("0"));
        arma.nSerie = serie;
        arma.nCano = ini.Texto(s, "nCano");
        arma.descr = ini.Texto(s, "descr");
    }
    LerCombustivel(ini, N, det);
}

// Without cProdANP nothing is read, including the sections CIDE, encerrante and the ICMS ones
// below, even if they are present.
void TNFeIni::LerCombustivel(const TLeituraIni& ini, const QString& N, TDetCollectionItem& det)
{
    const QString s = ini.Secao(QStringLiteral("Combustivel") + N, QStringLiteral("comb") + N);
    if (ini.Texto(s, "cProdANP").isEmpty())
        return;
    TComb& c = det.Prod.comb;
    c.cProdANP = ini.Int(s, "cProdANP");
    c.pMixGN = ini.Valor(s, "pMixGN");
    c.descANP = ini.Texto(s, "descANP");
    c.pGLP = ini.Valor(s, "pGLP");
    c.pGNn = ini.Valor(s, "pGNn");
    c.pGNi = ini.Valor(s, "pGNi");
    c.vPart = ini.Valor(s, "vPart");
    c.CODIF = ini.Texto(s, "CODIF");
    c.qTemp = ini.Valor(s, "qTemp");
    c.UFcons = ini.Texto(s, "UFCons");
    c.pBio = ini.Valor(s, "pBio");
    // At most 99 origins, with 2 as the second argument of NumeroSecao; GravarCombustivel builds
    // the names in the same way.
    for (int m = 1; m <= 99; ++m) {
        const QString o = QStringLiteral("origComb") + N + NumeroSecao(m, 2);
        const QString uf = ini.Texto(o, "cUFOrig");
        if (uf.isEmpty())
            break;
        TorigCombCollectionItem& orig = c.origComb.Add();
        orig.indImport = ini.Codigo(StrToindImport, o, "indImport", QStringLiteral("0"));
        // The text was only tested for being filled. QString::toInt returns 0 when it is not a
        // whole number, so such an origin is kept with cUFOrig 0.
        orig.cUFOrig = uf.trimmed().toInt();
        orig.pOrig = ini.Valor(o, "pOrig");
    }
    // CIDE, encerrante and ICMSComb are read without a presence test, so their fields are assigned
    // for any item with fuel.
    const QString cide = QStringLiteral("CIDE") + N;
    c.CIDE.qBCProd = ini.Valor(cide, "qBCprod");
    c.CIDE.vAliqProd = ini.Valor(cide, "vAliqProd");
    c.CIDE.vCIDE = ini.Valor(cide, "vCIDE");
    const QString enc = QStringLiteral("encerrante") + N;
    c.encerrante.nBico = ini.Int(enc, "nBico");
    c.encerrante.nBomba = ini.Int(enc, "nBomba");
    c.encerrante.nTanque = ini.Int(enc, "nTanque");
    c.encerrante.vEncIni = ini.Valor(enc, "vEncIni");
    c.encerrante.vEncFin = ini.Valor(enc, "vEncFin");
    const QString icms = QStringLiteral("ICMSComb") + N;
    c.ICMS.vBCICMS = ini.Valor(icms, "vBCICMS");
    c.ICMS.vICMS = ini.Valor(icms, "vICMS");
    c.ICMS.vBCICMSST = ini.Valor(icms, "vBCICMSST");
    c.ICMS.vICMSST = ini.Valor(icms, "vICMSST");
    const QString inter = QStringLiteral("ICMSInter") + N;
    // Here the base does decide: a section with only vICMSSTDest is not read. ICMSCons below
    // follows the same rule with its own base, and UFCons alone does not open it.
    if (!ini.Texto(inter, "vBCICMSSTDest").isEmpty()) {
        c.ICMSInter.vBCICMSSTDest = ini.Valor(inter, "vBCICMSSTDest");
        c.ICMSInter.vICMSSTDest = ini.Valor(inter, "vICMSSTDest");
    }
    const QString cons = QStringLiteral("ICMSCons") + N;
    if (!ini.Texto(cons, "vBCICMSSTCons").isEmpty()) {
        c.ICMSCons.vBCICMSSTCons = ini.Valor(cons, "vBCICMSSTCons");
        c.ICMSCons.vICMSSTCons = ini.Valor(cons, "vICMSSTCons");
        c.ICMSCons.UFcons = ini.Texto(cons, "UFCons");
    }
}
