#pragma once
// The prize window ("Promoção"): the sale won the store's promotion coupon. It shows the
// promotion picture beside the program (NorvaPromo.jpg) when there is one; Esc closes it.

#include <QDialog>

class QLabel;

class TfmPromo : public QDialog {
public:
    explicit TfmPromo(QWidget* parent = nullptr);

    QLabel* lbParabens = nullptr;
    QLabel* lbContemplado = nullptr;
    QLabel* imPromo = nullptr; // the picture, empty when the file is missing or unreadable
    QLabel* lbStatus = nullptr;
};

// One of the program's windows, made and freed with the sales screen when the till was not
// abandoned at the logon (TModulosVenda); the global points to it.
extern TfmPromo* fmPromo;
