#pragma once
// The general routines of the tools unit, by area.

#include "core/FerramentasGaveta.h"
#include "core/FerramentasPrePago.h"
#include "core/FerramentasSefaz.h"
#include "core/FerramentasSistema.h"
#include "core/FerramentasSql.h"
#include "core/FerramentasTela.h"
#include "core/FerramentasTexto.h"
#include "core/FerramentasValores.h"
#include "core/VersaoArquivo.h"
