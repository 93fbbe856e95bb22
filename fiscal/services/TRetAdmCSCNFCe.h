#pragma once
// The answer of the CSC administration (retAdmCscNFCe): its status and the store's active codes.
// The codes are secrets of the store: kept in memory only, never saved nor logged.

#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/model/TiposServicos.h"

#include <QString>

#include <vector>

struct TRetdadosCscCollectionItem {
    int idCsc = 0;
    QString codigoCsc;
};

class TRetAdmCSCNFCe {
public:
    QString XmlRetorno; // the answer to read
    QString versao;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    TnfIndOperacao indOP = TnfIndOperacao::ioConsultaCSC;
    int cStat = 0;
    QString xMotivo;
    // One item per dadosCsc; one empty item when the answer has none.
    std::vector<TRetdadosCscCollectionItem> dadosCsc;

    // False (nothing read) without retAdmCscNFCe or for a text that does not parse.
    bool LerXml();
};
