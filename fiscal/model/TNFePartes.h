#pragma once
// Document model: the parties of the document: issuer, issuing tax office of a one-off document,
// recipient, pick-up and delivery places, and the persons authorised to obtain the XML.

#include "fiscal/model/TColecao.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TiposIdentificacao.h"

#include <QDateTime>
#include <QString>

// The fields of an address of the issuer or of the recipient (enderEmit, enderDest). The document
// sets the country of both to 1058 "BRASIL".
struct TCamposEndereco {
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF; // "EX" marks a foreign address
    int CEP = 0;
    int cPais = 0;
    QString xPais;
    QString fone;
};
struct TenderEmit : TCamposEndereco, TAtribuivel<TenderEmit> { };
struct TenderDest : TCamposEndereco, TAtribuivel<TenderDest> { };

struct TEmit : TAtribuivel<TEmit> {
    QString CNPJCPF; // written as CNPJ or CPF by its number of digits
    QString xNome;
    QString xFant;
    TenderEmit EnderEmit;
    QString IE;
    QString IEST;
    QString IM;
    QString CNAE;
    TnfCRT CRT = TnfCRT::crtRegimeNormal;
};

// The issuing tax office: a document is a one-off office document exactly when CNPJ is set, and
// its access key then takes this CNPJ instead of the issuer's.
struct TAvulsa : TAtribuivel<TAvulsa> {
    QString CNPJ;
    QString xOrgao;
    QString matr;
    QString xAgente;
    QString fone;
    QString UF;
    QString nDAR;
    QDateTime dEmi;
    TCurrency vDAR;
    QString repEmi;
    QDateTime dPag;
};

struct TDest : TAtribuivel<TDest> {
    QString CNPJCPF;
    QString idEstrangeiro;
    QString xNome;
    TenderDest EnderDest;
    TnfindIEDest indIEDest = TnfindIEDest::inContribuinte;
    QString IE;
    QString ISUF;
    QString IM;
    QString Email;
};

// The fields of a pick-up or delivery place; a place is written only when its xLgr is filled.
struct TCamposLocal {
    QString CNPJCPF;
    QString xNome;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString UF;
    int CEP = 0;
    int cPais = 0;
    QString xPais;
    QString fone;
    QString Email;
    QString IE;
};
struct TRetirada : TCamposLocal, TAtribuivel<TRetirada> { };
struct TEntrega : TCamposLocal, TAtribuivel<TEntrega> { };

struct TautXMLCollectionItem : TAtribuivel<TautXMLCollectionItem> {
    QString CNPJCPF;
};
using TautXMLCollection = TColecao<TautXMLCollectionItem>;
