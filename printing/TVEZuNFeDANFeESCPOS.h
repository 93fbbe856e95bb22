#pragma once
// The DANFCe on the receipt printer: the sale, summary and cancellation layouts and free text,
// written as printer tag text into the linked printer component's buffer and printed from it.
// A print that stops with an error empties the buffer, so no fragment reaches the next receipt.

#include "printing/TVEZuNFeDANFCEClass.h"

#include <QStringList>

#include <functional>

class TVEZuPosPrinter;
class TinutNFe;

class TVEZuNFeDANFeESCPOS : public TVEZuNFeDANFCEClass {
public:
    TVEZuPosPrinter* PosPrinter = nullptr; // not owned
    bool SuportaCondensado = true;

    void ImprimirDANFE(const TNFe& NFe) override;
    void ImprimirDANFE(const TNFe* NFe = nullptr);
    void ImprimirDANFEResumido(const TNFe& NFe) override { ImprimirDANFEResumido(&NFe); }
    void ImprimirDANFEResumido(const TNFe* NFe = nullptr);
    void ImprimirDANFECancelado(const TNFe& NFe) override { ImprimirDANFECancelado(&NFe); }
    void ImprimirDANFECancelado(const TNFe* NFe = nullptr);
    // The cancellation event prints as the cancelled document with its event.
    void ImprimirEVENTO(const TNFe* NFe = nullptr) override { ImprimirDANFECancelado(NFe); }
    // The number-voiding layout of the voiding request and its answer, with the issuer of the
    // document passed (else of the component's first document, when it has one). The printer is
    // not activated first.
    void ImprimirINUTILIZACAO(const TinutNFe* InutNFe, const TNFe* NFe = nullptr);
    // The component's own voiding (its last request and answer).
    void ImprimirINUTILIZACAO() override;
    void ImprimirRelatorio(const QStringList& linhas, int copias = 1, bool cortaPapel = true, bool logo = true);

protected:
    QString TextoDado(const QString& texto) const override;

private:
    void VerificaImpressora() const;
    const TNFe& Documento(const TNFe* NFe, bool exigeLista) const;
    // Runs the layout; on an error the buffer is emptied and the error passes on.
    void Protegido(const std::function<void()>& layout);
    void Add(const QString& linha);
    void Layout(const TNFe& nfe);
    void Cabecalho(const TNFe& nfe);
    void Titulo(const TNFe& nfe);
    void Itens(const TNFe& nfe);
    void Totais(const TNFe& nfe);
    void Pagamentos(const TNFe& nfe);
    void Consulta(const TNFe& nfe);
    // The status notice; `semPreenche` for the side column.
    QStringList Aviso(const TNFe& nfe, QChar preenche, bool semPreenche) const;
    QStringList Consumidor(const TNFe& nfe, int w) const;
    // `lateral`: each part on a line of its own, for the side column.
    QString Identificacao(const TNFe& nfe, int w, bool lateral) const;
    QStringList Observacoes(const TNFe& nfe) const;
    void AddLinhas(const QStringList& linhas);
    // Side-by-side logo or QR code: condensed font, 48 columns or more, and page mode available.
    bool PodeLateral() const;
    QString ItemLogo() const;
    void BlocoQRCode(const TNFe& nfe, const QString& qr, bool comProtocolo);
    void InformacoesContribuinte(const TNFe& nfe);
    void Tributos(const TNFe& nfe);
    void Rodape();
    QString NumeroDocumento(const TNFe& nfe) const;

    int W = 48;
    QString C;
};
