#pragma once
// "Controle de comandas": the open items of a comanda, or of its whole group, with the transfer of
// one or all items to another comanda, the cancellation of an item, the service charge, the bill
// split, the conference (or budget) print and the grouping window. The sales screen opens it on F9
// and, with ValidaComanda, after each sale.

#include <QDialog>
#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

// Shows the window modally; `direito`: the transfer and cancel actions are allowed.
void MostraGestaoComandas(bool direito);

class TfmGestaoComanda final : public QDialog {
public:
    explicit TfmGestaoComanda(bool direito, QWidget* parent = nullptr);
    ~TfmGestaoComanda() override;

    int CODIGO_VINCULO = 0; // the group link of the comanda shown
    int ComandaPrincipal = 0;
    bool Direito = false;

    QLineEdit* edCart = nullptr;
    QLabel* lbTotComanda = nullptr;
    QWidget* pnGrupo = nullptr;
    QLabel* LabelQtdeComandas = nullptr;
    QLabel* LabelComandas = nullptr;
    QLabel* LabelTotalGrupo = nullptr;
    QTabWidget* PageControl = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QWidget* TabTransfere = nullptr;
    QWidget* TabCancela = nullptr;
    QWidget* TabTransfereTudo = nullptr;
    QLineEdit* edDestino = nullptr;
    QLineEdit* edDestinoTudo = nullptr;
    QPushButton* btAddService = nullptr;
    QPushButton* btClearService = nullptr;
    QPushButton* BotaoRateio = nullptr;
    QPushButton* btConfere = nullptr;
    QPushButton* BotaoVincular = nullptr;
    QLabel* lbTotServ = nullptr;
    QLabel* LabelRateio = nullptr;
    QLineEdit* edPagantes = nullptr;

    // Enter in the comanda field: the comanda (or its group) shown.
    void MostraComanda();
    // The totals and the group of what the grid shows (steps 2 to 5 of showing a comanda).
    void AtualizaTotais();
    // The actions, on the current grid row; each reports its own outcome.
    void TransfereItem();
    void TransfereTudo();
    void CancelaItem();
    void Servico(bool adiciona);
    void Rateio();
    void Confere();
    // The conference of the comanda or group shown, and the budget of a type "D" document.
    void ImprimeConferenciaMultiComandas();
    void ImprimeOrcamento();
    // Esc outside the comanda field: back to an empty list.
    void Limpa();

    // A column of the current grid row.
    QVariant Valor(const char* campo) const;
    int LinhaAtual() const;
    // Selects a grid row.
    void SelecionaLinha(int linha);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CriaComponentes();
    void PreencheGrade();
    void HabilitaBotoes();
    bool ComandaDigitada(int& comanda) const;
    bool DestinoValido(int destino) const;
    void FechaGrade();
    int pagantes_ = 1;
};
