#pragma once
// The steps of issuing the sale's NFC-e in the issuing window, in the order they run: on line, then
// the off-line issue. The window reports each step before it runs it; a test watches them and may
// raise at one of them (with an exception that no step catches) to stand for the program ending
// there, and the log reads the same words.

#include <QList>

#include <functional>

enum class TEtapaEmissao {
    // On line.
    GeraDocumento = 1, // the document built and signed from the sale
    GravaGerada = 2, // the document stored 'G' before it travels
    TransmiteDocumento = 3, // the document sent to the authority
    GravaAutorizada = 4, // the authorised document stored 'C'
    ConfirmaVenda = 5, // the sale marked confirmed with the key, for the closing to post
    ConsultaProtocolo = 6, // the authority asked what it has for the key
    GravaConsultada = 7, // the document the query settled stored
    // Off line.
    GeraContingencia = 11, // the off-line document built, signed and validated
    MarcaOnLineContingencia = 12, // the on-line row of the sale turned 'F'
    GravaContingencia = 13, // the off-line document stored 'F'
    GeraDanfeContingencia = 14, // the DANFCe file of the off-line document
};

// Every step, in the order the window runs them.
const QList<TEtapaEmissao>& EtapasEmissao();
// The step's name as the enumeration gives it ("GravaGerada").
const char* NomeEtapaEmissao(TEtapaEmissao etapa);

// Reports the step to the watcher, if any.
void EtapaEmissao(TEtapaEmissao etapa);
// nullptr: nobody watches.
void DefineObservadorEmissao(std::function<void(TEtapaEmissao)> observador);
