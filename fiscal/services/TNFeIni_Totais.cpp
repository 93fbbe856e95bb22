// The document INI: the sections after the items (totals, transport, billing, payments, additional
// data, export, purchase, cane, technical responsible and, on export only, the protocol).

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/ConversaoPagamentos.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/TEscritaIni.h"
#include "fiscal/services/TLeituraIni.h"
#include "fiscal/services/TNFeIni.h"

namespace {

// One row ties a key of the Total section to a TICMSTot member through a pointer to member.
// LerTotais and GravarTotais loop over the same rows, so a new total needs one new row to work in
// both directions. alias is a second key accepted on reading only; nullptr marks a total that has
// none.
struct TCampoTotal {
    const char* chave;
    const char* alias;
    TCurrency TICMSTot::*valor;
};

// In writing order.
const TCampoTotal kCamposTotal[] = {
    { "vBC", "BaseICMS", &TICMSTot::vBC },
    { "vICMS", "ValorICMS", &TICMSTot::vICMS },
    { "vICMSDeson", nullptr, &TICMSTot::vICMSDeson },
    { "vFCP", "ValorFCP", &TICMSTot::vFCP },
    { "vICMSUFDest", nullptr, &TICMSTot::vICMSUFDest },
    { "vICMSUFRemet", nullptr, &TICMSTot::vICMSUFRemet },
    { "vFCPUFDest", nullptr, &TICMSTot::vFCPUFDest },
    { "vBCST", "BaseICMSSubstituicao", &TICMSTot::vBCST },
    { "vST", "ValorICMSSubstituicao", &TICMSTot::vST },
    { "vFCPST", "ValorFCPST", &TICMSTot::vFCPST },
    { "vFCPSTRet", "ValorFCPSTRet", &TICMSTot::vFCPSTRet },
    { "qBCMono", nullptr, &TICMSTot::qBCMono },
    { "vICMSMono", nullptr, &TICMSTot::vICMSMono },
    { "qBCMonoReten", nullptr, &TICMSTot::qBCMonoReten },
    { "vICMSMonoReten", nullptr, &TICMSTot::vICMSMonoReten },
    { "qBCMonoRet", nullptr, &TICMSTot::qBCMonoRet },
    { "vICMSMonoRet", nullptr, &TICMSTot::vICMSMonoRet },
    { "vProd", "ValorProduto", &TICMSTot::vProd },
    { "vFrete", "ValorFrete", &TICMSTot::vFrete },
    { "vSeg", "ValorSeguro", &TICMSTot::vSeg },
    { "vDesc", "ValorDesconto", &TICMSTot::vDesc },
    { "vII", "ValorII", &TICMSTot::vII },
    { "vIPI", "ValorIPI", &TICMSTot::vIPI },
    { "vIPIDevol", "ValorIPIDevol", &TICMSTot::vIPIDevol },
    { "vPIS", "ValorPIS", &TICMSTot::vPIS },
    { "vCOFINS", "ValorCOFINS", &TICMSTot::vCOFINS },
    { "vOutro", "ValorOutrasDespesas", &TICMSTot::vOutro },
    { "vNF", "ValorNota", &TICMSTot::vNF },
    { "vTotTrib", nullptr, &TICMSTot::vTotTrib },
};

// Same scheme as TCampoTotal for the retTrib section, with no alias because these totals are read
// and written under a single key.
struct TCampoRetTrib {
    const char* chave;
    TCurrency TretTrib::*valor;
};

// The order matters for writing only, since reading looks up each key by name. Key and member must
// agree within a row: reading and writing share the row, so a file exported and read back here
// would look right even with two members swapped.
const TCampoRetTrib kCamposRetTrib[] = {
    { "vRetPIS", &TretTrib::vRetPIS },
    { "vRetCOFINS", &TretTrib::vRetCOFINS },
    { "vRetCSLL", &TretTrib::vRetCSLL },
    { "vBCIRRF", &TretTrib::vBCIRRF },
    { "vIRRF", &TretTrib::vIRRF },
    { "vBCRetPrev", &TretTrib::vBCRetPrev },
    { "vRetPrev", &TretTrib::vRetPrev },
};

} // namespace

