/*
 * Takes a Pix payment from the choice of provider to the recorded result. Gera creates the charge,
 * stores its alias in CobrancaPix and starts two timers: tmExpira redraws the countdown and
 * tmPagto asks the provider about the payment. Once it is reported, RegistraPagamento writes the
 * records and Confirma closes the window. The private flags pago_, pixGravado_ and cartaoGravado_
 * remember how far this got, so a later poll resumes at the step that failed. DefineValor must be
 * called before a charge is generated, as its amount is the one charged.
 */
#include "payments/TfmPix.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RotinasTexto.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "payments/BrCode.h"
#include "payments/ImagemQrCode.h"
#include "payments/ProvedoresPix.h"
#include "payments/TDMPagamentos.h"
#include "payments/TServicosCartao.h"
#include "payments/TVisorCliente.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "platform/ui/InterfaceOperador.h"
#include "printing/RecibosVenda.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The same life is passed to the bank's charge and to the wallet's.
constexpr int VidaCobranca = 600;
const QString RodapeVisor = QStringLiteral("Leia o QR Code com o aplicativo do seu banco");

// The picture of the "Avulso" panel: the store's own Pix key as a static BR Code when the terminal
// has one ([PIX] Chave of Norva.ini), else the word.
void DesenhaAvulso(QLabel* imagem)
{
    const QString chave
        = LeIni(QStringLiteral("Norva.ini"), QStringLiteral("PIX"), QStringLiteral("Chave"), QString()).trimmed();
    if (chave.isEmpty()) {
        imagem->setText(QStringLiteral("PIX"));
        return;
    }
    TBrCode brCode;
    brCode.Chave = chave;
    // Store and address may both be missing. The name is cut to 25 characters and the city to 15,
    // the limits of these fields in a BR Code, and the fallbacks below fill either one when it
    // comes out empty.
    const TEmpresa* loja = SessaoVenda.Empresa;
    brCode.Nome = loja ? TextoBrCode(loja->Fantasia, 25).toUpper() : QString();
    brCode.Cidade = loja && loja->Endereco ? TextoBrCode(loja->Endereco->Municipio, 15).toUpper() : QString();
    if (brCode.Nome.isEmpty())
        brCode.Nome = QStringLiteral("LOJA");
    if (brCode.Cidade.isEmpty())
        brCode.Cidade = QStringLiteral("BRASIL");
    const QString texto = MontaBrCode(brCode);
    // An empty text means that no code could be formed from the configured key. The log tells
    // support why the panel shows the plain word, which otherwise looks the same as having no key
    // configured.
    if (texto.isEmpty()) {
        GravaLog(QStringLiteral("PIX: a chave de [PIX] Chave não forma um BR Code válido"));
        imagem->setText(QStringLiteral("PIX"));
        return;
    }
    imagem->setPixmap(QPixmap::fromImage(ImagemQrCode(texto, 4)));
}

} // namespace

