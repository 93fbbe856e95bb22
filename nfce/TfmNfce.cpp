// The issuing window's shell: creation, activation and the automatic modes, keys, the consumer
// fields and their validation, the postal-code lookup, the pinpad CPF and the off-line button.

#include "nfce/TfmNfce.h"

#include "core/FerramentasTexto.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/RotinasDocumento.h"
#include "core/RotinasEstrutura.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "nfce/TDMNfce.h"
#include "nfce/TServicosPinpad.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/net/TVEZuCEP.h"
#include "platform/os/FormatoRegional.h"
#include "platform/ui/PinturaAdiada.h"
#include "printing/TDMImpressao.h"

#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

// Starts null, and neither the constructor nor the destructor assigns it; the code that owns the
// window must keep it up to date.
TfmNfce* fmNfce = nullptr;

namespace {

// The two heights the window switches between with Ctrl+F12; the larger one makes room for the log
// and the sale text.
constexpr int kAlturaNormal = 405;
constexpr int kAlturaDiagnostico = 562;

// Creates a field and its row; the form layout's widget becomes its owner. The case conversion
// hangs on textEdited, which Qt emits for typing but not for setText. So the setText inside the
// handler does not call it again, and code that fills a field must bring the letter case itself,
// as BuscaCep does.
QLineEdit* Campo(QFormLayout* grupo, const QString& rotulo, const char* nome, int tamanho, bool minusculas = false)
{
    auto* campo = new QLineEdit;
    campo->setObjectName(QString::fromLatin1(nome));
    // The limit also cuts text set by code, not just typed text: edCmu, with 7, holds exactly a
    // two-digit UF code and a five-digit city code.
    campo->setMaxLength(tamanho);
    // The fields keep the letter case the document prints.
    QObject::connect(campo, &QLineEdit::textEdited, campo, [campo, minusculas](const QString& texto) {
        const QString caixa = minusculas ? texto.toLower() : texto.toUpper();
        if (caixa != texto) {
            // setText sends the cursor to the end; without putting it back, a letter typed in the
            // middle of a name would throw the operator to the end of it.
            const int posicao = campo->cursorPosition();
            campo->setText(caixa);
            campo->setCursorPosition(posicao);
        }
    });
    grupo->addRow(rotulo, campo);
    return campo;
}

QPushButton* Botao(const QString& texto, const char* nome)
{
    auto* botao = new QPushButton(texto);
    botao->setObjectName(QString::fromLatin1(nome));
    // Inside a dialog Qt would make the button react to Enter pressed in a field. Here Enter in a
    // field means the next field, and keyPressEvent handles Enter on a focused button.
    botao->setAutoDefault(false);
    return botao;
}

} // namespace

