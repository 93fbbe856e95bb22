#include "sales/TfmRefer.h"

TfmRefer* fmRefer = nullptr;

TfmRefer::TfmRefer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmRefer"));
}
