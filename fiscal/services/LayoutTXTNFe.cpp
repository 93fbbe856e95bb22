/*
 * Expands a compact table of the 4.00 layout into an upper-case text template with one line per
 * record. Each table row has the form group|record|fields; Modelo turns it into a template line,
 * and AdicionarLinhaLayout upper-cases that line and appends it with its terminator. The rows are
 * expanded in table order, so a record's place in the table is its place in the result. Nothing is
 * kept between calls.
 */
#include "fiscal/services/LayoutTXTNFe.h"

#include <QStringList>

namespace {

// The 4.00 layout: group id, record name and the fields in output order ("..." is a fixed value).
const char* const kLayout400
    = "B|NOTA FISCAL|\"1\"\n"
      "B01|A|\"4.00\",\"^id^\"\n"
      "B01|B|cUF,cNF,NatOp,mod,serie,nNF,dhEmi,dhSaiEnt,tpNF,idDest,cMunFG,tpImp,tpEmis,CDV,tpAmb,finNFe,indFinal,"
      "indPres,procEmi,verProc,dhCont,xJust\n"
      "BA|BA02|refNFe\n"
      "BA03|BA03|cUF,AAMM,CNPJ,Mod,serie,nNF\n"
      "BA10|BA10|cUF,AAMM,IE,Mod,serie,nNF,refCTe\n"
      "BA13|BA13|CNPJ\n"
      "BA14|BA14|CPF\n"
      "BA20|BA20|mod,nECF,nCOO\n"
      "C01|C|XNome,XFant,IE,IEST,IM,CNAE,CRT\n"
      "C01|C02|CNPJ\n"
      "C01|C02a|CPF\n"
      "C05|C05|XLgr,Nro,xCpl,xBairro,CMun,XMun,UF,CEP,CPais,XPais,Fone\n"
      "D01|D|CNPJ,XOrgao,Matr,XAgente,Fone,UF,NDAR,DEmi,VDAR,RepEmi,DPag\n"
      "E01|E|XNome,indIEDest,IE,ISUF,IM,EMAIL\n"
      "E01|E02|CNPJ\n"
      "E01|E03|CPF\n"
      "E01|E03a|idEstrangeiro\n"
      "E05|E05|XLgr,Nro,XCpl,XBairro,CMun,XMun,UF,CEP,CPais,XPais,Fone\n"
      "F01|F|XLgr,Nro,XCpl,XBairro,CMun,XMun,UF,CEP,CPais,XPais,Fone,Email,IE\n"
      "F01|F02|CNPJ\n"
      "F01|F02a|CPF\n"
      "F01|F02b|XNome\n"
      "G01|G|XLgr,Nro,XCpl,XBairro,CMun,XMun,UF,CEP,CPais,XPais,Fone,Email,IE\n"
      "G01|G02|CNPJ\n"
      "G01|G02a|CPF\n"
      "G01|G02b|XNome\n"
      "G01|GA02|CNPJ\n"
      "G01|GA03|CPF\n"
      "H01|H|NItem,InfAdProd\n"
      "I01|I|CProd,CEAN,XProd,NCM,EXTIPI,CFOP,UCom,QCom,VUnCom,VProd,CEANTrib,UTrib,QTrib,VUnTrib,VFrete,VSeg,VDesc,"
      "VOutro,indTot,xPed,nItemPed,nFCI,indEscala,CNPJFab,cBenef\n"
      "I05A|I05a|NVE\n"
      "I05c|I05c|CEST\n"
      "I18|I18|NDI,DDI,XLocDesemb,UFDesemb,DDesemb,tpViaTransp,vAFRMM,tpIntermedio,CNPJ,UFTerceiro,CExportador\n"
      "I25|I25|NAdicao,NSeqAdic,CFabricante,VDescDI,nDraw\n"
      "I50|I50|nDraw\n"
      "I52|I52|nRE,chNFe,qExport\n"
      "I80|I80|nLote,qLote,dFab,dVal,cAgreg\n"
      "J01|JA|tpOp,chassi,cCor,xCor,pot,Cilin,pesoL,pesoB,NSerie,TpComb,NMotor,CMT,Dist,AnoMod,AnoFab,TpPint,TpVeic,"
      "EspVeic,VIN,CondVeic,CMod,cCorDENATRAN,lota,tpRest\n"
      "K01|K|cProdANVISA,xMotivoIsencao,vPMC\n"
      "L01|L|TpArma,NSerie,NCano,Descr\n"
      "LA|LA|cProdANP,descANP,pGLP,pGNn,pGNi,vPart,CODIF,qTemp,UFCons\n"
      "LA07|LA07|QBCProd,VAliqProd,VCIDE\n"
      "LA11|LA11|nBico,nBomba,nTanque,vEncIni,vEncFin\n"
      "LB|LB|nRECOPI\n"
      "M01|M|VTotTrib\n"
      "N01|N|\n"
      "N02|N02|Orig,CST,ModBC,VBC,PICMS,VICMS,pFCP,vFCP\n"
      "N03|N03|Orig,CST,ModBC,VBC,PICMS,VICMS,vBCFCP,pFCP,vFCP,ModBCST,PMVAST,PRedBCST,VBCST,PICMSST,VICMSST,vBCFCPST,"
      "pFCPST,vFCPST\n"
      "N04|N04|Orig,CST,ModBC,PRedBC,VBC,PICMS,VICMS,vBCFCP,pFCP,vFCP,VICMSDeson,MotDesICMS\n"
      "N05|N05|Orig,CST,ModBCST,PMVAST,PRedBCST,VBCST,PICMSST,VICMSST,vBCFCPST,pFCPST,vFCPST,VICMSDeson,MotDesICMS\n"
      "N06|N06|Orig,CST,vICMSDeson,MotDesICMS\n"
      "N07|N07|Orig,CST,ModBC,PRedBC,VBC,PICMS,VICMSOp,PDif,VICMSDif,VICMS,vBCFCP,pFCP,vFCP\n"
      "N08|N08|Orig,CST,VBCSTRet,pST,vICMSSubstituto,vICMSSTRet,vBCFCPSTRet,pFCPSTRet,vFCPSTRet,pRedBCEfet,vBCEfet,"
      "pICMSEfet,vICMSEfet\n"
      "N09|N09|Orig,CST,ModBC,PRedBC,VBC,PICMS,VICMS,vBCFCP,pFCP,vFCP,ModBCST,PMVAST,PRedBCST,VBCST,PICMSST,VICMSST,"
      "vBCFCPST,pFCPST,vFCPST,VICMSDeson,MotDesICMS\n"
      "N10|N10|Orig,CST,ModBC,VBC,PRedBC,PICMS,VICMS,vBCFCP,pFCP,vFCP,ModBCST,PMVAST,PRedBCST,VBCST,PICMSST,VICMSST,"
      "vBCFCPST,pFCPST,vFCPST,VICMSDeson,MotDesICMS\n"
      "N10a|N10a|Orig,CST,ModBC,VBC,PRedBC,PICMS,VICMS,ModBCST,PMVAST,PRedBCST,VBCST,PICMSST,VICMSST,pBCOp,UFST\n"
      "N10b|N10b|Orig,CST,vBCSTRet,pST,vICMSSubstituto,vICMSSTRet,vBCFCPSTRet,pFCPSTRet,vFCPSTRet,vBCSTDest,"
      "vICMSSTDest,pRedBCEfet,vBCEfet,pICMSEfet,vICMSEfet\n"
      "N10c|N10c|Orig,CSOSN,pCredSN,vCredICMSSN\n"
      "N10d|N10d|Orig,CSOSN\n"
      "N10e|N10e|Orig,CSOSN,modBCST,pMVAST,pRedBCST,vBCST,pICMSST,vICMSST,vBCFCPST,pFCPST,vFCPST,pCredSN,vCredICMSSN\n"
      "N10f|N10f|Orig,CSOSN,modBCST,pMVAST,pRedBCST,vBCST,pICMSST,vICMSST,vBCFCPST,pFCPST,vFCPST\n"
      "N10g|N10g|Orig,CSOSN,vBCSTRet,pST,vICMSSubstituto,vICMSSTRet,vBCFCPSTRet,pFCPSTRet,vFCPSTRet,pRedBCEfet,vBCEfet,"
      "pICMSEfet,vICMSEfet\n"
      "N10h|N10h|Orig,CSOSN,modBC,vBC,pRedBC,pICMS,vICMS,modBCST,pMVAST,pRedBCST,vBCST,pICMSST,vICMSST,vBCFCPST,pFCPST,"
      "vFCPST,pCredSN,vCredICMSSN\n"
      "NA|NA|vBCUFDest,vBCFCPUFDest,pFCPUFDest,pICMSUFDest,pICMSInter,pICMSInterPart,vFCPUFDest,vICMSUFDest,"
      "vICMSUFRemet\n"
      "O01|O|CNPJProd,CSelo,QSelo,CEnq\n"
      "O07|O07|CST,VIPI\n"
      "O07|O10|VBC,PIPI,VIPI\n"
      "O07|O11|QUnid,VUnid,VIPI\n"
      "O08|O08|CST\n"
      "P01|P|VBC,VDespAdu,VII,VIOF\n"
      "Q01|Q\n"
      "Q02|Q02|CST,VBC,PPIS,VPIS\n"
      "Q03|Q03|CST,QBCProd,VAliqProd,VPIS\n"
      "Q04|Q04|CST\n"
      "Q05|Q05|CST,VPIS\n"
      "Q05|Q07|VBC,PPIS,VPIS\n"
      "Q05|Q10|QBCProd,VAliqProd\n"
      "R01|R|VPIS\n"
      "R01|R02|VBC,PPIS,VPIS\n"
      "R01|R04|QBCProd,VAliqProd,VPIS\n"
      "S01|S\n"
      "S02|S02|CST,VBC,PCOFINS,VCOFINS\n"
      "S03|S03|CST,QBCProd,VAliqProd,VCOFINS\n"
      "S04|S04|CST\n"
      "S05|S05|CST,VCOFINS\n"
      "S05|S07|VBC,PCOFINS\n"
      "S05|S09|QBCProd,VAliqProd\n"
      "T01|T|VCOFINS\n"
      "T01|T02|VBC,PCOFINS\n"
      "T01|T04|QBCProd,VAliqProd\n"
      "U01|U|VBC,VAliq,VISSQN,CMunFG,CListServ,VDeducao,VOutro,VDescIncond,VDescCond,VISSRet,IndISS,CServico,CMun,"
      "CPais,NProcesso,IndIncentivo\n"
      "U50|UA|PDevol\n"
      "U60|UA3|vIPIDevol\n"
      "W01|W\n"
      "W02|W02|vBC,vICMS,vICMSDeson,vFCP,vBCST,vST,vFCPST,vFCPSTRet,vProd,vFrete,vSeg,vDesc,vII,vIPI,vIPIDevol,vPIS,"
      "vCOFINS,vOutro,vNF,vTotTrib\n"
      "W04c|W04c|vFCPUFDest\n"
      "W04e|W04e|vICMSUFDest\n"
      "W04g|W04g|vICMSUFRemet\n"
      "W17|W17|VServ,VBC,VISS,VPIS,VCOFINS,dCompet,vDeducao,vOutro,vDescIncond,vDescCond,vISSRet,cRegTrib\n"
      "W23|W23|VRetPIS,VRetCOFINS,VRetCSLL,VBCIRRF,VIRRF,VBCRetPrev,VRetPrev\n"
      "X01|X|ModFrete\n"
      "X03|X03|XNome,IE,XEnder,XMun,UF\n"
      "X03|X04|CNPJ\n"
      "X03|X05|CPF\n"
      "X11|X11|VServ,VBCRet,PICMSRet,VICMSRet,CFOP,CMunFG\n"
      "X18|X18|Placa,UF,RNTC\n"
      "X22|X22|Placa,UF,RNTC\n"
      "X25a|X25a|Vagao\n"
      "X25b|X25b|Balsa\n"
      "X26|X26|QVol,Esp,Marca,NVol,PesoL,PesoB\n"
      "X26|X33|NLacre\n"
      "Y01|Y\n"
      "Y02|Y02|NFat,VOrig,VDesc,VLiq\n"
      "Y07|Y07|NDup,DVenc,VDup\n"
      "YA01|YA\n"
      "YA01a|YA01|indPag,tPag,vPag\n"
      "YA04|YA04|CNPJ,tBand,cAut\n"
      "YA09|YA09|vTroco\n"
      "Z01|Z|InfAdFisco,InfCpl\n"
      "Z04|Z04|XCampo,XTexto\n"
      "Z07|Z07|XCampo,XTexto\n"
      "Z10|Z10|NProc,IndProc\n"
      "ZA|ZA|UFSaidaPais,XLocExporta,XLocDespacho\n"
      "ZB|ZB|XNEmp,XPed,XCont\n"
      "ZC|ZC|Safra,Ref,QTotMes,QTotAnt,QTotGer,VFor,VTotDed,VLiqFor\n"
      "ZC04|ZC04|Dia,Qtde\n"
      "ZC10|ZC10|XDed,VDed\n"
      "ZD01|ZD01|CNPJ,xContato,email,fone\n"
      "ZD07|ZD07|idCSRT,hashCSRT\n";

// Follows every field to be filled in, which sets it apart from a fixed value. It is given by code
// point, so it does not depend on the encoding of the source, and upper-casing leaves it
// unchanged.
const QChar kMarca(0x00A8); // "¨"

// Row BA20|BA20|mod,nECF,nCOO becomes <BA20> BA20|mod¨|nECF¨|nCOO¨, with a bar before each field
// and none after the last. The part in angle brackets is the group, which several records may
// share: C01 heads the lines of C, C02 and C02a.
QString Modelo(const QString& linha)
{
    const QStringList partes = linha.split('|');
    // value() gives an empty text for a missing part, where indexing would go out of range.
    QString modelo = '<' + partes.value(0) + QStringLiteral("> ") + partes.value(1);
    // Rows such as W01|W have no second bar and end after the record name: <W01> W. A row with the
    // second bar but nothing after it, as N01|N|, goes to the next test and keeps its bar: <N01>
    // N|.
    if (partes.size() < 3)
        return modelo;
    // Must precede the loop: splitting an empty text gives one empty element, which would be
    // written as a nameless field, a bar and a mark.
    if (partes.value(2).isEmpty())
        return modelo + '|'; // N: a record with no fields of its own
    // A quoted entry loses its quotes and gets no mark, so the row of record A becomes <B01>
    // A|4.00|^id^. The row is split at bars and the list at commas before quotes are looked at, so
    // a fixed value can contain neither.
    for (const QString& campo : partes.value(2).split(','))
        modelo += campo.startsWith('"') ? '|' + campo.mid(1, campo.size() - 2) : '|' + campo + kMarca;
    return modelo;
}

} // namespace

void AdicionarLinhaLayout(QString& layout, const QString& linha)
{
    // Upper-casing the whole line evens out the mixed spelling of the table: XBairro and xBairro
    // both come out as XBAIRRO, record I05a as I05A and the fixed ^id^ as ^ID^. The terminator is
    // a line feed followed by a carriage return, in that order, so text split at the line feed has
    // the carriage return at the head of the next piece.
    layout += linha.toUpper() + QStringLiteral("\n\r");
}

QString LayoutTXTNFe(const QString& Versao)
{
    QString layout;
    // The comparison is exact: "4.0", or "4.00" with a blank, also gives the empty text. No
    // exception is raised, so the caller has to test for an empty result.
    if (Versao != QLatin1String("4.00"))
        return layout;
    // The table ends with a line feed; without SkipEmptyParts the empty piece after it would add a
    // last line holding just <> and a blank.
    const QStringList linhas = QString::fromUtf8(kLayout400).split('\n', Qt::SkipEmptyParts);
    // A new record needs only a row in the table, placed where its line is to appear; a second
    // version would need its own table and a choice between them above.
    for (const QString& linha : linhas)
        AdicionarLinhaLayout(layout, Modelo(linha));
    return layout;
}