// Fills the totals from three sections: Total, ISSQNtot and retTrib. No section is tested for
// presence, so each field is assigned on every call and what NFe held before is replaced by
// whatever ini returns.
void TNFeIni::LerTotais(const TLeituraIni& ini)
{
    QString s = QStringLiteral("Total");
    TICMSTot& t = NFe.Total.ICMSTot;
    // The key list is built only when there is an alias, so a null pointer never gets into it. For
    // vBC both "vBC" and "BaseICMS" are offered; for vFCPUFDest only its own name is.
    for (const TCampoTotal& c : kCamposTotal)
        t.*c.valor = c.alias ? ini.Valor(s, { c.chave, c.alias }) : ini.Valor(s, c.chave);

    s = QStringLiteral("ISSQNtot");
    TISSQNtot& iss = NFe.Total.ISSQNtot;
    // In each pair the first name is the one GravarTotais writes and the second is accepted on
    // input only. Keys such as vBC and vPIS also exist in Total, so s must already name ISSQNtot
    // here.
    iss.vServ = ini.Valor(s, { "vServ", "ValorServicos" });
    iss.vBC = ini.Valor(s, { "vBC", "ValorBaseISS" });
    iss.vISS = ini.Valor(s, { "vISS", "ValorISSQN" });
    iss.vPIS = ini.Valor(s, { "vPIS", "ValorPISISS" });
    iss.vCOFINS = ini.Valor(s, { "vCOFINS", "ValorCONFINSISS" });
    iss.dCompet = ini.Data(s, "dCompet");
    iss.vDeducao = ini.Valor(s, "vDeducao");
    iss.vOutro = ini.Valor(s, "vOutro");
    iss.vDescIncond = ini.Valor(s, "vDescIncond");
    iss.vDescCond = ini.Valor(s, "vDescCond");
    iss.vISSRet = ini.Valor(s, "vISSRet");
    // The "0" is the fallback code in text form, handed to Codigo together with the converter that
    // turns it into the enum value.
    iss.cRegTrib = ini.Codigo(StrToRegTribISSQN, s, "cRegTrib", QStringLiteral("0"));

    for (const TCampoRetTrib& c : kCamposRetTrib)
        NFe.Total.retTrib.*c.valor = ini.Valor(QStringLiteral("retTrib"), c.chave);
}

