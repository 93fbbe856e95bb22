#include "sales/TFVendas.h"

#include "core/TfmIni.h"

TFVendas* FVendas = nullptr;

TFVendas::TFVendas(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FVendas"));
    setWindowTitle(QStringLiteral("NorvaNFC"));
    // The start-up ends here: the splash is no longer needed.
    delete fmIni;
    fmIni = nullptr;
}

TFVendas::~TFVendas() = default;
