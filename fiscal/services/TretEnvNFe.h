#pragma once
// The answer of an asynchronous batch sending (retEnviNFe): the batch's status and its receipt.
// The caller puts the answer text into Leitor.Arquivo; it is read from its parsed tree.

#include "fiscal/model/TLeitor.h"
#include "fiscal/model/TiposIdentificacao.h"

#include <QDateTime>
#include <QString>

struct TInfREC {
    QString nRec; // receipt number of the batch
    QDateTime dhRecbto;
    int tMed = 0; // the authority's average processing time, seconds
};

class TretEnvNFe {
public:
    TLeitor Leitor;
    QString versao;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    TInfREC infRec;

    // True when the answer element was found and read; false (never raising) otherwise, the fields
    // read before a failure keeping their values.
    bool LerXml();
};
