#include "payments/tef/TfmTef.h"

TfmTef* fmTef = nullptr;

TfmTef::TfmTef(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmTef"));
}
