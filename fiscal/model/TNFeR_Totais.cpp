// The groups after the items: totals, transport, billing, payments, additional data, export,
// purchase, cane, technical responsible, the signature, the NFC-e supplement and the protocol.

#include "fiscal/model/TNFeR.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/ConversaoPagamentos.h"
#include "fiscal/model/FusoHorario.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TLeitor.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/model/TextoFiscal.h"
#include "platform/security/EVEZuException.h"

void TNFeR::LerTotais()
{
    if (!Grupo(1, QStringLiteral("total")))
        return;
    TTotal& total = NFe->Total;
    if (Grupo(2, QStringLiteral("ICMSTot"))) {
        TICMSTot& t = total.ICMSTot;
        t.vBC = Valor(QStringLiteral("vBC"));
        t.vICMS = Valor(QStringLiteral("vICMS"));
        t.vICMSDeson = Valor(QStringLiteral("vICMSDeson"));
        t.vFCPUFDest = Valor(QStringLiteral("vFCPUFDest"));
        t.vICMSUFDest = Valor(QStringLiteral("vICMSUFDest"));
        t.vICMSUFRemet = Valor(QStringLiteral("vICMSUFRemet"));
        t.vFCP = Valor(QStringLiteral("vFCP"));
        t.vBCST = Valor(QStringLiteral("vBCST"));
        t.vST = Valor(QStringLiteral("vST"));
        t.vFCPST = Valor(QStringLiteral("vFCPST"));
        t.vFCPSTRet = Valor(QStringLiteral("vFCPSTRet"));
        t.qBCMono = Valor(QStringLiteral("qBCMono"));
        t.vICMSMono = Valor(QStringLiteral("vICMSMono"));
        t.qBCMonoReten = Valor(QStringLiteral("qBCMonoReten"));
        t.vICMSMonoReten = Valor(QStringLiteral("vICMSMonoReten"));
        t.qBCMonoRet = Valor(QStringLiteral("qBCMonoRet"));
        t.vICMSMonoRet = Valor(QStringLiteral("vICMSMonoRet"));
        t.vProd = Valor(QStringLiteral("vProd"));
        t.vFrete = Valor(QStringLiteral("vFrete"));
        t.vSeg = Valor(QStringLiteral("vSeg"));
        t.vDesc = Valor(QStringLiteral("vDesc"));
        t.vII = Valor(QStringLiteral("vII"));
        t.vIPI = Valor(QStringLiteral("vIPI"));
        t.vIPIDevol = Valor(QStringLiteral("vIPIDevol"));
        t.vPIS = Valor(QStringLiteral("vPIS"));
        t.vCOFINS = Valor(QStringLiteral("vCOFINS"));
        t.vOutro = Valor(QStringLiteral("vOutro"));
        t.vNF = Valor(QStringLiteral("vNF"));
        t.vTotTrib = Valor(QStringLiteral("vTotTrib"));
    }
    if (Grupo(2, QStringLiteral("ISSQNtot"))) {
        TISSQNtot& t = total.ISSQNtot;
        t.vServ = Valor(QStringLiteral("vServ"));
        t.vBC = Valor(QStringLiteral("vBC"));
        t.vISS = Valor(QStringLiteral("vISS"));
        t.vPIS = Valor(QStringLiteral("vPIS"));
        t.vCOFINS = Valor(QStringLiteral("vCOFINS"));
        if (Desde3()) {
            t.dCompet = Data(QStringLiteral("dCompet"));
            t.vDeducao = Valor(QStringLiteral("vDeducao"));
            t.vOutro = Valor(QStringLiteral("vOutro"));
            t.vDescIncond = Valor(QStringLiteral("vDescIncond"));
            t.vDescCond = Valor(QStringLiteral("vDescCond"));
            t.vISSRet = Valor(QStringLiteral("vISSRet"));
            t.cRegTrib = TnfRegTribISSQN::RTISSNenhum;
            const QString regime = Texto(QStringLiteral("cRegTrib"));
            if (!regime.isEmpty())
                t.cRegTrib = CodigoDe(StrToRegTribISSQN, regime);
        }
    }
    if (Grupo(2, QStringLiteral("retTrib"))) {
        TretTrib& t = total.retTrib;
        t.vRetPIS = Valor(QStringLiteral("vRetPIS"));
        t.vRetCOFINS = Valor(QStringLiteral("vRetCOFINS"));
        t.vRetCSLL = Valor(QStringLiteral("vRetCSLL"));
        t.vBCIRRF = Valor(QStringLiteral("vBCIRRF"));
        t.vIRRF = Valor(QStringLiteral("vIRRF"));
        t.vBCRetPrev = Valor(QStringLiteral("vBCRetPrev"));
        t.vRetPrev = Valor(QStringLiteral("vRetPrev"));
    }
}

