/*
 * Shows the number, date, value and key of the loaded fiscal document and prints it, e-mails it or
 * reprints its TEF receipts. CarregaDados reads whatever the SAT or NFC-e component holds at that
 * moment, so the document has to be loaded before it is called. iNumCupom names the sale whose
 * receipts are looked up and has to be kept in step with the loaded document. The outcome reaches
 * the rest of the program through flags in SessaoVenda.NFCE, such as IGNOROU_DANFE and
 * EMAIL_ENVIADO, besides the dialog result. The two free functions at the end prepare the window
 * for a new sale and for a reprint.
 */
#include "sales/TfmImprimeDanfe.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/RespostaTef.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/TDMNfce.h"
#include "payments/tef/TDMTef.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/PastaTerminal.h"
#include "platform/ui/InputQuery.h"
#include "platform/ui/InterfaceOperador.h"
#include "printing/TDMImpressao.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "restaurant/TServicosDelivery.h"
#include "sat/ComponenteSat.h"
#include "sat/TDMSat.h"
#include "sat/TVEZuSAT.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <exception>
#include <memory>

namespace {

// A read-only edit; a tamanho of 0 keeps Qt's own length limit.
QLineEdit* Campo(QWidget* dono, const char* nome, int tamanho = 0)
{
    auto* campo = new QLineEdit(dono);
    campo->setObjectName(QString::fromLatin1(nome));
    campo->setReadOnly(true);
    if (tamanho > 0)
        campo->setMaxLength(tamanho);
    return campo;
}

QPushButton* Botao(QWidget* dono, const QString& texto, const char* nome)
{
    auto* botao = new QPushButton(texto, dono);
    botao->setObjectName(QString::fromLatin1(nome));
    return botao;
}

// A stored TEF receipt of the sale: LogTef/<sale>.cpv, then LogTef/<sale>_<i>.cpv.
QString ArquivoComprovante(int cupom, int i)
{
    // The folder is joined without adding a separator, so PastaTerminal() has to end in one. For
    // sale 1000123, i = 2 gives LogTef/1000123_2.cpv.
    QString nome = PastaTerminal() + QStringLiteral("LogTef/") + QString::number(cupom);
    if (i > 0)
        nome += QLatin1Char('_') + QString::number(i);
    return nome + QStringLiteral(".cpv");
}

// Returns false and leaves linhas untouched when the file cannot be opened. Carriage returns are
// dropped before the split, so "A\r\nB\r\n" gives the two lines A and B.
bool LeLinhas(const QString& arquivo, QStringList& linhas)
{
    QFile leitura(arquivo);
    if (!leitura.open(QIODevice::ReadOnly))
        return false;
    linhas = QString::fromUtf8(leitura.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    // A final line break leaves one blank item after the split, which would otherwise print as an
    // extra line.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return true;
}

} // namespace

TfmImprimeDanfe::TfmImprimeDanfe(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmImprimeDanfe"));
    setWindowTitle(QStringLiteral("Impressão Danfe"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(245.0 / 255.0);
    resize(550, 306);
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->geometry();
        // Centred and then lowered by 75 pixels: on a 1920 x 1080 screen the 550 x 306 window goes
        // to 685, 462.
        move((area.width() - width()) / 2, (area.height() - height()) / 2 + 75);
    }
    auto* grade = new QGridLayout(this);
    edDoc = Campo(this, "edDoc");
    edDat = Campo(this, "edDat");
    edVal = Campo(this, "edVal");
    edChave = Campo(this, "edChave", 48);
    lbMsg = new QLabel(this);
    lbMsg->setObjectName(QStringLiteral("lbMsg"));
    grade->addWidget(new QLabel(QStringLiteral("Documento"), this), 0, 0);
    grade->addWidget(edDoc, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Data"), this), 0, 2);
    grade->addWidget(edDat, 0, 3);
    grade->addWidget(new QLabel(QStringLiteral("Valor"), this), 0, 4);
    grade->addWidget(edVal, 0, 5);
    grade->addWidget(new QLabel(QStringLiteral("Chave"), this), 1, 0);
    grade->addWidget(edChave, 1, 1, 1, 5);
    grade->addWidget(lbMsg, 2, 0, 1, 6);
    btCompleto = Botao(this, QStringLiteral("Danfe"), "btCompleto");
    btResumido = Botao(this, QStringLiteral("Resumido"), "btResumido");
    btNPrint = Botao(this, QStringLiteral("Não Imprimir"), "btNPrint");
    btPrintTef = Botao(this, QStringLiteral("Reimprimir TEF"), "btPrintTef");
    // It shares the grid cell of btNPrint, so only one of the two may be visible;
    // MostraReimpressao swaps them.
    btPrintTef->hide();
    btEmail = Botao(this, QStringLiteral("Enviar email"), "btEmail");
    ckPreview = new QCheckBox(QStringLiteral("Visualizar (F7)"), this);
    ckPreview->setObjectName(QStringLiteral("ckPreview"));
    grade->addWidget(btCompleto, 3, 0, 1, 2);
    grade->addWidget(btResumido, 3, 2, 1, 2);
    grade->addWidget(btNPrint, 3, 4, 1, 2);
    grade->addWidget(btPrintTef, 3, 4, 1, 2);
    grade->addWidget(btEmail, 4, 0, 1, 2);
    grade->addWidget(ckPreview, 4, 2, 1, 2);
    tmPrint = new QTimer(this);
    tmPrint->setSingleShot(true);
    tmPrint->setInterval(100);
    // The automatic print goes through the button, so it takes the same path as the operator's
    // click and does nothing while the button is disabled.
    connect(tmPrint, &QTimer::timeout, this, [this] {
        tmPrint->stop();
        btCompleto->click();
    });
    connect(btCompleto, &QPushButton::clicked, this, &TfmImprimeDanfe::btCompletoClick);
    connect(btResumido, &QPushButton::clicked, this, &TfmImprimeDanfe::btResumidoClick);
    connect(btNPrint, &QPushButton::clicked, this, &TfmImprimeDanfe::btNPrintClick);
    connect(btPrintTef, &QPushButton::clicked, this, &TfmImprimeDanfe::btPrintTefClick);
    connect(btEmail, &QPushButton::clicked, this, &TfmImprimeDanfe::btEmailClick);
    // clicked does not fire on setChecked, so the handler can clear the box without calling
    // itself; for the same reason F7 has to call the handler by hand.
    connect(ckPreview, &QCheckBox::clicked, this, &TfmImprimeDanfe::ckPreviewClick);
    // Cleared on opening and set again by Esc or "Não Imprimir", so after closing it tells whether
    // this window was declined.
    SessaoVenda.NFCE.IGNOROU_DANFE = false;
}

// In SAT mode the XML kept in the session is parsed again into the shared SAT component, replacing
// what its CFe held. Otherwise the first note of the NFC-e component is read.
void TfmImprimeDanfe::CarregaDados()
{
    if (SessaoVenda.NFCE.MODO == TTipoNFC::SAT) {
        TVEZuSAT& sat = AcSAT();
        sat.CFe.SetXMLString(SessaoVenda.NFCE.SAT_DOCUMENTO.DOCUMENTO_XML.toUtf8());
        edDoc->setText(QString::number(sat.CFe.ide.cNF));
        edVal->setText(FormatFloat(QStringLiteral("#0.00"), sat.CFe.Total.ICMSTot.vProd.ParaDouble()));
        edDat->setText(FormatDateTime(QStringLiteral("dd/mm/yyyy"), sat.CFe.ide.dEmi()));
        edChave->setText(SoNumeros(sat.CFe.infCFe.ID));
        lbMsg->setText(sat.Resposta.mensagemRetorno());
        return;
    }
    if (!DMDados || !DMDados->AcNFC || DMDados->AcNFC->NotasFiscais().Count() == 0)
        return;
    const NotaFiscal& nota = DMDados->AcNFC->NotasFiscais().Items(0);
    const TNFe& nfe = nota.NFe();
    edDoc->setText(QString::number(nfe.Ide.cNF));
    edVal->setText(FormatFloat(QStringLiteral("#0.00"), nfe.Total.ICMSTot.vProd.ParaDouble()));
    edDat->setText(FormatDateTime(QStringLiteral("dd/mm/yyyy"), nfe.Ide.dEmi));
    const QString chave = nfe.procNFe().chNFe;
    // The key from the authorisation data comes first; a note without it shows the identifier of
    // its own infNFe.
    edChave->setText(chave.isEmpty() ? nfe.infNFe.ID : chave);
    lbMsg->setText(nota.Msg());
}

void TfmImprimeDanfe::MostraReimpressao()
{
    btNPrint->hide();
    btPrintTef->show();
}

// exec() runs only if PerguntaOperador calls the function it is given; otherwise the answer's own
// Resultado is returned and no window opens.
int TfmImprimeDanfe::Mostra()
{
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmImprimeDanfe");
    pedido.Titulo = windowTitle();
    pedido.Texto = edChave->text();
    return PerguntaOperador(pedido, [this](const TPedidoOperador&) {
        return TRespostaOperador { exec(), QString() };
    }).Resultado;
}

void TfmImprimeDanfe::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    // Without a configuration, or with Imp_Modelo 0, the focus goes to the summary button, so
    // Enter does not start the full print.
    QPushButton* foco = config && config->Imp_Modelo != 0 ? btCompleto : btResumido;
    if (foco->isEnabled())
        foco->setFocus();
    ckPreview->setChecked(false);
}

void TfmImprimeDanfe::keyPressEvent(QKeyEvent* evento)
{
    switch (evento->key()) {
    case Qt::Key_F3:
        CarregaNumero();
        return;
    case Qt::Key_F7:
        ckPreview->setChecked(!ckPreview->isChecked());
        ckPreviewClick();
        return;
    case Qt::Key_F8:
        if (btEmail->isEnabled())
            btEmail->click();
        return;
    case Qt::Key_F5:
        ServicosDelivery().MostraObsEntrega();
        return;
    // Handled here and not by QDialog, so that Esc leaves the same mark as "Não Imprimir".
    case Qt::Key_Escape:
        SessaoVenda.NFCE.IGNOROU_DANFE = true;
        reject();
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}

// Turns the typed number into the program's sale number and loads that sale. Cancelling the
// question changes nothing.
void TfmImprimeDanfe::CarregaNumero()
{
    QString texto;
    if (!InputQuery(QStringLiteral("Número da nota"), QStringLiteral("Nota:"), texto))
        return;
    bool numero = false;
    // Read in 64 bits so that a number too large for int is noticed: 3000000000 parses here and is
    // then refused by the range test.
    const qlonglong lido = texto.trimmed().toLongLong(&numero);
    if (!numero || lido < 0 || lido > 2147483647LL) {
        MensagemEsc(QStringLiteral("Dados inválidos!"));
        return;
    }
    int cupom = static_cast<int>(lido);
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    // Up to six digits count as a number within the configured series: with series 2, typing 123
    // gives 2000123. A longer number is taken as already holding the series.
    if (cupom <= 999999 && config)
        cupom = config->Serie_NF * 1000000 + cupom;
    // The sale shown and the sale the buttons act on stay the same one: a number that cannot be
    // loaded leaves both as they were.
    const bool carregou
        = DMNfce->AchaModeloNota(cupom) == 59 ? DMSat->CarregaXmlSat(cupom) : DMNfce->CarregaXmlBco(cupom, false);
    if (!carregou)
        return;
    iNumCupom = cupom;
    CarregaDados();
}

// While SenhaReimprime is on, the preview cannot stay checked.
void TfmImprimeDanfe::ckPreviewClick()
{
    if (ParametrosSistema.SenhaReimprime)
        ckPreview->setChecked(false);
}

// The button is disabled while printing so that a second click cannot start another print. A
// failure is shown to the operator, and the window closes with accept in both cases.
void TfmImprimeDanfe::btCompletoClick()
{
    btCompleto->setEnabled(false);
    if (ParametrosSistema.SenhaReimprime)
        ckPreview->setChecked(false);
    try {
        DMNfce->ImprimeDanfe_TK(SessaoVenda.NFCE.MODO == TTipoNFC::SAT ? 59 : 65);
        // Reached only when the print above did not throw, so a failed print does not mark the
        // receipt as printed.
        if (ViasTef.QtdeViaCliente == 4)
            ViasTef.ImprimiuNoDanfe = true;
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Erro ao imprimir Danfe!\r") + QString::fromUtf8(erro.what()));
    }
    btCompleto->setEnabled(true);
    accept();
}

void TfmImprimeDanfe::btResumidoClick()
{
    if (ParametrosSistema.SenhaReimprime)
        ckPreview->setChecked(false);
    btResumido->setEnabled(false);
    try {
        // The cast gives null when the report component is missing or is of another class;
        // printing then goes through DMNfce.
        auto* escPos = DMDados->AcNFC ? dynamic_cast<TVEZuNFeDANFeESCPOS*>(DMDados->AcNFC->DANFE) : nullptr;
        if (escPos)
            escPos->ImprimirDANFEResumido();
        else
            DMNfce->ImprimeDanfe(65);
        // The order of the tests matters: ATef.first() needs a non-empty list and is read only
        // after VerificaRespostaTef has answered yes. A receipt that fails to print is only logged
        // and does not undo the summary.
        if (VerificaRespostaTef(iNumCupom) && !DMTef->PrintTEF_NF(SessaoVenda.ATef.first().Path, false, vCLIENTE))
            GravaLog(QStringLiteral("Comprovante TEF não impresso"));
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Erro ao imprimir Danfe!\r") + QString::fromUtf8(erro.what()));
    }
    btResumido->setEnabled(true);
    accept();
}

void TfmImprimeDanfe::btEmailClick()
{
    QString email;
    // In NFC-e mode the recipient's address from the loaded note is offered for editing; in SAT
    // mode the box opens blank.
    if (SessaoVenda.NFCE.MODO != TTipoNFC::SAT && DMDados->AcNFC && DMDados->AcNFC->NotasFiscais().Count() > 0)
        email = DMDados->AcNFC->NotasFiscais().Items(0).NFe().Dest.Email;
    if (!InputQuery(QStringLiteral("Informe a endereço de e-mail!"), QStringLiteral("E-mail"), email))
        return;
    email = email.trimmed();
    if (!email.contains(QLatin1Char('@')) || !email.contains(QLatin1Char('.'))) {
        MensagemEsc(QStringLiteral("Email Inválido!"));
        return;
    }
    // They stay disabled during the sending, so no print or second e-mail can start meanwhile;
    // nothing enables them again because the window closes afterwards.
    for (QPushButton* botao : { btEmail, btCompleto, btResumido, btNPrint })
        botao->setEnabled(false);
    // EnviaEmail shows its own failure; the window closes either way.
    if (DMNfce->EnviaEmail(email))
        SessaoVenda.NFCE.EMAIL_ENVIADO = true;
    accept();
}

void TfmImprimeDanfe::btNPrintClick()
{
    SessaoVenda.NFCE.IGNOROU_DANFE = true;
    reject();
}

// The first file is read before the loop so that its absence gets a message; the loop then uses
// those lines for i = 0 and reads only the later files.
void TfmImprimeDanfe::btPrintTefClick()
{
    QStringList linhas;
    if (!LeLinhas(ArquivoComprovante(iNumCupom, 0), linhas)) {
        MensagemEsc(QStringLiteral("Comprovante não encontrado!"));
        return;
    }
    int impressos = 0;
    // At most ten receipts; the series ends at the first missing file or one of another sale.
    for (int i = 0; i <= 9; ++i) {
        if (i > 0 && !LeLinhas(ArquivoComprovante(iNumCupom, i), linhas))
            break;
        // The digits of the first line must be the sale number. value(0) also copes with a file
        // that gave no lines, which ends the series here.
        if (SoNumeros(linhas.value(0)) != QString::number(iNumCupom))
            break;
        if (!DMImpressao->PrintTexto_NF(linhas, 8, QString()))
            GravaLog(QStringLiteral("Comprovante TEF não impresso: ") + ArquivoComprovante(iNumCupom, i));
        // Counts receipts found, even one whose print failed, so the message below appears only
        // when no file belonged to the sale.
        ++impressos;
    }
    if (impressos == 0)
        MensagemEsc(QStringLiteral("Comprovante não encontrado!"));
}

void AbreImprimeDanfe(bool imprime)
{
    auto janela = std::make_unique<TfmImprimeDanfe>();
    janela->iNumCupom = SessaoVenda.iNota;
    if (SessaoVenda.NFCE.EMAIL_ENVIADO)
        janela->btEmail->setEnabled(false);
    janela->CarregaDados();
    // The timer may start before the window is shown, because its timeout is delivered only once
    // an event loop such as that of exec() runs.
    if (imprime)
        janela->tmPrint->start();
    janela->Mostra();
}

void MostraReimpressaoVenda(int venda, bool semDocumento)
{
    if (!DMNfce || !DMSat)
        return;
    // A sale number of zero or less is not looked up at all and counts as not loaded.
    const bool carregou = venda > 0
        && (DMNfce->AchaModeloNota(venda) == 59 ? DMSat->CarregaXmlSat(venda) : DMNfce->CarregaXmlBco(venda, false));
    if (!carregou && !semDocumento)
        return;
    auto janela = std::make_unique<TfmImprimeDanfe>();
    if (carregou)
        janela->CarregaDados();
    janela->MostraReimpressao();
    janela->iNumCupom = venda;
    // Set only around the modal run, so code called from the window's buttons can tell a reprint
    // from a first print.
    SessaoVenda.NFCE.REIMPRIME_DANFE = true;
    janela->Mostra();
    SessaoVenda.NFCE.REIMPRIME_DANFE = false;
}
