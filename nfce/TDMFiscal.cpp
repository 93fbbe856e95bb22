#include "nfce/TDMFiscal.h"

TDMFiscal* DMFiscal = nullptr;

TDMFiscal::TDMFiscal(QObject* parent) : QObject(parent) {}
