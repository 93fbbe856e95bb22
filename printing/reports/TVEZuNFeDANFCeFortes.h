#pragma once
// The DANFCe as a report form: the sale (complete or summary) and the cancellation of an NFC-e
// printed on a printer of the system, in a preview, or written as a PDF file or bytes. The file
// of a PDF without a document name is the key's digits, "-cancelado" for the cancellation, and
// "-nfe.pdf", in the PDF folder.

#include "printing/TVEZuNFeDANFCEClass.h"
#include "printing/reports/TDFeReportFortes.h"

#include <QFont>

class TRelatorioBandas;

class TVEZuNFeDANFCeFortes : public TVEZuNFeDANFCEClass, public TSaidaRelatorio {
public:
    TVEZuNFeDANFCeFortes();

    QFont FonteLinhaItem; // "Lucida Console", 7 points
    int TamanhoLogoWidth = 77;
    int TamanhoLogoHeight = 50;

    void ImprimirDANFE(const TNFe& NFe) override { ImprimirDANFE(&NFe); }
    void ImprimirDANFE(const TNFe* NFe = nullptr);
    void ImprimirDANFEResumido(const TNFe& NFe) override { ImprimirDANFEResumido(&NFe); }
    void ImprimirDANFEResumido(const TNFe* NFe = nullptr);
    void ImprimirDANFEPDF(const TNFe& NFe) override { ImprimirDANFEPDF(&NFe); }
    void ImprimirDANFEPDF(QByteArray& Stream, const TNFe& NFe) override { ImprimirDANFEPDF(Stream, &NFe); }
    void ImprimirDANFEPDF(const TNFe* NFe = nullptr);
    void ImprimirDANFEPDF(QByteArray& Stream, const TNFe* NFe = nullptr);
    void ImprimirDANFEResumidoPDF(const TNFe& NFe) override { ImprimirDANFEResumidoPDF(&NFe); }
    void ImprimirDANFEResumidoPDF(QByteArray& Stream, const TNFe& NFe) override
    {
        ImprimirDANFEResumidoPDF(Stream, &NFe);
    }
    void ImprimirDANFEResumidoPDF(const TNFe* NFe = nullptr);
    void ImprimirDANFEResumidoPDF(QByteArray& Stream, const TNFe* NFe = nullptr);
    void ImprimirDANFECancelado(const TNFe& NFe) override { ImprimirEVENTO(&NFe); }
    void ImprimirDANFECancelado(const TNFe* NFe = nullptr) { ImprimirEVENTO(NFe); }
    void ImprimirEVENTO(const TNFe* NFe = nullptr) override;
    void ImprimirEVENTOPDF(const TNFe* NFe = nullptr) override;
    void ImprimirEVENTOPDF(QByteArray& Stream, const TNFe* NFe = nullptr);

    // The last PDF written, for the fiscal component's mail.
    QString ArquivoPDF() const override { return TSaidaRelatorio::ArquivoPDF(); }

    // The job title: the document name, or the key's digits, "-cancelado" for the cancellation
    // and "-nfe.xml".
    QString TituloDocumento(const TNFe& nfe, bool cancelamento) const;

private:
    enum class TSaida { Impressora, Pdf, Stream };
    // One job: the form made for the document, set up and sent where asked.
    void Executar(const TNFe* NFe, bool resumido, bool cancelamento, TSaida saida, QByteArray* stream = nullptr);
    const TNFe& Documento(const TNFe* NFe) const;
};
