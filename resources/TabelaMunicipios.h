#pragma once
// The IBGE municipality table shipped inside the program (see MunicipiosIBGE.txt for its source
// and format).

#include <QByteArray>

// The bytes of the table (UTF-8 text).
QByteArray TabelaMunicipiosIBGE();
