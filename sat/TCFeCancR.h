#pragma once
// The CF-e cancellation reader: clears the model and fills it from a complete cancellation
// through its parsed tree. The first dEmi and hEmi inside infCFe are the cancellation's own.

#include <QString>

class TCFeCanc;

class TCFeCancR {
public:
    explicit TCFeCancR(TCFeCanc* AOwner); // the document is not owned

    TCFeCanc* const CFeCanc;
    QString Arquivo; // the text to read, without its declaration

    // True. Raises EVEZuXmlException for a text that does not parse or carries a DTD, and
    // EConvertError for a malformed date or time.
    bool LerXml();
};
