#pragma once
// The sale-confirmation window.

#include <QDialog>

class TfmConfirmaVenda : public QDialog {
    Q_OBJECT
public:
    explicit TfmConfirmaVenda(QWidget* parent = nullptr);
};

extern TfmConfirmaVenda* fmConfirmaVenda;
