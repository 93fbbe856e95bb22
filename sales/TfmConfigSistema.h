#pragma once
// The terminal's settings window ("Configurações do Sistema"): printing, drawer, scale, e-mail,
// postal-code service, document type and payment options, the DANFE logo, the program's update
// and, in AM and CE, the root certificates of the tax authority. Each "Salvar" puts its values in
// the settings in memory and writes them to Norva.ini or to the fiscal configuration table, where
// the next start reads them.

#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class QTimer;
class QWidget;
class TAtualizacaoSistema;

class TfmConfigSistema : public QDialog {
public:
    explicit TfmConfigSistema(QWidget* parent = nullptr);
    ~TfmConfigSistema() override;

    // Shows that page ("Impressão", "Atualização", ...); for a forced update (SessaoVenda
    // .ForcaAtualizacao) the update page starts the update by itself 2000 ms later.
    void MostraPagina(const QString& pagina);

    QTabWidget* PageControl = nullptr;
    QTabWidget* PageImpressao = nullptr;
    QWidget *tsImpressao = nullptr, *tsBalanca = nullptr, *tsSat = nullptr, *tsAtualizacao = nullptr,
            *tsNotas = nullptr, *tsOutras = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* lbSistema = nullptr; // the status bar's second panel

    // Impressora
    QComboBox *ListPrinter = nullptr, *ListMarcas = nullptr, *ListPorta = nullptr;
    QCheckBox *ckEscPos = nullptr, *ckGuilhotina = nullptr, *ckGaveta = nullptr;
    QLabel* lbCarregandoPortas = nullptr;
    // Ajustes
    QSpinBox *edAvanco = nullptr, *edLinhasItem = nullptr, *edResolucao = nullptr, *edTamQrCode = nullptr;
    QDoubleSpinBox* edMargem = nullptr;
    QLineEdit* edMsgFixa = nullptr;
    QCheckBox *ckItemLinha = nullptr, *ckLogoLateral = nullptr, *ckQrCodeLateral = nullptr, *ckImprimirLogo = nullptr,
              *ckImprimeDescAcre = nullptr, *ckImprimeBarras = nullptr, *ckDuasVias = nullptr, *ckTef = nullptr,
              *ckTefEst = nullptr;
    // Modo de impressão and S@T
    QButtonGroup *gbImp_Forma = nullptr, *gbImp_Modelo = nullptr, *gbImp_Offline = nullptr, *rgPadraoDoc = nullptr;
    // Logo Danfe
    QLabel* ImageLogo = nullptr;
    // E-mail
    QLineEdit *edSmtp = nullptr, *edEmail = nullptr, *edUser = nullptr, *edSenha = nullptr, *edPorta = nullptr;
    QCheckBox *ckSSL = nullptr, *ckTLS = nullptr, *ckEnviaAuto = nullptr;
    // WS CEP
    QComboBox* ComboCep = nullptr;
    // Balança
    QComboBox *ListPortaBal = nullptr, *ListSpeed = nullptr;
    QLineEdit* edPeso = nullptr;
    QCheckBox *ckBalanca = nullptr, *ckProtocoloW = nullptr;
    QLabel* lbStatusBalanca = nullptr;
    QProgressBar* gaDetectar = nullptr;
    QPushButton *btLerPeso = nullptr, *btEnviaPreco = nullptr, *btDetectar = nullptr;
    // Atualização
    QPushButton *btDownload = nullptr, *btCertificado = nullptr;
    QProgressBar* Gauge = nullptr;
    QLabel* lbFile = nullptr;
    QTimer* tmAtualiza = nullptr;
    // Outras Opções
    QCheckBox *ckPixAvulso = nullptr, *ckPrintQrCode = nullptr;
    QPushButton* btFechar = nullptr; // the one the "Salvar" handlers give the focus to

    // The "Salvar" handlers of each page.
    void SalvarImpressoraClick();
    void SalvarAjustesClick();
    void SalvarModoImpressaoClick();
    void SalvarEmailClick();
    void SalvarCepClick();
    void SalvarOutrasClick();
    // Writes the Norva.ini keys of the window from the settings in memory, all of them.
    void GravaFileConfig();

    // The picture chosen for the DANFE logo ("Carregar imagem").
    bool CarregaImagem(const QString& arquivo);
    void CarregarImagemClick();
    void SalvarLogoClick();
    void UploadLogoClick();

    // The scale: one reading with the port and speed chosen; true when a weight was read.
    bool LerPesoBalanca(bool mensagens);
    void LerPesoClick();
    void EnviaPrecoClick();
    void DetectarClick();
    void ListPortaDropDown();
    // The port listing of the printer device: serial, USB and the printers reached raw.
    void Th_CarregaSeriais();

    // "Iniciar o Download" and "Atualizar certificado raiz".
    void DownloadClick();
    void CertificadoClick();
    // Ends the program when the updater started; the composition decides how.
    std::function<void()> EncerraPrograma;
    // The public key of the update; empty: the one the program carries.
    QByteArray ChaveAtualizacao;

    QString sFileDownload; // the file being downloaded

protected:
    void keyPressEvent(class QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriaImpressao();
    void CriaBalanca();
    void CriaAtualizacao();
    void CriaOutras();
    void Carrega();
    void MostraSistema();
    QPushButton* Botao(const QString& texto, QWidget* pai, const std::function<void()>& acao);
    void Gravado();

    QImage logo_;
};

// The serial ports of the machine by the names of the settings ("COM1" ...): each device with the
// COM name whose device it is ([PORTAS] COMn of the installation settings, /dev/ttyS(n-1) by
// default).
QStringList PortasSeriaisCom();
