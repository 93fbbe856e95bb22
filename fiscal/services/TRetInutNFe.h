#pragma once
// The answer of a number voiding (retInutNFe), read from its parsed tree.

#include "fiscal/model/TiposIdentificacao.h"

#include <QDateTime>
#include <QString>

class TVEZuXmlNode;

class TRetInutNFe {
public:
    QString versao;
    QString Id;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QString xJust;
    int cUF = 0;
    int ano = 0;
    QString CNPJ; // or the CPF
    int Modelo = 0;
    int Serie = 0;
    int nNFIni = 0;
    int nNFFin = 0;
    QDateTime dhRecbto;
    QString nProt;
    QString XmlRetorno;

    // The data element is the root's child retInutNFe, else its child infInut. False for an empty
    // text and when reading raised.
    bool LerXml();
    // Reads the fields from a document's root (for the voiding request's reader).
    void LerDaRaiz(const TVEZuXmlNode* raiz);
};
