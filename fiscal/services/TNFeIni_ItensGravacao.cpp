// The document INI: writing the item sections with the product's sub-groups. Every group the tree
// holds is written whole, so that the text reads back into the same item.

#include "fiscal/model/ConversaoItens.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/TEscritaIni.h"
#include "fiscal/services/TNFeIni.h"

// Writes one item of NFe as INI sections that LerItens can read back. The index i counts from 0
// and must be valid, while the sections count from 1, so item 0 gets number 1; this position, and
// not p.nItem, names the sections and keeps them free of the gaps at which the reader stops. The
// product's own fields go first, then its sub-groups, then the taxes and the observations, with
// the suffix N passed along so that all of them share the item number. The product section is
// written in full, whereas many of the other groups are left out when their key fields are empty.
void TNFeIni::GravarItem(TEscritaIni& ini, int i) const
{
    const TDetCollectionItem& det = NFe.Det[i];
    const TProd& p = det.Prod;
    const QString N = NumeroSecao(i + 1);
    const QString s = QStringLiteral("Produto") + N;
    ini.Int(s, "nItem", p.nItem);
    ini.Texto(s, "infAdProd", det.infAdProd);
    ini.Texto(s, "cProd", p.cProd);
    ini.Texto(s, "cEAN", p.cEAN);
    ini.Texto(s, "cBarra", p.cBarra);
    ini.Texto(s, "xProd", p.xProd);
    ini.Texto(s, "NCM", p.NCM);
    ini.Texto(s, "CEST", p.CEST);
    ini.Texto(s, "indEscala", IndEscalaToStr(p.indEscala));
    ini.Texto(s, "CNPJFab", p.CNPJFab);
    ini.Texto(s, "cBenef", p.cBenef);
    ini.Texto(s, "EXTIPI", p.EXTIPI);
    ini.Texto(s, "CFOP", p.CFOP);
    ini.Texto(s, "uCom", p.uCom);
    ini.Valor(s, "qCom", p.qCom);
    // Unit prices go out through Numero, the counterpart of the call LerProduto reads them with,
    // and not through Valor like the totals.
    ini.Numero(s, "vUnCom", p.vUnCom);
    ini.Valor(s, "vProd", p.vProd);
    ini.Texto(s, "cEANTrib", p.cEANTrib);
    ini.Texto(s, "cBarraTrib", p.cBarraTrib);
    ini.Texto(s, "uTrib", p.uTrib);
    ini.Valor(s, "qTrib", p.qTrib);
    ini.Numero(s, "vUnTrib", p.vUnTrib);
    ini.Valor(s, "vFrete", p.vFrete);
    ini.Valor(s, "vSeg", p.vSeg);
    ini.Valor(s, "vDesc", p.vDesc);
    ini.Valor(s, "vOutro", p.vOutro);
    ini.Texto(s, "IndTot", IndicadorTotalToStr(p.IndTot));
    ini.Texto(s, "xPed", p.xPed);
    ini.Texto(s, "nItemPed", p.nItemPed);
    ini.Texto(s, "nFCI", p.nFCI);
    ini.Texto(s, "nRECOPI", p.nRECOPI);
    // Written here without a condition. GravarSubgruposProduto repeats both return values in
    // impostoDevol when pDevol is positive, and since both places hold the same values it does not
    // matter which one the reader takes last.
    ini.Valor(s, "pDevol", det.pDevol);
    ini.Valor(s, "vIPIDevol", det.vIPIDevol);
    ini.Valor(s, "vTotTrib", det.Imposto.vTotTrib);

    GravarSubgruposProduto(ini, N, det);
    GravarImpostos(ini, N, det);
    // One filled field is enough, and then both are written, so a text without a field name is not
    // lost. The obsFisco block below works alike.
    if (!det.obsCont.xTexto.isEmpty() || !det.obsCont.xCampo.isEmpty()) {
        ini.Texto(QStringLiteral("obsContItem") + N, "xCampo", det.obsCont.xCampo);
        ini.Texto(QStringLiteral("obsContItem") + N, "xTexto", det.obsCont.xTexto);
    }
    if (!det.obsFisco.xTexto.isEmpty() || !det.obsFisco.xCampo.isEmpty()) {
        ini.Texto(QStringLiteral("obsFiscoItem") + N, "xCampo", det.obsFisco.xCampo);
        ini.Texto(QStringLiteral("obsFiscoItem") + N, "xTexto", det.obsFisco.xTexto);
    }
}

