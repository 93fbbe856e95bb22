#pragma once
// The TEF window: card payments through the TEF manager.

#include <QDialog>

class TfmTef : public QDialog {
    Q_OBJECT
public:
    explicit TfmTef(QWidget* parent = nullptr);
};

extern TfmTef* fmTef;
