#pragma once
// The DANFE report that a fiscal component may link: the receipt-printing area provides the
// ESC/POS and report-form variants; the fiscal documents only call these operations.

#include "fiscal/model/TiposIdentificacao.h"

#include <QByteArray>

class TNFe;

class TVEZuDFeDANFeReport {
public:
    virtual ~TVEZuDFeDANFeReport() = default;
    // The print format a new document takes as its ide.tpImp.
    virtual TnfTipoImpressao TipoDANFE() const = 0;
    virtual void ImprimirDANFE(const TNFe& NFe) = 0;
    virtual void ImprimirDANFEPDF(const TNFe& NFe) = 0;
    virtual void ImprimirDANFEPDF(QByteArray& Stream, const TNFe& NFe) = 0;
};
