#pragma once
// The extrato form of one job: the bands of the sale report (complete or summary) and of the
// cancellation report of a CF-e, in print order, filled from the documents and the owning
// component's settings.

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

class QDateTime;
class TBandaRelatorio;
class TCFe;
class TRelatorioBandas;
class TVEZuSATExtratoFortes;

class TVEZuSATExtratoFortesFr {
public:
    explicit TVEZuSATExtratoFortesFr(const TVEZuSATExtratoFortes& componente);

    // The bands of the owner's layout.
    void Monta(TRelatorioBandas& relatorio);

private:
    void MontaVenda(TRelatorioBandas& r);
    void MontaCancelamento(TRelatorioBandas& r);

    bool Cliche(TBandaRelatorio& b, const QString& numero) const;
    bool Teste(TBandaRelatorio& b) const;
    bool Consumidor(TBandaRelatorio& b) const;
    bool Item(TBandaRelatorio& b, int indice) const;
    bool Totais(TBandaRelatorio& b) const;
    bool Observacoes(TBandaRelatorio& b) const;
    bool RodapeVenda(TBandaRelatorio& b) const;
    bool CorpoCancelamento(TBandaRelatorio& b) const;
    bool RodapeCancelamento(TBandaRelatorio& b) const;

    // The serial, date, key, barcodes and QR code of one document, from y; the new y.
    double BlocoSat(TBandaRelatorio& b, double y, int serie, const QDateTime& emissao, const QString& id,
        const QString& qr, bool comConsumidor) const;
    double LinhasSistema(TBandaRelatorio& b, double y) const;
    QString TextoConsumidorLateral() const;
    QString LinhaConsumidor() const;
    bool MostraConsumidor() const;
    QString EnderecoEmitente() const;

    static QString Serie(int serie);
    static QString DataHora(const QDateTime& momento);
    static QString Documento(const QString& cpfCnpj);

    const TVEZuSATExtratoFortes& c_;
    const TCFe& cfe_;
    bool resumido_;
    bool temLogo_ = false;
    QImage logo_;
    QStringList obsFisco_;
    QFont normal_;
    QFont pequena_;
    QFont negrito_;
    QFont grande_;
    QFont item_;
};
