#pragma once
// The period dialog of the till's reports ("PAF-ECF"): a period of dates and a range of document
// numbers, and the buttons "&Imprime" (result 1), "&Grava" (4) and "&Cancela" (2, also Esc).

#include "sales/JanelaModal.h"

#include <QDate>
#include <QDialog>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

class TfmPeriodoDoc : public QDialog, public TJanelaRoteirizada {
public:
    explicit TfmPeriodoDoc(QWidget* parent = nullptr);

    QGroupBox* gbPeriodo = nullptr;
    QDateEdit* edDatIni = nullptr;
    QDateEdit* edDatFin = nullptr;
    QGroupBox* gbDocumento = nullptr;
    QLineEdit* edDocIni = nullptr;
    QLineEdit* edDocFin = nullptr;
    QLineEdit* edSerie = nullptr; // hidden
    QWidget* pnBotoes = nullptr;
    QPushButton* btImprime = nullptr;
    QPushButton* btGrava = nullptr;
    QPushButton* btCancela = nullptr;

    // Five digits, in order the period group, the document group, "&Imprime", "&Grava" and
    // "&Cancela": 0 shows it, any other digit hides it.
    void AplicaMascara(int Mascara);
    // The period shown, as "dd/mm/yyyy a dd/mm/yyyy".
    QString TextoProposto() const override;
    // A scripted answer: its result is the button pressed; its value, when given, the period
    // "dd/mm/yyyy a dd/mm/yyyy".
    int Roteiro(const TRespostaOperador& resposta) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Botao(QPushButton* botao, int resultado);
};

// Shows the period dialog with that mask and gives its result (1, 4 or 2) with what was typed.
int SolicitaPeriodoDoc(QDate& DataIni, QDate& DataFim, int& DocIni, int Mascara, int& DocFim);