// Carrier, withheld tax and vehicle share one section; trailers, volumes and seals follow in
// numbered ones. The Reboque and Vol collections are not cleared here, so the items read are added
// to whatever NFe already holds.
void TNFeIni::LerTransporte(const TLeituraIni& ini)
{
    // The section may go by either name, and GravarTransporte writes the first. The name is
    // settled once, because each field down to balsa is taken from it.
    const QString s = ini.Secao(QStringLiteral("Transportador"), QStringLiteral("transp"));
    TTransp& t = NFe.Transp;
    t.modFrete = ini.Codigo(StrToModalidadeFrete, s, { "modFrete", "FretePorConta" }, QStringLiteral("0"));
    t.Transporta.CNPJCPF = ini.Texto(s, "CNPJCPF");
    t.Transporta.xNome = ini.Texto(s, { "xNome", "NomeRazao" });
    t.Transporta.IE = ini.Texto(s, "IE");
    t.Transporta.xEnder = ini.Texto(s, { "xEnder", "Endereco" });
    t.Transporta.xMun = ini.Texto(s, { "xMun", "Cidade" });
    t.Transporta.UF = ini.Texto(s, "UF");
    t.retTransp.vServ = ini.Valor(s, { "vServ", "ValorServico" });
    t.retTransp.vBCRet = ini.Valor(s, { "vBCRet", "ValorBase" });
    t.retTransp.pICMSRet = ini.Valor(s, { "pICMSRet", "Aliquota" });
    t.retTransp.vICMSRet = ini.Valor(s, { "vICMSRet", "Valor" });
    t.retTransp.CFOP = ini.Texto(s, "CFOP");
    t.retTransp.cMunFG = ini.Int(s, { "cMunFG", "CidadeCod" });
    t.veicTransp.placa = ini.Texto(s, "Placa");
    // The carrier's own UF already takes the key "UF" in this shared section, so the vehicle needs
    // the separate key "UFPlaca".
    t.veicTransp.UF = ini.Texto(s, "UFPlaca");
    t.veicTransp.RNTC = ini.Texto(s, "RNTC");
    t.vagao = ini.Texto(s, "vagao");
    t.balsa = ini.Texto(s, "balsa");

    // Numbers start at 1 and must have no gap, as the first section with an empty placa ends the
    // loop. With trailers 1, 2 and 4 in the file, only 1 and 2 are loaded. GravarTransporte keeps
    // the same limit of 999.
    for (int n = 1; n <= 999; ++n) {
        const QString r = QStringLiteral("Reboque") + NumeroSecao(n);
        const QString placa = ini.Texto(r, "placa");
        // Tested before Add, otherwise the section that ends the list would leave a blank trailer
        // in the collection.
        if (placa.isEmpty())
            break;
        TreboqueCollectionItem& reboque = t.Reboque.Add();
        reboque.placa = placa;
        reboque.UF = ini.Texto(r, "UF");
        reboque.RNTC = ini.Texto(r, "RNTC");
    }
    for (int n = 1; n <= 999; ++n) {
        const QString N = NumeroSecao(n);
        const QString v = ini.Secao(QStringLiteral("Volume") + N, QStringLiteral("vol") + N);
        // A volume has no single key that must be present, so one filled key out of these is
        // enough: a section holding just pesoB still counts as a volume. A new volume field
        // belongs in this list under each of its names, or a section with that field alone would
        // end the loop.
        if (ini.Preenchido(v,
                   { "qVol", "Quantidade", "esp", "Especie", "Marca", "nVol", "Numeracao", "pesoL", "PesoLiquido",
                       "pesoB", "PesoBruto" })
                .isEmpty())
            break;
        TVolCollectionItem& vol = t.Vol.Add();
        // Taken as text and then converted, so toInt gives 0 for anything that is not a whole
        // number: " 12 " becomes 12, while "12,5" becomes 0.
        vol.qVol = ini.Texto(v, { "qVol", "Quantidade" }, QStringLiteral("0")).trimmed().toInt();
        vol.esp = ini.Texto(v, { "esp", "Especie" });
        vol.marca = ini.Texto(v, "Marca");
        vol.nVol = ini.Texto(v, { "nVol", "Numeracao" });
        vol.pesoL = ini.Valor(v, { "pesoL", "PesoLiquido" });
        vol.pesoB = ini.Valor(v, { "pesoB", "PesoBruto" });
        for (int m = 1; m <= 999; ++m) {
            const QString M = NumeroSecao(m);
            // A seal section carries the volume number followed by the seal number, and m restarts
            // at 1 for each volume. Seal 1 of volume 2 is looked for under "lacres" or "Lacre"
            // followed by the numbers for 2 and then 1.
            const QString l = ini.Secao(QStringLiteral("lacres") + N + M, QStringLiteral("Lacre") + N + M);
            const QString lacre = ini.Texto(l, "nLacre");
            if (lacre.isEmpty())
                break;
            vol.Lacres.Add().nLacre = lacre;
        }
    }
}

