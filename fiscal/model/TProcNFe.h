#pragma once
// The tax authority's authorisation protocol of one document, and the assembler of the authorised
// document (nfeProc: the signed NFe followed by its protNFe), from texts or from files.

#include "fiscal/model/TiposIdentificacao.h"
#include <QDateTime>
#include <QString>

#include <memory>

class TGerador;

class TProcNFe {
public:
    TProcNFe();
    ~TProcNFe();
    TProcNFe(const TProcNFe&) = delete;
    TProcNFe& operator=(const TProcNFe&) = delete;

    std::unique_ptr<TGerador> Gerador; // holds the result XML and the alert list
    QString PathNFe;
    QString PathRetConsReciNFe;
    QString PathRetConsSitNFe;
    TnfTipoAmbiente tpAmb;
    QString verAplic;
    QString chNFe;
    QDateTime dhRecbto;
    QString nProt; // empty: there is no protocol
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString Versao;
    int cMsg = 0;
    QString xMsg;
    QString XML_NFe;
    QString XML_prot;

    // Copies everything but the writer.
    void Assign(const TProcNFe& Source);
    // Assembles the nfeProc text into Gerador->ArquivoFormatoXML; true when no alert arose. Nothing
    // is written (and the result is false) unless both the document and its protocol are at hand.
    bool GerarXML();

private:
    QString ProtocoloDosCampos() const;
    QString ProtocoloDoRecibo();
    QString ProtocoloDaSituacao();
};
