/*
 * Builds two fiscal documents in memory, the same on each run, with no reading of files or clock.
 * The shared fillers set issuer and identification first and the item helper appends a line; each
 * of the two builders then adds its own groups and overwrites what differs, so the fillers must
 * run before those lines. Nothing is worked out by code: taxes, totals, change and instalments are
 * typed figures that depend on one another. Whoever changes a price or a rate has to carry the new
 * value through the item, the totals, the payments and the billing.
 */
#pragma once
// Documents for tests, filled by code: an NFC-e as the terminal issues it (two items, cash with
// change and a credit card), and an NF-e with every group and list of the model filled. Identifiers
// are real-shaped and pass their checks (CNPJ, CPF, IE of SP, GTIN, IBGE codes); the totals agree
// with the items and the payments with the total. Header-only, so that any test program linking
// the fiscal model can use it.

#include "fiscal/model/TNFe.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace ConstrutorNFeTeste {

// 21/12/2026 10:00:00 (local time of the document's state).
inline QDateTime Emissao()
{
    // Built with no time zone given, so Qt reads it as local time of the machine. The other dates
    // of the documents are offsets from this moment, which keeps their distances fixed.
    return QDateTime(QDate(2026, 12, 21), QTime(10, 0));
}

// The regime set here, Simples Nacional, goes with the CSOSN that AdicionaItem gives each item. A
// document of the normal regime must change both, as NFeCompletaTeste does.
inline void PreencheEmitente(TNFe& nfe)
{
    nfe.Emit.CNPJCPF = QStringLiteral("11222333000181");
    nfe.Emit.xNome = QStringLiteral("MERCADO NORVA TESTE LTDA");
    nfe.Emit.xFant = QStringLiteral("MERCADO NORVA");
    nfe.Emit.IE = QStringLiteral("110042490114");
    nfe.Emit.CRT = TnfCRT::crtSimplesNacional;
    auto& e = nfe.Emit.EnderEmit;
    e.xLgr = QStringLiteral("RUA DAS FLORES");
    e.nro = QStringLiteral("100");
    e.xBairro = QStringLiteral("CENTRO");
    // The IBGE code starts with the state's number, 35, so it has to agree with UF here and with
    // cUF and cMunFG in the identification.
    e.cMun = 3550308;
    e.xMun = QStringLiteral("SAO PAULO");
    e.UF = QStringLiteral("SP");
    // Held as a number, so the leading zero of the eight digits is gone: 01001000 is written
    // 1001000.
    e.CEP = 1001000;
    e.fone = QStringLiteral("1133334444");
}

// Common to both models; only the model number and the print layout depend on the argument. The
// values suit a sale inside the state with no intermediary, and a caller with another case
// overwrites them afterwards.
inline void PreencheIdentificacao(TNFe& nfe, int modelo)
{
    nfe.infNFe.Versao = 4.0;
    auto& ide = nfe.Ide;
    ide.cUF = 35;
    ide.cNF = 4242;
    ide.natOp = QStringLiteral("VENDA");
    ide.modelo = modelo;
    ide.serie = 1;
    ide.nNF = 123;
    ide.dEmi = Emissao();
    ide.tpNF = TnfTipoNFe::tnSaida;
    ide.idDest = TnfDestinoOperacao::doInterna;
    ide.cMunFG = 3550308;
    // Only 65 selects the NFC-e layout; any other value, 55 included, falls to portrait.
    ide.tpImp = modelo == 65 ? TnfTipoImpressao::tiNFCe : TnfTipoImpressao::tiRetrato;
    ide.tpEmis = TnfTipoEmissao::teNormal;
    // The test environment of the tax authority, where documents have no fiscal value.
    ide.tpAmb = TnfTipoAmbiente::taHomologacao;
    ide.finNFe = TnfFinalidadeNFe::fnNormal;
    ide.indFinal = TnfConsumidorFinal::cfConsumidorFinal;
    ide.indPres = TnfPresencaComprador::pcPresencial;
    ide.indIntermed = TindIntermed::iiOperacaoSemIntermediador;
    ide.procEmi = TnfProcessoEmissao::peAplicativoContribuinte;
    ide.verProc = QStringLiteral("NorvaNFC 3.3.5");
}