TfmNfce::TfmNfce(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmNfce"));
    setWindowTitle(QStringLiteral("Nota fiscal eletrônica do consumidor"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    resize(519, kAlturaNormal);
    auto* layout = new QVBoxLayout(this);

    auto* troco = new QHBoxLayout;
    troco->addWidget(new QLabel(QStringLiteral("Troco:")));
    lbTroco = new QLabel(QStringLiteral("0,00"));
    lbTroco->setObjectName(QStringLiteral("DBText13"));
    troco->addWidget(lbTroco);
    layout->addLayout(troco);

    PageDados = new QTabWidget;
    PageDados->setObjectName(QStringLiteral("PageDados"));
    PageDados->setTabPosition(QTabWidget::East);
    auto* basico = new QWidget;
    auto* grupoBasico = new QFormLayout(basico);
    edCnpj = Campo(grupoBasico, QStringLiteral("CPF/CNPJ:"), "edCnpj", 48);
    edRazao = Campo(grupoBasico, QStringLiteral("Nome:"), "edRazao", 48);
    edEmail = Campo(grupoBasico, QStringLiteral("E-mail:"), "edEmail", 48, true);
    auto* endereco = new QWidget;
    auto* grupoEndereco = new QFormLayout(endereco);
    edCep = Campo(grupoEndereco, QStringLiteral("CEP:"), "edCep", 9);
    edEnd = Campo(grupoEndereco, QStringLiteral("Endereço:"), "edEnd", 60);
    edNum = Campo(grupoEndereco, QStringLiteral("Número:"), "edNum", 10);
    edCpl = Campo(grupoEndereco, QStringLiteral("Complemento:"), "edCpl", 60);
    edBai = Campo(grupoEndereco, QStringLiteral("Bairro:"), "edBai", 60);
    edCid = Campo(grupoEndereco, QStringLiteral("Cidade:"), "edCid", 60);
    edUf = Campo(grupoEndereco, QStringLiteral("UF:"), "edUf", 2);
    edCmu = Campo(grupoEndereco, QStringLiteral("Cód. município:"), "edCmu", 7);
    edCuf = Campo(grupoEndereco, QStringLiteral("Cód. UF:"), "edCuf", 2);
    PageDados->addTab(basico, QStringLiteral("Básico"));
    PageDados->addTab(endereco, QStringLiteral("Endereço"));
    layout->addWidget(PageDados);
    // Every field reports Enter to ProximoCampo, which alone decides the order of the fields.
    for (QLineEdit* campo : { edCnpj, edRazao, edEmail, edCep, edEnd, edNum, edCpl, edBai, edCid, edUf, edCmu, edCuf })
        connect(campo, &QLineEdit::returnPressed, this, [this, campo] { ProximoCampo(campo); });

    pnAguarde = new QFrame;
    pnAguarde->setObjectName(QStringLiteral("pnAguarde"));
    auto* aguarde = new QHBoxLayout(pnAguarde);
    // Pictures of the style, which every machine draws (a character of a symbol font may be missing).
    const int lado = fontMetrics().height();
    imProgress = new QLabel;
    imProgress->setObjectName(QStringLiteral("imProgress"));
    imProgress->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(lado, lado));
    imTransmite = new QLabel;
    imTransmite->setObjectName(QStringLiteral("imTransmite"));
    imTransmite->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(lado, lado));
    lbStatus = new QLabel(QStringLiteral("..."));
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    lbTimeOut = new QLabel(QStringLiteral("..."));
    lbTimeOut->setObjectName(QStringLiteral("lbTimeOut"));
    for (QWidget* parte : std::initializer_list<QWidget*> { imProgress, imTransmite, lbStatus, lbTimeOut })
        aguarde->addWidget(parte);
    imProgress->hide();
    imTransmite->hide();
    // The waiting panel and its pictures start hidden; Aguarda, BuscaCep and ConsultaStatusSefaz
    // show and hide them as needed.
    pnAguarde->hide();
    layout->addWidget(pnAguarde);

    auto* botoes = new QHBoxLayout;
    btNfc = Botao(QStringLiteral("Enviar NFC-e (F10)"), "btNfc");
    btNfcOff = Botao(
        SessaoVenda.UF_CFe ? QStringLiteral("S@T Fiscal") : QStringLiteral("NFC-e contingência (F11)"), "btNfcOff");
    // Hidden until FormActivate offers it through BotaoOffLine. AtualizaTeclas reads this hidden
    // state, so the text of the status bar follows it.
    btNfcOff->hide();
    botoes->addWidget(btNfc);
    botoes->addWidget(btNfcOff);
    layout->addLayout(botoes);
    connect(btNfc, &QPushButton::clicked, this, [this] { btNfcClick(); });
    connect(btNfcOff, &QPushButton::clicked, this, [this] { btNfcOffClick(); });

    StatusBar1 = new QLabel;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);
    // Must come after btNfcOff and StatusBar1 are created, since it reads one and writes the
    // other.
    AtualizaTeclas();

    memoLog = new QPlainTextEdit;
    memoLog->setObjectName(QStringLiteral("memoLog"));
    mVendaEnviar = new QPlainTextEdit;
    mVendaEnviar->setObjectName(QStringLiteral("mVendaEnviar"));
    for (QPlainTextEdit* memo : { memoLog, mVendaEnviar }) {
        memo->setReadOnly(true);
        memo->hide();
        layout->addWidget(memo);
    }

    // Closes the window one second after an automatic issue, so the outcome can still be seen. It
    // sets sair_ before done(), so that a request to leave at that point passes PodeSair without a
    // question.
    tmClick = new QTimer(this);
    tmClick->setInterval(1000);
    tmClick->setSingleShot(true);
    connect(tmClick, &QTimer::timeout, this, [this] {
        tmClick->stop();
        sair_ = true;
        done(QDialog::Accepted);
    });
    // Created stopped. While it runs, it rewrites TEMPO_PROCESSO once a second with at least two
    // digits, 7 as "07".
    tmDisplayMsg = new QTimer(this);
    tmDisplayMsg->setInterval(1000);
    connect(tmDisplayMsg, &QTimer::timeout, this,
        [this] { lbTimeOut->setText(FormatFloat(QStringLiteral("00"), SessaoVenda.NFCE.TEMPO_PROCESSO)); });

    pintura_ = new TPinturaAdiada(this);
    // The data module receives a bare pointer to this window's label, which the destructor has to
    // take back. The window also opens without the module.
    if (DMNfce) {
        DMNfce->LabelStatusNfc = lbStatus;
        DMNfce->CarregaConfigNFC();
    }
    btNfc->setEnabled(true);
    // Outside the CF-e states the SAT preference is switched off in the shared configuration
    // itself, so that FocosTipoDoc does not lead the operator to the off-line button because of
    // it.
    if (!SessaoVenda.UF_CFe && ParametrosSistema.NF_Config)
        ParametrosSistema.NF_Config->SatDefault = false;
    SessaoVenda.NFCE.GERADA = false;
}

