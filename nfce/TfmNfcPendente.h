#pragma once
// "NFC-e pendentes": the documents that the tax authority does not have yet (pending, of unknown
// outcome, rejected, or with a cancellation still to be sent), the send of all of them or of one
// sale by the fiscal module's queue with its progress and log, a stop by Esc, the stored document
// of a sale, and the deferral of the window for 20 minutes. Shown modally by the sales screen.

#include <QDateTime>
#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
class QWidget;

class TfmNfcPendente : public QDialog {
    Q_OBJECT
public:
    explicit TfmNfcPendente(QWidget* parent = nullptr);
    ~TfmNfcPendente() override;

    QTableWidget* cxGrid1 = nullptr; // Cupom, Data Emissão, Status, C, the XML and send buttons
    QCheckBox* ckStatus = nullptr; // "Reenviar notas rejeitadas"
    QPushButton* btNfc = nullptr; // "Enviar NFC-e"
    QPushButton* BitBtn2 = nullptr; // "Adiar 20 min."
    QPushButton* BitBtn1 = nullptr; // "Sair"
    QPlainTextEdit* mmLog = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QTimer* Timer1 = nullptr;
    QWidget* pnXml = nullptr; // "Documento XML", hidden
    QPlainTextEdit* mmXml = nullptr; // the stored document, read-only
    QPushButton* SpeedButton1 = nullptr; // "Remover identificação do consumidor"

    void FormCreate();
    void btNfcClick();
    // Send button of a row: a pass over that sale.
    void cxGrid1DBTableView1DBColumn6PropertiesButtonClick(int linha);
    // Ellipsis button of a row: the stored document in the XML panel.
    void cxGrid1DBTableView1DBColumn4PropertiesButtonClick(int linha);
    // "Remover identificação do consumidor": the consumer's group out of the sale's documents not
    // yet authorised; their signature goes with it, so that the queue signs them again.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void ckStatusClick();
    void BitBtn2Click();
    void BitBtn1Click();
    void Timer1Timer();
    void AddLog(const QString& Text);
    // The pending list of the shared data module into the grid.
    void CarregaLista();
    // The status letter of a stored document in the words the grid shows.
    static QString TextoStatus(const QString& letra);

    // Corrections offered by the window (none of its controls calls them), on the first document of
    // the fiscal component AcNFC. VerificaNCM replaces the NCMs the tax authority no longer takes and
    // gives an item without CEST the CEST of its NCM; the totals are the sums of the items' discount,
    // PIS and COFINS (0 without a document); ReenviaRejeicao: the current row was rejected with 897.
    void VerificaNCM();
    double VerificaDesconto() const;
    double TotalPis() const;
    double TotalCofins() const;
    bool ReenviaRejeicao() const;

private:
    int cupomXml_ = 0; // the sale shown in the XML panel
    QDateTime emissaoXml_;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    // The underlined letters of the buttons answer wherever the focus is, the grid included.
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
