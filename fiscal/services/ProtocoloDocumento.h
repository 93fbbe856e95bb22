#pragma once
// What the sending and query services do with a document once the authority's protocol for it is
// known: check the digest the authority received, assemble the authorised document (nfeProc) and
// save it.

#include <QString>

class NotaFiscal;
class TVEZuNFe;

// The protocol's digest against the document's (`Maiusculas`: compared in upper case). With
// Geral.ValidarDigest on, a difference raises EVEZuNFeException "DigestValue do documento <key>
// não confere."; with it off the difference is logged, never taken silently. An empty digest on
// either side is not compared.
void ConfereDigest(TVEZuNFe& componente, const NotaFiscal& nota, const QString& digVal, bool Maiusculas = false);
// XMLOriginal := the nfeProc of the document's XML (its declaration dropped) and the protocol
// element, with the configuration's writer options. Raises EVEZuNFeException when it cannot be
// assembled: the document keeps its XML.
void MontaNFeProc(TVEZuNFe& componente, NotaFiscal& nota, const QString& xmlDocumento, const QString& xmlProtocolo,
    const QString& versao);
// With Arquivos.Salvar on, and Arquivos.SalvarApenasNFeProcessadas off or the document processed:
// the file of NomeArq is overwritten when it exists, then the document is saved under its full name
// when that is another file (or nothing was written).
void SalvaNFeProc(TVEZuNFe& componente, NotaFiscal& nota);
