#pragma once
// The promotion window.

#include <QDialog>

class TfmPromo : public QDialog {
    Q_OBJECT
public:
    explicit TfmPromo(QWidget* parent = nullptr);
};

extern TfmPromo* fmPromo;