void TNFeR::LerTransporte()
{
    if (!Grupo(1, QStringLiteral("transp")))
        return;
    TTransp& tr = NFe->Transp;
    tr.modFrete = Codigo(StrToModalidadeFrete, QStringLiteral("modFrete"));
    tr.vagao = Texto(QStringLiteral("vagao"));
    tr.balsa = Texto(QStringLiteral("balsa"));
    if (Grupo(2, QStringLiteral("transporta"))) {
        TTransporta& t = tr.Transporta;
        t.CNPJCPF = Leitor->rCampoCNPJCPF();
        t.xNome = Texto(QStringLiteral("xNome"));
        t.IE = Texto(QStringLiteral("IE"));
        t.xEnder = Texto(QStringLiteral("xEnder"));
        t.xMun = Texto(QStringLiteral("xMun"));
        t.UF = Texto(QStringLiteral("UF"));
    }
    if (Grupo(2, QStringLiteral("retTransp"))) {
        TretTransp& r = tr.retTransp;
        r.vServ = Valor(QStringLiteral("vServ"));
        r.vBCRet = Valor(QStringLiteral("vBCRet"));
        r.pICMSRet = Valor(QStringLiteral("pICMSRet"));
        r.vICMSRet = Valor(QStringLiteral("vICMSRet"));
        r.CFOP = TextoBruto(QStringLiteral("CFOP"));
        r.cMunFG = InteiroEstrito(Texto(QStringLiteral("cMunFG")));
    }
    if (Grupo(2, QStringLiteral("veicTransp"))) {
        TveicTransp& v = tr.veicTransp;
        v.placa = Texto(QStringLiteral("placa"));
        v.UF = Texto(QStringLiteral("UF"));
        v.RNTC = Texto(QStringLiteral("RNTC"));
    }
    tr.Reboque.Clear();
    for (int i = 1; Grupo(2, QStringLiteral("reboque"), i); ++i) {
        TreboqueCollectionItem& r = tr.Reboque.New();
        r.placa = Texto(QStringLiteral("placa"));
        r.UF = Texto(QStringLiteral("UF"));
        r.RNTC = Texto(QStringLiteral("RNTC"));
    }
    tr.Vol.Clear();
    for (int i = 1; Grupo(2, QStringLiteral("vol"), i); ++i) {
        TVolCollectionItem& v = tr.Vol.New();
        v.qVol = Inteiro(QStringLiteral("qVol"));
        v.esp = Texto(QStringLiteral("esp"));
        v.marca = Texto(QStringLiteral("marca"));
        v.nVol = Texto(QStringLiteral("nVol"));
        v.pesoL = Valor(QStringLiteral("pesoL"));
        v.pesoB = Valor(QStringLiteral("pesoB"));
        for (int j = 1; Grupo(3, QStringLiteral("lacres"), j); ++j)
            v.Lacres.New().nLacre = Texto(QStringLiteral("nLacre"));
    }
}

void TNFeR::LerCobranca()
{
    if (!Grupo(1, QStringLiteral("cobr")))
        return;
    TCobr& cobr = NFe->Cobr;
    if (Grupo(1, QStringLiteral("fat"))) {
        cobr.Fat.nFat = Texto(QStringLiteral("nFat"));
        cobr.Fat.vOrig = Valor(QStringLiteral("vOrig"));
        cobr.Fat.vDesc = Valor(QStringLiteral("vDesc"));
        cobr.Fat.vLiq = Valor(QStringLiteral("vLiq"));
    }
    cobr.Dup.Clear();
    for (int i = 1; Grupo(1, QStringLiteral("dup"), i); ++i) {
        TDupCollectionItem& d = cobr.Dup.New();
        d.nDup = Texto(QStringLiteral("nDup"));
        d.dVenc = Data(QStringLiteral("dVenc"));
        d.vDup = Valor(QStringLiteral("vDup"));
    }
}

