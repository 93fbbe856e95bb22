#pragma once
// Document model: the product group of an item (prod) with its detail lists: NVE codes, presumed
// credits, import declarations with their additions, exports, batches, the new vehicle, medicines,
// weapons and fuel.

#include "fiscal/model/TColecao.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TiposItens.h"

#include <QDateTime>
#include <QString>

struct TNVECollectionItem : TAtribuivel<TNVECollectionItem> {
    QString NVE;
};
using TNVECollection = TColecao<TNVECollectionItem>;

// A presumed-credit group (gCred).
struct TCredPresumidoCollectionItem : TAtribuivel<TCredPresumidoCollectionItem> {
    QString cCredPresumido;
    double pCredPresumido = 0;
    double vCredPresumido = 0;
};
using TCredPresumidoCollection = TColecao<TCredPresumidoCollectionItem>;

// An addition of an import declaration.
struct TAdiCollectionItem : TAtribuivel<TAdiCollectionItem> {
    int nAdicao = 0;
    int nSeqAdi = 0;
    QString cFabricante;
    TCurrency vDescDI;
    QString nDraw;
};
using TAdiCollection = TColecao<TAdiCollectionItem>;

// An import declaration (DI).
struct TDICollectionItem : TAtribuivel<TDICollectionItem> {
    QString nDi;
    QDateTime dDi;
    QString xLocDesemb;
    QString UFDesemb;
    QDateTime dDesemb;
    TnfTipoViaTransp tpViaTransp {};
    TCurrency vAFRMM;
    TnfTipoIntermedio tpIntermedio = TnfTipoIntermedio::tiContaPropria;
    QString CNPJ;
    QString UFTerceiro;
    QString cExportador;
    TAdiCollection adi;
};
using TDICollection = TColecao<TDICollectionItem>;

struct TdetExportCollectionItem : TAtribuivel<TdetExportCollectionItem> {
    QString nDraw;
    QString nRE;
    QString chNFe;
    TCurrency qExport;
};
using TdetExportCollection = TColecao<TdetExportCollectionItem>;

// A batch of the item (traceability).
struct TRastroCollectionItem : TAtribuivel<TRastroCollectionItem> {
    QString nLote;
    TCurrency qLote;
    QDateTime dFab;
    QDateTime dVal;
    QString cAgreg;
};
using TRastroCollection = TColecao<TRastroCollectionItem>;

// A new vehicle (veicProd).
struct TveicProd : TAtribuivel<TveicProd> {
    TnfTipoOperacao tpOP = TnfTipoOperacao::toVendaConcessionaria;
    QString chassi;
    QString cCor;
    QString xCor;
    QString pot;
    QString Cilin;
    QString pesoL;
    QString pesoB;
    QString nSerie;
    QString tpComb;
    QString nMotor;
    QString CMT;
    QString dist;
    int anoMod = 0;
    int anoFab = 0;
    QString tpPint;
    int tpVeic = 0;
    int espVeic = 0;
    QString VIN;
    TnfCondicaoVeiculo condVeic = TnfCondicaoVeiculo::cvAcabado;
    QString cMod;
    QString cCorDENATRAN;
    int lota = 0;
    int tpRest = 0;

    // The printed description of the fuel: "07 - ELETRICO/FONTE EXTERNA" for tpComb 7 (or "07"),
    // tpComb itself when it is no known code.
    QString CombDescricao() const;
};

struct TmedCollectionItem : TAtribuivel<TmedCollectionItem> {
    QString cProdANVISA;
    QString xMotivoIsencao;
    QString nLote;
    TCurrency qLote;
    QDateTime dFab;
    QDateTime dVal;
    TCurrency vPMC;
};
using TmedCollection = TColecao<TmedCollectionItem>;

struct TarmaCollectionItem : TAtribuivel<TarmaCollectionItem> {
    TnfTipoArma tpArma = TnfTipoArma::taUsoPermitido;
    QString nSerie;
    QString nCano;
    QString descr;
};
using TarmaCollection = TColecao<TarmaCollectionItem>;

struct TCIDE : TAtribuivel<TCIDE> {
    TCurrency qBCProd;
    TCurrency vAliqProd;
    TCurrency vCIDE;
};

struct TICMSComb : TAtribuivel<TICMSComb> {
    TCurrency vBCICMS;
    TCurrency vICMS;
    TCurrency vBCICMSST;
    TCurrency vICMSST;
};

struct TICMSInter : TAtribuivel<TICMSInter> {
    TCurrency vBCICMSSTDest;
    TCurrency vICMSSTDest;
};

struct TICMSCons : TAtribuivel<TICMSCons> {
    TCurrency vBCICMSSTCons;
    TCurrency vICMSSTCons;
    QString UFcons;
};

// Pump meter readings of a fuel sale.
struct Tencerrante : TAtribuivel<Tencerrante> {
    int nBico = 0;
    int nBomba = 0;
    int nTanque = 0;
    TCurrency vEncIni;
    TCurrency vEncFin;
};

struct TorigCombCollectionItem : TAtribuivel<TorigCombCollectionItem> {
    TindImport indImport = TindImport::iiNacional;
    int cUFOrig = 0;
    TCurrency pOrig;
};
using TorigCombCollection = TColecao<TorigCombCollectionItem>;

// Fuel detail (comb).
struct TComb : TAtribuivel<TComb> {
    int cProdANP = 0;
    TCurrency pMixGN;
    QString descANP;
    TCurrency pGLP;
    TCurrency pGNn;
    TCurrency pGNi;
    TCurrency vPart;
    QString CODIF;
    TCurrency qTemp;
    QString UFcons;
    TCIDE CIDE;
    TICMSComb ICMS;
    TICMSInter ICMSInter;
    TICMSCons ICMSCons;
    Tencerrante encerrante;
    TCurrency pBio;
    TorigCombCollection origComb;
};

// prod. nItem is the item number of the det group (the issuing code numbers items from 1); IndTot
// is the element indTot; CredPresumido holds the gCred groups.
struct TProd : TAtribuivel<TProd> {
    QString cProd;
    int nItem = 0;
    QString cEAN;
    QString cBarra;
    QString xProd;
    QString NCM;
    TNVECollection NVE;
    QString EXTIPI;
    QString CFOP;
    QString uCom;
    TCurrency qCom;
    double vUnCom = 0;
    TCurrency vProd;
    QString cEANTrib;
    QString cBarraTrib;
    QString uTrib;
    TCurrency qTrib;
    double vUnTrib = 0;
    TCurrency vFrete;
    TCurrency vSeg;
    TCurrency vDesc;
    TCurrency vOutro;
    TnfIndicadorTotal IndTot = TnfIndicadorTotal::itSomaTotalNFe;
    TDICollection DI;
    QString xPed;
    QString nItemPed;
    TdetExportCollection detExport;
    TRastroCollection rastro;
    TveicProd veicProd;
    TmedCollection med;
    TarmaCollection arma;
    TComb comb;
    QString nRECOPI;
    QString nFCI;
    QString CEST;
    TnfIndEscala indEscala = TnfIndEscala::ieNenhum;
    QString CNPJFab;
    QString cBenef;
    TCredPresumidoCollection CredPresumido;
};
