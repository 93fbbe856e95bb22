#pragma once
// The DANFE report that a fiscal component may link: the receipt-printing area provides the
// ESC/POS and report-form variants; the fiscal documents only call these operations. A layout a
// variant does not draw raises "Não implementado".

#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/services/EVEZuNFeException.h"

#include <QByteArray>
#include <QString>

class TNFe;
class TVEZuNFe;

class TVEZuDFeDANFeReport {
public:
    virtual ~TVEZuDFeDANFeReport() = default;
    // The print format a new document takes as its ide.tpImp.
    virtual TnfTipoImpressao TipoDANFE() const = 0;
    virtual void ImprimirDANFE(const TNFe& NFe) = 0;
    virtual void ImprimirDANFEPDF(const TNFe& NFe) = 0;
    virtual void ImprimirDANFEPDF(QByteArray& Stream, const TNFe& NFe) = 0;
    virtual void ImprimirDANFECancelado(const TNFe& NFe) { NaoImplementado(NFe); }
    virtual void ImprimirDANFEResumido(const TNFe& NFe) { NaoImplementado(NFe); }
    virtual void ImprimirDANFEResumidoPDF(const TNFe& NFe) { NaoImplementado(NFe); }
    virtual void ImprimirDANFEResumidoPDF(QByteArray& Stream, const TNFe& NFe)
    {
        Stream.clear();
        NaoImplementado(NFe);
    }
    // The events of the linked component's EventoNFe (about that document when one is given).
    virtual void ImprimirEVENTO(const TNFe* NFe) { NaoImplementado(NFe); }
    virtual void ImprimirEVENTOPDF(const TNFe* NFe) { NaoImplementado(NFe); }
    // The linked component's number voiding (its InutNFe).
    virtual void ImprimirINUTILIZACAO() { NaoImplementado(nullptr); }
    virtual void ImprimirINUTILIZACAOPDF() { NaoImplementado(nullptr); }
    // The file of the last PDF made; empty when none.
    virtual QString ArquivoPDF() const { return QString(); }
    // The back-link to the component that links the report; null when it unlinks it.
    virtual void SetVEZuNFe(TVEZuNFe* AVEZuNFe) { (void)AVEZuNFe; }

private:
    [[noreturn]] static void NaoImplementado(const void*)
    {
        throw EVEZuNFeException(QStringLiteral("Não implementado"));
    }
    [[noreturn]] static void NaoImplementado(const TNFe& NFe) { NaoImplementado(&NFe); }
};
