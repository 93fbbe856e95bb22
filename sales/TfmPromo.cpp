#include "sales/TfmPromo.h"

TfmPromo* fmPromo = nullptr;

TfmPromo::TfmPromo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmPromo"));
}
