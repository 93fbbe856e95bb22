// The settings window's devices: the scale page (reading, sending a price, detecting the port and
// speed), the printer's port list, and the DANFE logo (the picture beside the program and in the
// printer's memory).

#include "core/ArquivosIni.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RotinasTexto.h"
#include "core/TConfigNFE.h"
#include "platform/devices/ListaDispositivos.h"
#include "platform/maker/NorvaBal.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "platform/ui/InterfaceOperador.h"
#include "printing/TDMImpressao.h"
#include "printing/TVEZuPosPrinter.h"
#include "printing/TVEZuPosPrinterClass.h"
#include "sales/TfmConfigSistema.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Carries out the window's work with the scale, the printer's port and the logo. The scale buttons
// all go through LerPesoBalanca, which saves the chosen port and speed to Norva.ini, finalises the
// scale and takes a new reading; DetectarClick repeats that over the pairs until one gives a
// weight. A mouse press on ListPorta fills it by way of eventFilter, ListPortaDropDown and
// Th_CarregaSeriais. The logo is held in logo_: CarregaImagem sets it, SalvarLogoClick writes it
// to the program's folder and UploadLogoClick sends it to the printer.
const QString NorvaIni = QStringLiteral("Norva.ini");
const QString Logo = QStringLiteral("LogoEmpresa.bmp");
// The order matters: LerPesoBalanca saves a position in this list plus 3, not the speed itself. A
// speed inserted before the end would change the number saved for those after it.
const QStringList Velocidades = { QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"),
    QStringLiteral("9600"), QStringLiteral("14400"), QStringLiteral("19200") };

} // namespace

// Walks COM1 to COM64 and keeps the names whose device is in the machine's list, so the result is
// in COM order. With no entry in PORTAS, COM1 stands for /dev/ttyS0 and COM2 for /dev/ttyS1. The
// device paths are compared as exact text, and two COM names set to the same device both appear.
QStringList PortasSeriaisCom()
{
    QStringList dispositivos;
    ListaPortasSeriais(dispositivos);
    QStringList portas;
    for (int n = 1; n <= 64; ++n) {
        const QString dispositivo = ValorInstalacao(
            QStringLiteral("PORTAS"), QStringLiteral("COM%1").arg(n), QStringLiteral("/dev/ttyS%1").arg(n - 1));
        if (dispositivos.contains(dispositivo))
            portas << QStringLiteral("COM%1").arg(n);
    }
    return portas;
}

void TfmConfigSistema::CriaBalanca()
{
    tsBalanca = new QWidget(PageControl);
    auto* coluna = new QVBoxLayout(tsBalanca);
    auto* campos = new QFormLayout;
    ListPortaBal = new QComboBox(tsBalanca);
    ListPortaBal->setObjectName(QStringLiteral("ListPortaBal"));
    ListPortaBal->setPlaceholderText(QStringLiteral("Escolha uma porta serial"));
    ListSpeed = new QComboBox(tsBalanca);
    ListSpeed->setObjectName(QStringLiteral("ListSpeed"));
    ListSpeed->setPlaceholderText(QStringLiteral("Escolha a velocidade"));
    ListSpeed->addItems(Velocidades);
    // Adding items to an empty combo selects the first one; -1 undoes that, so the placeholder
    // shows and LerPesoBalanca refuses to run until a speed is chosen.
    ListSpeed->setCurrentIndex(-1);
    edPeso = new QLineEdit(tsBalanca);
    edPeso->setObjectName(QStringLiteral("edPeso"));
    edPeso->setReadOnly(true);
    campos->addRow(QStringLiteral("Porta:"), ListPortaBal);
    campos->addRow(QStringLiteral("Velocidade:"), ListSpeed);
    campos->addRow(QStringLiteral("Peso:"), edPeso);
    coluna->addLayout(campos);
    ckBalanca = new QCheckBox(QString::fromUtf8("Balança Ativa"), tsBalanca);
    ckBalanca->setObjectName(QStringLiteral("ckBalanca"));
    ckProtocoloW = new QCheckBox(QStringLiteral("Protocolo W"), tsBalanca);
    ckProtocoloW->setObjectName(QStringLiteral("ckProtocoloW"));
    lbStatusBalanca = new QLabel(QStringLiteral("..."), tsBalanca);
    lbStatusBalanca->setObjectName(QStringLiteral("lbStatusBalanca"));
    gaDetectar = new QProgressBar(tsBalanca);
    gaDetectar->setValue(0);
    btLerPeso = Botao(QStringLiteral("Ler Peso"), tsBalanca, [this] { LerPesoClick(); });
    btEnviaPreco = Botao(QString::fromUtf8("Envia Preço"), tsBalanca, [this] { EnviaPrecoClick(); });
    btDetectar = Botao(QStringLiteral("Detectar"), tsBalanca, [this] { DetectarClick(); });
    for (QWidget* w : std::initializer_list<QWidget*> {
             ckBalanca, ckProtocoloW, lbStatusBalanca, gaDetectar, btLerPeso, btEnviaPreco, btDetectar })
        coluna->addWidget(w);
    coluna->addWidget(Botao(QStringLiteral("Fechar"), tsBalanca, [this] { reject(); }));
    PageControl->addTab(tsBalanca, QString::fromUtf8("Balança"));
}

