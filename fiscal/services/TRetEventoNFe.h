#pragma once
// One processed event of a document (procEventoNFe: the event and the authority's answer), as the
// situation query returns the events registered for the document: the fields of the event and of
// each answer to it, read from the parsed tree.

#include "fiscal/model/TiposEventos.h"
#include "fiscal/model/TiposIdentificacao.h"

#include <QDateTime>
#include <QString>

#include <vector>

struct TDetEventoLido {
    QString xCorrecao;
    QString xCondUso;
    QString nProt;
    QString xJust;
};

struct TInfEventoLido {
    QString id;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString CNPJ;
    QString chNFe;
    QDateTime dhEvento;
    TnfTpEvento tpEvento = TnfTpEvento::teCancelamento;
    int nSeqEvento = 0;
    QString versaoEvento;
    TDetEventoLido detEvento;
};

struct TRetEventoItem {
    QString Id;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chNFe;
    TnfTpEvento tpEvento = TnfTpEvento::teCancelamento;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QString emailDest;
    QDateTime dhRegEvento;
    QString nProt;
    QString XML; // the retEvento element
};

class TRetEventoNFe {
public:
    QString idLote;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString XML; // the procEventoNFe element
    TInfEventoLido InfEvento;
    std::vector<TRetEventoItem> retEvento;

    // Reads XML; false (never raising) when it is no processed event or reading failed.
    bool LerXml();
};
