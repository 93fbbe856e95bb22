/*
 * Creates and destroys the tax group where TImposto is complete.
 */
#include "restaurant/TItemDelivery.h"

#include "fiscal/model/TNFeImpostos.h"

TItemDelivery::TItemDelivery()
    : Imposto(std::make_unique<TImposto>())
{
}

TItemDelivery::~TItemDelivery() = default;
