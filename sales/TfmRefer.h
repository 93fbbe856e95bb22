#pragma once
// The reference chooser of the product lookup ("Referência"): the active products that share a
// supplier reference, in a grid with their code, description and price; Enter or Esc closes it and
// the row under the cursor is the product chosen.

#include "sales/TDataSource.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class TGradeDados;

class TfmRefer : public QDialog {
    Q_OBJECT
public:
    explicit TfmRefer(QWidget* parent = nullptr);

    // Shows the products of the reference listed in TDMDados.qrRefer (its text in the reference
    // field) through the operator seam; the code of the product chosen, 0 when none.
    int Escolhe(const QString& referencia);

    QLineEdit* edRefer = nullptr;
    TGradeDados* dbgRefer = nullptr;
    QLabel* lbDescricao = nullptr;
    QLabel* lbPreco = nullptr;
    QLabel* lbStatus = nullptr;
    TDataSource DsRefer;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void MostraLinha();
};

extern TfmRefer* fmRefer;
