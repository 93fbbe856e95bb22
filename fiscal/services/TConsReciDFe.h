#pragma once
// The receipt query (consReci + the document kind: consReciNFe), written through the tag writer.

#include "fiscal/model/TiposIdentificacao.h"

#include <QString>

#include <memory>

class TGerador;

class TConsReciDFe {
public:
    // ANameSpace is the namespace attribute text (xmlns="...").
    TConsReciDFe(const QString& AVersao, const QString& AtagGrupoMsg, const QString& ANameSpace);
    ~TConsReciDFe();
    TConsReciDFe(const TConsReciDFe&) = delete;
    TConsReciDFe& operator=(const TConsReciDFe&) = delete;

    std::unique_ptr<TGerador> Gerador;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString nRec;

    bool GerarXML(); // true when no alert
    QString ObterNomeArquivo() const; // the receipt's digits + "-ped-rec.xml"

private:
    QString versao_;
    QString tagGrupoMsg_;
    QString nameSpace_;
};
