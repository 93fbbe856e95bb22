#pragma once
// The G-Printer dialect (Gertec): Epson's commands with its own beep.

#include "printing/TVEZuEscPosEpson.h"

class TVEZuEscGPrinter : public TVEZuEscPosEpson {
public:
    explicit TVEZuEscGPrinter(TVEZuPosPrinter* dono);
};
