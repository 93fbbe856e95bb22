#pragma once
// What the closing of a sale reaches of the sales screen: the widgets it shows, hides or reads,
// and the routines of the screen's other areas that it calls (the payment panel, the TEF page, the
// code field, the status bar, the item entry). The sale's values themselves are the row of
// DMDados->tbNota, which the panel keeps in edit state.

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTimer;
class QWidget;

// The widgets of the screen that the closing uses.
struct TWidgetsFechamento {
    QWidget* Janela = nullptr; // the screen itself: parent of the closing's windows
    QTimer* tmSang = nullptr; // the withdrawal alarm
    QFrame* PnTroco = nullptr; // the payment panel
    QFrame* pnFormas = nullptr; // the payment fields, where the card-brand form is placed
    QFrame* shpTkt = nullptr;
    QLineEdit* DbTkt = nullptr;
    QLabel* lbFalta = nullptr; // "Falta:" or "Troco:"
    QLabel* DBText12 = nullptr; // total of the sale
    QLabel* imBandeira = nullptr; // the chosen card brand
    QLabel* lbBandeira = nullptr;
    QLabel* imCpf = nullptr; // the consumer of the sale is identified
    QFrame* pnAguarde = nullptr; // waiting panel
    QTabWidget* PageTroco = nullptr;
    QWidget* TabTef = nullptr; // the card page of the panel
    QLineEdit* edTot = nullptr; // "Total Geral:"
    QTabWidget* PageCabec = nullptr;
    QLineEdit* edCart = nullptr; // comanda number or card reference
};

class TTelaFechamento {
public:
    virtual ~TTelaFechamento() = default;

    virtual const TWidgetsFechamento& Widgets() const = 0;

    // The payment panel: the amount still due recomputed; the panel left with its payments dropped.
    virtual void CalculaTroco() = 0;
    virtual void CancelaTroco() = 0;
    // A form shown modally over the screen.
    virtual int MostraFormModal(QDialog* form) = 0;
    // The TEF page: its grid, and the transactions cancelled, confirmed or printed.
    virtual void AtualizaGrideTEF() = 0;
    virtual void CancelaTEF() = 0;
    virtual void ConfirmaTransacoesTEF() = 0;
    virtual void ImprimeTransacoesTEF() = 0;
    // The order-number ticket.
    virtual void ImprimeSenhaEletronica(int numero) = 0;
    // The screen ready for the next item: the code field focused, the withdrawal alarm and the
    // status bar brought up to date, a new receipt inserted.
    virtual void FocusBarras() = 0;
    virtual void ChkSan() = 0;
    virtual void AtualizaStatus() = 0;
    virtual void InsereNovoCupom() = 0;
};
