#pragma once
// The issuing window of the open sale ("Nota fiscal eletrônica do consumidor"): shown modally by the
// closing, it identifies the consumer and issues the sale's fiscal document, on line, off line in
// contingency or as a CF-e. Its outcome reaches the caller only through SessaoVenda.NFCE: CONFIRMADA
// True when the document was issued, with CHAVE, MODELO, DOCUMENTO and MODO; False when the window
// was left without a document.
//
// While a document is being built or travels, no key or button starts another sending or the
// off-line issue, and the window cannot be left. Afterwards the operator always has a way on: send
// again, issue off line, or leave with the sale kept open (a card approved through TEF is undone by
// the closing then, after the operator confirms it).
//
// The window is shown with exec(), which a replacement window of the tests overrides.

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QWidget;
class TPinturaAdiada;

class TfmNfce : public QDialog {
    Q_OBJECT
public:
    explicit TfmNfce(QWidget* parent = nullptr);
    ~TfmNfce() override;

    // The consumer fields: document, name and e-mail; postal code, street, number, complement,
    // district, city, state, municipality and state codes.
    QLineEdit *edCnpj = nullptr, *edRazao = nullptr, *edEmail = nullptr;
    QLineEdit *edCep = nullptr, *edEnd = nullptr, *edNum = nullptr, *edCpl = nullptr, *edBai = nullptr,
              *edCid = nullptr, *edUf = nullptr, *edCmu = nullptr, *edCuf = nullptr;
    QTabWidget* PageDados = nullptr; // tabs "Básico" and "Endereço"
    QLabel* lbTroco = nullptr; // the sale's change
    QFrame* pnAguarde = nullptr; // the waiting panel
    QLabel* lbStatus = nullptr; // status text of the sending
    QLabel* lbTimeOut = nullptr; // seconds counter
    QLabel* imProgress = nullptr;
    QLabel* imTransmite = nullptr; // shown while a document travels
    QPushButton* btNfc = nullptr; // "Enviar NFC-e (F10)"
    QPushButton* btNfcOff = nullptr; // "NFC-e contingência (F11)", hidden until offered
    QLabel* StatusBar1 = nullptr; // the keys of the window, its off-line key while that button shows
    QPlainTextEdit *memoLog = nullptr, *mVendaEnviar = nullptr; // below the visible height
    QTimer* tmClick = nullptr; // closes the window after an automatic issue
    QTimer* tmDisplayMsg = nullptr; // the waiting time of the CF-e

    // Empties the consumer fields and the status texts and marks the window as at the start of a
    // new document, so that its next activation starts the sending again.
    void LimpaCampos();
    // True from LimpaCampos until the window is next activated.
    bool InicioDoProcesso() const { return IsInicioDoProcesso; }
    // True while a document is being built, stored or sent.
    bool Enviando() const { return enviando_; }

    // The automatic modes of NF_Config.Tela_Envio, once per LimpaCampos.
    void FormActivate();
    // The consumer fields checked; the first failure is shown and answers false.
    bool ValidaCampos();
    // The consumer identified during the sale into the fields.
    void VerificaIdentificacao();
    // The focus on the button that issues the document.
    void FocosTipoDoc();
    // Shows or hides the off-line button and places the send button.
    void BotaoOffLine(bool Habilita);
    // F10 and F11.
    void btNfcClick();
    void btNfcOffClick();
    // F8: the consumer's CPF read on the card pinpad.
    void CapturaCpfPinpad();
    // Enter in a filled postal code: the address looked up.
    void BuscaCep();

