#pragma once
// The restaurant area of the data module: the comandas, their transfers, conference and
// settling.

#include <QObject>
#include <QString>
#include <QStringList>

class TModulosSistema;

class TDMRestaurante : public QObject {
public:
    explicit TDMRestaurante(QObject* parent = nullptr);
    ~TDMRestaurante() override;
    TDMRestaurante(const TDMRestaurante&) = delete;
    TDMRestaurante& operator=(const TDMRestaurante&) = delete;

    // Makes, in `modulos`, the data objects of the areas below this one and then this one's.
    static void CriaAreas(TModulosSistema& modulos);

    // The comanda database (DMConnect->DBComanda): the queries that the sales screen imports comandas
    // with, the look-ups of a comanda or card, the transfers between comandas, the groups, the service
    // charge, the settling and restoring of imported comandas and the exit release. Every number and
    // text reaches SQL only as a parameter; a transfer is written whole or not at all.
public:
    // Once, the texts of the comanda queries (qrStsCart, qrBxItCrt, qrChkCrt, qrNotaCMD, qrGridCmd,
    // qrTotalCmd, qrGridMultiCmd); then qrCart takes the text of TextAgrupa (items sold by unit
    // grouped per product) when ParametrosSistema.AgrupaItem is set, otherwise that of TextNaoAgrupa.
    void ChkSqlCart();

    // True when the comanda has an open document.
    bool AchaComanda(int Comanda);
    // The comanda number whose card carries that reference; 0 when none (or on any error).
    int AchaComandaReferencia(const QString& Referencia);
    // The document of that comanda that the sale imported; 0 when none.
    int AchaDocumentoComandaCupom(int Cupom, int Comanda);
    // The open document of the comanda and its group link as stored (a null link reads 0); both 0
    // when the comanda has no open document.
    void AchaVinculoComanda(int Comanda, int& Documento, int& Vinculo);
    // The document's items changed: its COO back to 0.
    void AbreMesa(int Documento);

    // Every open item of the comanda Origem to the open document of Destino (one is opened with the
    // source's type, date and time when Destino has none); the emptied source document closes.
    // In one transaction of the comanda connection: an error raises and nothing stays written.
    void TransfereComanda(int Origem, int Destino);
    // The open item Item (AUTONUM) to Destino in the same way. The item leaves the document it is
    // on, whichever comanda of a group the caller shows it under (Origem); that document is the one
    // reopened, and closed when left without open items.
    void TransfereItemComanda(int Origem, int Destino, int Item);
    // Marks the item cancelled and reopens its document.
    void CancelaItemComanda(int Item, int Documento);
    // Settles one item (AUTONUM); an error is shown and nothing is retried.
    void BaixaItemCrt(int Item);
    void GravaOcupantes(int Documento, int Qtde);
    // Releases the card for the exit (ctr_cmd "L"); errors are ignored.
    void LiberaComanda(int Comanda);
    // Reopens the document of that comanda that the sale settled, and its items.
    void RestauraComanda(int Cupom, int Comanda);
    // Reopens every comanda of a cancelled sale, unless one of their numbers is open again; the
    // text that tells the operator what was done.
    void RestauraComandas(int Cupom, QString& Mensagem);

    // A kit comanda ("K") stays open while the sale holds its items: once the sale's document is
    // issued, the items of the products that the sale took from it are settled, and the document
    // when nothing is left open.
    void BaixaComandasKit(int Cupom);

    // The open items of the management window (qrGridMultiCmd): of one comanda, or of the
    // documents of one group link.
    void AbreGradeComanda(int Comanda);
    void AbreGradeGrupo(int Vinculo);
    // qrTotalCmd for one document.
    void AbreTotalComanda(int Documento);
    // The total (effective price times quantity) and the service of a group's open documents.
    void TotalGrupoComandas(int Vinculo, double& Total, double& Servico);
    // The comanda numbers of every document that carries the link (any state), in the database's
    // order.
    QList<int> ComandasDoVinculo(int Vinculo);
    // The service charge of TaxaServico on the documents of the target (the document, or every
    // document of the link when `Vinculo` is above 0), or none (`adiciona` false); false when the
    // statement failed (the error is in the log).
    bool ServicoComandas(bool adiciona, int Documento, int Vinculo);

    // The grouping window: the open comandas with items and no group, "0000"; the groups as
    // "count - 0101 | 0102"; the comanda numbers carried by the group of that comanda's document.
    QList<int> ComandasSemGrupo();
    QStringList GruposComandas();
    QList<int> ComandasDoGrupo(int Comanda);
    // Gives the open documents of the comandas one link (the smallest link they already share, else
    // the first document); ungrouping sets it to 0. A comanda without an open document is ignored.
    void AgrupaComandas(const QList<int>& Comandas);
    void DesagrupaComandas(const QList<int>& Comandas);

    // The conference items of the target (the document, or the documents of the link when `Vinculo`
    // is above 0), itemised or grouped per product sold by unit; the budget items of a comanda and
    // the budget header of a document.
    QList<struct TItemConferencia> ItensConferencia(bool analitico, int Documento, int Vinculo);
    QList<struct TItemConferencia> ItensOrcamento(int Comanda);
    struct TCabecalhoOrcamento CabecalhoOrcamento(int Documento);
};

extern TDMRestaurante* DMRestaurante;