// Reads the invoice, its instalments, the payments and the intermediary. The invoice and
// intermediary fields are overwritten, while Dup and pag are not cleared and grow with each
// section found.
void TNFeIni::LerCobrancaPagamentos(const TLeituraIni& ini)
{
    const QString f = ini.Secao(QStringLiteral("Fatura"), QStringLiteral("fat"));
    TFat& fat = NFe.Cobr.Fat;
    fat.nFat = ini.Texto(f, { "nFat", "Numero" });
    fat.vOrig = ini.Valor(f, { "vOrig", "ValorOriginal" });
    fat.vDesc = ini.Valor(f, { "vDesc", "ValorDesconto" });
    fat.vLiq = ini.Valor(f, { "vLiq", "ValorLiquido" });
    for (int n = 1; n <= 999; ++n) {
        const QString N = NumeroSecao(n);
        const QString s = ini.Secao(QStringLiteral("Duplicata") + N, QStringLiteral("dup") + N);
        const QString numero = ini.Texto(s, { "nDup", "Numero" });
        // The instalment number decides whether an instalment exists. A section with a due date
        // and a value but no number ends the loop, and the ones after it are not read.
        if (numero.isEmpty())
            break;
        TDupCollectionItem& dup = NFe.Cobr.Dup.Add();
        dup.nDup = numero;
        dup.dVenc = ini.Data(s, { "dVenc", "DataVencimento" });
        dup.vDup = ini.Valor(s, { "vDup", "Valor" });
    }
    for (int n = 1; n <= 999; ++n) {
        const QString s = QStringLiteral("pag") + NumeroSecao(n);
        const QString tPag = ini.Texto(s, "tPag");
        // The code is tested while still text, because once converted to the enum an absent
        // payment could no longer be told from a real one.
        if (tPag.isEmpty())
            break;
        TpagCollectionItem& pag = NFe.pag.Add();
        bool ok = false;
        pag.tPag = StrToFormaPagamento(ok, tPag);
        pag.xPag = ini.Texto(s, "xPag");
        pag.vPag = ini.Valor(s, "vPag");
        pag.dPag = ini.Data(s, "dPag");
        pag.CNPJPag = ini.Texto(s, "CNPJPag");
        pag.UFPag = ini.Texto(s, "UFPag");
        pag.indPag = ini.Codigo(StrToIndicadorPagamento, s, "indPag");
        pag.tpIntegra = ini.Codigo(StrTotpIntegra, s, "tpIntegra");
        pag.CNPJ = ini.Texto(s, "CNPJ");
        pag.tBand = ini.Codigo(StrToBandeiraCartao, s, "tBand");
        pag.cAut = ini.Texto(s, "cAut");
        pag.CNPJReceb = ini.Texto(s, "CNPJReceb");
        pag.idTermPag = ini.Texto(s, "idTermPag");
        // The change belongs to the whole pag collection, although the INI keeps it inside a
        // payment section. Only a positive amount is stored, so a later payment that yields 0 does
        // not erase it: 5 in the first and 0 in the second leaves 5. With several positive amounts
        // the last one stays.
        const TCurrency troco = ini.Valor(s, "vTroco");
        if (troco > 0)
            NFe.pag.vTroco = troco;
    }
    NFe.infIntermed.CNPJ = ini.Texto(QStringLiteral("infIntermed"), "CNPJ");
    NFe.infIntermed.idCadIntTran = ini.Texto(QStringLiteral("infIntermed"), "idCadIntTran");
}