// An item of the Simples Nacional (CSOSN 102, PIS and COFINS 49).
inline TDetCollectionItem& AdicionaItem(TNFe& nfe, const QString& cProd, const QString& cEAN, const QString& xProd,
    const QString& NCM, const QString& uCom, TCurrency qCom, double vUnCom, TCurrency vProd)
{
    // The item joins the document at once, before it is filled. The totals of the document are not
    // touched, so the caller must add the item's values there.
    TDetCollectionItem& item = nfe.Det.Add();
    auto& p = item.Prod;
    // Count already includes the item just added, so numbering starts at 1 and follows the order
    // of the calls.
    p.nItem = nfe.Det.Count();
    p.cProd = cProd;
    p.cEAN = cEAN;
    // The taxable unit repeats the commercial one in code, unit, quantity and price, so quantity
    // times price gives the same value by either.
    p.cEANTrib = cEAN;
    p.xProd = xProd;
    p.NCM = NCM;
    p.CFOP = QStringLiteral("5102");
    p.uCom = uCom;
    p.uTrib = uCom;
    p.qCom = qCom;
    p.qTrib = qCom;
    p.vUnCom = vUnCom;
    p.vUnTrib = vUnCom;
    // Taken as given, not multiplied here: the caller rounds. For the cheese, 0.35 x 39.90 =
    // 13.965 arrives as 13.97.
    p.vProd = vProd;
    // Marks the item's value as part of the total of products, which is why the builders include
    // it in vProd of the totals.
    p.IndTot = TnfIndicadorTotal::itSomaTotalNFe;
    auto& imp = item.Imposto;
    imp.ICMS.orig = TnfOrigemMercadoria::oeNacional;
    imp.ICMS.CSOSN = TnfCSOSNIcms::csosn102;
    imp.PIS.CST = TnfCstPis::pis49;
    imp.COFINS.CST = TnfCstCofins::cof49;
    // The reference points at the item inside the document, so what the caller sets through it
    // changes the document itself.
    return item;
}

// The NFC-e of a sale at the till: 2 x 3.50 and 0.350 kg x 39.90 = 20.97, paid with 15.00 in cash
// and 10.97 by credit card, change 5.00.
inline TNFe NFCeTeste()
{
    TNFe nfe;
    PreencheIdentificacao(nfe, 65);
    PreencheEmitente(nfe);
    // A CPF, 11 digits, in the field that also takes a CNPJ of 14; a consumer goes with the
    // non-taxpayer indicator on the next line.
    nfe.Dest.CNPJCPF = QStringLiteral("11144477735");
    nfe.Dest.indIEDest = TnfindIEDest::inNaoContribuinte;

    // The tax estimate is not a parameter of AdicionaItem, so it is set through the reference the
    // call returns.
    AdicionaItem(nfe, QStringLiteral("1001"), QStringLiteral("7891000100103"),
        QStringLiteral("REFRIGERANTE LATA 350ML"), QStringLiteral("22021000"), QStringLiteral("UN"), 2, 3.50, 7.00)
        .Imposto.vTotTrib
        = 1.80;
    // Goods weighed at the shop have no bar code of their own; the layout asks for the literal SEM
    // GTIN there, not for an empty field.
    TDetCollectionItem& queijo = AdicionaItem(nfe, QStringLiteral("2002"), QStringLiteral("SEM GTIN"),
        QStringLiteral("QUEIJO MUSSARELA KG"), QStringLiteral("04061010"), QStringLiteral("KG"), 0.35, 39.90, 13.97);
    queijo.Prod.CEST = QStringLiteral("1702300");
    queijo.Imposto.vTotTrib = 2.10;

    // Sums of the two items: 7.00 + 13.97 = 20.97 for products and 1.80 + 2.10 = 3.90 for the tax
    // estimate. With no discount or freight, the document total equals the products.
    auto& t = nfe.Total.ICMSTot;
    t.vProd = 20.97;
    t.vNF = 20.97;
    t.vTotTrib = 3.90;

    nfe.Transp.modFrete = TnfModalidadeFrete::mfSemFrete;

    // The payments hold what was handed over, not what was due: 15.00 + 10.97 = 25.97, and less
    // the change of 5.00 that is the 20.97 of the total.
    TpagCollectionItem& dinheiro = nfe.pag.Add();
    dinheiro.indPag = TnfIndicadorPagamento::ipVista;
    dinheiro.tPag = TnfFormaPagamento::fpDinheiro;
    dinheiro.vPag = 15.00;
    TpagCollectionItem& cartao = nfe.pag.Add();
    cartao.indPag = TnfIndicadorPagamento::ipVista;
    cartao.tPag = TnfFormaPagamento::fpCartaoCredito;
    cartao.vPag = 10.97;
    // Not integrated means the card machine works apart from the till, so the acquirer, brand and
    // authorisation below are plain data of the card slip.
    cartao.tpIntegra = TtpIntegra::tiPagNaoIntegrado;
    cartao.CNPJ = QStringLiteral("01027058000191");
    cartao.tBand = TnfBandeiraCartao::bcVisa;
    cartao.cAut = QStringLiteral("123456");
    nfe.pag.vTroco = 5.00;

    // Repeats vTotTrib as text, with a decimal comma; it has to change together with that total.
    nfe.InfAdic.infCpl = QStringLiteral("Trib aprox R$ 3,90 Fonte: IBPT");
    nfe.infRespTec.CNPJ = QStringLiteral("06157250000116");
    nfe.infRespTec.xContato = QStringLiteral("Suporte Norva");
    nfe.infRespTec.email = QStringLiteral("suporte@norva.example");
    nfe.infRespTec.fone = QStringLiteral("1140040000");
    return nfe;
}

