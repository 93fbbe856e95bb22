#pragma once
// The reference chooser of the product lookup.

#include <QDialog>

class TfmRefer : public QDialog {
    Q_OBJECT
public:
    explicit TfmRefer(QWidget* parent = nullptr);
};

extern TfmRefer* fmRefer;
