#pragma once
// Document model: the transport (transp) and the billing (cobr) groups.

#include "fiscal/model/TColecao.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TiposPagamentos.h"

#include <QDateTime>
#include <QString>

// The carrier.
struct TTransporta : TAtribuivel<TTransporta> {
    QString CNPJCPF;
    QString xNome;
    QString IE;
    QString xEnder;
    QString xMun;
    QString UF;
};

// ICMS withheld on the transport.
struct TretTransp : TAtribuivel<TretTransp> {
    TCurrency vServ;
    TCurrency vBCRet;
    TCurrency pICMSRet;
    TCurrency vICMSRet;
    QString CFOP;
    int cMunFG = 0;
};

struct TveicTransp : TAtribuivel<TveicTransp> {
    QString placa;
    QString UF;
    QString RNTC;
};

// A trailer.
struct TreboqueCollectionItem : TAtribuivel<TreboqueCollectionItem> {
    QString placa;
    QString UF;
    QString RNTC;
};
using TreboqueCollection = TColecao<TreboqueCollectionItem>;

// A seal of a volume.
struct TLacresCollectionItem : TAtribuivel<TLacresCollectionItem> {
    QString nLacre;
};
using TLacresCollection = TColecao<TLacresCollectionItem>;

struct TVolCollectionItem : TAtribuivel<TVolCollectionItem> {
    int qVol = 0;
    QString esp;
    QString marca;
    QString nVol;
    TCurrency pesoL;
    TCurrency pesoB;
    TLacresCollection Lacres;
};
using TVolCollection = TColecao<TVolCollectionItem>;

// transp; modFrete starts at its first value (mfContaEmitente) and the issuing code sets it.
struct TTransp : TAtribuivel<TTransp> {
    TnfModalidadeFrete modFrete = TnfModalidadeFrete::mfContaEmitente;
    TTransporta Transporta;
    TretTransp retTransp;
    TveicTransp veicTransp;
    TVolCollection Vol;
    TreboqueCollection Reboque;
    QString vagao;
    QString balsa;
};

// The invoice.
struct TFat : TAtribuivel<TFat> {
    QString nFat;
    TCurrency vOrig;
    TCurrency vDesc;
    TCurrency vLiq;
};

// An instalment.
struct TDupCollectionItem : TAtribuivel<TDupCollectionItem> {
    QString nDup;
    QDateTime dVenc;
    TCurrency vDup;
};
using TDupCollection = TColecao<TDupCollectionItem>;

struct TCobr : TAtribuivel<TCobr> {
    TFat Fat;
    TDupCollection Dup;
};
