#pragma once
// The protocol query (consSitNFe), written through the tag writer.

#include "fiscal/model/TiposIdentificacao.h"

#include <QString>

#include <memory>

class TGerador;

class TConsSitNFe {
public:
    TConsSitNFe();
    ~TConsSitNFe();
    TConsSitNFe(const TConsSitNFe&) = delete;
    TConsSitNFe& operator=(const TConsSitNFe&) = delete;

    std::unique_ptr<TGerador> Gerador; // holds the XML and the alerts
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString chNFe;
    QString Versao;

    // True when the writer raised no alert; the XML is written all the same.
    bool GerarXML();
    QString ObterNomeArquivo() const; // the key's digits + "-ped-sit.xml"
};