    // Builds the open sale's NFC-e with number NumNFe as the only document of the fiscal component's
    // list and signs it; then SessaoVenda.NFCE.GERADA. Nothing is sent. An error (the database, the
    // signature) passes to the caller, with the partly built document left in the list.
    virtual void GerarNFCe(int NumNFe);
    // Issue on line: build, store, send and settle the outcome; true when the sale has its document.
    bool EnviarNotaOnline();
    // Issue off line (emission type 9): build, sign, validate, store for the send queue.
    bool EnviarNotaOffline();
    // The authority's status service; true when it answered normally, its message in TextRetorno.
    bool WSSatus(QString& TextRetorno);
    // A TCP connection to the probe host ([NFC] HostInternet / PortaInternet of Norva.ini).
    bool TemNet();
    // 0 when connected within TimeOut milliseconds, 10 after the time-out, otherwise the socket's
    // error. Raises std::invalid_argument "Host inválido" / "Porta inválida".
    static int PingHost(int TimeOut, const QString& Host, int Port);
    // The schema messages reduced to what the operator can act on.
    static QString TrataMsg(const QString& Msg);
    // The drawer opened for a sale paid in cash, as the settings say.
    void AbreGavetaImpressora();
    // The kind letter of the sale's card paid through TEF, from which both documents take the card's
    // payment code: "C" unless the card was paid through TEF in this sale; then the first card
    // answer's letter, or, without one in the session, that of the sale's first stored card row
    // ("C" when there is none or it cannot be read).
    static QString AchaTipoPag(int Cupom);

    // The sale's CF-e (TfmNfce_Sat.cpp): built into the SAT holder, handed to the SAT service and,
    // once issued, stored; True when the service issued it. A refusal leaves the window open for
    // another attempt (IsRejeitada).
    void GerarSat(int NumNFe);
    bool EnviarNotaSat();
    void InicializaSatDocumento(int Cupom);
    // The fiscal answer of a card paid on an MF-e payment terminal; always False.
    bool EnviarRespostaFiscal();
    bool IsRejeitada = false;

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    // Esc and the window's close obey the rules of leaving.
    void reject() override;
    bool IsInicioDoProcesso = false;
    QString sCpfCapturado;

private:
    // The outcome of an on-line sending that raised (step by step as the tax authority's texts say)
    // and of the guard around the whole sending.
    bool TrataErroEnvio(int cupom, const QString& E, QString& guardada);
    bool GuardaExterna(int cupom, const QString& texto, const QString& guardada);
    bool TrataDuplicidade(int cupom, const QString& E, int consulta);
    // A failure that is not the transport's: a schema failure, a rejection, or else the network
    // probed and the off-line issue offered.
    void ClassificaFalha(const QString& E);
    // The authority asked for the key of the component's document: 100 when it holds this very
    // document (stored 'C' and the sale confirmed); -100 when it does but the document could not be
    // stored (the window then sends it again, unchanged); -2 time-out, -3 no connection, 0 no
    // answer, else its cStat.
    int ConsultaProtocoloOnLine(int cupom);
    // Before an off-line twin: the on-line document of the sale, if one was ever sent, asked for;
    // true when it is authorised (the sale then has its document).
    bool OnLineJaAutorizada(int cupom);
    // The document authorised and stored: the sale marked confirmed with its key (the closing posts
    // it), the authority's message shown, the e-mail, and the key with a sale's change.
    void ConcluiAutorizada(const QString& msg, const QString& chave);
    // After a duplicate (204): true, with the authorisation shown, when the query stored this very
    // document (100); false otherwise.
    bool AutorizadaNaConsulta(int consulta);
    // The e-mail of the authorised document to the consumer, when the settings send it.
    void EnviaEmailNfce();
    // True when the store's settings send the consumer's e-mail; otherwise, when the consumer gave
    // a valid address, the operator is told once that it is not sent, and the log says it.
    bool EmailConfigurado();
    void FalhaConexao(int codigo, const QString& mensagem);
    bool PodeSair();
    void ProximoCampo(QLineEdit* campo);
    // The window working (nothing else starts, the consumer fields and buttons disabled, the waiting
    // panel shown) or not; `transfere`: the work waits on the authority.
    void Aguarda(bool ativo, bool transfere = false);
    // F5: the authority's status service asked, its answer left on the waiting panel.
    void ConsultaStatusSefaz();
    void AtualizaTeclas();

    bool enviando_ = false;
    bool sair_ = false;
    TPinturaAdiada* pintura_ = nullptr; // while it works: painted at the event loop's turns
};

// One of the program's windows, made and freed with the sales screen when the till was not
// abandoned at the logon (TModulosVenda); the global points to it.
extern TfmNfce* fmNfce;
