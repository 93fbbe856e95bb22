#pragma once
// "Cartão Pré-Pago": the window of the contactless prepaid cards of the maker's prepaid service,
// for one of two uses chosen by SessaoPrePago.Funcao: card services (0: look a holder up by CPF,
// balance, statement shown or printed, top-up paid in cash, on a stand-alone terminal or by TEF,
// the virtual card made at the first top-up, a new holder) or the payment of the open sale (2: the
// holder by CPF or app token, the discount and the balance checked, the debit authorised). Created
// for one use and freed by the caller.
//
// The routines are defined by area: TfmPrePago.cpp (the window, the look-up, balance, payment and
// token), TfmPrePago_Recarga.cpp (top-up and new holder) and TfmPrePago_Extrato.cpp (statement).

#include "payments/RecibosPrePago.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

class TfmPrePago : public QDialog {
    Q_OBJECT
public:
    explicit TfmPrePago(QWidget* parent = nullptr);
    ~TfmPrePago() override;

    // The payment page of the open sale: its total and the amount due (SessaoPrePago.ValorDebito).
    void MostraPagamento(double total, double devido);
    // The automation token of the sale's payment, registered with the service; shown on the
    // payment page once the service took it.
    void GeraTokenAutomacao(int Documento, const QString& texto, int Valor);

    void MostraStatus(const QString& Msg, int Img);
    void btConsultaClick();
    void btSaldoClick();
    void btAtualizaSaldoClick();
    void btExtratoClick();
    void btVisualizarClick();
    void btImprimirClick();
    void btRecargaClick();
    void btExecutarClick();
    void btNovoCadastroClick();
    void btEnviarCadastroClick();
    void btConfirmarPagamentoClick();
    void btTokenClick();
    void cbValoresEscolha(int indice);
    void btVoltarClick();

    // The rows of the statement list, the newest first.
    const QList<TLinhaExtrato>& Extrato() const { return extrato_; }

    QLineEdit* edCartao = nullptr;
    QLineEdit* edCpf = nullptr;
    QLineEdit* edNome = nullptr;
    QPushButton* btConsulta = nullptr;
    QStackedWidget* pcPaginas = nullptr;
    QWidget* tsInicio = nullptr;
    QWidget* tsSaldo = nullptr;
    QWidget* tsExtrato = nullptr;
    QWidget* tsRecarga = nullptr;
    QWidget* tsResposta = nullptr;
    QWidget* tsPagamento = nullptr;
    QWidget* tsStatus = nullptr;
    QWidget* tsNovoCadastro = nullptr;
    QPushButton* btSaldo = nullptr;
    QPushButton* btExtrato = nullptr;
    QPushButton* btRecarga = nullptr;
    QPushButton* btSair = nullptr;
    QLineEdit* edSaldo = nullptr;
    QPushButton* btAtualizaSaldo = nullptr;
    QDateEdit* edInicio = nullptr;
    QDateEdit* edFim = nullptr;
    QPushButton* btVisualizar = nullptr;
    QPushButton* btImprimir = nullptr;
    QTableWidget* gdExtrato = nullptr;
    QComboBox* cbValores = nullptr;
    QLineEdit* edValor = nullptr;
    QComboBox* cbEntidades = nullptr;
    QRadioButton* rbDinheiro = nullptr;
    QRadioButton* rbPos = nullptr; // "Cartão POS"
    QRadioButton* rbTef = nullptr; // "Cartão TEF"
    QLabel* lbDC = nullptr;
    QLabel* lbNsu = nullptr;
    QPushButton* btExecutar = nullptr;
    QPlainTextEdit* mmResposta = nullptr;
    QLabel* lbTotal = nullptr;
    QLabel* lbDevido = nullptr;
    QLabel* lbToken = nullptr;
    QPushButton* btConfirmarPagamento = nullptr;
    QPushButton* btToken = nullptr;
    QLabel* lbStatus = nullptr;
    QLabel* imCartao = nullptr;
    QLabel* imEspera = nullptr;
    QPushButton* btNovoCadastro = nullptr;
    QLabel* lbNovo = nullptr; // the new-holder badge
    QLineEdit* edNovoNome = nullptr;
    QLineEdit* edNovoEmail = nullptr;
    QLineEdit* edNovoCpf = nullptr;
    QLineEdit* edNovoTelefone = nullptr;
    QDateEdit* edNovoNascimento = nullptr;
    QPushButton* btEnviarCadastro = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CriaComponentes();
    void FormCreate();
    QWidget* Pagina(QWidget* pagina);
    void LimpaCampos();
    void MostraCartao();
    // The statement of the period into the answer memo and the list.
    void ConsultaExtrato(bool imprimir);
    void PreencheGrade();
    // The top-up with the card or the new card; the service's answer.
    QString ExecutaRecarga(int recarga, int forma);

    QList<TLinhaExtrato> extrato_;
    double total_ = 0.0;
};

// The card services (SessaoPrePago.Funcao 0), as the till operations window's "Cartão pré-pago"
// button opens them: modal, freed when closed.
void MostraServicosPrePago(QWidget* parent);