// Covers in one method what LerSubgruposProduto, LerDI and LerGruposEspecificos read. The count
// limits are the reader's, because anything written past them would never be looked up.
void TNFeIni::GravarSubgruposProduto(TEscritaIni& ini, const QString& N, const TDetCollectionItem& det) const
{
    const TProd& p = det.Prod;
    // Stops at the first empty code instead of skipping it, since the reader ends its list there
    // as well. The codes A, empty, B produce one section, for A.
    for (int m = 0; m < p.NVE.Count() && m < 999 && !p.NVE[m].NVE.isEmpty(); ++m)
        ini.Texto(QStringLiteral("NVE") + N + NumeroSecao(m + 1), "NVE", p.NVE[m].NVE);
    // The list ends at the first lot without a number, the field by which the reader recognises
    // the section.
    for (int m = 0; m < p.rastro.Count() && m < 999 && !p.rastro[m].nLote.isEmpty(); ++m) {
        const TRastroCollectionItem& r = p.rastro[m];
        const QString s = QStringLiteral("Rastro") + N + NumeroSecao(m + 1);
        ini.Texto(s, "nLote", r.nLote);
        ini.Valor(s, "qLote", r.qLote);
        ini.DataHora(s, "dFab", r.dFab);
        ini.DataHora(s, "dVal", r.dVal);
        ini.Texto(s, "cAgreg", r.cAgreg);
    }
    // Ends at the first declaration without a number, for the same reason as the lists above. M is
    // kept apart from s because the additions need it in their own section names.
    for (int m = 0; m < p.DI.Count() && m < 999 && !p.DI[m].nDi.isEmpty(); ++m) {
        const TDICollectionItem& di = p.DI[m];
        const QString M = NumeroSecao(m + 1);
        const QString s = QStringLiteral("DI") + N + M;
        ini.Texto(s, "nDi", di.nDi);
        ini.Data(s, "dDi", di.dDi);
        ini.Texto(s, "xLocDesemb", di.xLocDesemb);
        ini.Texto(s, "UFDesemb", di.UFDesemb);
        ini.Data(s, "dDesemb", di.dDesemb);
        ini.Texto(s, "cExportador", di.cExportador);
        // From here on the fields of the declaration are written only when they hold something.
        // For the two codes it is the converted text that is tested, so a value that converts to
        // an empty string produces no key.
        if (!TipoViaTranspToStr(di.tpViaTransp).isEmpty())
            ini.Texto(s, "tpViaTransp", TipoViaTranspToStr(di.tpViaTransp));
        if (!di.vAFRMM.EhZero())
            ini.Valor(s, "vAFRMM", di.vAFRMM);
        if (!TipoIntermedioToStr(di.tpIntermedio).isEmpty())
            ini.Texto(s, "tpIntermedio", TipoIntermedioToStr(di.tpIntermedio));
        if (!di.CNPJ.isEmpty())
            ini.Texto(s, "CNPJ", di.CNPJ);
        if (!di.UFTerceiro.isEmpty())
            ini.Texto(s, "UFTerceiro", di.UFTerceiro);
        // Sections are numbered by position and not by nAdicao: additions numbered 5 and 7 go to
        // the first and second section, and their own numbers travel in the nAdicao key.
        for (int k = 0; k < di.adi.Count() && k < 999; ++k) {
            const TAdiCollectionItem& adi = di.adi[k];
            const QString a = QStringLiteral("LADI") + N + M + NumeroSecao(k + 1);
            ini.Int(a, "nAdicao", adi.nAdicao);
            ini.Int(a, "nSeqAdi", adi.nSeqAdi);
            ini.Texto(a, "cFabricante", adi.cFabricante);
            ini.Valor(a, "vDescDI", adi.vDescDI);
            ini.Texto(a, "nDraw", adi.nDraw);
        }
    }
    // Every export detail that has one of the fields the reader looks for, numbered without gaps.
    int exportacao = 0;
    for (const TdetExportCollectionItem& e : p.detExport) {
        // Once 999 details are written, the loop still runs to the end but writes no more.
        if ((e.nDraw.isEmpty() && e.nRE.isEmpty() && e.chNFe.isEmpty()) || exportacao == 999)
            continue;
        // The counter grows only for details that are really written. If the second of three is
        // empty, the first and third become sections 1 and 2, and the reader finds both.
        const QString s = QStringLiteral("detExport") + N + NumeroSecao(++exportacao);
        ini.Texto(s, "nDraw", e.nDraw);
        ini.Texto(s, "nRe", e.nRE);
        ini.Texto(s, "chNFe", e.chNFe);
        ini.Valor(s, "qExport", e.qExport);
    }
    // Depends on pDevol alone. An item with a vIPIDevol but no percentage has that value only in
    // the product section.
    if (det.pDevol > 0) {
        ini.Valor(QStringLiteral("impostoDevol") + N, "pDevol", det.pDevol);
        ini.Valor(QStringLiteral("impostoDevol") + N, "vIPIDevol", det.vIPIDevol);
    }
    const TveicProd& v = p.veicProd;
    // An empty chassis leaves out the whole vehicle, whatever the other fields hold, because the
    // reader would not open the section without it.
    if (!v.chassi.isEmpty()) {
        const QString s = QStringLiteral("Veiculo") + N;
        ini.Texto(s, "tpOP", TipoOperacaoToStr(v.tpOP));
        ini.Texto(s, "Chassi", v.chassi);
        ini.Texto(s, "cCor", v.cCor);
        ini.Texto(s, "xCor", v.xCor);
        ini.Texto(s, "pot", v.pot);
        ini.Texto(s, "Cilin", v.Cilin);
        ini.Texto(s, "pesoL", v.pesoL);
        ini.Texto(s, "pesoB", v.pesoB);
        ini.Texto(s, "nSerie", v.nSerie);
        ini.Texto(s, "tpComb", v.tpComb);
        ini.Texto(s, "nMotor", v.nMotor);
        ini.Texto(s, "CMT", v.CMT);
        ini.Texto(s, "dist", v.dist);
        ini.Int(s, "anoMod", v.anoMod);
        ini.Int(s, "anoFab", v.anoFab);
        ini.Texto(s, "tpPint", v.tpPint);
        ini.Int(s, "tpVeic", v.tpVeic);
        ini.Int(s, "espVeic", v.espVeic);
        ini.Texto(s, "VIN", v.VIN);
        ini.Texto(s, "condVeic", CondicaoVeiculoToStr(v.condVeic));
        ini.Texto(s, "cMod", v.cMod);
        ini.Texto(s, "cCorDENATRAN", v.cCorDENATRAN);
        ini.Int(s, "lota", v.lota);
        ini.Int(s, "tpRest", v.tpRest);
    }
    for (int m = 0; m < p.med.Count() && m < 999; ++m) {
        const TmedCollectionItem& med = p.med[m];
        // Element 0 goes to section 1, matching the loops in LerGruposEspecificos, which start at
        // 1. The weapons below are numbered in the same way.
        const QString s = QStringLiteral("Medicamento") + N + NumeroSecao(m + 1);
        ini.Texto(s, "cProdANVISA", med.cProdANVISA);
        ini.Texto(s, "xMotivoIsencao", med.xMotivoIsencao);
        ini.Texto(s, "nLote", med.nLote);
        ini.Valor(s, "qLote", med.qLote);
        ini.Data(s, "dFab", med.dFab);
        ini.Data(s, "dVal", med.dVal);
        ini.Valor(s, "vPMC", med.vPMC);
    }
    for (int m = 0; m < p.arma.Count() && m < 999; ++m) {
        const TarmaCollectionItem& arma = p.arma[m];
        const QString s = QStringLiteral("Arma") + N + NumeroSecao(m + 1);
        ini.Texto(s, "tpArma", TipoArmaToStr(arma.tpArma));
        ini.Texto(s, "nSerie", arma.nSerie);
        ini.Texto(s, "nCano", arma.nCano);
        ini.Texto(s, "descr", arma.descr);
    }
    GravarCombustivel(ini, N, det);
    // Elements after the ninth are not written, since the reader tries only the numbers 1 to 9.
    for (int m = 0; m < p.CredPresumido.Count() && m < 9; ++m) {
        const TCredPresumidoCollectionItem& c = p.CredPresumido[m];
        const QString s = QStringLiteral("gCred") + N + NumeroSecao(m + 1, 1);
        ini.Texto(s, "cCredPresumido", c.cCredPresumido);
        ini.Numero(s, "pCredPresumido", c.pCredPresumido);
        ini.Numero(s, "vCredPresumido", c.vCredPresumido);
    }
}

