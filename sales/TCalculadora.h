#pragma once
// The till's calculator: a small window with the four operations, worked with the numeric keypad
// or the mouse; Esc closes it.

#include <QDialog>

class QLineEdit;

class TCalculadora : public QDialog {
public:
    explicit TCalculadora(QWidget* parent = nullptr);

    QLineEdit* edVisor = nullptr;
    // The number shown.
    double Valor() const { return valor_; }
    // One key of the calculator: a digit, ",", "+", "-", "*", "/", "=", "C" (clears) or "<" (erases
    // the last digit).
    void Tecla(QChar tecla);

protected:
    void keyPressEvent(class QKeyEvent* evento) override;

private:
    void Mostra();
    void Opera();
    QString digitado_;
    double valor_ = 0.0;
    double acumulado_ = 0.0;
    QChar operacao_;
};
