#pragma once
// One event about an authorised document (cancellation, correction letter, EPEC, the recipient's
// manifestations and the other event types) as the batch writer sends it, the authority's answer
// to it, and the lists they are kept in. Every object holds its children by value: copying an
// event copies its detail and lists.

#include "fiscal/model/TColecao.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TNFePartes.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/model/TiposEventos.h"
#include "fiscal/model/TiposIdentificacao.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The recipient of an EPEC.
struct TDestinatario {
    QString UF;
    QString CNPJCPF;
    QString idEstrangeiro;
    QString IE;
};

// One item of an extension request.
struct TitemPedidoCollectionItem {
    int numItem = 0;
    TCurrency qtdeItem;
};
using TitemPedidoCollection = TColecao<TitemPedidoCollectionItem>;

// A key of a document still pending, in an answer.
struct TRetchNFePendCollectionItem {
    QString ChavePend;
};
using TRetchNFePendCollection = TColecao<TRetchNFePendCollectionItem>;

// The correction letter's conditions of use, written when none is given.
extern const char* const kCondicaoUsoCCe;

class TDetEvento {
public:
    QString versao;
    QString descEvento;
    QString xCorrecao;
    QString xCondUso() const { return xCondUso_; }
    // An empty text stores the correction letter's fixed conditions of use.
    void SetxCondUso(const QString& valor);
    QString nProt;
    QString xJust;
    int cOrgaoAutor = 0;
    TnfTipoAutor tpAutor = TnfTipoAutor::taEmpresaEmitente;
    QString verAplic;
    QString chNFeRef;
    QDateTime dhEmi;
    TnfTipoNFe tpNF = TnfTipoNFe::tnSaida;
    QString IE;
    TDestinatario dest;
    TCurrency vNF;
    TCurrency vICMS;
    TCurrency vST;
    TitemPedidoCollection itemPedido;
    QString idPedidoCancelado;
    QDateTime dhEntrega;
    QString nDoc;
    QString xNome;
    double latGPS = 0;
    double longGPS = 0;
    QString hashComprovante;
    QDateTime dhHashComprovante;
    QString nProtEvento;
    TautXMLCollection autXML;
    TAutorizacao tpAutorizacao = TAutorizacao::taNaoPermite;
    QDateTime dhTentativaEntrega;
    int nTentativa = 0;
    TtpMotivo tpMotivo = TtpMotivo::tmNaoEncontrado;
    QString xJustMotivo;
    QString hashTentativaEntrega;
    QDateTime dhHashTentativaEntrega;
    QString UF;

private:
    QString xCondUso_;
};

class TInfEvento {
public:
    QString id;
    // The stored code when not 0, else the number of the key's first two digits (0 when they are
    // no number).
    int cOrgao() const;
    void SetcOrgao(int valor) { cOrgao_ = valor; }
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString CNPJ;
    QString chNFe;
    QDateTime dhEvento;
    TnfTpEvento tpEvento = TnfTpEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString versaoEvento;
    TDetEvento detEvento;

    // What the batch writer puts in descEvento; empty for a type without one.
    QString DescEvento() const;
    // The six-digit code of tpEvento; empty when the type has none.
    QString TipoEvento() const;
    // The printed title of an event type; "Não Definido" for a type without one.
    static QString DescricaoTipoEvento(TnfTpEvento tipo);

private:
    int cOrgao_ = 0;
};

// The authority's answer to one event.
struct TRetInfEvento {
    QString Id;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chNFe;
    TnfTpEvento tpEvento = TnfTpEvento::teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QString emailDest;
    int cOrgaoAutor = 0;
    QDateTime dhRegEvento;
    QString nProt;
    TRetchNFePendCollection chNFePend;
    // As read: the answer's infEvento with the XML declaration in front. After a sending: the
    // processed event (event and answer) of a registered event, empty otherwise.
    QByteArray XML;
    QString NomeArquivo; // the file the processed event was saved in
};

// One event of a batch.
struct TInfEventoCollectionItem {
    TInfEvento InfEvento;
    TSignature signature;
    TRetInfEvento RetInfEvento;
    QString XML; // the text the event was read from
};
using TInfEventoCollection = TColecao<TInfEventoCollectionItem>;

// One answer of an answer batch.
struct TRetInfEventoCollectionItem {
    TRetInfEvento RetInfEvento;
};
using TRetInfEventoCollection = TColecao<TRetInfEventoCollectionItem>;