TfmNfce::~TfmNfce()
{
    // The pointer is cleared just when it still names this window's label; if another window has
    // registered its own since, that one stays.
    if (DMNfce && DMNfce->LabelStatusNfc == lbStatus)
        DMNfce->LabelStatusNfc = nullptr;
}

void TfmNfce::LimpaCampos()
{
    for (QLineEdit* campo : { edCnpj, edRazao, edCep, edEnd, edNum, edCpl, edBai, edCid, edUf, edCuf, edCmu, edEmail })
        campo->clear();
    lbStatus->setText(QStringLiteral("..."));
    lbTimeOut->setText(QStringLiteral("..."));
    // Beyond emptying the fields, this arms the next showing: with the flag set, showEvent runs
    // FormActivate again. F6 clears the same fields without touching it.
    IsInicioDoProcesso = true;
}

void TfmNfce::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The same window can be shown again after an issue left sair_ true; without this reset the
    // next sale could be left with no check at all.
    sair_ = false;
    if (DMDados && DMDados->tbNota && DMDados->tbNota->Active())
        lbTroco->setText(FormatFloat(
            QStringLiteral("#,##0.00"), DMDados->tbNota->FieldByName(QStringLiteral("VLR_TROCO")).AsFloat()));
    // After the window is on the screen, as the operator sees it.
    if (IsInicioDoProcesso)
        QTimer::singleShot(0, this, [janela = QPointer<TfmNfce>(this)] {
            if (janela && janela->isVisible())
                janela->FormActivate();
        });
}

// Runs once per armed showing and then follows Tela_Envio: 0 fills in the known consumer and waits
// at the document field, 1 waits at the send button, 2 issues at once. Other values do nothing
// more.
void TfmNfce::FormActivate()
{
    if (!IsInicioDoProcesso)
        return;
    if (SessaoVenda.UF_CFe || ParametrosSistema.ContingenciaUF)
        BotaoOffLine(true);
    pnAguarde->hide();
    // Cleared before the modes are reached, so a second call during an automatic issue returns at
    // the top instead of issuing again.
    IsInicioDoProcesso = false;
    PageDados->setCurrentIndex(0);
    SessaoVenda.NFCE.GERADA = false;
    if (DMNfce && ParametrosSistema.NF_Config && ParametrosSistema.NF_Config->Impressao_Esc_Pos)
        DMNfce->AtualizaConfiguracaoDanfe();
    const int modo = ParametrosSistema.NF_Config ? ParametrosSistema.NF_Config->Tela_Envio : 0;
    // Just a successful issue starts the closing timer; after a failure the window stays open for
    // the operator to correct and try again.
    auto fechaDepois = [this](bool emitiu) {
        if (emitiu)
            tmClick->start();
    };
    switch (modo) {
    case 0: {
        const bool cliente = DMDados && DMDados->tbNota && DMDados->tbNota->Active()
            && DMDados->tbNota->FieldByName(QStringLiteral("COD_CLI")).AsInteger() > 0;
        // This is a text comparison, character by character: an empty document and "000" itself do
        // not pass, while "12345678909" does, as does a longer text that begins with "000".
        // VerificaIdentificacao still does nothing if the document is empty.
        if (cliente || SessaoVenda.VClienteNF.Documento > QLatin1String("000"))
            VerificaIdentificacao();
        // Issuing at once belongs to the CF-e states, whose document has its own area.
        if (!ParametrosSistema.TransmiteDireto)
            edCnpj->setFocus();
        break;
    }
    case 1:
        if (btNfc->isEnabled())
            btNfc->setFocus();
        break;
    case 2:
        if (SessaoVenda.NFCE.CONTINGENCIA) {
            // In contingency, the automatic issue goes ahead only with an approved card payment.
            // Without one, or if the issue fails, control falls to the lines below, which fill in
            // the consumer and leave the off-line button focused for the operator.
            if (SessaoVenda.TefAprovado) {
                SessaoVenda.NFCE.CONTINGENCIA = true;
                if (SessaoVenda.UF_CFe ? EnviarNotaSat() : EnviarNotaOffline()) {
                    fechaDepois(true);
                    return;
                }
            }
            VerificaIdentificacao();
            btNfcOff->setFocus();
        } else {
            VerificaIdentificacao();
            // The consumer's data is put in the fields before the issue begins. A failure leaves
            // the window open with that data in it.
            fechaDepois(EnviarNotaOnline());
        }
        break;
    default:
        break;
    }
}

