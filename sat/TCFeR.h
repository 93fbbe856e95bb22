#pragma once
// The CF-e XML reader: fills a TCFe from the complete document the SAT returns (or from any CF-e
// text) through its parsed tree. A document completed by the SAT (one with nserieSAT) clears the
// model first; any other text is laid over the model and appends to its lists. The version tests
// use the layout of the document read (infCFe versao).

#include "sat/TCFe.h"

#include <QString>

class TVEZuXmlNode;

class TCFeR {
public:
    explicit TCFeR(TCFe* AOwner); // the document is not owned

    TCFe* const CFe;
    QString Arquivo; // the text to read, without its declaration

    // Reads Arquivo into CFe; true. A text that does not parse or carries a DTD raises
    // EVEZuXmlException; an nItem that is no whole number, or a malformed date or time, raises
    // EConvertError. What was read before stays in the model.
    bool LerXml();

private:
    bool Desde(double versao) const;
    void LerIde(TVEZuXmlNode* ide);
    void LerEmit(TVEZuXmlNode* emitente);
    void LerItem(TVEZuXmlNode* det);
    void LerImposto(TVEZuXmlNode* imposto, TCFe::TImposto& destino);
    void LerTotal(TVEZuXmlNode* total);
    void LerPgto(TVEZuXmlNode* pgto);
    void LerInfAdic(TVEZuXmlNode* infAdic);
};
