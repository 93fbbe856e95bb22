#pragma once
// One NF-e or NFC-e held as a tree of plain groups, one per group of the layout (4.00; the earlier
// layouts share the tree). The issuing code fills it, the XML writer and reader turn it into XML and
// back; the tree itself only builds, copies and lists. Groups are value members that always exist;
// lists own their items (Add returns a reference that stays valid). Assign and copying are deep.
//
// Dates hold the zero date as a null QDateTime. Amounts, quantities and most rates are TCurrency;
// unit values, presumed-credit values, cane quantities and the layout version are double.

#include "fiscal/model/TColecao.h"
#include "fiscal/model/TNFeAdicionais.h"
#include "fiscal/model/TNFeIdentificacao.h"
#include "fiscal/model/TNFeItens.h"
#include "fiscal/model/TNFePagamentos.h"
#include "fiscal/model/TNFePartes.h"
#include "fiscal/model/TNFeTotais.h"
#include "fiscal/model/TNFeTransporte.h"

class QByteArray;
class TSignature;
class TProcNFe;

// A group whose class carries a writer of its own (the signature block, the protocol): held by
// pointer, always present, copied through its Assign (the values, not the writer). Its members are
// defined beside TNFe, the only holder.
template <class T> class TParteExterna {
public:
    TParteExterna();
    TParteExterna(const TParteExterna& outra);
    TParteExterna& operator=(const TParteExterna& outra);
    ~TParteExterna();
    T& operator*() const { return *parte_; }

private:
    T* parte_ = nullptr;
};

class TNFe {
public:
    // Every group and list created, infNFe.Versao 0, and both addresses in country 1058 "BRASIL".
    TNFe();
    TNFe(const TNFe& outro);
    TNFe& operator=(const TNFe& outro);
    ~TNFe();

    void Assign(const TNFe& Source) { *this = Source; }
    // Fills the document from the UTF-8 text of an NFe or nfeProc with the XML reader (which raises
    // on a text without Id or versao).
    void SetXMLString(const QByteArray& AValue);

    TInfNFe infNFe;
    TIde Ide;
    TEmit Emit;
    TAvulsa Avulsa;
    TDest Dest;
    TRetirada Retirada;
    TEntrega Entrega;
    TautXMLCollection autXML;
    TDetCollection Det;
    TTotal Total;
    TTransp Transp;
    TCobr Cobr;
    TpagCollection pag;
    TinfIntermed infIntermed;
    TInfAdic InfAdic;
    TExporta exporta;
    TCompra compra;
    TCana cana;
    TinfNFeSupl infNFeSupl;

    // The signature's values and the authorisation protocol once known.
    TSignature& signature() { return *signature_; }
    const TSignature& signature() const { return *signature_; }
    TProcNFe& procNFe() { return *procNFe_; }
    const TProcNFe& procNFe() const { return *procNFe_; }

    TinfRespTec infRespTec;

private:
    TParteExterna<TSignature> signature_;
    TParteExterna<TProcNFe> procNFe_;
};