// Serves both the button and F10. The guard at the top stops a second issue while one is running.
void TfmNfce::btNfcClick()
{
    if (enviando_ || !btNfc->isEnabled())
        return;
    IsRejeitada = false;
    // Choosing the on-line issue leaves contingency before the fields are checked, so even a
    // refused field leaves the flag off.
    SessaoVenda.NFCE.CONTINGENCIA = false;
    if (!ValidaCampos())
        return;
    if (EnviarNotaOnline()) {
        // A success ends the run of failures, so the next sale starts its count from zero.
        SessaoVenda.QtdeErroEnvio = 0;
        sair_ = true;
        done(QDialog::Accepted);
        return;
    }
    // From the third counted failure on, the focus moves to the off-line button, provided it is
    // being offered; the operator still has to press it.
    if (SessaoVenda.QtdeErroEnvio >= 3 && btNfcOff->isVisible())
        btNfcOff->setFocus();
}

void TfmNfce::btNfcOffClick()
{
    if (enviando_ || !btNfcOff->isEnabled())
        return;
    if (!ValidaCampos())
        return;
    // Set only after the fields pass, so a refused field leaves the flag as it was. If the issue
    // then fails, the flag stays on and FocosTipoDoc keeps leading to this button until btNfcClick
    // clears it.
    SessaoVenda.NFCE.CONTINGENCIA = true;
    // In the SAT states this button issues the CF-e.
    bool emitida = false;
    if (SessaoVenda.UF_CFe) {
        IsRejeitada = false;
        emitida = EnviarNotaSat();
    } else {
        emitida = EnviarNotaOffline();
    }
    if (emitida) {
        sair_ = true;
        done(QDialog::Accepted);
    }
}

// All the consumer's data is optional, so an empty field passes and a filled one must be valid.
// The first problem found ends the check. What MensagemEsc returns becomes the result, so it must
// be false for the issue to be held back.
bool TfmNfce::ValidaCampos()
{
    const QString documento = edCnpj->text().trimmed();
    if (!documento.isEmpty() && !ValidaCpfCnpj(documento))
        return MensagemEsc(QStringLiteral("CPF/CNPJ Inválido!"));
    const QString nome = edRazao->text().trimmed();
    // One or two characters are refused: "Jo" fails and "Ana" passes.
    if (!nome.isEmpty() && nome.size() < 3)
        return MensagemEsc(QStringLiteral("Campo nome muito pequeno!"));
    const QString email = edEmail->text().trimmed();
    if (!email.isEmpty() && !VerificaEmail(email))
        return MensagemEsc(QStringLiteral("Email Inválido!"));
    // The address is all or nothing, and the street or the CEP is what starts it. With either
    // filled in, the six fields below are required; the complement and the two codes are not.
    if (edEnd->text().trimmed().isEmpty() && edCep->text().trimmed().isEmpty())
        return true;
    for (QLineEdit* campo : { edEnd, edCep, edNum, edCid, edUf, edBai })
        if (campo->text().trimmed().isEmpty())
            return MensagemEsc(QStringLiteral("Preencha corretamente os dados de endereço!"));
    return true;
}