// The groups follow different rules. Additional texts and cane fields are always assigned; export
// and purchase are assigned only when one of their tested keys is filled, and the technical
// responsible only when its section exists. A group that is skipped keeps what NFe had before.
void TNFeIni::LerAdicionais(const TLeituraIni& ini)
{
    const QString a = ini.Secao(QStringLiteral("DadosAdicionais"), QStringLiteral("infAdic"));
    TInfAdic& inf = NFe.InfAdic;
    inf.infAdFisco = ini.Texto(a, { "infAdFisco", "Fisco" });
    inf.infCpl = ini.Texto(a, { "infCpl", "Complemento" });
    for (int n = 1; n <= 999; ++n) {
        const QString N = NumeroSecao(n);
        // GravarAdicionais writes these under "InfAdic" plus the number. The unnumbered "infAdic"
        // read above is a different section, and the number is what tells them apart.
        const QString s = ini.Secao(QStringLiteral("obsCont") + N, QStringLiteral("InfAdic") + N);
        const QString campo = ini.Texto(s, { "xCampo", "Campo" });
        if (campo.isEmpty())
            break;
        TobsContCollectionItem& obs = inf.obsCont.Add();
        obs.xCampo = campo;
        obs.xTexto = ini.Texto(s, { "xTexto", "Texto" });
    }
    for (int n = 1; n <= 999; ++n) {
        const QString s = QStringLiteral("obsFisco") + NumeroSecao(n);
        const QString campo = ini.Texto(s, { "xCampo", "Campo" });
        if (campo.isEmpty())
            break;
        TobsFiscoCollectionItem& obs = inf.obsFisco.Add();
        obs.xCampo = campo;
        obs.xTexto = ini.Texto(s, { "xTexto", "Texto" });
    }
    for (int n = 1; n <= 999; ++n) {
        const QString s = QStringLiteral("procRef") + NumeroSecao(n);
        const QString processo = ini.Texto(s, "nProc");
        if (processo.isEmpty())
            break;
        TprocRefCollectionItem& ref = inf.procRef.Add();
        ref.nProc = processo;
        // indProc falls back to the code "0", whereas tpAto is asked for without a default of its
        // own.
        ref.indProc = ini.Codigo(StrToIndicadorProcesso, s, "indProc", QStringLiteral("0"));
        ref.tpAto = ini.Codigo(StrTotpAto, s, "tpAto");
    }

    QString s = QStringLiteral("exporta");
    // Place names alone do not count: with xLocEmbarq filled and both UF keys empty, the block is
    // skipped. GravarAdicionais tests the same two fields before writing, so the two conditions
    // have to change together.
    if (!ini.Preenchido(s, { "UFembarq", "UFSaidaPais" }).isEmpty()) { // either one, even beside an empty other
        NFe.exporta.UFembarq = ini.Texto(s, "UFembarq");
        NFe.exporta.xLocEmbarq = ini.Texto(s, "xLocEmbarq");
        NFe.exporta.UFSaidaPais = ini.Texto(s, "UFSaidaPais");
        NFe.exporta.xLocExporta = ini.Texto(s, "xLocExporta");
        NFe.exporta.xLocDespacho = ini.Texto(s, "xLocDespacho");
    }
    s = QStringLiteral("compra");
    if (!ini.Preenchido(s, { "xNEmp", "xPed", "xCont" }).isEmpty()) {
        NFe.compra.xNEmp = ini.Texto(s, "xNEmp");
        NFe.compra.xPed = ini.Texto(s, "xPed");
        NFe.compra.xCont = ini.Texto(s, "xCont");
    }
    s = QStringLiteral("cana");
    TCana& cana = NFe.cana;
    cana.safra = ini.Texto(s, "safra");
    cana.ref = ini.Texto(s, "ref");
    // The three quantity totals go through Numero here and in GravarAdicionais, while the money
    // fields go through Valor. Keep each field on the same kind of call on both sides, so that
    // what is written is parsed the same way.
    cana.qTotMes = ini.Numero(s, "qTotMes");
    cana.qTotAnt = ini.Numero(s, "qTotAnt");
    cana.qTotGer = ini.Numero(s, "qTotGer");
    cana.vFor = ini.Valor(s, "vFor");
    cana.vTotDed = ini.Valor(s, "vTotDed");
    cana.vLiqFor = ini.Valor(s, "vLiqFor");
    for (int n = 1; n <= 999; ++n) {
        const QString d = QStringLiteral("forDia") + NumeroSecao(n);
        const QString dia = ini.Texto(d, "dia");
        if (dia.isEmpty())
            break;
        TForDiaCollectionItem& f = cana.fordia.Add();
        // dia was checked as text first, so an absent day ends the list instead of being turned
        // into a number, and IntEstrito receives only non-empty text.
        f.dia = TLeituraIni::IntEstrito(dia);
        f.qtde = ini.Valor(d, "qtde");
    }
    for (int n = 1; n <= 999; ++n) {
        const QString d = QStringLiteral("deduc") + NumeroSecao(n);
        const QString xDed = ini.Texto(d, "xDed");
        if (xDed.isEmpty())
            break;
        TDeducCollectionItem& ded = cana.deduc.Add();
        ded.xDed = xDed;
        ded.vDed = ini.Valor(d, "vDed");
    }
    s = QStringLiteral("infRespTec");
    // The test is on the section and not on its keys, unlike exporta and compra: once the section
    // is there, all four fields are assigned, even from empty keys.
    if (ini.Presente(s)) {
        NFe.infRespTec.CNPJ = ini.Texto(s, "CNPJ");
        NFe.infRespTec.xContato = ini.Texto(s, "xContato");
        NFe.infRespTec.email = ini.Texto(s, "email");
        NFe.infRespTec.fone = ini.Texto(s, "fone");
    }
}

