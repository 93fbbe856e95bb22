#pragma once
// Document model: the payments (pag, one detPag per means of payment, with the change given) and the
// intermediary of the sale.

#include "fiscal/model/TColecao.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/model/TiposPagamentos.h"

#include <QDateTime>
#include <QString>

// One means of payment. tpIntegra, CNPJ, tBand and cAut form the card group; indPag starts as not
// informed and tBand as the empty brand.
struct TpagCollectionItem : TAtribuivel<TpagCollectionItem> {
    TnfIndicadorPagamento indPag = TnfIndicadorPagamento::ipNenhum;
    TnfFormaPagamento tPag = TnfFormaPagamento::fpDinheiro;
    QString xPag;
    TCurrency vPag;
    TtpIntegra tpIntegra = TtpIntegra::tiNaoInformado;
    QString CNPJ;
    TnfBandeiraCartao tBand = TnfBandeiraCartao::bcNaoInformado;
    QString cAut;
    QDateTime dPag;
    QString CNPJPag;
    QString UFPag;
    QString CNPJReceb;
    QString idTermPag;
};

// The payments; copying a list copies vTroco and every payment into new items.
class TpagCollection : public TColecao<TpagCollectionItem> {
public:
    TCurrency vTroco; // the change given

    void Assign(const TpagCollection& origem) { *this = origem; }
};

// The sale intermediary (marketplace).
struct TinfIntermed : TAtribuivel<TinfIntermed> {
    QString CNPJ;
    QString idCadIntTran;
};
