#pragma once
// The answer of the situation query (retConsSitNFe): the document's status, its authorisation
// protocol, the cancellation of the older layouts and the events registered for the document. A
// synchronous batch answer is read with it too, once its root is renamed. The caller puts the
// answer text into Leitor.Arquivo; it is read from its parsed tree.

#include "fiscal/model/TColecao.h"
#include "fiscal/model/TLeitor.h"
#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/services/TRetEventoNFe.h"

#include <QDateTime>
#include <QString>

#include <memory>

class TProcNFe;

// One registered event of the answer, with the reader of its processed event.
struct TRetEventoNFeCollectionItem {
    TRetEventoNFe RetEventoNFe;
};
using TRetEventoNFeCollection = TColecao<TRetEventoNFeCollectionItem>;

struct TRetCancNFe {
    QString versao;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString chNFE;
    QDateTime dhRecbto;
    QString nProt;
};

class TRetConsSitNFe {
public:
    TRetConsSitNFe();
    ~TRetConsSitNFe();
    TRetConsSitNFe(const TRetConsSitNFe&) = delete;
    TRetConsSitNFe& operator=(const TRetConsSitNFe&) = delete;

    TLeitor Leitor;
    QString versao;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString chNfe; // the answer's own key, else that of its protocol
    std::unique_ptr<TProcNFe> protNFe;
    TRetCancNFe retCancNFe;
    TRetEventoNFeCollection procEventoNFe; // recreated at every reading
    QString nRec;
    QString XMLprotNFe; // the whole protNFe element, tags included

    // True when the answer element was found and read; false (never raising) otherwise. The
    // answer's own fields come from the answer element itself, never from its protocol or events.
    bool LerXml();
};