// Writes the fuel record and the sections that depend on it. A cProdANP of zero or less means the
// item has no fuel, and then none of them is written, the origins and the CIDE values included.
void TNFeIni::GravarCombustivel(TEscritaIni& ini, const QString& N, const TDetCollectionItem& det) const
{
    const TComb& c = det.Prod.comb;
    if (c.cProdANP <= 0)
        return;
    const QString s = QStringLiteral("Combustivel") + N;
    ini.Int(s, "cProdANP", c.cProdANP);
    ini.Valor(s, "pMixGN", c.pMixGN);
    ini.Texto(s, "descANP", c.descANP);
    ini.Valor(s, "pGLP", c.pGLP);
    ini.Valor(s, "pGNn", c.pGNn);
    ini.Valor(s, "pGNi", c.pGNi);
    ini.Valor(s, "vPart", c.vPart);
    ini.Texto(s, "CODIF", c.CODIF);
    ini.Valor(s, "qTemp", c.qTemp);
    ini.Texto(s, "UFCons", c.UFcons);
    ini.Valor(s, "pBio", c.pBio);
    // The limit of 99 and the 2 passed to NumeroSecao must stay equal to those in LerCombustivel,
    // or the origins are written under names it does not look up.
    for (int m = 0; m < c.origComb.Count() && m < 99; ++m) {
        const TorigCombCollectionItem& o = c.origComb[m];
        const QString so = QStringLiteral("origComb") + N + NumeroSecao(m + 1, 2);
        ini.Texto(so, "indImport", indImportToStr(o.indImport));
        ini.Int(so, "cUFOrig", o.cUFOrig);
        ini.Valor(so, "pOrig", o.pOrig);
    }
    // CIDE, encerrante and ICMSComb are passed to the writer for every item with fuel, even when
    // all their values are zero. The reader has no presence test for them either.
    const QString cide = QStringLiteral("CIDE") + N;
    ini.Valor(cide, "qBCprod", c.CIDE.qBCProd);
    ini.Valor(cide, "vAliqProd", c.CIDE.vAliqProd);
    ini.Valor(cide, "vCIDE", c.CIDE.vCIDE);
    const QString enc = QStringLiteral("encerrante") + N;
    ini.Int(enc, "nBico", c.encerrante.nBico);
    ini.Int(enc, "nBomba", c.encerrante.nBomba);
    ini.Int(enc, "nTanque", c.encerrante.nTanque);
    ini.Valor(enc, "vEncIni", c.encerrante.vEncIni);
    ini.Valor(enc, "vEncFin", c.encerrante.vEncFin);
    const QString icms = QStringLiteral("ICMSComb") + N;
    ini.Valor(icms, "vBCICMS", c.ICMS.vBCICMS);
    ini.Valor(icms, "vICMS", c.ICMS.vICMS);
    ini.Valor(icms, "vBCICMSST", c.ICMS.vBCICMSST);
    ini.Valor(icms, "vICMSST", c.ICMS.vICMSST);
    // A positive base or any amount other than zero writes both values. With a base of 0 and a
    // vICMSSTDest of 3.50 the base goes out too, as LerCombustivel opens the group by that key.
    if (c.ICMSInter.vBCICMSSTDest > 0 || !c.ICMSInter.vICMSSTDest.EhZero()) {
        ini.Valor(QStringLiteral("ICMSInter") + N, "vBCICMSSTDest", c.ICMSInter.vBCICMSSTDest);
        ini.Valor(QStringLiteral("ICMSInter") + N, "vICMSSTDest", c.ICMSInter.vICMSSTDest);
    }
    // Here the state code alone is also enough, so a UFcons without amounts is still written,
    // together with the base the reader tests first.
    if (c.ICMSCons.vBCICMSSTCons > 0 || !c.ICMSCons.vICMSSTCons.EhZero() || !c.ICMSCons.UFcons.isEmpty()) {
        ini.Valor(QStringLiteral("ICMSCons") + N, "vBCICMSSTCons", c.ICMSCons.vBCICMSSTCons);
        ini.Valor(QStringLiteral("ICMSCons") + N, "vICMSSTCons", c.ICMSCons.vICMSSTCons);
        ini.Texto(QStringLiteral("ICMSCons") + N, "UFCons", c.ICMSCons.UFcons);
    }
}
