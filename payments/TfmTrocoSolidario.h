#pragma once
// "Troco solidário": the customer is asked whether to donate the change of a cash sale (the cents
// of it, proposed) to the charity of the store's campaign. A donation is handed on
// (TDMPagamentos.EnviaTrocoSolidario) before the window closes; one that could not be handed on is told to
// the operator and not taken, so the customer gets the whole change. The outcome is
// TrocoSolidario.ValorDoado and Enviado.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfmTrocoSolidario : public QDialog {
    Q_OBJECT
public:
    explicit TfmTrocoSolidario(QWidget* parent = nullptr);

    void btConfirmaClick();
    void btCancClick();

    QLabel* lbEntidade = nullptr;
    QLineEdit* edTroco = nullptr;
    QPushButton* btConfirma = nullptr; // "Sim"
    QPushButton* btCanc = nullptr; // "Não"

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};
