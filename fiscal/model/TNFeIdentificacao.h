#pragma once
// Document model: the document's Id and version, and the identification group (ide) with the
// documents it references (NFref).

#include "fiscal/model/TColecao.h"
#include "fiscal/model/TiposIdentificacao.h"

#include <QDateTime>
#include <QString>

// infNFe: ID is "NFe" followed by the access key (the writer sets it); Versao the layout version.
struct TInfNFe : TAtribuivel<TInfNFe> {
    QString ID;
    double Versao = 0;
};

// A referenced paper NF (model 1/1A).
struct TRefNF : TAtribuivel<TRefNF> {
    int cUF = 0;
    QString AAMM;
    QString CNPJ;
    int modelo = 0;
    int serie = 0;
    int nNF = 0;
};

// A referenced rural producer's NF.
struct TRefNFP : TAtribuivel<TRefNFP> {
    int cUF = 0;
    QString AAMM;
    QString CNPJCPF;
    QString IE;
    QString modelo;
    int serie = 0;
    int nNF = 0;
};

// A referenced fiscal-printer coupon.
struct TRefECF : TAtribuivel<TRefECF> {
    TnfECFModRef modelo = TnfECFModRef::ECFModRefVazio;
    QString nECF;
    QString nCOO;
};

// One referenced document; the writer decides from its contents which kinds it carries.
struct TNFrefCollectionItem : TAtribuivel<TNFrefCollectionItem> {
    QString refNFe;
    QString refNFeSig;
    QString refCTe;
    TRefNF RefNF;
    TRefNFP RefNFP;
    TRefECF RefECF;
};
using TNFrefCollection = TColecao<TNFrefCollectionItem>;

// ide. Dates are the zero date (a null QDateTime) until set; dEmi is dhEmi from layout 3.10.
struct TIde : TAtribuivel<TIde> {
    int cUF = 0;
    int cNF = 0; // the writer takes it back from the key it computes
    QString natOp;
    TnfIndicadorPagamento indPag = TnfIndicadorPagamento::ipVista;
    int modelo = 0;
    int serie = 0;
    int nNF = 0;
    QDateTime dEmi;
    QDateTime dSaiEnt;
    QDateTime hSaiEnt;
    TnfTipoNFe tpNF = TnfTipoNFe::tnEntrada;
    TnfDestinoOperacao idDest = TnfDestinoOperacao::doInterna;
    int cMunFG = 0;
    TNFrefCollection NFref;
    TnfTipoImpressao tpImp = TnfTipoImpressao::tiSemGeracao;
    TnfTipoEmissao tpEmis = TnfTipoEmissao::teNormal;
    int cDV = 0;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taProducao;
    TnfFinalidadeNFe finNFe = TnfFinalidadeNFe::fnNormal;
    TnfConsumidorFinal indFinal = TnfConsumidorFinal::cfNao;
    TnfPresencaComprador indPres = TnfPresencaComprador::pcNao;
    TindIntermed indIntermed = TindIntermed::iiSemOperacao;
    TnfProcessoEmissao procEmi = TnfProcessoEmissao::peAplicativoContribuinte;
    QString verProc;
    QDateTime dhCont;
    QString xJust;
};
