#pragma once
// The terminal's maintenance window of its fiscal documents ("NFC-e"): the lookup of a stored
// NFC-e by series and number with its protocol query at the tax authority, the repair of a key the
// authority knows under its other emission type and "Atualizar Dados"; the voiding of a number
// range; the export of a month's XML documents to folders, to zip archives in parts and by e-mail.
// A repaired document is stored only once it is signed again, its signature verifies, it passes
// its schema and its key is the one of its own fields and of the authority's answer. The voiding
// and the export (which carries the consumers' identifications) need a supervisor's authorisation
// with the right of each (CHK_EXCLUIR_NOTA, CHK_ROT_FISCAIS). The last page shows the state of the
// SAT as the SAT service keeps it, asked again every 30 s while the page is shown.

#include "nfce/TDMNfce.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;
class QWidget;

class TfmNfcTools : public QDialog {
public:
    explicit TfmNfcTools(QWidget* parent = nullptr);
    ~TfmNfcTools() override;

    QTabWidget* PageControl1 = nullptr;
    // "Consultar Status"
    QLineEdit *edSerie = nullptr, *edNumero = nullptr;
    QPushButton *btConsulta = nullptr, *btSefaz = nullptr, *btGravaDoc = nullptr, *btFileXml = nullptr,
                *btVoltar = nullptr;
    QWidget* pnResultado = nullptr;
    QLabel *lbCabecalho = nullptr, *lbChave = nullptr, *lbData = nullptr, *lbValor = nullptr, *lbSituacao = nullptr,
           *lbStatusEnvio = nullptr, *lbProtocolo = nullptr;
    QPlainTextEdit* mmXml = nullptr;
    // "Inutilizar faixa"
    QLineEdit *edSerieInu = nullptr, *edNotaIni = nullptr, *edNotaFin = nullptr;
    QPushButton* btInutiliza = nullptr;
    // "Exportar XML"
    QComboBox* cbMes = nullptr;
    QLineEdit *edPasta = nullptr, *edEmail = nullptr;
    QPushButton *btLocaliza = nullptr, *btExporta = nullptr, *btEmail = nullptr, *btSendMail = nullptr;
    QCheckBox *chkProtocolo = nullptr, *chkNfc = nullptr, *chkCfe = nullptr;
    QPlainTextEdit* mmLista = nullptr;
    QProgressBar* pbExporta = nullptr;
    QWidget* pnEmail = nullptr;
    QLabel *lbResultado1 = nullptr, *lbResultado2 = nullptr;
    // "Status S@T": one row per SAT of nfe_sat_cfg (qrStsSat), "Atualizar", the progress line
    // towards the next refresh (150 steps of 200 ms: the 30 s of tmStsSat).
    QWidget* TabSheet4 = nullptr;
    QTableWidget* DBCtrlGrid1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QProgressBar* pbStatusSat = nullptr;
    QTimer* tmStsSat = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* lbAguarde = nullptr; // the waiting panel's status line

    bool IsCarregaXmlBco = true;
    int iNumFiles = 0;
    QStringList ListFiles;
    QDate PeriodoIni, PeriodoFim;

    void btConsultaClick();
    void btSefazClick();
    void btGravaDocClick();
    void btFileXmlClick();
    void btVoltarClick();
    void btInutilizaClick();
    void AtualizaPeriodo();
    void btLocalizaClick();
    void btExportaClick();
    void btEmailClick();
    void btSendMailClick();
    // The archive name pattern of the month's documents of the kind ("%s" for the part), empty when
    // there was nothing to archive; the parts made.
    QString ExportaXmlMes(int Ano, int Mes, TDMNfce::TTipoXml Tipo, QStringList* Partes = nullptr);
    int GeraXml(const QString& pasta, const QList<TDMNfce::TXmlExportado>& lista);
    static QString VerificaPastaMes(const QString& pasta, const QDateTime& data, bool canc);
    bool EnviaEmailXml(const QString& arquivo);
    // A line of the e-mail panel (lbResultado1 or lbResultado2) with that text, in that colour (none:
    // the normal one), painted at once: the sending runs without returning to the message loop.
    void AtualizaLabelEmail(QLabel* linha, const QString& texto, const QString& cor = QString());
    // The sale code of the number field: a number below 1,000,000 is of the terminal's series.
    int CodigoConsulta() const;

    // The SAT status: a status request to the SAT service, 2 s for its answer, then the rows read
    // again; both timers start over.
    void AtualizaStatusSat();
    void tmStsSatTimer();
    void Timer1Timer();
    // "Atualizar": 2 s more, then the refresh.
    void BitBtn1Click();
    // The status page selected refreshes it; another page stops its refresh and closes qrStsSat.
    void PageControl1Change(int pagina);
    void TabSheet4Enter();
    // The colours of a row: "Status Conexão" red when it reads NAO_CONECTADO, "Status do SAT" red
    // unless it reads DESBLOQUEADO; otherwise the normal text colour.
    void DBCtrlGrid1PaintPanel(int linha);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CriaPaginaStatusSat();
    void ParaStatusSat();
    void MostraAguarde(const QString& texto);
    bool VerificaRepara(QString& erro);
    TDMNfce::TInfoNfc info_;
    int cStatConsulta_ = 0;
};