// Writes the same three sections that LerTotais reads, using only the main keys. The reader offers
// the main key in each lookup, so the exported file does not depend on the aliases.
void TNFeIni::GravarTotais(TEscritaIni& ini) const
{
    for (const TCampoTotal& c : kCamposTotal)
        ini.Valor(QStringLiteral("Total"), c.chave, NFe.Total.ICMSTot.*c.valor);
    const QString s = QStringLiteral("ISSQNtot");
    const TISSQNtot& iss = NFe.Total.ISSQNtot;
    ini.Valor(s, "vServ", iss.vServ);
    ini.Valor(s, "vBC", iss.vBC);
    ini.Valor(s, "vISS", iss.vISS);
    ini.Valor(s, "vPIS", iss.vPIS);
    ini.Valor(s, "vCOFINS", iss.vCOFINS);
    ini.DataHora(s, "dCompet", iss.dCompet);
    ini.Valor(s, "vDeducao", iss.vDeducao);
    ini.Valor(s, "vOutro", iss.vOutro);
    ini.Valor(s, "vDescIncond", iss.vDescIncond);
    ini.Valor(s, "vDescCond", iss.vDescCond);
    ini.Valor(s, "vISSRet", iss.vISSRet);
    ini.Texto(s, "cRegTrib", RegTribISSQNToStr(iss.cRegTrib));
    for (const TCampoRetTrib& c : kCamposRetTrib)
        ini.Valor(QStringLiteral("retTrib"), c.chave, NFe.Total.retTrib.*c.valor);
}

// Where LerTransporte accepts two section names, one of them is used here: Transportador, Volume
// and Lacre. Renaming a section or key on this side needs the same change in the reader.
void TNFeIni::GravarTransporte(TEscritaIni& ini) const
{
    const QString s = QStringLiteral("Transportador");
    const TTransp& t = NFe.Transp;
    ini.Texto(s, "modFrete", ModalidadeFreteToStr(t.modFrete));
    ini.Texto(s, "CNPJCPF", t.Transporta.CNPJCPF);
    ini.Texto(s, "xNome", t.Transporta.xNome);
    ini.Texto(s, "IE", t.Transporta.IE);
    ini.Texto(s, "xEnder", t.Transporta.xEnder);
    ini.Texto(s, "xMun", t.Transporta.xMun);
    ini.Texto(s, "UF", t.Transporta.UF);
    ini.Valor(s, "vServ", t.retTransp.vServ);
    ini.Valor(s, "vBCRet", t.retTransp.vBCRet);
    ini.Valor(s, "pICMSRet", t.retTransp.pICMSRet);
    ini.Valor(s, "vICMSRet", t.retTransp.vICMSRet);
    ini.Texto(s, "CFOP", t.retTransp.CFOP);
    ini.Int(s, "cMunFG", t.retTransp.cMunFG);
    ini.Texto(s, "Placa", t.veicTransp.placa);
    ini.Texto(s, "UFPlaca", t.veicTransp.UF);
    ini.Texto(s, "RNTC", t.veicTransp.RNTC);
    ini.Texto(s, "vagao", t.vagao);
    ini.Texto(s, "balsa", t.balsa);

    // This list is not transport data, but it is written at this point, between the vehicle and
    // the trailers, and LerTransporte does not read it. It stops at 99 entries, in step with the
    // width of 2 passed to NumeroSecao; the other lists use the default width and stop at 999.
    for (int i = 0; i < NFe.autXML.Count() && i < 99; ++i)
        ini.Texto(QStringLiteral("autXML") + NumeroSecao(i + 1, 2), "CNPJCPF", NFe.autXML[i].CNPJCPF);
    // Indexes count from 0 and section numbers from 1, so i = 998 writes number 999, the last one
    // the reading loop asks for. Further items are left out.
    for (int i = 0; i < t.Reboque.Count() && i < 999; ++i) {
        const QString r = QStringLiteral("Reboque") + NumeroSecao(i + 1);
        ini.Texto(r, "placa", t.Reboque[i].placa);
        ini.Texto(r, "UF", t.Reboque[i].UF);
        ini.Texto(r, "RNTC", t.Reboque[i].RNTC);
    }
    for (int i = 0; i < t.Vol.Count() && i < 999; ++i) {
        const TVolCollectionItem& vol = t.Vol[i];
        const QString N = NumeroSecao(i + 1);
        const QString v = QStringLiteral("Volume") + N;
        ini.Int(v, "qVol", vol.qVol);
        ini.Texto(v, "esp", vol.esp);
        ini.Texto(v, "marca", vol.marca);
        ini.Texto(v, "nVol", vol.nVol);
        ini.Valor(v, "pesoL", vol.pesoL);
        ini.Valor(v, "pesoB", vol.pesoB);
        // N stays in front of the seal number, in the order the reader expects. Without it the
        // first seals of two volumes would share one section.
        for (int m = 0; m < vol.Lacres.Count() && m < 999; ++m)
            ini.Texto(QStringLiteral("Lacre") + N + NumeroSecao(m + 1), "nLacre", vol.Lacres[m].nLacre);
    }
}

