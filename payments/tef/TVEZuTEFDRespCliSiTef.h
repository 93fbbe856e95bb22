#pragma once
// The answer of the pinpad client: the fields the library handed over during a transaction, by
// the library's field codes, stored escaped ("\x" and two hexadecimal digits for every byte below
// 32 or above 127).

#include "payments/tef/TVEZuTEFDResp.h"

#include <QByteArray>

class TVEZuTEFDRespCliSiTef : public TVEZuTEFDResp {
public:
    TVEZuTEFDRespCliSiTef() { TipoGP = gpCliSiTef; }

    void ConteudoToProperty() override;
    // Stores one field as it came from the library. The codes 141, 142, 600 to 607 and 611 to 624
    // accumulate at the sequences 001, 002, ...; every other code replaces its sequence 000.
    void GravaInformacao(int identificacao, const QByteArray& informacao);
};

// Every byte below 32 or above 127 as "\x" and two upper-case hexadecimal digits.
QString EscapaCliSiTef(const QByteArray& texto);
// The reverse: every "\x" and two hexadecimal digits back to its byte.
QByteArray DesescapaCliSiTef(const QString& texto);
