#pragma once
// "Agrupa Comanda": groups several comandas of one party into one bill (a common COD_VINCULO on
// their open documents) and dissolves groups.

#include <QDialog>

class QLineEdit;
class QListWidget;

class TfmAgrupaComanda final : public QDialog {
public:
    explicit TfmAgrupaComanda(QWidget* parent = nullptr);

    QListWidget* ListCmd = nullptr; // open comandas with items and no group, "0000"
    QListWidget* ListSpace = nullptr; // the working selection
    QListWidget* ListGroup = nullptr; // "02 - 0101 | 0102"
    QLineEdit* edCart = nullptr;

    // Reloads ListCmd and ListGroup and empties ListSpace.
    void Carrega();
    // Enter in the comanda field: the comanda of ListCmd asked for and moved to ListSpace.
    void AdicionaDigitada();
    // Moves an entry of ListCmd to ListSpace.
    void Adiciona(int linha);
    // Double click in ListSpace: the entry taken back; a grouped comanda leaves its group (after
    // the operator confirms), the others of ListSpace keep theirs.
    void Retira(int linha);
    // Double click in ListGroup: the group's comandas into ListSpace.
    void CarregaGrupo(int linha);
    void BitBtn1Click(); // group
    void BitBtn2Click(); // ungroup
    // Shows the window through the operator seam.
    void Executa();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QList<int> Selecionadas() const;
};
