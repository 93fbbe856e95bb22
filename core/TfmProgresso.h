#pragma once
// The small progress window shown during long operations.

#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;

class TfmProgresso : public QWidget {
    Q_OBJECT
public:
    explicit TfmProgresso(QWidget* parent = nullptr);

    QProgressBar* pgBar = nullptr;
    QLabel* lbInfo = nullptr;
    QLabel* lbFile = nullptr;
    QFrame* Shape1 = nullptr;
};