void TfmNfce::VerificaIdentificacao()
{
    const TClienteNF& cliente = SessaoVenda.VClienteNF;
    // With no document nothing is copied, and whatever the operator has typed stays.
    if (cliente.Documento.trimmed().isEmpty())
        return;
    edCnpj->setText(cliente.Documento.trimmed());
    edRazao->setText(cliente.Nome.trimmed());
    edEmail->setText(cliente.Email.trimmed());
    // Street, CEP and number are all needed for the address to be copied. If one is missing, the
    // address fields are left as they stand, while the document, name and e-mail above have
    // already been replaced.
    if (cliente.Endereco.trimmed().isEmpty() || cliente.Cep.trimmed().isEmpty() || cliente.Numero.trimmed().isEmpty())
        return;
    edEnd->setText(cliente.Endereco);
    edCep->setText(cliente.Cep);
    edBai->setText(cliente.Bairro);
    edCid->setText(cliente.Cidade);
    edUf->setText(cliente.UF);
    edEmail->setText(cliente.Email);
    edNum->setText(cliente.Numero);
    edCpl->setText(cliente.Complemento);
    edCuf->setText(QString::number(cliente.Cod_Uf));
    // The city code is padded to five digits and, if it has exactly five, gets the UF code in
    // front: UF 35 and city 308 give "00308" and then "3500308". A code that already has seven
    // digits is kept as it is.
    edCmu->setText(FormatFloat(QStringLiteral("00000"), cliente.Cod_Cidade));
    if (edCmu->text().size() == 5)
        edCmu->setText(edCuf->text() + edCmu->text());
}

// Chooses the button that ends the typing: the SAT preference comes first, then contingency, then
// the on-line issue.
void TfmNfce::FocosTipoDoc()
{
    const bool satPadrao = ParametrosSistema.NF_Config && ParametrosSistema.NF_Config->SatDefault;
    if (satPadrao) {
        // If the preferred button is disabled, the focus stays where it is; it does not pass to
        // the on-line button.
        if (btNfcOff->isEnabled())
            btNfcOff->setFocus();
    } else if (SessaoVenda.NFCE.CONTINGENCIA) {
        btNfcOff->setFocus();
    } else {
        btNfc->setFocus();
    }
}

void TfmNfce::BotaoOffLine(bool Habilita)
{
    btNfcOff->setVisible(Habilita);
    // Alone, the send button is centred: in a width of 519, a button 150 wide goes to (519 - 150)
    // / 2 = 184. With the off-line button beside it, it starts at 33.
    btNfc->move(Habilita ? 33 : (width() - btNfc->width()) / 2, btNfc->y());
    AtualizaTeclas();
}

void TfmNfce::AtualizaTeclas()
{
    // The panels of the status bar in their order; the free one names the off-line key while its
    // button is offered, and an empty panel is not drawn.
    const QString offLine = btNfcOff->isHidden()
        ? QString()
        : (SessaoVenda.UF_CFe ? QStringLiteral("F11-S@T Fiscal") : QStringLiteral("F11-Contingência"));
    QStringList paineis;
    for (const QString& painel :
        { QStringLiteral("F2-Endereço"), QStringLiteral("F5-Status Sefaz"), QStringLiteral("F6-Limpa dados"),
            QStringLiteral("F10-Envia NFC-e"), QStringLiteral("F8-CPF Pinpad"), offLine, QStringLiteral("Esc-Sai") })
        if (!painel.isEmpty())
            paineis << painel;
    StatusBar1->setText(paineis.join(QStringLiteral(" | ")));
}

// The path of the Enter key. An empty document or CEP means the operator has no more to give, so
// the focus jumps straight to the issuing button instead of going through the remaining fields.
void TfmNfce::ProximoCampo(QLineEdit* campo)
{
    if (campo == edCnpj) {
        if (edCnpj->text().trimmed().isEmpty())
            FocosTipoDoc();
        else
            edRazao->setFocus();
    } else if (campo == edCep) {
        if (edCep->text().trimmed().isEmpty()) {
            FocosTipoDoc();
            return;
        }
        // The search ends before the focus moves. The focus goes to the street whether or not an
        // address was found, so the operator can check it or type it.
        BuscaCep();
        edEnd->setFocus();
    } else if (campo == edEnd) {
        edNum->setFocus();
    } else if (campo == edNum) {
        edCpl->setFocus();
    } else if (campo == edCpl) {
        edBai->setFocus();
    } else if (campo == edBai) {
        edCid->setFocus();
    } else if (campo == edCid) {
        edUf->setFocus();
    } else {
        FocosTipoDoc(); // edRazao, edEmail, edUf, edCmu, edCuf
    }
}

