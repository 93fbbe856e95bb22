#pragma once
// The item discount window: a discount or a surcharge on the unit price of the item under the
// cursor of the sales screen's item grid (TDMDados.qrItem), typed as an amount or a percentage,
// posted under a supervisor's authorization.

#include "sales/JanelaModal.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfmDescItem : public QDialog, public TJanelaRoteirizada {
public:
    // `acrescimo` chooses the surcharge mode; otherwise the discount mode.
    explicit TfmDescItem(bool acrescimo, QWidget* parent = nullptr);

    QLabel* lbTitulo = nullptr; // "Desconto no preço unitário"
    QLabel* lbOperacao = nullptr; // "DESCONTO" or "ACRÉSCIMO"
    QLabel* lbStatus = nullptr; // the window's status bar
    QLineEdit* dbCodProd = nullptr;
    QLineEdit* dbDescricao = nullptr;
    QLineEdit* dbPrecoUnit = nullptr;
    QLineEdit* dbQtde = nullptr;
    QLineEdit* dbPrecoTotal = nullptr;
    QLineEdit* dbDesconto = nullptr; // VLR_DESCONTO per unit, discount mode only
    QLineEdit* dbAcrescimo = nullptr; // VLR_ACRESCIMO per unit, surcharge mode only
    QLineEdit* edPerc = nullptr;
    QLineEdit* edPreco = nullptr; // the new unit price
    QLineEdit* edTotal = nullptr; // the new item total
    QPushButton* btConfirma = nullptr;
    QPushButton* btCancela = nullptr;

    bool Acrescimo() const { return acrescimo_; }
    // The edit of the amount of the mode.
    QLineEdit* CampoValor() const { return acrescimo_ ? dbAcrescimo : dbDesconto; }

    void FormActivate();
    void ValorChange();
    void edPercChange();
    void btConfirmaClick();
    void btCancelaClick();

    // A scripted answer: "10%" types a percentage, any other value an amount; mrOk confirms.
    QString TextoProposto() const override;
    int Roteiro(const TRespostaOperador& resposta) override;

protected:
    void showEvent(class QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void reject() override;

private:
    // The operation's label, header and status text.
    void MostraOperacao();
    double PrecoUnitario() const;
    double Quantidade() const;
    // The item's amount of the mode (its field while the window edits the item).
    double ValorItem() const;
    void DefineValorItem(double valor);
    void MostraNovoPreco(double valor);
    // Leaves the item as it was and closes.
    void CancelaEdicao();
    const bool acrescimo_;
};
