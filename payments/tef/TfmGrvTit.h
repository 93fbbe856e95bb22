#pragma once
// "Identificação de cartão de crédito": the brand and kind of a card paid on a stand-alone
// terminal, picked from the active brands of tef_bandeiras (loaded afresh at each opening, in
// brand order). Enter takes the entry selected into SessaoVenda.VCartTef (the amount given,
// the brand, the kind letter); Esc leaves without a choice.

#include "core/SessaoVenda.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

class QComboBox;
struct TRespostaOperador;

class TfmGrvTit : public QDialog {
    Q_OBJECT
public:
    // `valor`: the sale's card-on-terminal amount.
    explicit TfmGrvTit(double valor, QWidget* parent = nullptr);

    QComboBox* cbBandeira = nullptr;
    // The brand and kind of every entry, in the order of the list.
    std::vector<TCartTef> Entradas;
    bool Escolheu = false;

    // Loads the brand list and selects the first entry.
    void CarregaBandeiras();
    // Enter: the entry selected into VCartTef, and the window closes.
    void Confirma();
    // Plays an answer of the operator seam: mrCancel is Esc, otherwise the entry whose label (or
    // position) is the value is selected and confirmed.
    void Roteiro(const TRespostaOperador& resposta);

    // The label of an entry: the brand, a blank and "Crédito" (C) or "Débito" (D).
    static QString Rotulo(const QString& bandeira, const QString& tipo);
    // The picture of a brand by its name (0 any other brand).
    static int IndiceImagem(const QString& bandeira);
    static QImage Imagem(int indice);

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    double valor_;
};

// Shows the window modally at that position, for a sale with that card-on-terminal amount. False
// when no brand is configured (nothing shown); otherwise the label and picture of the brand chosen
// (empty when the operator left with Esc).
bool IdentificaBandeiraPos(const QPoint& posicao, double valor, QString& bandeira, QImage& imagem);
