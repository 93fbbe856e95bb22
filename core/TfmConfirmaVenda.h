#pragma once
// The sale-confirmation question that the closing asks before the fiscal document is issued:
// "&Sim" (6), "&Não" (7) or "&Informar CPF" (1). Created once at start-up and kept.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TfmConfirmaVenda : public QDialog {
    Q_OBJECT
public:
    explicit TfmConfirmaVenda(QWidget* parent = nullptr);

    QFrame* shTitulo = nullptr;
    QLabel* lbNorva = nullptr;
    QLabel* lbCaption = nullptr;
    QPushButton* bt01 = nullptr;
    QPushButton* bt02 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    // A button's underlined letter answers as the button does.
    void keyPressEvent(QKeyEvent* evento) override;
    void changeEvent(QEvent* evento) override;
};

// The sale confirmation, made and freed with the sales screen (TModulosVenda); the global points to
// it.
extern TfmConfirmaVenda* fmConfirmaVenda;

// Asks the question (through the operator seam, window "TfmConfirmaVenda", whose answer is the
// button's result: mrYes, mrNo, or mrOk for "&Informar CPF"), logs "MSG:Confirma Venda?=" and the
// answer, and returns it: 6 confirm, 7 do not confirm, 1 inform the CPF first.
int ConfirmaVenda();
