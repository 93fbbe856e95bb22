#pragma once
// The observation line of one item of the sale (a note for the kitchen or the counter): Enter
// stores it, Esc leaves it as it was.

#include "sales/JanelaModal.h"

#include <QDialog>

class QLabel;
class QLineEdit;

class TfmObs : public QDialog, public TJanelaRoteirizada {
public:
    // The item (COD_VND_ITEM), its product's description and its current observation.
    TfmObs(int item, const QString& produto, const QString& observacao, QWidget* parent = nullptr);

    QLabel* LabelProduto = nullptr;
    QLineEdit* edObs = nullptr;

    void FormActivate();
    // Enter: the text is stored as the item's observation.
    void edObsReturn();

    QString TextoProposto() const override;
    QString ValorProposto() const override;
    // mrOk stores the value given, anything else leaves.
    int Roteiro(const TRespostaOperador& resposta) override;

protected:
    void showEvent(class QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    const int item_;
};
