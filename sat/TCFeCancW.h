#pragma once
// The CF-e cancellation writer. The application form holds chCanc, the software house, signAC and
// the cash register (with empty emit, dest and total groups): the text handed to the SAT. The full
// form holds every field, as the SAT returns it; for a signed document it carries the Id with the
// "CFe" prefix its signature refers to and the texts as read, so the signature still verifies.
// The output starts with the XML declaration.

#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TGerador.h"
#include "sat/TCFeCanc.h"
#include "sat/TOpcoesEscritorCFe.h"

#include <QString>

class TCFeCancW {
public:
    explicit TCFeCancW(TCFeCanc* AOwner); // the document is not owned
    TCFeCancW(const TCFeCancW&) = delete;
    TCFeCancW& operator=(const TCFeCancW&) = delete;

    TCFeCanc* const CFeCanc;
    TGerador Gerador;
    TOpcoesEscritorCFe Opcoes;

    // Writes the document into Gerador.ArquivoFormatoXML; true when no alert was raised.
    bool GerarXml(bool ApenasTagsAplicacao);
    // The key's digits followed by "-can-cfe.xml".
    QString ObterNomeArquivo() const;

private:
    void Texto(const QString& ID, const QString& TAG, int min, int max, int ocorrencias, const QString& valor,
        const QString& Descricao);
    void GerarIde();
    void GerarEmit();
    void GerarInfAdic();

    bool apenasAplicacao_ = false;
    bool comoAssinado_ = false;
};
