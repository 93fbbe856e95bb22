#pragma once
// Document model: the totals (total). They hold what the issuing code put there: the model
// computes nothing.

#include "fiscal/model/TColecao.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TiposImpostos.h"

#include <QDateTime>

struct TICMSTot : TAtribuivel<TICMSTot> {
    TCurrency vBC;
    TCurrency vICMS;
    TCurrency vICMSDeson;
    TCurrency vFCPUFDest;
    TCurrency vICMSUFDest;
    TCurrency vICMSUFRemet;
    TCurrency vFCP;
    TCurrency vBCST;
    TCurrency vST;
    TCurrency vFCPST;
    TCurrency vFCPSTRet;
    TCurrency vProd;
    TCurrency vFrete;
    TCurrency vSeg;
    TCurrency vDesc;
    TCurrency vII;
    TCurrency vIPI;
    TCurrency vIPIDevol;
    TCurrency vPIS;
    TCurrency vCOFINS;
    TCurrency vOutro;
    TCurrency vNF;
    TCurrency vTotTrib;
    TCurrency vICMSMono;
    TCurrency vICMSMonoReten;
    TCurrency vICMSMonoRet;
    TCurrency qBCMono;
    TCurrency qBCMonoReten;
    TCurrency qBCMonoRet;
};

struct TISSQNtot : TAtribuivel<TISSQNtot> {
    TCurrency vServ;
    TCurrency vBC;
    TCurrency vISS;
    TCurrency vPIS;
    TCurrency vCOFINS;
    QDateTime dCompet;
    TCurrency vDeducao;
    TCurrency vOutro;
    TCurrency vDescIncond;
    TCurrency vDescCond;
    TCurrency vISSRet;
    TnfRegTribISSQN cRegTrib {};
};

// Federal withholdings.
struct TretTrib : TAtribuivel<TretTrib> {
    TCurrency vRetPIS;
    TCurrency vRetCOFINS;
    TCurrency vRetCSLL;
    TCurrency vBCIRRF;
    TCurrency vIRRF;
    TCurrency vBCRetPrev;
    TCurrency vRetPrev;
};

struct TTotal : TAtribuivel<TTotal> {
    TICMSTot ICMSTot;
    TISSQNtot ISSQNtot;
    TretTrib retTrib;
};
