#include "sat/TVEZuSATExtratoClass.h"

#include "sat/TVEZuSAT.h"

TVEZuSATExtratoClass::~TVEZuSATExtratoClass()
{
    if (sat_ && sat_->Extrato() == this)
        sat_->SetExtrato(nullptr);
}
