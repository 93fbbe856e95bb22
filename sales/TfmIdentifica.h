#pragma once
// The customer identification dialog ("Identificação"): the operator attaches to the open sale the
// consumer printed on the fiscal document (document, name, e-mail and, for deliveries, the address
// and the delivery fee), the salesperson credited with the sale, a registered customer chosen from
// a search, or a new customer registered on the store server on the spot. The sales screen makes
// it, shows it modally (MostraJanelaModal) and frees it.
//
// What it gives is kept in the consumer identification of the sale (TDMVendas.AtualizaIdCupom), in
// the sale row (COD_CLI, VENDEDOR of tbNota) and in EnderecoConsumidor and the delivery fee.

#include "core/SessaoVenda.h"
#include "sales/JanelaModal.h"

#include <QDialog>
#include <QList>
#include <QPair>

#include <memory>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TBarraStatus;
class TDataSource;
class TGradeDados;
class TIdentificacaoFidelidade;
class TTabelaMemoria;

class TfmIdentifica : public QDialog, public TJanelaRoteirizada {
public:
    explicit TfmIdentifica(QWidget* parent = nullptr);
    ~TfmIdentifica() override;

    TREnderecoCep REnderecoCep; // the address found for this identification

    QTabWidget* PageControl = nullptr;
    QWidget *PageConsumidor = nullptr, *PageVendedor = nullptr, *PageCliente = nullptr;
    TBarraStatus* StatusBar = nullptr;
    // Consumer page.
    QFrame *pnDocumento = nullptr, *pnEndereco = nullptr, *pnRodape = nullptr;
    QLineEdit *edCnpj = nullptr, *edRazao = nullptr, *edEnd = nullptr;
    QLineEdit *edCep = nullptr, *edLogr = nullptr, *edNum = nullptr, *edCpl = nullptr, *edBai = nullptr,
              *edCid = nullptr, *edUf = nullptr, *edTaxa = nullptr;
    QLabel* lbMsg = nullptr;
    QPushButton *bt01 = nullptr, *bt02 = nullptr;
    // The loyalty key's line (pnMax), the loyalty panel and the fingerprint button.
    QFrame *pnMax = nullptr, *pnFidelidade = nullptr;
    QLabel* LabelChaveMax = nullptr;
    QLineEdit *edFidelimax = nullptr, *edTelefone = nullptr;
    QPushButton *btMax = nullptr, *btFinger = nullptr;
    QDateEdit* edNasc = nullptr;
    QComboBox* cbGenero = nullptr;
    // Seller page.
    QLineEdit* dbVend = nullptr;
    QLabel *lbVend = nullptr, *imFunc = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    // Customer page: the tabs "Novo" (0) and "Consulta" (1).
    QTabWidget* PageConsulta = nullptr;
    QFrame *pnCadCli = nullptr, *pnAguarde = nullptr;
    QLineEdit *dbCpf = nullptr, *dbNom = nullptr, *dbIde = nullptr, *dbRaz = nullptr, *dbEma = nullptr,
              *dbCep = nullptr, *dbNum = nullptr, *dbCpl = nullptr, *dbCel = nullptr, *dbTel = nullptr,
              *dbEnd = nullptr, *dbBai = nullptr, *dbCid = nullptr, *dbUF = nullptr, *dbCodMun = nullptr,
              *dbCodUF = nullptr, *dbObs = nullptr, *dbCodCli = nullptr, *dbCodBarras = nullptr;
    QPushButton *btEnvia = nullptr, *dbCanc = nullptr, *btNovo = nullptr;
    QLineEdit* edPesq = nullptr;
    TGradeDados* dbgCliente = nullptr;
    // The one customer being registered.
    TTabelaMemoria* cdsCli = nullptr;

    void FormCreate();
    void FormActivate();
    // The form's keys, seen before the focused control's; true when swallowed.
    bool FormKeyDown(class QKeyEvent& Key);
    void edCnpjExit();
    void edCepEnter();
    void bt01Click();
    void bt02Click();
    void dbVendChange();
    void dbVendExit();
    void BitBtn1Click();
    void BitBtn2Click();
    void edPesqChange();
    void btNovoClick();
    void dbCepExit();
    void btEnviaClick();
    void dbCancClick();
    void btMaxClick();
    void btFingerClick();
    // The consumer types the CPF ("F") or the telephone ("T") on the card pinpad.
    void CapturaCpfPinpad(const QString& Tipo);
    // The loyalty key, the fingerprint and the pinpad steps of the consumer page.
    TIdentificacaoFidelidade& Fidelidade() { return *fidelidade_; }

    void IdentificaClienteNota(int iCodigo);
    void CancelaIdentificaClienteNota();
    // The customer under the cursor of the search grid identifies the sale; the dialog closes.
    void ConfirmaIdentificacao();
    void DimensionaTela(const QString& Page, bool Expandir);

    // The scripted answer: Esc (mrCancel) leaves the boxes and closes; otherwise the lines of the
    // value are typed in the document, name and e-mail boxes, the document box is left and the
    // identification confirmed.
    int Roteiro(const TRespostaOperador& resposta) override;

protected:
    void showEvent(class QShowEvent* evento) override;
    // Closing the dialog closes the fingerprint reader.
    void done(int resultado) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriaConsumidor();
    // The loyalty key's line, the loyalty panel and the fingerprint button of the consumer page.
    void CriaFidelidade(class QVBoxLayout* pilha, class QFormLayout* documento);
    // The consumer page shown or left: the fingerprint reader's panels and reader.
    void MudouPagina();
    bool TeclaFidelidade(QObject* controle, class QKeyEvent& Key);
    void CriaVendedor();
    void CriaCliente();
    // Enter and Esc of a control; true when swallowed.
    bool TeclaControle(QObject* controle, class QKeyEvent& Key);
    bool TeclaCliente(QObject* controle, class QKeyEvent& Key);
    void LimpaEFecha();
    // The sale row in a state that takes values.
    void DefineNota(const QString& coluna, const QVariant& valor);
    void MostraPesquisa();
    // Posts the registration to the store server; the answer's text, or false with the reason.
    bool EnviaServidor(const QByteArray& corpo, QString& resposta, QString& erro);

    // The registration boxes and their cdsCli columns.
    QList<QPair<QLineEdit*, QString>> camposCliente_;
    // cdsCli's row into the boxes, and back.
    void MostraCliente();
    void GravaCliente();
    std::unique_ptr<TDataSource> fontePesquisa_;
    bool ativado_ = false;
    std::unique_ptr<TIdentificacaoFidelidade> fidelidade_;
    QWidget* paginaAnterior_ = nullptr;
};

extern TfmIdentifica* fmIdentifica;