TfmPix::TfmPix(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmPix"));
    setWindowTitle(QStringLiteral("PIX"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    resize(660, 623);
    auto* layout = new QVBoxLayout(this);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(new QLabel(QStringLiteral("Valor a cobrar em PIX:"), this));
    lbValor = new QLabel(QStringLiteral("R$ 0,00"), this);
    QFont grande = lbValor->font();
    grande.setPointSize(grande.pointSize() + 8);
    grande.setBold(true);
    lbValor->setFont(grande);
    cabecalho->addWidget(lbValor);
    layout->addLayout(cabecalho);

    auto* escolhas = new QHBoxLayout;
    rbPense = new QRadioButton(QStringLiteral("Pense PIX"), this);
    rbAvulso = new QRadioButton(QStringLiteral("Avulso"), this);
    rbMinacash = new QRadioButton(QStringLiteral("MinaCash"), this);
    rbPense->setChecked(true);
    // The filter lets Enter and Esc on a choice reach EscolhaKeyDown before the button handles
    // them.
    for (QRadioButton* escolha : { rbPense, rbAvulso, rbMinacash }) {
        escolhas->addWidget(escolha);
        escolha->installEventFilter(this);
        connect(escolha, &QRadioButton::clicked, this, &TfmPix::EscolhaClick);
    }
    layout->addLayout(escolhas);

    pnPense = new QWidget(this);
    auto* pense = new QHBoxLayout(pnPense);
    btGerar = new QPushButton(QStringLiteral("Gerar QR Code"), pnPense);
    pense->addWidget(btGerar);
    layout->addWidget(pnPense);
    pnAvulso = new QWidget(this);
    auto* avulso = new QHBoxLayout(pnAvulso);
    imAvulso = new QLabel(pnAvulso);
    imAvulso->setAlignment(Qt::AlignCenter);
    avulso->addWidget(imAvulso);
    pnAvulso->setVisible(false);
    layout->addWidget(pnAvulso);
    pnPix = new QWidget(this);
    auto* pix = new QHBoxLayout(pnPix);
    ImageQRCode = new QLabel(pnPix);
    ImageQRCode->setFixedSize(350, 350);
    // The picture is stretched to the label's fixed size, so the size set by the two display
    // methods decides how large the code appears.
    ImageQRCode->setScaledContents(true);
    ImageQRCode->setAlignment(Qt::AlignCenter);
    pix->addWidget(ImageQRCode, 0, Qt::AlignCenter);
    pnPix->setVisible(false);
    layout->addWidget(pnPix);

    lbStatus = new QLabel(QStringLiteral("..."), this);
    lbExpira = new QLabel(QStringLiteral("..."), this);
    layout->addWidget(lbStatus);
    layout->addWidget(lbExpira);
    auto* botoes = new QHBoxLayout;
    btConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BitBtn1 = new QPushButton(QStringLiteral("Sair"), this);
    botoes->addWidget(btConfirmar);
    botoes->addWidget(BitBtn1);
    layout->addLayout(botoes);

    tmExpira = new QTimer(this);
    // Both timers are only configured here; Gera starts them once a charge exists.
    tmExpira->setInterval(1000);
    tmPagto = new QTimer(this);
    tmPagto->setInterval(10000);
    connect(btGerar, &QPushButton::clicked, this, &TfmPix::btGerarClick);
    connect(btConfirmar, &QPushButton::clicked, this, &TfmPix::btConfirmarClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TfmPix::BitBtn1Click);
    connect(tmExpira, &QTimer::timeout, this, &TfmPix::tmExpiraTimer);
    connect(tmPagto, &QTimer::timeout, this, &TfmPix::tmPagtoTimer);
    // Must come last, because it hides rbMinacash and draws into imAvulso, which have to exist by
    // then.
    FormCreate();
}

TfmPix::~TfmPix() = default;

// Keeps the amount for btGerarClick as well as showing it; the label is never read back.
void TfmPix::DefineValor(double valor)
{
    valor_ = valor;
    lbValor->setText(FormatFloat(QStringLiteral("R$ #0.00"), valor));
}

void TfmPix::FormCreate()
{
    // The switch is copied from the system parameters each time the window opens, and the wallet's
    // token is requested only when it is on. Without a token btGerarClick refuses the wallet.
    ConfigMinaCash.Ativo = ParametrosSistema.AtivaMinaCash;
    rbMinacash->setVisible(ConfigMinaCash.Ativo);
    if (ConfigMinaCash.Ativo) {
        ConfigMinaCash.Servidor = EnderecoMinaCash();
        ObtemTokenMinaCash();
    }
    // ConfigPense outlives the window and tmPagtoTimer sets this to true for a wallet payment, so
    // it is reset here to keep an earlier sale from marking this one.
    ConfigPense.Carteira = false;
    DesenhaAvulso(imAvulso);
}

void TfmPix::EscolhaClick()
{
    // Both providers share the generate panel, so "Avulso" alone decides which of the two panels
    // is seen.
    pnPense->setVisible(!rbAvulso->isChecked());
    pnAvulso->setVisible(rbAvulso->isChecked());
}

bool TfmPix::EscolhaKeyDown(QRadioButton* escolha, int tecla)
{
    if (tecla == Qt::Key_Escape && escolha != rbAvulso) {
        BitBtn1Click();
        return true;
    }
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return false;
    // Enter leads to the next control that makes sense for the choice: "Confirmar" for a Pix
    // checked by hand, "Gerar QR Code" for a provider. A provider that is not enabled gets a
    // message and the focus stays put.
    if (escolha == rbAvulso) {
        btConfirmar->setFocus();
    } else if (escolha == rbPense && !ConfigPense.Ativo) {
        MensagemEsc(QStringLiteral("Pense PIX não Habilitado!\rEntre em contato com o suporte técnico!"));
    } else if (escolha == rbMinacash && !ConfigMinaCash.Ativo) {
        MensagemEsc(QStringLiteral("MinaCash não Habilitado!\rEntre em contato com o suporte técnico!"));
    } else {
        btGerar->setFocus();
    }
    return true;
}

bool TfmPix::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        // The cast gives null for an object that is not a radio button, which then takes the
        // normal path.
        auto* escolha = qobject_cast<QRadioButton*>(objeto);
        if (escolha && EscolhaKeyDown(escolha, static_cast<QKeyEvent*>(evento)->key()))
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfmPix::btGerarClick()
{
    // Disabled while the charge is being created, so that a second click cannot create another
    // one.
    btGerar->setEnabled(false);
    const bool carteira = rbMinacash->isChecked();
    if ((carteira ? ConfigMinaCash.Token : ConfigPense.Token).isEmpty()) {
        MensagemEsc(QStringLiteral("Serviço não habilitado!"));
        return;
    }
    // A new charge starts with no progress. Flags left from an earlier one would make tmPagtoTimer
    // take it as paid or RegistraPagamento skip its records.
    pago_ = false;
    pixGravado_ = false;
    cartaoGravado_ = false;
    const bool gerado = carteira ? GerarMinaCash(valor_) : GerarPix(valor_);
    if (gerado)
        pnPix->setVisible(true);
    else
        (carteira ? rbMinacash : rbPense)->setFocus();
    btGerar->setEnabled(true);
}

bool TfmPix::GerarPix(double Valor)
{
    if (!Gera(false, Valor))
        return false;
    // Printing comes after Gera succeeded, so no slip is printed for a charge that was not
    // created. The polling is already running by then.
    if (ConfigPense.ImprimeQrCode)
        ImprimePixQrCode();
    return true;
}

bool TfmPix::GerarMinaCash(double Valor)
{
    return Gera(true, Valor);
}

// The order matters: the charge is created first, and a failure returns before the alias is stored
// or a timer started. Both providers are then handled alike except for how the code is displayed.
bool TfmPix::Gera(bool carteira, double valor)
{
    AtualizaStatus(QStringLiteral("Gerando QrCode ..."));
    const QString alias = DMPagamentos ? DMPagamentos->AliasCobrancaPix(SessaoVenda.iNota) : QString();
    const bool gerada = DMDados
        && (carteira ? DMPagamentos->GeraMinaCash(alias, VidaCobranca, valor)
                     : DMPagamentos->GeraZerudAvi(alias, VidaCobranca, valor));
    if (!gerada) {
        AtualizaStatus(QStringLiteral("Erro na geração do PIX!"));
        btGerar->setEnabled(true);
        return false;
    }
    // Stored only once the charge exists; RegistraPagamento writes this alias into the payment's
    // records.
    CobrancaPix.Alias = alias;
    tmExpira->start();
    AtualizaStatus(QStringLiteral("Aguardando pagamento ..."));
    if (carteira)
        ExibirQRCodeMinaCash();
    else
        ExibirQRCode();
    // The first check waits 10 seconds, giving the customer time to scan. tmPagtoTimer shortens
    // the interval to 3 seconds, so it has to be set again for each new charge.
    tmPagto->setInterval(10000);
    tmPagto->start();
    return true;
}

void TfmPix::ExibirQRCode()
{
    // The customer pays what the BR Code checked at the charge's creation says, drawn here: a
    // picture fetched from elsewhere could show another one.
    const QImage imagem = ImagemQrCode(CobrancaPix.QrCode, 5);
    // Without a picture the charge still stands: Gera goes on to start the polling and reports
    // success.
    if (imagem.isNull()) {
        CaixaMensagem(QStringLiteral("Não foi possível exibir o QR Code do PIX!"));
        return;
    }
    pnPix->setVisible(true);
    // Set again because a wallet charge shown earlier in the same window shrinks the label to 200.
    ImageQRCode->setFixedSize(350, 350);
    ImageQRCode->setPixmap(QPixmap::fromImage(imagem));
    if (ParametrosSistema.ZapInteracao)
        VisorCliente().MostraImagem(imagem, RodapeVisor);
}

void TfmPix::ExibirQRCodeMinaCash()
{
    pnPix->setVisible(true);
    ImageQRCode->setFixedSize(200, 200);
    // The wallet's code comes from ConfigMinaCash, not CobrancaPix, and is not sent to the
    // customer display.
    ImageQRCode->setPixmap(QPixmap::fromImage(ImagemQrCode(ConfigMinaCash.QrCode, 5)));
}

void TfmPix::AtualizaStatus(const QString& msg)
{
    lbStatus->setText(msg);
    // Paints at once instead of waiting for the event loop, so the text is visible before the
    // provider call that follows in Gera.
    lbStatus->repaint();
}

void TfmPix::tmExpiraTimer()
{
    // Works as a single shot that is started again at the end. Past the expiry it returns without
    // restarting, so the countdown stops while tmPagto goes on polling. With 125 seconds left the
    // label reads "Expira em 00:02:05"; at exactly 0 it still shows 00:00:00.
    tmExpira->stop();
    const qint64 resta = Agora().secsTo(CobrancaPix.TempoExpiracao);
    if (resta < 0)
        return;
    lbExpira->setText(QStringLiteral("Expira em ")
        + QTime(0, 0).addSecs(static_cast<int>(resta)).toString(QStringLiteral("hh:mm:ss")));
    lbExpira->repaint();
    tmExpira->start();
}

void TfmPix::tmPagtoTimer()
{
    // Stopped during the check and the messages, so that no second poll can begin while this one
    // is unfinished. It is started again at the end unless the payment was confirmed.
    tmPagto->stop();
    tmPagto->setInterval(3000);
    const bool carteira = rbMinacash->isChecked();
    try {
        // Once pago_ is true the provider is not asked again, and later polls only retry the
        // records. An exception is logged and counts as not paid yet, so a network failure does
        // not end the wait.
        if (!pago_ && DMDados)
            pago_ = carteira ? DMPagamentos->VerificaPagamentoMinaCash(CobrancaPix.Hash)
                             : DMPagamentos->VerificaPagamentoZerudAvi(CobrancaPix.Hash);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("Verificação do PIX: ") + QString::fromUtf8(erro.what()).left(200));
    }
    if (pago_) {
        tmExpira->stop();
        if (carteira)
            ConfigPense.Carteira = true;
        // The window confirms only after both records are written. Otherwise the operator is told
        // that the money arrived, and the next poll tries again 3 seconds later.
        if (RegistraPagamento(carteira)) {
            MensagemEnter(QStringLiteral("Pagamento Realizado"));
            Confirma();
            return;
        }
        AtualizaStatus(QStringLiteral("Pagamento recebido, mas não gravado! Tentando novamente ..."));
    }
    tmPagto->start();
}

bool TfmPix::RegistraPagamento(bool carteira)
{
    if (!DMPagamentos)
        return false;
    auto sn = [](bool valor) { return valor ? QStringLiteral("T") : QStringLiteral("F"); };
    // Each record has its own flag, so a retry repeats only what is missing. If the Pix record is
    // written and the card row fails, the first call returns false; the second skips the Pix
    // record and writes just the card row, leaving no duplicate.
    if (!pixGravado_)
        pixGravado_ = carteira ? DMPagamentos->GravaPagtoCart(CobrancaPix.Cupom, CobrancaPix.Hash,
                          CobrancaPix.idPagamento, CobrancaPix.Valor, sn(CobrancaPix.Pago))
                               : DMPagamentos->GravaPagtoPix(CobrancaPix.Cupom, CobrancaPix.Hash,
                                   CobrancaPix.idPagamento, CobrancaPix.Alias, CobrancaPix.Valor, CobrancaPix.ValorPago,
                                   sn(CobrancaPix.Pago), sn(CobrancaPix.Devolvido), CobrancaPix.TarifaSh);
    // The card-style row waits for the Pix record, so it is never written without it.
    if (pixGravado_ && !cartaoGravado_)
        cartaoGravado_ = ServicosCartao().GravaTEF(CobrancaPix.Cupom, -77, CobrancaPix.ValorPago, QStringLiteral("PIX"),
            QStringLiteral("PX"), QStringLiteral("D"), QString::number(CobrancaPix.idPagamento), CobrancaPix.Alias,
            carteira ? QStringLiteral("MINACASH") : QStringLiteral("PENSE BANK"), QStringLiteral("T"),
            carteira ? QStringLiteral("48964556000124") : QStringLiteral("41867835000120"), 1);
    if (!pixGravado_ || !cartaoGravado_)
        GravaLog(QStringLiteral("Pagamento PIX não gravado: venda ") + QString::number(CobrancaPix.Cupom));
    return pixGravado_ && cartaoGravado_;
}

void TfmPix::Confirma()
{
    tmPagto->stop();
    tmExpira->stop();
    // Set before done(), so the caller finds the outcome ready when the modal call returns.
    CobrancaPix.Confirmado = true;
    done(mrOk);
}

void TfmPix::btConfirmarClick()
{
    // No provider reports this kind of payment, so the operator's yes is the whole check and no
    // record is written here.
    if (rbAvulso->isChecked()) {
        if (MensagemSat(QStringLiteral("Tem certeza que o valor pago em PIX\restá creditado na conta?"), 0, 1, 1, 0, 0)
            == mrYes)
            Confirma();
        return;
    }
    if (!rbPense->isChecked())
        return;
    // Useful when the provider has reported the payment but a record failed: the operator can
    // retry at once instead of waiting for the next poll. Before that the button only asks for
    // patience.
    if (CobrancaPix.Pago && pago_ && RegistraPagamento(false)) {
        Confirma();
        return;
    }
    MensagemEnter(QStringLiteral("Aguarde a verificação do pagamento!"));
}

void TfmPix::BitBtn1Click()
{
    // The timers stop first, so that no poll can confirm a sale that is being cancelled.
    tmPagto->stop();
    tmExpira->stop();
    CobrancaPix.Confirmado = false;
    done(mrCancel);
}
