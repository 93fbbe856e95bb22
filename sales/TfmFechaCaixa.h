#pragma once
// The till pre-closing ("Pré-Fechamento de Caixa"): the operator types the amounts counted in the
// drawer and prints or previews the count receipt; a second page prints or previews the sales
// summary of an operator's day. Nothing is written to the database.

#include <QDialog>
#include <QStringList>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

class TfmFechaCaixa : public QDialog {
public:
    explicit TfmFechaCaixa(QWidget* parent = nullptr);

    QDateTimeEdit* edData = nullptr;
    QLineEdit* edFunc = nullptr;
    QTabWidget* PageControl = nullptr;
    QWidget* tsPreFechamento = nullptr;
    QWidget* tsApurar = nullptr;
    QLineEdit* edDin = nullptr;
    QLabel* lbChe = nullptr;
    QLineEdit* edChe = nullptr;
    QLineEdit* edTic = nullptr;
    QLineEdit* edCrt = nullptr;
    QPushButton* btImprimir = nullptr;
    QPushButton* btVisualizar = nullptr;
    QPushButton* btSair = nullptr;
    QRadioButton* rbImprimir = nullptr; // rgVisual: "Imprimir"
    QRadioButton* rbVisualizar = nullptr; // rgVisual: "Visualizar"
    QPushButton* btResumo = nullptr;
    QPushButton* btSairApurar = nullptr;

    // The count receipt of the amounts typed, printed or previewed.
    void ImprimeComprovante(bool Visualizar);
    // The sales summary of the operator `edFunc` on the day `edData`, printed or previewed;
    // "Movimento não encontrado!" when the operator has no sale with a document that day.
    void ImprimeResumo(bool Visualizar);

protected:
    void showEvent(class QShowEvent* evento) override;
    void keyPressEvent(class QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Emite(const QStringList& linhas, bool Visualizar);
    bool primeiraAtivacao_ = true;
};
