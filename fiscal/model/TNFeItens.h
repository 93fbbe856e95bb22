#pragma once
// Document model: the items of the document (det), each with its product and its taxes.

#include "fiscal/model/TColecao.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TNFeImpostos.h"
#include "fiscal/model/TNFeProduto.h"

#include <QString>

// One part of an item's observation group (obsItem): xCampo is written as an attribute.
struct TobsItem : TAtribuivel<TobsItem> {
    QString xCampo;
    QString xTexto;
};

// One sold line. pDevol and vIPIDevol are the returned-goods percentage and the IPI returned
// (impostoDevol, written only when pDevol is above 0).
struct TDetCollectionItem : TAtribuivel<TDetCollectionItem> {
    TProd Prod;
    TImposto Imposto;
    TCurrency pDevol;
    TCurrency vIPIDevol;
    QString infAdProd;
    TobsItem obsCont;
    TobsItem obsFisco;
};
using TDetCollection = TColecao<TDetCollectionItem>;
