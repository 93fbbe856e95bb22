#pragma once
// The NF-e/NFC-e XML reader: fills a document tree from the text of a stored NFe element or of its
// nfeProc wrapper (document and authorisation protocol), of any layout version. It reads by text
// search through its own tag reader, group by group in the layout's order. Groups absent from the
// text leave the document as it was (the document is not cleared first); lists are emptied before
// they are filled.

#include "fiscal/model/TiposConversao.h"

#include <QChar>
#include <QDateTime>
#include <QString>

#include <memory>

class TCurrency;
class TLeitor;
class TNFe;
struct TDetCollectionItem;
struct TICMS;
struct TImposto;
struct TProd;
struct TCamposEndereco;
struct TCamposLocal;

class TNFeR {
public:
    // AOwner is the document to fill; it is not owned.
    explicit TNFeR(TNFe* AOwner);
    ~TNFeR();
    TNFeR(const TNFeR&) = delete;
    TNFeR& operator=(const TNFeR&) = delete;

    std::unique_ptr<TLeitor> Leitor; // the caller puts the whole XML text into Leitor->Arquivo
    TNFe* const NFe;

    // Fills NFe from Leitor->Arquivo and returns true. A text without an infNFe Id holding a digit,
    // or without a readable versao, or with a protNFe that names another key or another digest than
    // the signed infNFe, raises EVEZuException; a malformed date or number raises
    // EConvertError. Either way what was read before stays in the document.
    bool LerXml();

private:
    // Reading conventions shared by every group.
    bool Grupo(int nivel, const QString& tag, int item = 1);
    QString Texto(const QString& tag);
    QString TextoBruto(const QString& tag);
    int Inteiro(const QString& tag);
    double Decimal(const QString& tag);
    TCurrency Valor(const QString& tag);
    QDateTime Data(const QString& tag);
    QDateTime DataHora(const QString& tag);
    QDateTime Hora(const QString& tag);
    template <class E> E Codigo(E (*Conversor)(bool&, const QString&), const QString& tag)
    {
        bool ok = false;
        return Conversor(ok, Texto(tag));
    }
    template <class E> static E CodigoDe(E (*Conversor)(bool&, const QString&), const QString& texto)
    {
        bool ok = false;
        return Conversor(ok, texto);
    }
    // Text that must be a whole number (an item number, an attribute); anything else raises EConvertError.
    static int InteiroEstrito(const QString& texto);
    // An observation group: the xCampo attribute and the xTexto field.
    void LerObservacao(QString& xCampo, QString& xTexto);
    bool Desde3() const;
    bool Desde4() const;

    // Frame, identification and parties.
    void LerIdentificacao();
    void LerReferenciados();
    void LerEmitente();
    void LerAvulsa();
    void LerDestinatario();
    template <class T> void LerCamposEndereco(T& endereco);
    void LerEndereco(TCamposEndereco& endereco);
    void LerLocal(TCamposLocal& local);
    void LerAutXML();

    // Items.
    void LerItens();
    void LerItem(TDetCollectionItem& item);
    void LerProduto(TProd& prod);
    void LerDetalhesProduto(TProd& prod);
    void LerVeiculo(TProd& prod);
    void LerCombustivel(TProd& prod);
    void LerImposto(TImposto& imposto, bool presente);
    void LerICMS(TICMS& icms);
    void LerOutrosImpostos(TImposto& imposto);

    // Totals to the end.
    void LerTotais();
    void LerTransporte();
    void LerCobranca();
    void LerPagamentos();
    void LerAdicionais();
    void LerExportaCompraCana();
    void LerRespTecnico();
    void LerAssinatura();
    void LerSuplementoEProtocolo();
    void ConfereProtocolo() const;

    QChar Aspas_ = u'"'; // the quote character of the document's attributes
};
