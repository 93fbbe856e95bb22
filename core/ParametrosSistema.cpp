#include "core/ParametrosSistema.h"

TParametrosSistema ParametrosSistema;
