#pragma once
// The issuing window that builds the NFC-e of a closed sale and sends it.

#include <QDialog>

class TfmNfce : public QDialog {
    Q_OBJECT
public:
    explicit TfmNfce(QWidget* parent = nullptr);
};

extern TfmNfce* fmNfce;
