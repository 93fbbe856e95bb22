#pragma once
// The timed message window of MensagemTimer ("Atenção"): a designed window of 550 x 175 pixels,
// created on first use and kept. It closes by itself when its interval ends, or with its button;
// a pie gauge shows the time gone.

#include <QDialog>
#include <QProgressBar>

class QLabel;
class QPlainTextEdit;
class QTimer;
class QToolButton;

// A progress bar drawn as a pie that fills clockwise.
class TGaugePizza : public QProgressBar {
    Q_OBJECT
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent* evento) override;
};

class TfmMessageTimer : public QDialog {
    Q_OBJECT
public:
    explicit TfmMessageTimer(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;
    QLabel* lbCaption = nullptr;
    QToolButton* btOk = nullptr;
    TGaugePizza* Gauge1 = nullptr;
    QLabel* Image1 = nullptr;
    QTimer* tmClick = nullptr;
    QTimer* Timer1 = nullptr;

    // Puts the text in place (an empty first line above texts of fewer than 4 lines), resets the
    // gauge to the interval and starts the closing timer with it.
    void Prepara(const QString& texto, int intervalo);

    void tmClickTimer();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
};

// The window, created on first use and kept until the program ends.
TfmMessageTimer* JanelaMensagemTimer();