// Saves the pair, reads once and sorts the answer into three cases: text that is not a number
// counts as an unstable weight, zero or less as an empty scale, and a positive number as a weight.
// Only the last fills edPeso and returns true. The mensagens flag silences the two reading
// messages, not the one about a missing choice.
bool TfmConfigSistema::LerPesoBalanca(bool mensagens)
{
    if (ListPortaBal->currentIndex() < 0 || ListSpeed->currentIndex() < 0) {
        MensagemEsc(QStringLiteral("Escolha as configurações!"));
        return false;
    }
    const QString secao = QStringLiteral("BALANCA");
    // LeBalanca receives neither port nor speed, so the pair is written and the scale finalised
    // before it is called; keep this order.
    GravaValorIni(NorvaIni, secao, QStringLiteral("Porta"), SoNumeros(ListPortaBal->currentText()));
    // The position of the speed plus 3 is what gets saved: 1200 gives 3, 9600 gives 6 and 19200
    // gives 8.
    GravaValorIni(NorvaIni, secao, QStringLiteral("Velocidade"), QString::number(ListSpeed->currentIndex() + 3));
    FinalizaBalanca();
    lbStatusBalanca->setText(QString::fromUtf8("Lendo peso da balança..."));
    double peso = 0.0;
    const bool numero = TryStrToFloat(LeBalanca().trimmed(), peso);
    // The scale's number is in thousandths of the unit shown: 1250 becomes 1.25.
    peso /= 1000;
    bool leu = false;
    if (numero && peso <= 0) {
        if (mensagens)
            MensagemEsc(QString::fromUtf8("Não há produto na balança!"));
    } else if (!numero) {
        if (mensagens)
            MensagemEsc(QString::fromUtf8("O Peso não está estável!"));
    } else {
        edPeso->setText(FormatFloat(QStringLiteral("0.000"), peso));
        leu = true;
    }
    lbStatusBalanca->setText(QStringLiteral("..."));
    return leu;
}

void TfmConfigSistema::LerPesoClick()
{
    btLerPeso->setEnabled(false);
    LerPesoBalanca(true);
    btLerPeso->setEnabled(true);
}

void TfmConfigSistema::EnviaPrecoClick()
{
    btEnviaPreco->setEnabled(false);
    MensagemEnter(QString::fromUtf8(
        "Será enviado R$ 7,77 para a balança!\rCertifique que tenha peso estável na balança e tecle [enter]"));
    // A fixed test price; the reading that follows puts the weight in edPeso or says why there is
    // none.
    EnviaPcoBal(7.77);
    LerPesoBalanca(true);
    btEnviaPreco->setEnabled(true);
}

// Tries each port with each speed, in list order, and stops at the first pair that yields a
// weight. That pair is then both selected in the combos and saved, because LerPesoBalanca writes
// it before reading. It needs a stable product on the scale, since an empty scale counts as a
// failed attempt even with the right pair.
void TfmConfigSistema::DetectarClick()
{
    btDetectar->setEnabled(false);
    MensagemEnter(QString::fromUtf8("Certifique que tenha peso estável na balança e tecle [enter] para começar!"));
    if (ListPortaBal->count() == 0) {
        MensagemEsc(QStringLiteral("Não Existe portas instaladas"));
        btDetectar->setEnabled(true);
        return;
    }
    // One step for each pair: 2 ports with the 6 speeds make 12.
    gaDetectar->setRange(0, ListPortaBal->count() * ListSpeed->count());
    gaDetectar->setValue(0);
    int tentativas = 0;
    for (int porta = 0; porta < ListPortaBal->count(); ++porta) {
        for (int velocidade = 0; velocidade < ListSpeed->count(); ++velocidade) {
            // Lets the window repaint between readings; the button stays disabled meanwhile, so a
            // click delivered here cannot start a second detection.
            QApplication::processEvents();
            ListPortaBal->setCurrentIndex(porta);
            ListSpeed->setCurrentIndex(velocidade);
            gaDetectar->setValue(++tentativas);
            // Called without messages, because failed readings are expected while searching and
            // each would stop the loop for an answer.
            if (LerPesoBalanca(false)) {
                MensagemEnter(QStringLiteral("Configuração detectada!"));
                btDetectar->setEnabled(true);
                return;
            }
        }
    }
    btDetectar->setEnabled(true);
}

