#pragma once
// The reader of the event messages that come back from the tax authority or from storage: an
// evento element (an event as sent, with its signature) into InfEvento and signature, and the
// authority's answer (a batch answer retEnvEvento or a single retEvento) into retEvento, one item
// per answered event. A processed event (procEventoNFe: the event followed by its answer) gives
// both. The caller puts the text into Leitor.Arquivo; it is read from its parsed tree.

#include "fiscal/model/TLeitor.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/services/TInfEvento.h"

#include <QByteArray>
#include <QString>

class TRetEventoNFe {
public:
    qint64 idLote = 0;
    TLeitor Leitor;
    QString versao;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    TInfEvento InfEvento;
    TSignature signature;
    TRetInfEventoCollection retEvento;
    QByteArray XML; // kept by the caller beside the reader; the reader never sets it

    // True when an answer element was found, or none was but an event was; false (never raising)
    // when neither was found or the text could not be read. What was read before a failure stays.
    bool LerXml();
};

// The event layout version as written in verEvento, always in the "1.00" form whatever the
// workstation's regional settings: a text that is no number is kept as it stands.
QString VersaoEventoLida(const QString& verEvento);
