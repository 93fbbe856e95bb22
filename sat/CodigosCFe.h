#pragma once
// The ICMS CST as the CF-e writes and reads it: the two digits of every CST the layout knows,
// including those the shared NF-e code table leaves without a code (01, 12, 13, 14, 21, 72, 73,
// 74). A code without entry reads as cstVazio.

#include "fiscal/model/TiposImpostos.h"

#include <QString>

QString CSTIcmsCFeToStr(TnfCSTIcms valor);
TnfCSTIcms StrToCSTIcmsCFe(const QString& s);
