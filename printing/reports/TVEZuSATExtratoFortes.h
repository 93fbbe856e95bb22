#pragma once
// The CF-e extrato as a report form: the sale (complete or summary) and the cancellation printed
// on a printer of the system, in a preview, or exported as set by Filtro (PDF to a file or to
// bytes). A PDF without a document name is "CFe-" (or "CFeCan-") and the key in groups of four
// joined by "_", in the PDF folder.

#include "printing/reports/TVEZuSATExtratoReportClass.h"

#include <QByteArray>

class TVEZuSATExtratoFortes : public TVEZuSATExtratoReportClass {
public:
    void ImprimirExtrato() override { ImprimirExtrato(nullptr); }
    void ImprimirExtratoResumido() override { ImprimirExtratoResumido(nullptr); }
    void ImprimirExtratoCancelamento() override { ImprimirExtratoCancelamento(nullptr, nullptr); }
    void ImprimirExtrato(const TCFe* ACFe);
    void ImprimirExtratoResumido(const TCFe* ACFe);
    void ImprimirExtratoCancelamento(const TCFe* ACFe, const TCFeCanc* ACFeCanc);
    // The PDF into the bytes (Filtro is PDF for the call only).
    void ImprimirExtrato(QByteArray& Stream, const TCFe* ACFe = nullptr);
    void ImprimirExtratoResumido(QByteArray& Stream, const TCFe* ACFe = nullptr);
    void ImprimirExtratoCancelamento(
        QByteArray& Stream, const TCFe* ACFe = nullptr, const TCFeCanc* ACFeCanc = nullptr);

    // "CFe-" or "CFeCan-" and the key of the print in groups of four joined by "_".
    QString TituloDocumento() const;

private:
    void Executar(QByteArray* stream);
    void ExecutarStream(QByteArray& Stream, TVEZuSATExtratoLayOut layOut, const TCFe* ACFe, const TCFeCanc* ACFeCanc);
};