void TNFeR::LerPagamentos()
{
    if (!Desde3())
        return;
    TpagCollection& pag = NFe->pag;
    pag.Clear();
    QString grupoPagamento = QStringLiteral("pag");
    if (Desde4()) {
        if (Grupo(1, QStringLiteral("pag")))
            pag.vTroco = Valor(QStringLiteral("vTroco"));
        grupoPagamento = QStringLiteral("detPag");
    }
    for (int i = 1; Grupo(1, grupoPagamento, i); ++i) {
        TpagCollectionItem& p = pag.New();
        p.indPag = Codigo(StrToIndicadorPagamento, QStringLiteral("indPag"));
        p.tPag = Codigo(StrToFormaPagamento, QStringLiteral("tPag"));
        p.xPag = Texto(QStringLiteral("xPag"));
        p.vPag = Valor(QStringLiteral("vPag"));
        p.dPag = Data(QStringLiteral("dPag"));
        p.CNPJPag = Texto(QStringLiteral("CNPJPag"));
        p.UFPag = Texto(QStringLiteral("UFPag"));
        if (Grupo(2, QStringLiteral("card"))) {
            p.tpIntegra = Codigo(StrTotpIntegra, QStringLiteral("tpIntegra"));
            p.CNPJ = Texto(QStringLiteral("CNPJ"));
            p.tBand = Codigo(StrToBandeiraCartao, QStringLiteral("tBand"));
            p.cAut = Texto(QStringLiteral("cAut"));
            p.CNPJReceb = Texto(QStringLiteral("CNPJReceb"));
            p.idTermPag = Texto(QStringLiteral("idTermPag"));
        }
    }
}

void TNFeR::LerAdicionais()
{
    if (Grupo(1, QStringLiteral("infIntermed"))) {
        NFe->infIntermed.CNPJ = Texto(QStringLiteral("CNPJ"));
        NFe->infIntermed.idCadIntTran = Texto(QStringLiteral("idCadIntTran"));
    }
    if (!Grupo(1, QStringLiteral("infAdic")))
        return;
    TInfAdic& a = NFe->InfAdic;
    a.infAdFisco = Texto(QStringLiteral("infAdFisco"));
    a.infCpl = Texto(QStringLiteral("infCpl"));
    a.obsCont.Clear();
    for (int i = 1; Grupo(2, QStringLiteral("obsCont"), i); ++i) {
        TobsContCollectionItem& o = a.obsCont.New();
        LerObservacao(o.xCampo, o.xTexto);
    }
    a.obsFisco.Clear();
    for (int i = 1; Grupo(2, QStringLiteral("obsFisco"), i); ++i) {
        TobsFiscoCollectionItem& o = a.obsFisco.New();
        LerObservacao(o.xCampo, o.xTexto);
    }
    a.procRef.Clear();
    for (int i = 1; Grupo(2, QStringLiteral("procRef"), i); ++i) {
        TprocRefCollectionItem& p = a.procRef.New();
        p.nProc = Texto(QStringLiteral("nProc"));
        p.indProc = Codigo(StrToIndicadorProcesso, QStringLiteral("indProc"));
        p.tpAto = Codigo(StrTotpAto, QStringLiteral("tpAto"));
    }
}

void TNFeR::LerExportaCompraCana()
{
    if (Grupo(1, QStringLiteral("exporta"))) {
        TExporta& e = NFe->exporta;
        e.UFembarq = Texto(QStringLiteral("UFEmbarq"));
        e.xLocEmbarq = Texto(QStringLiteral("xLocEmbarq"));
        e.UFSaidaPais = Texto(QStringLiteral("UFSaidaPais"));
        e.xLocExporta = Texto(QStringLiteral("xLocExporta"));
        e.xLocDespacho = Texto(QStringLiteral("xLocDespacho"));
    }
    if (Grupo(1, QStringLiteral("compra"))) {
        NFe->compra.xNEmp = Texto(QStringLiteral("xNEmp"));
        NFe->compra.xPed = Texto(QStringLiteral("xPed"));
        NFe->compra.xCont = Texto(QStringLiteral("xCont"));
    }
    if (!Grupo(1, QStringLiteral("cana")))
        return;
    TCana& c = NFe->cana;
    c.safra = Texto(QStringLiteral("safra"));
    c.ref = Texto(QStringLiteral("ref"));
    c.qTotMes = Decimal(QStringLiteral("qTotMes"));
    c.qTotAnt = Decimal(QStringLiteral("qTotAnt"));
    c.qTotGer = Decimal(QStringLiteral("qTotGer"));
    c.vFor = Valor(QStringLiteral("vFor"));
    c.vTotDed = Valor(QStringLiteral("vTotDed"));
    c.vLiqFor = Valor(QStringLiteral("vLiqFor"));
    c.fordia.Clear();
    for (int i = 1; Grupo(2, QStringLiteral("forDia"), i); ++i) {
        TForDiaCollectionItem& d = c.fordia.New();
        d.dia = InteiroEstrito(Leitor->rAtributo(QStringLiteral("dia")));
        d.qtde = Valor(QStringLiteral("qtde"));
    }
    c.deduc.Clear();
    for (int i = 1; Grupo(2, QStringLiteral("deduc"), i); ++i) {
        TDeducCollectionItem& d = c.deduc.New();
        d.xDed = Texto(QStringLiteral("xDed"));
        d.vDed = Valor(QStringLiteral("vDed"));
    }
}