void TfmConfigSistema::ListPortaDropDown()
{
    // More than one entry means the ports were already listed, so later presses open the list
    // without searching again.
    if (ListPorta->count() > 1)
        return;
    lbCarregandoPortas->show();
    // Paints the notice now, before the listing occupies the GUI thread.
    QApplication::processEvents();
    Th_CarregaSeriais();
}

void TfmConfigSistema::Th_CarregaSeriais()
{
    // Taken before the entries are removed, as removal can change the current text; the timer's
    // function puts it back once the list is full. The first entry is never removed.
    const QString atual = ListPorta->currentText();
    while (ListPorta->count() > 1)
        ListPorta->removeItem(1);
    // The listing runs on the GUI thread once the window has painted the notice.
    QTimer::singleShot(0, this, [this, atual] {
        QStringList portas = PortasSeriaisCom();
        // Device nodes such as lp0 are listed only with the QDir::System filter; a missing folder
        // gives an empty list.
        const QStringList usb = QDir(QStringLiteral("/dev/usb")).entryList({ QStringLiteral("lp*") }, QDir::System);
        for (const QString& lp : usb)
            portas << QStringLiteral("/dev/usb/") + lp;
        QStringList impressoras;
        ListaImpressoras(impressoras);
        for (const QString& impressora : impressoras)
            portas << QStringLiteral("RAW:") + impressora;
        ListPorta->addItems(portas);
        ListPorta->setEditText(atual);
        lbCarregandoPortas->hide();
    });
}

bool TfmConfigSistema::eventFilter(QObject* objeto, QEvent* evento)
{
    // The press is only observed: the base class's answer is returned, so the combo still receives
    // the event and opens.
    if (objeto == ListPorta && evento->type() == QEvent::MouseButtonPress)
        ListPortaDropDown();
    return QDialog::eventFilter(objeto, evento);
}

// Loads into a local image first, so a missing or unreadable file returns false and leaves both
// logo_ and the picture shown as they were.
bool TfmConfigSistema::CarregaImagem(const QString& arquivo)
{
    QImage imagem;
    if (!QFile::exists(arquivo) || !imagem.load(arquivo))
        return false;
    logo_ = imagem;
    ImageLogo->setPixmap(QPixmap::fromImage(logo_));
    return true;
}

void TfmConfigSistema::CarregarImagemClick()
{
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TOpenPictureDialog");
    pedido.Texto = QStringLiteral("All (*.bmp)|*.bmp|Bitmaps (*.bmp)|*.bmp");
    // The function given here answers the request with a file dialog; a closed dialog returns an
    // empty name, which becomes mrCancel and keeps the present picture.
    const TRespostaOperador resposta = PerguntaOperador(pedido, [this](const TPedidoOperador&) {
        const QString arquivo = QFileDialog::getOpenFileName(
            this, QString(), PastaPrograma(), QStringLiteral("All (*.bmp);;Bitmaps (*.bmp)"));
        return TRespostaOperador { arquivo.isEmpty() ? mrCancel : mrOk, arquivo };
    });
    if (resposta.Resultado == mrOk && !resposta.Valor.isEmpty())
        CarregaImagem(resposta.Valor);
}

void TfmConfigSistema::SalvarLogoClick()
{
    const QString arquivo = PastaPrograma() + Logo;
    // The old logo is copied under a name that starts with the day, month, year, hour, minute and
    // second, before the save below overwrites it. QFile::copy does not replace an existing file,
    // so a second save within the same second keeps the first copy.
    if (QFile::exists(arquivo))
        QFile::copy(arquivo, PastaPrograma() + FormatDateTime(QStringLiteral("ddmmyyhhnnss_"), Agora()) + Logo);
    if (logo_.isNull() || !logo_.save(arquivo, "BMP")) {
        MensagemEsc(QString::fromUtf8("Não foi possível gravar a logomarca!"));
        return;
    }
    MensagemEsc(QString::fromUtf8("Configuração gravada com sucesso!"));
}

void TfmConfigSistema::UploadLogoClick()
{
    TVEZuPosPrinter& impressora = *DMImpressao->VEZuPosPrinter1;
    try {
        if (!impressora.Ativo())
            impressora.Ativar();
        QByteArray bitmap;
        QBuffer memoria(&bitmap);
        memoria.open(QIODevice::WriteOnly);
        // The printer gets a one-bit-per-pixel BMP built in memory. The conversion works on a
        // copy, so logo_ keeps its colours for SalvarLogoClick.
        logo_.convertToFormat(QImage::Format_Mono).save(&memoria, "BMP");
        impressora.GravarLogoStream(bitmap, 48, 48);
        MensagemEnter(QStringLiteral("Carregado com sucesso!"));
    } catch (const std::exception& erro) {
        MensagemEsc(QString::fromUtf8(erro.what()));
    }
    // Reached after success and after a caught error alike, so the printer ends up deactivated
    // even if it was active on entry.
    impressora.Desativar();
}
