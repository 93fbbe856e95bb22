#include "nfce/TfmNfce.h"

TfmNfce* fmNfce = nullptr;

TfmNfce::TfmNfce(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmNfce"));
}
