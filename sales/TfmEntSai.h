#pragma once
// The till's cash-movement window ("Suprimentos e Sangrias"): supplies, withdrawals, bills paid
// from the till and advances to employees, each recorded in SAIDA_CAIXA with an authorisation
// receipt; and the door to the credit-sale receiving, the prepaid cards, the phone top-up, the
// NFC-e tools, the accounting summary and the till pre-closing. The sales screen opens it after a
// supervisor authorised it, with that supervisor's rights.

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

class TfmEntSai : public QDialog {
public:
    explicit TfmEntSai(QWidget* parent = nullptr);
    ~TfmEntSai() override;

    QLabel* lbCabecalho = nullptr;
    QStackedWidget* PageControl = nullptr;
    QWidget* tsTipo = nullptr; // "Tipo de operação"
    QWidget* tsDados = nullptr; // "Dados"
    QPushButton* btSuprimento = nullptr;
    QPushButton* btSangria = nullptr;
    QPushButton* btPagamentos = nullptr;
    QPushButton* btVale = nullptr;
    QPushButton* btAbreGaveta = nullptr;
    QPushButton* btConvenio = nullptr;
    QPushButton* btFerramentas = nullptr;
    QPushButton* btResumo = nullptr;
    QPushButton* btPrePago = nullptr;
    QPushButton* btRecarga = nullptr;
    QPushButton* btFechamento = nullptr;
    QPushButton* btSair = nullptr;
    QLabel* lbOperacao = nullptr;
    QLineEdit* dbValSd = nullptr; // the amount
    QLineEdit* dbDesc = nullptr; // the description
    QLabel* lbForma = nullptr;
    QComboBox* cbForma = nullptr; // the form of payment of a withdrawal
    QLabel* lbGrupo = nullptr;
    QComboBox* cbGrupo = nullptr; // the payment group of a bill paid
    QLabel* lbVale = nullptr;
    QLineEdit* dbVale = nullptr; // the employee of an advance
    QPushButton* btGravar = nullptr;

    // The rights of the supervisor who opened the window: the movements and the drawer, and the
    // accounting summary.
    void AplicaDireitos(bool suprimentoSangria, bool rotinasFiscais);
    // Starts entering a movement: "SUP", "SAN", "PAG" or "VAL" (the first three letters of `Tipo`).
    void IniciaEntSai(const QString& Tipo, const QString& Titulo);
    // The checks of the data typed, the operator's confirmation and the recording.
    void btGravarClick();
    // Records the movement confirmed: the row, the receipt, the till's balance and the drawer.
    void GrvPag();
    void Encerra();
    // True when a withdrawal of that amount in that form (0 to 4) fits what the operator's sales,
    // supplies and earlier withdrawals of the movement day left, within half a cent; always true
    // when the balance is not checked.
    bool VerificaSaldo(int FormaPag, double Valor);
    // Leaving the employee of an advance: the employee, the authorisation and the store server's
    // limit; true when the advance may go on.
    bool dbValeExit();

    void btAbreGavetaClick();
    void btConvenioClick();
    void btFerramentasClick();
    void btResumoClick();
    void btPrePagoClick();
    void btRecargaClick();
    void btFechamentoClick();

    // The operation being entered ("SUP", "SAN", "PAG" or "VAL"); empty on the first page.
    const QString& Operacao() const { return operacao_; }

protected:
    void showEvent(class QShowEvent* evento) override;
    void keyPressEvent(class QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai);
    // The form of the withdrawal: 1 "DINHEIRO" to 4 "CARTAO"; 0 when the text is none of them.
    int FormaEscolhida() const;
    void Recusa(const QString& mensagem, QWidget* campo);
    bool TeclaDados(QObject* objeto, int tecla);

    QString operacao_;
    int funcionario_ = 0; // the employee checked for the advance
    QString funcionarioTexto_; // what was typed when it was checked
    bool validando_ = false;
    bool primeiroFoco_ = true;
};
