#pragma once
// Document model: additional information, export, purchase and sugar-cane data, the NFC-e supplement
// (QR code and query address) and the technical responsible of the issuing software.

#include "fiscal/model/TColecao.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TiposPagamentos.h"

#include <QString>

// An observation for the taxpayer or for the tax office: xCampo is written as the attribute.
struct TobsContCollectionItem : TAtribuivel<TobsContCollectionItem> {
    QString xCampo;
    QString xTexto;
};
using TobsContCollection = TColecao<TobsContCollectionItem>;

struct TobsFiscoCollectionItem : TAtribuivel<TobsFiscoCollectionItem> {
    QString xCampo;
    QString xTexto;
};
using TobsFiscoCollection = TColecao<TobsFiscoCollectionItem>;

// A referenced process.
struct TprocRefCollectionItem : TAtribuivel<TprocRefCollectionItem> {
    QString nProc;
    TnfIndicadorProcesso indProc {};
    TtpAto tpAto {};
};
using TprocRefCollection = TColecao<TprocRefCollectionItem>;

struct TInfAdic : TAtribuivel<TInfAdic> {
    QString infAdFisco;
    QString infCpl;
    TobsContCollection obsCont;
    TobsFiscoCollection obsFisco;
    TprocRefCollection procRef;
};

// UFembarq and xLocEmbarq serve layouts before 3.10, the other three the later layouts.
struct TExporta : TAtribuivel<TExporta> {
    QString UFembarq;
    QString xLocEmbarq;
    QString UFSaidaPais;
    QString xLocExporta;
    QString xLocDespacho;
};

struct TCompra : TAtribuivel<TCompra> {
    QString xNEmp;
    QString xPed;
    QString xCont;
};

// A day's supply of cane.
struct TForDiaCollectionItem : TAtribuivel<TForDiaCollectionItem> {
    int dia = 0;
    TCurrency qtde;
};
using TForDiaCollection = TColecao<TForDiaCollectionItem>;

struct TDeducCollectionItem : TAtribuivel<TDeducCollectionItem> {
    QString xDed;
    TCurrency vDed;
};
using TDeducCollection = TColecao<TDeducCollectionItem>;

struct TCana : TAtribuivel<TCana> {
    QString safra;
    QString ref;
    TForDiaCollection fordia;
    double qTotMes = 0;
    double qTotAnt = 0;
    double qTotGer = 0;
    TDeducCollection deduc;
    TCurrency vFor;
    TCurrency vTotDed;
    TCurrency vLiqFor;
};

// The NFC-e supplement: signing an NFC-e fills both; written only when qrCode is filled.
struct TinfNFeSupl : TAtribuivel<TinfNFeSupl> {
    QString qrCode;
    QString urlChave;
};

// The technical responsible. The writer takes the security code and its identifier from its own
// settings; idCSRT and hashCSRT are what a reader found.
struct TinfRespTec : TAtribuivel<TinfRespTec> {
    QString CNPJ;
    QString xContato;
    QString email;
    QString fone;
    int idCSRT = 0;
    QString hashCSRT;
};
