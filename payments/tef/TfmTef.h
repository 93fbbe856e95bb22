#pragma once
// The TEF window: pays an amount by card through a TEF manager, with one card or, when the manager
// allows it, with several cards of one payment, and may settle the rest in cash. It drives the file
// exchange, turns every approved answer into an item of SessaoVenda.TEF and closes with mrYes
// (paid) or mrNo (not paid). Created once at start and reused; every payment starts from
// InicializaTelaTef. While a transaction runs, the window takes no input and cannot be re-entered.

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QTimer;
class TItemTEF;
class TTef;

class TfmTef : public QDialog {
    Q_OBJECT
public:
    explicit TfmTef(QWidget* parent = nullptr);
    ~TfmTef() override;

    // How long the window waits for an answer once the manager took the request.
    static constexpr int LimiteRespostaSegundos = 600;

    // Prepares the window for the payment held in SessaoVenda.TEF (Tipo, Numero, Valor).
    void InicializaTelaTef();
    // The complete payment of an amount outside a sale: the window, the receipt printed (with a
    // retry question), then the confirmation and the free-standing card row, or the undo of every
    // card. `liquida`, when given, settles what was paid once the receipts are printed: the cards
    // are confirmed only when it answers true, and undone otherwise. True when paid and confirmed.
    static bool GeraTEF(
        int documento, const QString& operacao, double valor, const std::function<bool()>& liquida = {});
    // Several cards are allowed: a CLIENT manager at the root of its drive, or the CAPPTA or AUTTAR
    // models.
    bool IsDedicado() const;
    // A card of the sale paid on a stand-alone terminal (a POS) where the SAT is an MF-e: declared to
    // the fiscal module through the SAT hand-off before the CF-e. The operator picks the POS among
    // the store's active ones (cad_pos), the payment row is written (EnviarPagamentoSAT) and read back
    // (CarregaPagSat) until the SAT service gave it its payment number (RespostaPos.IDPagamento), at
    // most 15 times a second apart, the seconds left shown meanwhile. False when the store has no
    // active POS (nothing is written) or no number came.
    bool EnviarPagamentoMfe(int Cupom, double Valor);

    // Buttons and timers.
    void btExecClick();
    void btDigClick();
    void btDotzEstornoClick();
    void btCancelarClick();
    void btEnviarClick();
    void btDigMultiploClick();
    void btDotzClick();
    void btCancelarTudoClick();
    void btDinheiroClick();
    void tmAutoTimer();
    void tmContagemTimer();

    QFrame* pnCabecalho = nullptr;
    QTabWidget* pgTef = nullptr;
    QWidget* tsUmCartao = nullptr; // "Pagar com um cartão"
    QWidget* tsVariosCartoes = nullptr; // "F5  - Pagar com mais de um cartão"
    QLineEdit* edTipo = nullptr;
    QLineEdit* edNumero = nullptr;
    QLineEdit* edValor = nullptr;
    QTabBar* tbGerenciadores = nullptr;
    QLabel* lbStatus = nullptr;
    QLabel* lbContagem = nullptr;
    QPushButton* btExec = nullptr; // "Continuar"
    QPushButton* btDig = nullptr; // "Carteira digital"
    QPushButton* btCancelar = nullptr;
    QPushButton* btDotzEstorno = nullptr; // "Estorno"
    QLineEdit* edValorCartao = nullptr;
    QLineEdit* edValorRestante = nullptr;
    QPushButton* btEnviar = nullptr;
    QPushButton* btDigMultiplo = nullptr;
    QPushButton* btDotz = nullptr;
    QPushButton* btCancelarTudo = nullptr;
    QPushButton* btDinheiro = nullptr; // "Finaliza em dinheiro"
    QTableWidget* sgCartoes = nullptr;
    QPlainTextEdit* mmRead = nullptr; // the manager's last answer
    QTimer* tmAuto = nullptr;
    QTimer* tmContagem = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void reject() override;

private:
    void CriaComponentes();
    void AddGerencTEF();
    void SelecionaGerenciador(int indice);
    void CopiaGerenciador(int indice, bool separador);
    void ExecutaTef();
    void ProcessaResposta(const QString& resposta, double valorEnviado);
    void EnviaCartao(const QString& tipo);
    void VoltaPaginaMultiplos();
    void Finaliza();
    void AbrePaginaMultiplos();
    void MostraStatus(const QString& texto, quint32 cor = 0);
    void IncluiLinhaCartao(double valor, const QString& status);
    bool MultiplosHabilitado() const;
    TTef& Tef() const;

    // The POS of the MF-e payment chosen from DMDados->cdsPos; its code (0: "INDEFINIDO").
    int EscolhePos();

    bool ocupado_ = false;
    bool contagemMfe_ = false; // the countdown shows SessaoVenda.NFCE.TEMPO_PROCESSO
    bool enviadoDosMultiplos_ = false;
};

// One of the program's windows, made and freed with the sales screen when the till was not
// abandoned at the logon (TModulosVenda); the global points to it.
extern TfmTef* fmTef;