// An NF-e (model 55, normal regime) in which every group and every list of the model holds data:
// referenced documents of each kind, one-off office, recipient company, pick-up and delivery places,
// authorised persons, one item with every product sub-list and every tax group, totals, transport
// with volumes, seals and trailers, billing, payments, intermediary, observations, export,
// purchase, cane supply, NFC-e supplement and technical responsible.
inline TNFe NFeCompletaTeste()
{
    TNFe nfe;
    // The shared values come first because several of them, such as the regime, the destination
    // and the final consumer flag, are replaced below.
    PreencheIdentificacao(nfe, 55);
    PreencheEmitente(nfe);
    // The normal regime uses CST and not CSOSN, so the item's ICMS is switched to match further
    // down.
    nfe.Emit.CRT = TnfCRT::crtRegimeNormal;
    nfe.Emit.IEST = QStringLiteral("110042490114");
    nfe.Emit.IM = QStringLiteral("12345678");
    nfe.Emit.CNAE = QStringLiteral("4711302");
    nfe.Ide.indPag = TnfIndicadorPagamento::ipPrazo;
    nfe.Ide.indFinal = TnfConsumidorFinal::cfNao;
    // One hour after issue, 11:00; both fields take the same full date and time.
    nfe.Ide.dSaiEnt = Emissao().addSecs(3600);
    nfe.Ide.hSaiEnt = Emissao().addSecs(3600);
    // Contingency begins ten minutes before issue, at 09:50, and the justification goes with it.
    nfe.Ide.dhCont = Emissao().addSecs(-600);
    nfe.Ide.xJust = QStringLiteral("FALHA DE COMUNICACAO COM A SEFAZ");

    // Five references follow, each in an entry of its own with a single kind filled: NF-e, CT-e,
    // paper invoice, rural producer's invoice and fiscal printer coupon.
    TNFrefCollectionItem& refNFe = nfe.Ide.NFref.Add();
    refNFe.refNFe = QStringLiteral("43180906929383000163550010000000261000010301");
    nfe.Ide.NFref.Add().refCTe = QStringLiteral("35210814200166000166599000238700000482452078");
    TRefNF& nf = nfe.Ide.NFref.Add().RefNF;
    // Values given by position, here and in the similar assignments below: a field inserted or
    // moved in the type shifts what follows, and the compiler complains only where the types no
    // longer fit.
    nf = TRefNF { {}, 35, QStringLiteral("1809"), QStringLiteral("11222333000181"), 1, 2, 345 };
    TRefNFP& nfp = nfe.Ide.NFref.Add().RefNFP;
    nfp = TRefNFP { {}, 35, QStringLiteral("1809"), QStringLiteral("11144477735"), QStringLiteral("ISENTO"),
        QStringLiteral("04"), 1, 77 };
    TRefECF& ecf = nfe.Ide.NFref.Add().RefECF;
    ecf = TRefECF { {}, TnfECFModRef::ECFModRef2D, QStringLiteral("001"), QStringLiteral("000123") };

    nfe.Avulsa.CNPJ = QStringLiteral("06157250000116");
    nfe.Avulsa.xOrgao = QStringLiteral("POSTO FISCAL");
    nfe.Avulsa.matr = QStringLiteral("12345");
    nfe.Avulsa.xAgente = QStringLiteral("AGENTE FISCAL");
    nfe.Avulsa.fone = QStringLiteral("1130000000");
    nfe.Avulsa.UF = QStringLiteral("SP");
    nfe.Avulsa.nDAR = QStringLiteral("998877");
    nfe.Avulsa.dEmi = Emissao();
    nfe.Avulsa.vDAR = 12.34;
    nfe.Avulsa.repEmi = QStringLiteral("SAO PAULO");
    nfe.Avulsa.dPag = Emissao();

    auto& d = nfe.Dest;
    d.CNPJCPF = QStringLiteral("33657677000156");
    d.xNome = QStringLiteral("CLIENTE EMPRESA LTDA");
    d.indIEDest = TnfindIEDest::inContribuinte;
    d.IE = QStringLiteral("0623079040081");
    d.ISUF = QStringLiteral("100000001");
    d.IM = QStringLiteral("998877");
    d.Email = QStringLiteral("compras@cliente.example");
    d.EnderDest.xLgr = QStringLiteral("AVENIDA AFONSO PENA");
    d.EnderDest.nro = QStringLiteral("1500");
    d.EnderDest.xCpl = QStringLiteral("SALA 2");
    d.EnderDest.xBairro = QStringLiteral("CENTRO");
    d.EnderDest.cMun = 3106200;
    d.EnderDest.xMun = QStringLiteral("BELO HORIZONTE");
    d.EnderDest.UF = QStringLiteral("MG");
    d.EnderDest.CEP = 30130005;
    d.EnderDest.fone = QStringLiteral("3132221111");
    // Replaces the internal operation set by the shared filler, since the issuer is in SP and this
    // recipient in MG. The item's CFOP has to follow, and does so with 6102.
    nfe.Ide.idDest = TnfDestinoOperacao::doInterestadual;

    // Both places derive from TCamposLocal, so one loop over base pointers fills them alike. The
    // list holds addresses, not copies, and the writes land in the document.
    for (TCamposLocal* local :
        { static_cast<TCamposLocal*>(&nfe.Retirada), static_cast<TCamposLocal*>(&nfe.Entrega) }) {
        local->CNPJCPF = QStringLiteral("11222333000181");
        local->xNome = QStringLiteral("DEPOSITO NORVA");
        local->xLgr = QStringLiteral("RUA DO DEPOSITO");
        local->nro = QStringLiteral("50");
        local->xCpl = QStringLiteral("GALPAO 3");
        local->xBairro = QStringLiteral("INDUSTRIAL");
        local->cMun = 4314902;
        local->xMun = QStringLiteral("PORTO ALEGRE");
        local->UF = QStringLiteral("RS");
        local->CEP = 90010000;
        local->cPais = 1058;
        local->xPais = QStringLiteral("BRASIL");
        local->fone = QStringLiteral("5133330000");
        local->Email = QStringLiteral("deposito@norva.example");
        local->IE = QStringLiteral("2243658792");
    }
    // Must come after the loop, which would overwrite it. The street is the one field in which
    // delivery differs from pick-up, so a test can tell the two groups apart.
    nfe.Entrega.xLgr = QStringLiteral("RUA DA ENTREGA");
    // One authorised company and one authorised person: the same field holds a CNPJ and then a
    // CPF.
    nfe.autXML.Add().CNPJCPF = QStringLiteral("06157250000116");
    nfe.autXML.Add().CNPJCPF = QStringLiteral("52998224725");

    // Ten units at a price with ten decimals: 10 x 12.3456789012 = 123.456789012, passed as
    // 123.46. That amount is the base of most taxes below.
    TDetCollectionItem& item
        = AdicionaItem(nfe, QStringLiteral("3003"), QStringLiteral("7891000100103"), QStringLiteral("PRODUTO COMPLETO"),
            QStringLiteral("22021000"), QStringLiteral("CX"), 10, 12.3456789012, 123.46);
    auto& p = item.Prod;
    p.cBarra = QStringLiteral("ABC123");
    p.cBarraTrib = QStringLiteral("ABC123");
    p.EXTIPI = QStringLiteral("01");
    // The helper set 5102, a sale inside the state; a first digit of 6 marks an interstate one.
    p.CFOP = QStringLiteral("6102");
    // With a single item in the document, freight, insurance, discount and other costs go
    // unchanged into the totals.
    p.vFrete = 10;
    p.vSeg = 2;
    p.vDesc = 3.46;
    p.vOutro = 1;
    p.xPed = QStringLiteral("PED-1");
    p.nItemPed = QStringLiteral("1");
    p.nRECOPI = QStringLiteral("20190000000000001277");
    p.nFCI = QStringLiteral("B01F70AF-10BF-4B1F-848C-65FF57F616FE");
    p.CEST = QStringLiteral("0300100");
    p.indEscala = TnfIndEscala::ieRelevante;
    p.CNPJFab = QStringLiteral("06157250000116");
    p.cBenef = QStringLiteral("SP800001");
    p.NVE.Add().NVE = QStringLiteral("AB1234");
    // 1.5% of 123.46 is 1.8519, hence 1.85.
    p.CredPresumido.Add() = TCredPresumidoCollectionItem { {}, QStringLiteral("SP000001"), 1.5, 1.85 };
    // The import declaration is dated 30 days before issue, 21/11/2026, and clearance two days
    // later, 23/11/2026, so the dates stay in order.
    TDICollectionItem& di = p.DI.Add();
    di.nDi = QStringLiteral("2612345678");
    di.dDi = Emissao().addDays(-30);
    di.xLocDesemb = QStringLiteral("SANTOS");
    di.UFDesemb = QStringLiteral("SP");
    di.dDesemb = Emissao().addDays(-28);
    di.tpViaTransp = TnfTipoViaTransp::tvMaritima;
    di.vAFRMM = 55.5;
    di.tpIntermedio = TnfTipoIntermedio::tiContaOrdem;
    di.CNPJ = QStringLiteral("33657677000156");
    di.UFTerceiro = QStringLiteral("MG");
    di.cExportador = QStringLiteral("EXP-01");
    di.adi.Add() = TAdiCollectionItem { {}, 1, 1, QStringLiteral("FAB-01"), 1.25, QStringLiteral("261234560") };
    // The last two values are zero and empty, so the list also has an entry with its optional data
    // absent.
    di.adi.Add() = TAdiCollectionItem { {}, 1, 2, QStringLiteral("FAB-02"), 0, QString() };
    p.detExport.Add() = TdetExportCollectionItem { {}, QStringLiteral("261234560"), QStringLiteral("260000000001"),
        QStringLiteral("43180906929383000163550010000000261000010301"), 10 };
    // The lot covers the item's ten units, made on 22/10/2026 and valid until 17/10/2027, so it is
    // in date at issue. The medicine below uses the same quantity and dates.
    p.rastro.Add() = TRastroCollectionItem { {}, QStringLiteral("LOTE-9"), 10, Emissao().addDays(-60),
        Emissao().addDays(300), QStringLiteral("AGR-1") };
    p.med.Add() = TmedCollectionItem { {}, QStringLiteral("1234567890123"), QString(), QStringLiteral("LOTE-M"), 10,
        Emissao().addDays(-60), Emissao().addDays(300), 15.99 };
    p.arma.Add() = TarmaCollectionItem { {}, TnfTipoArma::taUsoPermitido, QStringLiteral("SER-1"),
        QStringLiteral("CANO-1"), QStringLiteral("ARMA DE TESTE") };
    // A vehicle on the same item as a medicine, a weapon and a fuel is no real product; the item
    // exists to have each group filled at once.
    auto& v = p.veicProd;
    v.tpOP = TnfTipoOperacao::toVendaConcessionaria;
    v.chassi = QStringLiteral("9BWZZZ377VT004251");
    v.cCor = QStringLiteral("01");
    v.xCor = QStringLiteral("BRANCO");
    v.pot = QStringLiteral("110");
    v.Cilin = QStringLiteral("1600");
    v.pesoL = QStringLiteral("1100");
    v.pesoB = QStringLiteral("1200");
    v.nSerie = QStringLiteral("AAA111");
    v.tpComb = QStringLiteral("16");
    v.nMotor = QStringLiteral("MOT123");
    v.CMT = QStringLiteral("1500");
    v.dist = QStringLiteral("2500");
    v.anoMod = 2027;
    v.anoFab = 2026;
    v.tpPint = QStringLiteral("S");
    v.tpVeic = 6;
    v.espVeic = 1;
    v.VIN = QStringLiteral("N");
    v.condVeic = TnfCondicaoVeiculo::cvAcabado;
    v.cMod = QStringLiteral("123456");
    v.cCorDENATRAN = QStringLiteral("16");
    v.lota = 5;
    v.tpRest = 0;
    auto& c = p.comb;
    c.cProdANP = 210203001;
    c.pMixGN = 1.5;
    c.descANP = QStringLiteral("GLP");
    // The three shares of the gas make up the whole: 60 + 30 + 10 = 100.
    c.pGLP = 60;
    c.pGNn = 30;
    c.pGNi = 10;
    c.vPart = 4.5;
    c.CODIF = QStringLiteral("123");
    c.qTemp = 10;
    c.UFcons = QStringLiteral("SP");
    // Quantity times rate: 10 x 0.1 = 1.
    c.CIDE = TCIDE { {}, 10, 0.1, 1 };
    // The substitution tax is what remains after the ICMS proper: 18% of 120 is 21.60, less 18,
    // gives 3.60. The two groups below repeat the base of 120 and the 3.60.
    c.ICMS = TICMSComb { {}, 100, 18, 120, 3.6 };
    c.ICMSInter = TICMSInter { {}, 120, 3.6 };
    c.ICMSCons = TICMSCons { {}, 120, 3.6, QStringLiteral("MG") };
    // The pump readings differ by the quantity sold: 1010 - 1000 = 10, the same as qCom and qTemp.
    c.encerrante = Tencerrante { {}, 1, 2, 3, 1000, 1010 };
    c.pBio = 12;
    c.origComb.Add() = TorigCombCollectionItem { {}, TindImport::iiNacional, 35, 100 };

    auto& imp = item.Imposto;
    imp.vTotTrib = 30;
    auto& icms = imp.ICMS;
    icms.CST = TnfCSTIcms::cst00;
    // AdicionaItem left CSOSN 102 here. It has to be emptied, or the item would carry the codes of
    // both regimes.
    icms.CSOSN = TnfCSOSNIcms::csosnVazio;
    icms.modBC = TnfDeterminacaoBaseIcms::dbiValorOperacao;
    // 18% of 123.46 is 22.2228, kept as 22.22; the 2% of the poverty fund is 2.4692, kept as 2.47.
    // Both amounts return in the totals.
    icms.vBC = 123.46;
    icms.pICMS = 18;
    icms.vICMS = 22.22;
    icms.vBCFCP = 123.46;
    icms.pFCP = 2;
    icms.vFCP = 2.47;
    // Taxed by percentage, so the quantity and the value per unit stay zero: 10% of 123.46 is
    // 12.346, kept as 12.35.
    imp.IPI = TIPI { {}, QString(), QStringLiteral("06157250000116"), QStringLiteral("SELO1"), 1, QStringLiteral("999"),
        TnfCstIpi::ipi50, 123.46, 0, 0, 10, 12.35 };
    imp.II = TII { {}, 123.46, 5, 12.35, 0.5 };
    // Replaces the whole group, including the CST 49 from AdicionaItem: 1.65% of 123.46 gives
    // 2.04. COFINS below does the same with 7.6%, which gives 9.38.
    imp.PIS = TPIS { {}, TnfCstPis::pis01, 123.46, 1.65, 2.04, 0, 0 };
    // Charged by quantity, 10 x 0.1 = 1, and marked as not part of the total; vNF therefore leaves
    // it out, as it does the 10 x 0.2 = 2 of COFINSST.
    imp.PISST = TPISST { {}, 0, 0, 10, 0.1, 1, TIndSomaPISST::ispPISSTNaoCompoe };
    imp.COFINS = TCOFINS { {}, TnfCstCofins::cof01, 123.46, 7.6, 9.38, 0, 0, 0 };
    imp.COFINSST = TCOFINSST { {}, 0, 0, 10, 0.2, 2, TIndSomaCOFINSST::iscCOFINSSTNaoCompoe };
    imp.ISSQN.cListServ = QStringLiteral("14.01");
    imp.ISSQN.cMunFG = 3550308;
    // The destination state gets the difference of the rates, 18 - 12 = 6%, with a share of 100:
    // 6% of 123.46 is 7.41. Its poverty fund is 2%, 2.47.
    imp.ICMSUFDest = TICMSUFDest { {}, 123.46, 123.46, 2, 18, 12, 100, 2.47, 7.41, 0 };
    item.pDevol = 10;
    item.vIPIDevol = 1.23;
    item.infAdProd = QStringLiteral("ITEM COM TODOS OS GRUPOS");
    item.obsCont = TobsItem { {}, QStringLiteral("Pedido"), QStringLiteral("PED-1") };
    item.obsFisco = TobsItem { {}, QStringLiteral("Regime"), QStringLiteral("Normal") };

    // There is one item, so each sum equals the item's own value. A second item would mean adding
    // to these figures and then redoing vNF, the billing and the payment.
    auto& t = nfe.Total.ICMSTot;
    t.vBC = 123.46;
    t.vICMS = 22.22;
    t.vFCPUFDest = 2.47;
    t.vICMSUFDest = 7.41;
    t.vFCP = 2.47;
    t.vProd = 123.46;
    t.vFrete = 10;
    t.vSeg = 2;
    t.vDesc = 3.46;
    t.vII = 12.35;
    t.vIPI = 12.35;
    t.vIPIDevol = 1.23;
    t.vPIS = 2.04;
    t.vCOFINS = 9.38;
    t.vOutro = 1;
    // In numbers: 123.46 - 3.46 + 10 + 2 + 1 + 12.35 + 12.35 + 1.23 = 158.93.
    t.vNF = 158.93; // vProd - vDesc + vFrete + vSeg + vOutro + vII + vIPI + vIPIDevol
    t.vTotTrib = 30;
    nfe.Total.ISSQNtot = TISSQNtot { {}, 0, 0, 0, 0, 0, Emissao(), 0, 0, 0, 0, 0, TnfRegTribISSQN::RTISSMEEPP };
    nfe.Total.retTrib = TretTrib { {}, 1, 2, 3, 100, 1.5, 100, 11 };

    auto& tr = nfe.Transp;
    tr.modFrete = TnfModalidadeFrete::mfContaEmitente;
    tr.Transporta = TTransporta { {}, QStringLiteral("06157250000116"), QStringLiteral("TRANSPORTES TESTE LTDA"),
        QStringLiteral("110042490114"), QStringLiteral("RUA DO FRETE 1"), QStringLiteral("SAO PAULO"),
        QStringLiteral("SP") };
    // 12% of the base of 10 gives the 1.2 withheld.
    tr.retTransp = TretTransp { {}, 10, 10, 12, 1.2, QStringLiteral("5353"), 3550308 };
    tr.veicTransp = TveicTransp { {}, QStringLiteral("ABC1D23"), QStringLiteral("SP"), QStringLiteral("RNTC1") };
    tr.Reboque.Add()
        = TreboqueCollectionItem { {}, QStringLiteral("XYZ9A87"), QStringLiteral("SP"), QStringLiteral("RNTC2") };
    TVolCollectionItem& vol = tr.Vol.Add();
    vol.qVol = 2;
    vol.esp = QStringLiteral("CAIXA");
    vol.marca = QStringLiteral("NORVA");
    vol.nVol = QStringLiteral("1-2");
    vol.pesoL = 20.5;
    vol.pesoB = 22.125;
    vol.Lacres.Add().nLacre = QStringLiteral("L-001");
    vol.Lacres.Add().nLacre = QStringLiteral("L-002");
    tr.vagao = QStringLiteral("V-1");
    tr.balsa = QStringLiteral("B-1");

    // Gross less discount gives the net: 162.39 - 3.46 = 158.93, the document total.
    nfe.Cobr.Fat = TFat { {}, QStringLiteral("FAT-1"), 162.39, 3.46, 158.93 };
    // 158.93 does not halve evenly, so the second instalment takes the odd cent: 79.46 + 79.47 =
    // 158.93.
    nfe.Cobr.Dup.Add() = TDupCollectionItem { {}, QStringLiteral("001"), Emissao().addDays(30), 79.46 };
    nfe.Cobr.Dup.Add() = TDupCollectionItem { {}, QStringLiteral("002"), Emissao().addDays(60), 79.47 };

    TpagCollectionItem& boleto = nfe.pag.Add();
    boleto.indPag = TnfIndicadorPagamento::ipPrazo;
    boleto.tPag = TnfFormaPagamento::fpBoletoBancario;
    // One payment covers the whole total, so the change below is zero.
    boleto.vPag = 158.93;
    boleto.dPag = Emissao().addDays(30);
    boleto.CNPJPag = QStringLiteral("11222333000181");
    boleto.UFPag = QStringLiteral("SP");
    boleto.CNPJReceb = QStringLiteral("11222333000181");
    boleto.idTermPag = QStringLiteral("TERM01");
    nfe.pag.vTroco = 0;

    nfe.infIntermed = TinfIntermed { {}, QStringLiteral("06157250000116"), QStringLiteral("LOJA-XYZ") };

    auto& a = nfe.InfAdic;
    a.infAdFisco = QStringLiteral("INFORMACAO AO FISCO");
    a.infCpl = QStringLiteral("INFORMACAO COMPLEMENTAR");
    a.obsCont.Add() = TobsContCollectionItem { {}, QStringLiteral("Vendedor"), QStringLiteral("JOAO") };
    a.obsFisco.Add() = TobsFiscoCollectionItem { {}, QStringLiteral("Processo"), QStringLiteral("123") };
    a.procRef.Add()
        = TprocRefCollectionItem { {}, QStringLiteral("PROC-1"), TnfIndicadorProcesso::ipSEFAZ, TtpAto::taTermoAcordo };

    nfe.exporta = TExporta { {}, QStringLiteral("SP"), QStringLiteral("SANTOS"), QStringLiteral("SP"),
        QStringLiteral("PORTO DE SANTOS"), QStringLiteral("SANTOS") };
    nfe.compra = TCompra { {}, QStringLiteral("EMPENHO-1"), QStringLiteral("PED-1"), QStringLiteral("CONTRATO-1") };

    // The figures of the cane supply close among themselves: the two days give 100.5 + 99.5 = 200
    // for the month, with 1000 from before that is 1200, and the value of 500 less the deduction
    // of 10 leaves 490.
    auto& cana = nfe.cana;
    cana.safra = QStringLiteral("2026/2027");
    cana.ref = QStringLiteral("12/2026");
    cana.fordia.Add() = TForDiaCollectionItem { {}, 1, 100.5 };
    cana.fordia.Add() = TForDiaCollectionItem { {}, 2, 99.5 };
    cana.qTotMes = 200;
    cana.qTotAnt = 1000;
    cana.qTotGer = 1200;
    cana.deduc.Add() = TDeducCollectionItem { {}, QStringLiteral("TAXA"), 10 };
    cana.vFor = 500;
    cana.vTotDed = 10;
    cana.vLiqFor = 490;

    // Fixed text, not derived from the document: changing the number, date or total above leaves
    // it as it is.
    nfe.infNFeSupl.qrCode = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=1|2|2|1|ABC");
    nfe.infNFeSupl.urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
    nfe.infRespTec = TinfRespTec { {}, QStringLiteral("06157250000116"), QStringLiteral("Suporte Norva"),
        QStringLiteral("suporte@norva.example"), QStringLiteral("1140040000"), 1,
        QStringLiteral("aWv6LeEM4X6u4+qBI2OYZ8grigw=") };
    return nfe;
}

} // namespace ConstrutorNFeTeste