void TNFeR::LerRespTecnico()
{
    if (!Grupo(1, QStringLiteral("infRespTec")))
        return;
    TinfRespTec& r = NFe->infRespTec;
    r.CNPJ = Texto(QStringLiteral("CNPJ"));
    r.xContato = Texto(QStringLiteral("xContato"));
    r.email = Texto(QStringLiteral("email"));
    r.fone = Texto(QStringLiteral("fone"));
    r.idCSRT = Inteiro(QStringLiteral("idCSRT"));
    r.hashCSRT = Texto(QStringLiteral("hashCSRT"));
}

// The first Signature block of the text, read with no presence test.
void TNFeR::LerAssinatura()
{
    Leitor->Grupo = Leitor->Arquivo;
    TSignature& s = NFe->signature();
    s.URI = Leitor->rAtributo(QStringLiteral("Reference URI="));
    s.DigestValue = Texto(QStringLiteral("DigestValue"));
    s.SignatureValue = Texto(QStringLiteral("SignatureValue"));
    s.X509Certificate = Texto(QStringLiteral("X509Certificate"));
}

void TNFeR::LerSuplementoEProtocolo()
{
    if (Grupo(1, QStringLiteral("infNFeSupl"))) {
        QString qrCode = Texto(QStringLiteral("qrCode"));
        for (const QString& marca : { QStringLiteral("<![CDATA["), QStringLiteral("]]>") }) {
            const qsizetype p = qrCode.indexOf(marca);
            if (p >= 0)
                qrCode.remove(p, marca.size());
        }
        NFe->infNFeSupl.qrCode = qrCode;
        NFe->infNFeSupl.urlChave = Texto(QStringLiteral("urlChave"));
    }
    if (!Grupo(1, QStringLiteral("protNFe")))
        return;
    TProcNFe& p = NFe->procNFe();
    p.tpAmb = Codigo(StrToTipoAmbiente, QStringLiteral("tpAmb"));
    p.verAplic = Texto(QStringLiteral("verAplic"));
    p.chNFe = Texto(QStringLiteral("chNFe"));
    // On the document's own clock (the zone its emission is written in), whatever offset the
    // authority wrote: the receipt shows both instants in one zone.
    p.dhRecbto = FusoHorarioCompartilhado().NoFusoDaUF(
        TextoBruto(QStringLiteral("dhRecbto")), DataHora(QStringLiteral("dhRecbto")), SiglaUF(NFe->Ide.cUF));
    p.nProt = Texto(QStringLiteral("nProt"));
    p.digVal = Texto(QStringLiteral("digVal"));
    p.cStat = Inteiro(QStringLiteral("cStat"));
    p.xMotivo = Texto(QStringLiteral("xMotivo"));
    p.cMsg = Inteiro(QStringLiteral("cMsg"));
    p.xMsg = Texto(QStringLiteral("xMsg"));
    ConfereProtocolo();
}

// A protocol belongs to the document it wraps: the same key and, where both carry one, the digest
// of the signed infNFe. One of another document would make this one pass for authorised.
void TNFeR::ConfereProtocolo() const
{
    const TProcNFe& p = NFe->procNFe();
    const QString chave = ApenasDigitos(NFe->infNFe.ID);
    if (p.chNFe.trimmed() != chave)
        throw EVEZuException(QStringLiteral("O protocolo de autorização (protNFe) é da chave \"%1\", não da chave %2 "
                                            "do documento")
                                 .arg(p.chNFe.trimmed().left(60), chave));
    const QString digest = NFe->signature().DigestValue.trimmed();
    if (!p.digVal.trimmed().isEmpty() && !digest.isEmpty() && p.digVal.trimmed() != digest)
        throw EVEZuException(QStringLiteral("O digest do protocolo de autorização (protNFe) da chave %1 não é o "
                                            "do documento assinado: \"%2\" em vez de \"%3\"")
                                 .arg(chave, p.digVal.trimmed().left(60), digest));
}
