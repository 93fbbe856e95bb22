#pragma once
// The waiting window of a request to the outside electronic-document service ("Documento
// eletrônico"): it polls the request every 100 ms and shows the service's progress text, offers
// to cancel the request until the service has reported something, and shows "Concluído" once the
// service has finished. The caller sets IdMsg, shows it modally and reads the outcome from the
// request afterwards.
//
// The wait is bounded: after TempoMaximoMs without the service finishing, the polling stops and the
// window says so and offers "Fechar". Esc closes it at any moment; the request is then left as the
// service has it (the caller reads it), and marked cancelled only while the service had not
// reported anything yet, as the cancel button does.

#include <QDateTime>
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;

class TfmMsgInterativa : public QDialog {
public:
    explicit TfmMsgInterativa(QWidget* parent = nullptr);

    QString IdMsg; // the request row, set before the window is shown
    qint64 TempoMaximoMs = 180000; // the longest wait for the service to finish

    QPushButton* btStatus = nullptr; // header "Gerando nota fiscal", blinking while waiting
    QLabel* lbStatus = nullptr;
    QPushButton* btConcluido = nullptr;
    QPushButton* btCancel = nullptr;
    QTimer* Timer1 = nullptr; // status poll
    QTimer* Timer2 = nullptr; // blinking

    void Timer1Timer();
    void Timer2Timer();
    void btCancelClick();
    void btConcluidoClick();
    // True once the wait ran out without the service finishing.
    bool TempoEsgotado() const { return esgotado_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QDateTime inicio_;
    bool esgotado_ = false;
};
