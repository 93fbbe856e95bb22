#pragma once
// The number-voiding request (inutNFe): its writer, and its reader for a stored request or proof.

#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/services/TRetInutNFe.h"

#include <QString>

#include <memory>

class TSignature;

class TinutNFe {
public:
    TinutNFe();
    ~TinutNFe();
    TinutNFe(const TinutNFe&) = delete;
    TinutNFe& operator=(const TinutNFe&) = delete;

    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    int cUF = 0;
    int ano = 0; // a year above 2000 is written (and kept) as its last two digits
    QString CNPJ; // or, in the state 51, a CPF
    int modelo = 0;
    int serie = 0;
    int nNFIni = 0;
    int nNFFin = 0;
    QString xJust;
    QString ID;
    QString Versao;
    QString XML;
    TRetInutNFe RetInutNFe;
    std::unique_ptr<TSignature> signature;

    // Computes ID and writes the request (with the signature block when it has a reference URI).
    QString GerarXML();
    QString ObterNomeArquivo() const; // the ID's digits + "-ped-inu.xml"
    bool LerXML(const QString& CaminhoArquivo);
    bool LerXMLFromString(const QString& AXML);
};