void TfmNfce::BuscaCep()
{
    // A WSCep of zero or less turns the search off, and the address is then typed by hand.
    if (!ParametrosSistema.NF_Config || ParametrosSistema.NF_Config->WSCep <= 0)
        return;
    pnAguarde->show();
    TVEZuCEP cep;
    cep.WebService = ParametrosSistema.NF_Config->WSCep;
    int encontrados = 0;
    try {
        encontrados = cep.BuscarPorCEP(SoNumeros(edCep->text()));
    } catch (const std::exception& erro) {
        // A failed search is logged and counts as nothing found. Catching it here also ensures
        // that the waiting panel is hidden again and the issue can continue.
        GravaLog(MensagemErro(erro));
    }
    pnAguarde->hide();
    // Nothing found leaves the fields as typed; they are not cleared.
    if (encontrados <= 0 || cep.Enderecos.isEmpty())
        return;
    // If several addresses come back, the first is taken. The texts are put in capitals here
    // because the fields convert only what is typed. Number and complement are not touched.
    const TEnderecoEncontrado& primeiro = cep.Enderecos.first();
    edEnd->setText(primeiro.Logradouro.toUpper());
    edCid->setText(primeiro.Municipio.toUpper());
    edBai->setText(primeiro.Bairro.toUpper());
    edUf->setText(primeiro.UF.toUpper());
    edCmu->setText(primeiro.CodigoIBGE);
    edCuf->setText(primeiro.CodigoUF);
}

void TfmNfce::CapturaCpfPinpad()
{
    sCpfCapturado.clear();
    // The answer comes later through a callback, when the window may no longer exist; the guarded
    // pointer lets the callback see that.
    QPointer<TfmNfce> janela(this);
    ServicosPinpad().CapturaAdiada(QStringLiteral("F"), [janela](const QString& lido) {
        if (!janela)
            return;
        janela->sCpfCapturado = lido;
        // An empty reading leaves the field as it was, so a CPF already typed is not lost.
        if (lido.isEmpty())
            return;
        // The focus moves on to the name only if the operator is still at the document field.
        // Someone typing elsewhere is not interrupted.
        const bool tinhaFoco = janela->edCnpj->hasFocus();
        janela->edCnpj->setText(lido);
        if (tinhaFoco)
            janela->edRazao->setFocus();
        ServicosPinpad().DesiniciaTefInterativo();
    });
}

void TfmNfce::keyPressEvent(QKeyEvent* evento)
{
    const int tecla = evento->key();
    const Qt::KeyboardModifiers mod = evento->modifiers();
    // Nothing starts while a document is built or travels.
    if (enviando_) {
        // The key is accepted, not just ignored, so neither the base dialog nor a parent acts on
        // it; Esc included.
        evento->accept();
        return;
    }
    // Alt+F4 is answered with a message and goes no further, so it does not close the window.
    if (tecla == Qt::Key_F4 && (mod & Qt::AltModifier)) {
        MensagemEsc(QStringLiteral("Função não permitida!"));
    } else if (tecla == Qt::Key_F2) {
        const bool paraEndereco = PageDados->currentIndex() == 0;
        PageDados->setCurrentIndex(paraEndereco ? 1 : 0);
        if (paraEndereco)
            edCep->setFocus();
    } else if (tecla == Qt::Key_F5) {
        ConsultaStatusSefaz();
    } else if (tecla == Qt::Key_F6) {
        // Unlike LimpaCampos, this leaves the status texts and IsInicioDoProcesso alone: the same
        // sale goes on with empty fields.
        for (QLineEdit* campo :
            { edCnpj, edRazao, edCep, edEnd, edNum, edCpl, edBai, edCid, edUf, edCuf, edCmu, edEmail })
            campo->clear();
    } else if (tecla == Qt::Key_F8) {
        if (ParametrosSistema.AtivaCpfPinpad)
            CapturaCpfPinpad();
    } else if (tecla == Qt::Key_F10) {
        if (btNfc->isEnabled())
            btNfcClick();
    } else if (tecla == Qt::Key_F11) {
        // Aguarda switches both buttons together, so the state of btNfc serves for the two keys;
        // btNfcOffClick then checks its own button.
        if (btNfc->isEnabled())
            btNfcOffClick();
    } else if (tecla == Qt::Key_F12 && (mod & Qt::ControlModifier)) {
        // The height tells which state the window is in: at 405 the memos are shown and it grows
        // to 562, and at 562 they are hidden and it shrinks back.
        const bool diagnostico = height() < kAlturaDiagnostico;
        memoLog->setVisible(diagnostico);
        mVendaEnviar->setVisible(diagnostico);
        resize(width(), diagnostico ? kAlturaDiagnostico : kAlturaNormal);
    } else if (tecla == Qt::Key_Escape) {
        reject();
    } else if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
        && qobject_cast<QPushButton*>(QApplication::focusWidget())) {
        // The buttons have no automatic default, so Enter on a focused one arrives here and is
        // turned into a click.
        auto* botao = static_cast<QPushButton*>(QApplication::focusWidget());
        if (botao->isEnabled())
            botao->click();
    } else {
        QDialog::keyPressEvent(evento);
        // Returns before the accept below, so the base dialog's own decision about the event
        // stands.
        return;
    }
    evento->accept();
}

