#pragma once
// The pop-up lookup list opened under an edit to choose a code from a table: a grid of the code
// and the description of the rows (the active ones only, when asked), ordered by a field, and a
// search edit that moves to the first row whose order field reaches the typed text.

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableWidget;
struct TRespostaOperador;

class TfmCons : public QDialog {
    Q_OBJECT
public:
    explicit TfmCons(QWidget* parent = nullptr);

    QTableWidget* dbgCons = nullptr;
    QLabel* lbProcura = nullptr;
    QLineEdit* edCons = nullptr;

    // The lookup settings. The names are the program's own constants, never operator input.
    QString Tabela;
    QString CampoOrdem = QStringLiteral("Descricao");
    QString CampoCodigo = QStringLiteral("Codigo");
    QString CampoDescricao = QStringLiteral("Descricao");
    QString FiltroAtivo = QStringLiteral("chk_ativo");
    int TopoBase = 150;
    int Esquerda = 150;
    int CodigoEscolhido = 0;

    // Reads the rows and places the dialog (on activation).
    void FormActivate();
    // The search text typed; Up and Down; Enter (choose) and Esc (none).
    void edConsChange(const QString& texto);
    void Anterior();
    void Proximo();
    void Escolhe();
    void Desiste();
    // The statement of the settings.
    QString TextoConsulta() const;

    // Plays an answer of the operator seam: mrCancel is Esc, otherwise the value is typed in the
    // search edit and Enter chooses. Returns the code chosen.
    int Roteiro(const TRespostaOperador& resposta);

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void VaiPara(int linha);
    int LinhaAtual() const;
};

// Opens the lookup modally and returns the code chosen, 0 when none.
int ConsultaTabela(const QString& tabela, const QString& ordem, const QString& codigo, const QString& descricao,
    const QString& filtro, int topo, int esquerda);