void TNFeIni::GravarCobrancaPagamentos(TEscritaIni& ini) const
{
    const TFat& fat = NFe.Cobr.Fat;
    ini.Texto(QStringLiteral("Fatura"), "nFat", fat.nFat);
    ini.Valor(QStringLiteral("Fatura"), "vOrig", fat.vOrig);
    ini.Valor(QStringLiteral("Fatura"), "vDesc", fat.vDesc);
    ini.Valor(QStringLiteral("Fatura"), "vLiq", fat.vLiq);
    for (int i = 0; i < NFe.Cobr.Dup.Count() && i < 999; ++i) {
        const TDupCollectionItem& dup = NFe.Cobr.Dup[i];
        const QString s = QStringLiteral("Duplicata") + NumeroSecao(i + 1);
        ini.Texto(s, "nDup", dup.nDup);
        ini.Data(s, "dVenc", dup.dVenc);
        ini.Valor(s, "vDup", dup.vDup);
    }
    // Remembers the section of the last payment written, because vTroco is added to it after the
    // loop. It stays empty when there are no payments.
    QString ultimo;
    for (int i = 0; i < NFe.pag.Count() && i < 999; ++i) {
        const TpagCollectionItem& pag = NFe.pag[i];
        const QString s = ultimo = QStringLiteral("pag") + NumeroSecao(i + 1);
        ini.Texto(s, "tPag", FormaPagamentoToStr(pag.tPag));
        ini.Texto(s, "xPag", pag.xPag);
        ini.Valor(s, "vPag", pag.vPag);
        ini.Data(s, "dPag", pag.dPag);
        ini.Texto(s, "CNPJPag", pag.CNPJPag);
        ini.Texto(s, "UFPag", pag.UFPag);
        ini.Texto(s, "indPag", IndicadorPagamentoToStr(pag.indPag));
        ini.Texto(s, "tpIntegra", tpIntegraToStr(pag.tpIntegra));
        ini.Texto(s, "CNPJ", pag.CNPJ);
        ini.Texto(s, "tBand", BandeiraCartaoToStr(pag.tBand));
        ini.Texto(s, "cAut", pag.cAut);
        ini.Texto(s, "CNPJReceb", pag.CNPJReceb);
        ini.Texto(s, "idTermPag", pag.idTermPag);
    }
    // The change is a single value for all payments, so it is written once: with three payments it
    // goes into the third section. Without payments there is no section to hold it and it is not
    // written. The reader accepts it from whichever payment section carries it.
    if (!ultimo.isEmpty())
        ini.Valor(ultimo, "vTroco", NFe.pag.vTroco);
    ini.Texto(QStringLiteral("infIntermed"), "CNPJ", NFe.infIntermed.CNPJ);
    ini.Texto(QStringLiteral("infIntermed"), "idCadIntTran", NFe.infIntermed.idCadIntTran);
}

