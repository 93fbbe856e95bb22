#pragma once
// The DANFCe form of one job: the bands of the sale report and of the cancellation report for one
// document, in print order, each filled by its before-print routine from the document and the
// owning component's settings.

#include "printing/reports/TColunasItemDANFCe.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

class TBandaRelatorio;
class TColunaBanda;
class TNFe;
class TRelatorioBandas;
class TVEZuNFeDANFCeFortes;

class TVEZuNFeDANFCeFortesFr {
public:
    TVEZuNFeDANFCeFortesFr(const TVEZuNFeDANFCeFortes& componente, const TNFe& nfe, bool resumido);

    void MontaVenda(TRelatorioBandas& relatorio);
    void MontaCancelamento(TRelatorioBandas& relatorio);

private:
    bool Cliche(TBandaRelatorio& b);
    bool Contingencia(TBandaRelatorio& b) const;
    bool Legenda(TBandaRelatorio& b) const;
    bool Item(TBandaRelatorio& b, int indice) const;
    bool Totais(TBandaRelatorio& b) const;
    bool Pagamentos(TBandaRelatorio& b) const;
    bool ChaveAcesso(TBandaRelatorio& b) const;
    bool Consumidor(TBandaRelatorio& b) const;
    bool MensagemFiscal(TBandaRelatorio& b) const;
    bool QRCode(TBandaRelatorio& b) const;
    bool QRCodeLateral(TBandaRelatorio& b) const;
    bool Rodape(TBandaRelatorio& b) const;

    bool CabecalhoCancelamento(TBandaRelatorio& b) const;
    bool MensagemContribuinteCancelamento(TBandaRelatorio& b) const;
    bool ConsumidorCancelamento(TBandaRelatorio& b) const;
    bool FiscalCancelamento(TBandaRelatorio& b) const;
    bool RodapeCancelamento(TBandaRelatorio& b) const;

    // Texts shared by the bands.
    QString EnderecoEmitente() const;
    QString LinhaConsumidor() const;
    QString EnderecoConsumidor() const;
    QString TextoVia() const;
    QStringList LinhasNumero(bool lateral) const;
    QStringList LinhasProtocolo() const;
    QStringList LinhasContingencia() const;
    QStringList LinhasMensagemFiscal() const;
    QString NumeroDocumento() const;
    bool NaoEnviada() const;
    // The query address line, shrunk to fit one line of the width (down to 5 points).
    void LinhaUrl(TBandaRelatorio& b, double& y, const QString& prefixo) const;
    void LinhaChave(TBandaRelatorio& b, double& y) const;
    void LinhaSistema(TBandaRelatorio& b, double& y) const;
    double LinhaValor(
        TBandaRelatorio& b, double y, const QString& rotulo, const QString& valor, const QFont& fonte) const;
    // The legend's columns for the band's width (one layout for the legend and every item).
    const TColunasItemDANFCe& Colunas(double largura) const;
    // The item's discount, freight and surcharge lines, each with its net value where it is due.
    void AjustesItem(TBandaRelatorio& b, TColunaBanda& coluna, int indice) const;

    const TVEZuNFeDANFCeFortes& c_;
    const TNFe& nfe_;
    bool resumido_;
    QImage logo_;
    QFont normal_;
    QFont pequena_;
    QFont negrito_;
    QFont grande_;
    mutable std::optional<TColunasItemDANFCe> colunas_;
};
