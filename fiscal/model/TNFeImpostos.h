#pragma once
// Document model: the taxes of an item (imposto): ICMS (one record for every situation; the writer
// picks the inner group from CST or CSOSN), IPI, II, PIS, PIS-ST, COFINS, COFINS-ST, ISSQN and the
// ICMS sharing with the consumer's state.

#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TColecao.h"
#include "fiscal/model/TiposConversao.h"
#include "fiscal/model/TiposImpostos.h"

#include <QString>

// Coded fields start at their first value (CST cst00, CSOSN csosnVazio) unless said otherwise.
struct TICMS : TAtribuivel<TICMS> {
    TnfOrigemMercadoria orig {};
    TnfCSTIcms CST {};
    TnfCSOSNIcms CSOSN {};
    TnfDeterminacaoBaseIcms modBC {};
    TCurrency pRedBC;
    TCurrency vBC;
    TCurrency pICMS;
    TCurrency vICMS;
    TnfDeterminacaoBaseIcmsST modBCST {};
    TCurrency pMVAST;
    TCurrency pRedBCST;
    TCurrency vBCST;
    TCurrency pICMSST;
    TCurrency vICMSST;
    QString UFST;
    TCurrency pBCOp;
    TCurrency vBCSTRet;
    TCurrency vICMSSTRet;
    TnfMotivoDesoneracaoICMS motDesICMS {};
    TCurrency pCredSN;
    TCurrency vCredICMSSN;
    TCurrency vBCSTDest;
    TCurrency vICMSSTDest;
    TCurrency vICMSDeson;
    TCurrency vICMSOp;
    TCurrency pDif;
    TCurrency vICMSDif;
    TCurrency vBCFCP;
    TCurrency pFCP;
    TCurrency vFCP;
    TCurrency vBCFCPST;
    TCurrency pFCPST;
    TCurrency vFCPST;
    TCurrency vBCFCPSTRet;
    TCurrency pFCPSTRet;
    TCurrency vFCPSTRet;
    TCurrency pST;
    TCurrency pRedBCEfet;
    TCurrency vBCEfet;
    TCurrency pICMSEfet;
    TCurrency vICMSEfet;
    TCurrency vICMSSubstituto;
    TCurrency vICMSSTDeson;
    TnfMotivoDesoneracaoICMS motDesICMSST {};
    TCurrency pFCPDif;
    TCurrency vFCPDif;
    TCurrency vFCPEfet;
    TCurrency adRemICMS;
    TCurrency vICMSMono;
    TCurrency qBCMono;
    TCurrency adRemICMSReten;
    TCurrency vICMSMonoReten;
    TCurrency qBCMonoReten;
    TCurrency pRedAdRem;
    TmotRedAdRem motRedAdRem {};
    TCurrency vICMSMonoOp;
    TCurrency vICMSMonoDif;
    TCurrency adRemICMSRet;
    TCurrency vICMSMonoRet;
    TCurrency qBCMonoRet;
    TIndicadorEx indDeduzDeson = TIndicadorEx::tieNenhum;
    QString cBenefRBC;
};

struct TIPI : TAtribuivel<TIPI> {
    QString clEnq;
    QString CNPJProd;
    QString cSelo;
    int qSelo = 0;
    QString cEnq;
    TnfCstIpi CST {};
    TCurrency vBC;
    TCurrency qUnid;
    TCurrency vUnid;
    TCurrency pIPI;
    TCurrency vIPI;
};

// Import tax.
struct TII : TAtribuivel<TII> {
    TCurrency vBc;
    TCurrency vDespAdu;
    TCurrency vII;
    TCurrency vIOF;
};

struct TPIS : TAtribuivel<TPIS> {
    TnfCstPis CST {};
    TCurrency vBC;
    TCurrency pPIS;
    TCurrency vPIS;
    TCurrency qBCProd;
    TCurrency vAliqProd;
};

struct TPISST : TAtribuivel<TPISST> {
    TCurrency vBc;
    TCurrency pPis;
    TCurrency qBCProd;
    TCurrency vAliqProd;
    TCurrency vPIS;
    TIndSomaPISST indSomaPISST {};
};

struct TCOFINS : TAtribuivel<TCOFINS> {
    TnfCstCofins CST {};
    TCurrency vBC;
    TCurrency pCOFINS;
    TCurrency vCOFINS;
    TCurrency vBCProd;
    TCurrency vAliqProd;
    TCurrency qBCProd;
};

struct TCOFINSST : TAtribuivel<TCOFINSST> {
    TCurrency vBC;
    TCurrency pCOFINS;
    TCurrency qBCProd;
    TCurrency vAliqProd;
    TCurrency vCOFINS;
    TIndSomaCOFINSST indSomaCOFINSST {};
};

// The service tax of a service item; the writer decides from cSitTrib and cListServ whether the
// item is a service.
struct TISSQN : TAtribuivel<TISSQN> {
    TCurrency vBC;
    TCurrency vAliq;
    TCurrency vISSQN;
    int cMunFG = 0;
    QString cListServ;
    TnfISSQNcSitTrib cSitTrib {};
    TCurrency vDeducao;
    TCurrency vOutro;
    TCurrency vDescIncond;
    TCurrency vDescCond;
    TnfindISSRet indISSRet {};
    TCurrency vISSRet;
    TnfindISS indISS {};
    QString cServico;
    int cMun = 0;
    int cPais = 0;
    QString nProcesso;
    TnfindIncentivo indIncentivo {};
};

// ICMS sharing with the consumer's state; written only when pICMSInterPart is above 0.
struct TICMSUFDest : TAtribuivel<TICMSUFDest> {
    TCurrency vBCUFDest;
    TCurrency vBCFCPUFDest;
    TCurrency pFCPUFDest;
    TCurrency pICMSUFDest;
    TCurrency pICMSInter;
    TCurrency pICMSInterPart;
    TCurrency vFCPUFDest;
    TCurrency vICMSUFDest;
    TCurrency vICMSUFRemet;
};

struct TImposto : TAtribuivel<TImposto> {
    TCurrency vTotTrib; // approximate total of the item's taxes
    TICMS ICMS;
    TIPI IPI;
    TII II;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
    TICMSUFDest ICMSUFDest;
};