bool TfmNfce::PodeSair()
{
    // Asked first: after an issue the sale is complete, and neither an old error code nor the
    // approved card should hold the window open.
    if (sair_)
        return true;
    if (enviando_)
        return false;
    // The document may exist at the authority: send it again or issue it off line.
    if (SessaoVenda.NFCE.ULTIMO_ERRO == 12002)
        return false;
    // Leaving undoes the card: the closing cancels the TEF payment of a sale left open.
    if (SessaoVenda.TefAprovado)
        return MensagemBox(QStringLiteral("Sair sem emitir a NFC-e?\rO pagamento com cartão será desfeito e a venda "
                                          "continua aberta."),
                   QStringLiteral("Norva"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
            == IDYES;
    return true;
}

// Esc arrives here, and so does a request to close the window, which QDialog turns into reject().
// The window then stays open unless PodeSair agrees.
void TfmNfce::reject()
{
    if (PodeSair())
        QDialog::reject();
}

void TfmNfce::ConsultaStatusSefaz()
{
    // The answer goes to the waiting panel's status text, so the panel stays on the screen with
    // it; while the query travels nothing else starts, and the operator's field keeps the focus.
    const QPointer<QWidget> foco = QApplication::focusWidget();
    // The focused field was noted before this call because disabling the pages takes the focus
    // away from it.
    Aguarda(true, true);
    imTransmite->show();
    imProgress->show();
    QString texto;
    SessaoVenda.NFCE.OFF_SEF = WSSatus(texto);
    imTransmite->hide();
    imProgress->hide();
    // Must come before the focus is given back, as a disabled field cannot receive it. It also
    // hides the panel, which is why the panel's visibility is decided at the very end.
    Aguarda(false);
    if (foco)
        foco->setFocus();
    // The reason, and the authority's remark under it when there is one.
    lbStatus->setText(texto.trimmed());
    // No answer: the message of the failure was shown; the panel keeps no stale text.
    pnAguarde->setVisible(!lbStatus->text().isEmpty());
}

// Locks and unlocks the window around an operation. It is a plain switch, not a count: a single
// call with false unlocks everything, so each lock needs its release on every way out. enviando_
// also makes the keys, the button handlers and PodeSair refuse.
void TfmNfce::Aguarda(bool ativo, bool transfere)
{
    enviando_ = ativo;
    btNfc->setEnabled(!ativo);
    btNfcOff->setEnabled(!ativo);
    PageDados->setEnabled(!ativo);
    if (ativo)
        pnAguarde->show();
    else
        pnAguarde->hide();
    // While a document travels (or the authority's status is asked), the window is painted at the
    // turns of the event loop that the transfer runs as it waits: each look once, with the status
    // text of the moment, not a pass for each text the fiscal component writes (its label is
    // repainted at once); at the end, the outcome. Otherwise as the changes and repaints ask for.
    if (ativo && transfere)
        pintura_->Segura(TPinturaAdiada::TModo::PorVolta);
    else if (!ativo)
        pintura_->Libera();
}
