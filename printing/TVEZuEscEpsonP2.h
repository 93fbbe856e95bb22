#pragma once
// The Epson P2 dialect of older dot-matrix printers: font commands only.

#include "printing/TVEZuPosPrinterClass.h"

class TVEZuEscEpsonP2 : public TVEZuPosPrinterClass {
public:
    explicit TVEZuEscEpsonP2(TVEZuPosPrinter* dono);
};