// Export and purchase are written under the same conditions the reader applies. The cane,
// technical responsible and protocol fields are handed to ini without a test, whether filled or
// not.
void TNFeIni::GravarAdicionais(TEscritaIni& ini) const
{
    const TInfAdic& inf = NFe.InfAdic;
    ini.Texto(QStringLiteral("DadosAdicionais"), "infAdFisco", inf.infAdFisco);
    ini.Texto(QStringLiteral("DadosAdicionais"), "infCpl", inf.infCpl);
    for (int i = 0; i < inf.obsCont.Count() && i < 999; ++i) {
        ini.Texto(QStringLiteral("InfAdic") + NumeroSecao(i + 1), "xCampo", inf.obsCont[i].xCampo);
        ini.Texto(QStringLiteral("InfAdic") + NumeroSecao(i + 1), "xTexto", inf.obsCont[i].xTexto);
    }
    for (int i = 0; i < inf.obsFisco.Count() && i < 999; ++i) {
        ini.Texto(QStringLiteral("ObsFisco") + NumeroSecao(i + 1), "xCampo", inf.obsFisco[i].xCampo);
        ini.Texto(QStringLiteral("ObsFisco") + NumeroSecao(i + 1), "xTexto", inf.obsFisco[i].xTexto);
    }
    for (int i = 0; i < inf.procRef.Count() && i < 999; ++i) {
        const QString s = QStringLiteral("procRef") + NumeroSecao(i + 1);
        ini.Texto(s, "nProc", inf.procRef[i].nProc);
        ini.Texto(s, "indProc", IndicadorProcessoToStr(inf.procRef[i].indProc));
        ini.Texto(s, "tpAto", tpAtoToStr(inf.procRef[i].tpAto));
    }
    const TExporta& e = NFe.exporta;
    if (!e.UFembarq.isEmpty() || !e.UFSaidaPais.isEmpty()) {
        const QString s = QStringLiteral("Exporta");
        ini.Texto(s, "UFembarq", e.UFembarq);
        ini.Texto(s, "xLocEmbarq", e.xLocEmbarq);
        ini.Texto(s, "UFSaidaPais", e.UFSaidaPais);
        ini.Texto(s, "xLocExporta", e.xLocExporta);
        ini.Texto(s, "xLocDespacho", e.xLocDespacho);
    }
    // Any of the three makes a purchase, as the reader has it.
    const TCompra& c = NFe.compra;
    if (!c.xNEmp.isEmpty() || !c.xPed.isEmpty() || !c.xCont.isEmpty()) {
        ini.Texto(QStringLiteral("Compra"), "xNEmp", c.xNEmp);
        ini.Texto(QStringLiteral("Compra"), "xPed", c.xPed);
        ini.Texto(QStringLiteral("Compra"), "xCont", c.xCont);
    }
    const TCana& cana = NFe.cana;
    QString s = QStringLiteral("cana");
    ini.Texto(s, "safra", cana.safra);
    ini.Texto(s, "ref", cana.ref);
    ini.Numero(s, "qTotMes", cana.qTotMes);
    ini.Numero(s, "qTotAnt", cana.qTotAnt);
    ini.Numero(s, "qTotGer", cana.qTotGer);
    ini.Valor(s, "vFor", cana.vFor);
    ini.Valor(s, "vTotDed", cana.vTotDed);
    ini.Valor(s, "vLiqFor", cana.vLiqFor);
    for (int i = 0; i < cana.fordia.Count() && i < 999; ++i) {
        // Both keys of a day must go to the same numbered section, as the reader finds the day by
        // "dia" and then takes "qtde" from that section.
        ini.Int(QStringLiteral("forDia") + NumeroSecao(i + 1), "dia", cana.fordia[i].dia);
        ini.Valor(QStringLiteral("forDia") + NumeroSecao(i + 1), "qtde", cana.fordia[i].qtde);
    }
    for (int i = 0; i < cana.deduc.Count() && i < 999; ++i) {
        ini.Texto(QStringLiteral("deduc") + NumeroSecao(i + 1), "xDed", cana.deduc[i].xDed);
        ini.Valor(QStringLiteral("deduc") + NumeroSecao(i + 1), "vDed", cana.deduc[i].vDed);
    }
    s = QStringLiteral("infRespTec");
    ini.Texto(s, "CNPJ", NFe.infRespTec.CNPJ);
    ini.Texto(s, "xContato", NFe.infRespTec.xContato);
    ini.Texto(s, "email", NFe.infRespTec.email);
    ini.Texto(s, "fone", NFe.infRespTec.fone);

    // LerAdicionais has no block for this section, so reading an exported file back through it
    // does not restore the protocol.
    const TProcNFe& p = NFe.procNFe();
    s = QStringLiteral("procNFe");
    ini.Texto(s, "tpAmb", TipoAmbienteToStr(p.tpAmb));
    ini.Texto(s, "verAplic", p.verAplic);
    ini.Texto(s, "chNFe", p.chNFe);
    ini.DataHora(s, "dhRecbto", p.dhRecbto);
    ini.Texto(s, "nProt", p.nProt);
    ini.Texto(s, "digVal", p.digVal);
    ini.Int(s, "cStat", p.cStat);
    ini.Texto(s, "xMotivo", p.xMotivo);
}
