#pragma once
// The window "Impressão Danfe" of a sale's fiscal document: the full DANFCe (or the CF-e extract),
// the summary with the customer's TEF receipt, the e-mail of the document, or nothing. After a sale
// it is opened by AbreImprimeDanfe with the document just issued still loaded; for a reprint the
// caller loads the stored document, calls CarregaDados and MostraReimpressao. Every print or
// e-mail button closes it.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TfmImprimeDanfe : public QDialog {
    Q_OBJECT
public:
    explicit TfmImprimeDanfe(QWidget* parent = nullptr);

    QLineEdit *edDoc = nullptr, *edDat = nullptr, *edVal = nullptr, *edChave = nullptr;
    QLabel* lbMsg = nullptr;
    QPushButton* btCompleto = nullptr; // "Danfe"
    QPushButton* btResumido = nullptr; // "Resumido"
    QPushButton* btNPrint = nullptr; // "Não Imprimir"
    QPushButton* btPrintTef = nullptr; // "Reimprimir TEF", in the place of btNPrint on reprints
    QPushButton* btEmail = nullptr; // "Enviar email"
    QCheckBox* ckPreview = nullptr;
    QTimer* tmPrint = nullptr; // the automatic print, 100 ms after the window shows
    int iNumCupom = 0; // the sale of the document shown

    // The edits from the loaded document (the CF-e of the sale in SAT mode, else the first document
    // of the fiscal component); nothing changes without one.
    void CarregaDados();
    // The reprint form: "Reimprimir TEF" in the place of "Não Imprimir".
    void MostraReimpressao();
    // Shown modally through the operator seam (window "TfmImprimeDanfe").
    int Mostra();

    void btCompletoClick();
    void btResumidoClick();
    void btEmailClick();
    void btNPrintClick();
    void btPrintTefClick();
    void ckPreviewClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // F3: the sale of a document number typed by the operator.
    void CarregaNumero();
};

// Opens the window for the document just issued; with `imprime` the full print starts by itself.
void AbreImprimeDanfe(bool imprime);
// The window in its reprint form for the document of the sale (model 59: its CF-e, else its NFC-e),
// shown modally while SessaoVenda.NFCE.REIMPRIME_DANFE is set. A document that cannot be loaded
// shows nothing, unless `semDocumento`: the window then opens empty (the operator picks one with F3).
void MostraReimpressaoVenda(int venda, bool semDocumento);
