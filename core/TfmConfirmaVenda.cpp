#include "core/TfmConfirmaVenda.h"

TfmConfirmaVenda* fmConfirmaVenda = nullptr;

TfmConfirmaVenda::TfmConfirmaVenda(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmConfirmaVenda"));
}
