#pragma once
// The splash window of the start-up: it fills the version record, the database-login defaults and
// the software-house record, and shows one line per start-up step.

#include <QWidget>

class QLabel;

class TfmIni : public QWidget {
    Q_OBJECT
public:
    explicit TfmIni(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Version = nullptr;
    QLabel* lbInfo = nullptr;
    QLabel* LabelRegime = nullptr;
    QLabel* lbSerie = nullptr;
    QLabel* Label1 = nullptr;

    // Writes a start-up line and paints it at once.
    void MostraInfo(const QString& texto);

protected:
    void resizeEvent(QResizeEvent* evento) override;
};

// The splash while the start-up runs; nullptr once the sales screen freed it.
extern TfmIni* fmIni;

// The splash of the start-up is held here: the program entry makes it (and shows it), the sales
// screen frees it at the end of its creation, and the program frees it when it ends before that.
// fmIni points to it while it lives.
TfmIni& CriaSplash();
void LiberaSplash();
