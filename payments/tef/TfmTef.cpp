/*
 * Builds the TEF window and handles its input, from the choice of the manager to the buttons that
 * start a transaction. InicializaTelaTef loads the amount, number and type from the shared TTef,
 * and showEvent then decides whether the page for several cards is offered. Choosing a manager tab
 * copies that manager's settings into the same TTef, where the next transaction finds them. The
 * one-card buttons go through ExecutaTef and those of the other page through EnviaCartao. The
 * ocupado_ flag makes the keyboard, the cancel button and the buttons that change the type inert
 * during a transaction.
 */
#include "payments/tef/TfmTef.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "payments/tef/DialogosTef.h"
#include "payments/tef/TTef.h"
#include "platform/os/FormatoRegional.h"
#include "platform/ui/CorWindows.h"
#include "platform/ui/InterfaceOperador.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

TfmTef* fmTef = nullptr;

namespace {

// The tabs are all made once, hidden; AddGerencTEF shows those that have an entry in
// SessaoVenda.ATef. A tab's index is also the index of its entry, so the two must keep the same
// order.
constexpr int MaximoGerenciadores = 10;

QPushButton* Botao(const QString& texto, QWidget* pai)
{
    auto* botao = new QPushButton(texto, pai);
    QFont fonte = botao->font();
    fonte.setBold(true);
    botao->setFont(fonte);
    return botao;
}

// Read-only unless asked otherwise: only the value of a card on the page for several cards is
// typed by the operator.
QLineEdit* Campo(QWidget* pai, bool soLeitura = true)
{
    auto* campo = new QLineEdit(pai);
    campo->setReadOnly(soLeitura);
    return campo;
}

} // namespace

TfmTef::TfmTef(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmTef"));
    setWindowTitle(QStringLiteral("TEF"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    CriaComponentes();
    AddGerencTEF();
}

// The global is cleared only when it points to this window, so destroying another instance leaves
// it valid.
TfmTef::~TfmTef()
{
    if (fmTef == this)
        fmTef = nullptr;
}

// Builds both pages and connects the signals last. Adding the first tab already changes the
// current index, which would otherwise call SelecionaGerenciador while the window is half built.
// The widgets belong to their Qt parents and are freed with the window.
void TfmTef::CriaComponentes()
{
    auto* layout = new QVBoxLayout(this);
    pnCabecalho = new QFrame(this);
    // Without this the frame doesn't paint its own background and the palette colour below would
    // not show.
    pnCabecalho->setAutoFillBackground(true);
    QPalette paleta = pnCabecalho->palette();
    paleta.setColor(QPalette::Window, CorWindows(VersaoSistema.Color));
    paleta.setColor(QPalette::WindowText, Qt::white);
    pnCabecalho->setPalette(paleta);
    auto* cabecalho = new QHBoxLayout(pnCabecalho);
    cabecalho->addWidget(new QLabel(QStringLiteral("TEF-Transferência eletrônica de Fundos"), pnCabecalho));
    layout->addWidget(pnCabecalho);

    pgTef = new QTabWidget(this);
    layout->addWidget(pgTef);

    tsUmCartao = new QWidget(pgTef);
    auto* um = new QGridLayout(tsUmCartao);
    edTipo = Campo(tsUmCartao);
    edNumero = Campo(tsUmCartao);
    edValor = Campo(tsUmCartao);
    um->addWidget(new QLabel(QStringLiteral("Tipo:"), tsUmCartao), 0, 0);
    um->addWidget(edTipo, 0, 1);
    um->addWidget(new QLabel(QStringLiteral("Numero:"), tsUmCartao), 1, 0);
    um->addWidget(edNumero, 1, 1);
    um->addWidget(new QLabel(QStringLiteral("Valor:"), tsUmCartao), 2, 0);
    um->addWidget(edValor, 2, 1);
    tbGerenciadores = new QTabBar(tsUmCartao);
    for (int i = 0; i < MaximoGerenciadores; ++i) {
        tbGerenciadores->addTab(QString());
        tbGerenciadores->setTabVisible(i, false);
    }
    um->addWidget(tbGerenciadores, 3, 0, 1, 2);
    lbStatus = new QLabel(QStringLiteral("Processando ..."), tsUmCartao);
    lbStatus->setWordWrap(true);
    um->addWidget(lbStatus, 4, 0, 1, 2);
    lbContagem = new QLabel(QStringLiteral("00"), tsUmCartao);
    um->addWidget(lbContagem, 5, 1, Qt::AlignRight);
    auto* botoes = new QHBoxLayout;
    btExec = Botao(QStringLiteral("Continuar"), tsUmCartao);
    btDig = Botao(QStringLiteral("Carteira digital"), tsUmCartao);
    btCancelar = Botao(QStringLiteral("Cancelar"), tsUmCartao);
    btDotzEstorno = Botao(QStringLiteral("Estorno"), tsUmCartao);
    btDotzEstorno->setVisible(false);
    for (QPushButton* botao : { btExec, btDig, btCancelar, btDotzEstorno })
        botoes->addWidget(botao);
    um->addLayout(botoes, 6, 0, 1, 2);
    pgTef->addTab(tsUmCartao, QStringLiteral("Pagar com um cartão"));

    tsVariosCartoes = new QWidget(pgTef);
    auto* varios = new QGridLayout(tsVariosCartoes);
    edValorCartao = Campo(tsVariosCartoes, false);
    edValorCartao->installEventFilter(this);
    edValorRestante = Campo(tsVariosCartoes);
    varios->addWidget(new QLabel(QStringLiteral("Valor do cartão:"), tsVariosCartoes), 0, 0);
    varios->addWidget(edValorCartao, 0, 1);
    varios->addWidget(new QLabel(QStringLiteral("Valor restante:"), tsVariosCartoes), 1, 0);
    varios->addWidget(edValorRestante, 1, 1);
    auto* acoes = new QHBoxLayout;
    btEnviar = Botao(QStringLiteral("Enviar"), tsVariosCartoes);
    btDigMultiplo = Botao(QStringLiteral("Carteira digital"), tsVariosCartoes);
    btDotz = Botao(QStringLiteral("Dotz"), tsVariosCartoes);
    btCancelarTudo = Botao(QStringLiteral("Cancelar tudo"), tsVariosCartoes);
    btDinheiro = Botao(QStringLiteral("Finaliza em dinheiro"), tsVariosCartoes);
    btDinheiro->setVisible(false);
    for (QPushButton* botao : { btEnviar, btDigMultiplo, btDotz, btCancelarTudo, btDinheiro })
        acoes->addWidget(botao);
    varios->addLayout(acoes, 2, 0, 1, 2);
    sgCartoes = new QTableWidget(0, 3, tsVariosCartoes);
    sgCartoes->setHorizontalHeaderLabels(
        { QStringLiteral("Cartão"), QStringLiteral("Valor"), QStringLiteral("Status") });
    sgCartoes->verticalHeader()->setVisible(false);
    sgCartoes->setColumnWidth(2, 140);
    sgCartoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgCartoes->setVisible(false);
    varios->addWidget(sgCartoes, 3, 0, 1, 2);
    pgTef->addTab(tsVariosCartoes, QStringLiteral("F5  - Pagar com mais de um cartão"));

    mmRead = new QPlainTextEdit(this);
    mmRead->setReadOnly(true);
    // Never placed in a layout: it is a hidden holder of text, not part of the screen.
    mmRead->setVisible(false);

    // The timers get only their intervals here; neither of them starts with the window.
    tmAuto = new QTimer(this);
    tmAuto->setInterval(500);
    tmContagem = new QTimer(this);
    tmContagem->setInterval(1000);

    connect(btExec, &QPushButton::clicked, this, &TfmTef::btExecClick);
    connect(btDig, &QPushButton::clicked, this, &TfmTef::btDigClick);
    connect(btCancelar, &QPushButton::clicked, this, &TfmTef::btCancelarClick);
    connect(btDotzEstorno, &QPushButton::clicked, this, &TfmTef::btDotzEstornoClick);
    connect(btEnviar, &QPushButton::clicked, this, &TfmTef::btEnviarClick);
    connect(btDigMultiplo, &QPushButton::clicked, this, &TfmTef::btDigMultiploClick);
    connect(btDotz, &QPushButton::clicked, this, &TfmTef::btDotzClick);
    connect(btCancelarTudo, &QPushButton::clicked, this, &TfmTef::btCancelarTudoClick);
    connect(btDinheiro, &QPushButton::clicked, this, &TfmTef::btDinheiroClick);
    connect(tmAuto, &QTimer::timeout, this, &TfmTef::tmAutoTimer);
    connect(tmContagem, &QTimer::timeout, this, &TfmTef::tmContagemTimer);
    connect(tbGerenciadores, &QTabBar::currentChanged, this, &TfmTef::SelecionaGerenciador);
}

// Brings the manager tabs in line with SessaoVenda.ATef, at construction and again before each
// payment, as the list may have changed in between. With two managers, tabs 0 and 1 get their
// captions and tabs 2 to 9 are hidden.
void TfmTef::AddGerencTEF()
{
    // Hiding tabs can move the current index. Unblocked, that would run SelecionaGerenciador and
    // overwrite the decimal separator that the sale closing had set.
    const QSignalBlocker bloqueio(tbGerenciadores);
    for (int i = 0; i < MaximoGerenciadores; ++i) {
        const bool configurado = i < SessaoVenda.ATef.size();
        tbGerenciadores->setTabText(i, configurado ? SessaoVenda.ATef.at(i).Caption : QString());
        tbGerenciadores->setTabVisible(i, configurado);
    }
    // The tab of the previous payment stays chosen while its manager still exists; otherwise the
    // first one is taken.
    if (tbGerenciadores->currentIndex() >= SessaoVenda.ATef.size())
        tbGerenciadores->setCurrentIndex(0);
    btDig->setVisible(true);
    btDotz->setVisible(ParametrosSistema.AtivaDotz);
    QPalette paleta = pnCabecalho->palette();
    paleta.setColor(QPalette::Window, CorWindows(VersaoSistema.Color));
    pnCabecalho->setPalette(paleta);
}

TTef& TfmTef::Tef() const
{
    return GaranteTefVenda();
}

void TfmTef::SelecionaGerenciador(int indice)
{
    CopiaGerenciador(indice, true);
}

// An index outside the list, such as -1 or any index with no manager configured, leaves the TTef
// as it was. `separador` is true when the operator changes the tab and false when a payment is
// prepared.
void TfmTef::CopiaGerenciador(int indice, bool separador)
{
    if (indice < 0 || indice >= SessaoVenda.ATef.size())
        return;
    const ConfigTEF& config = SessaoVenda.ATef.at(indice);
    TTef& tef = Tef();
    tef.PathTEF = config.Path;
    tef.GerTEF = config.Gerenciador;
    tef.CupomTef2V = config.CupomTef2v;
    tef.InfoRede = config.InfoRede;
    if (separador)
        tef.SeparadorDecimal = config.SeparadorDecimal;
}

// Has to run before the window is shown: showEvent reads the type, and IsDedicado reads the path
// that is copied here. Tipo, Numero and Valor must already be in the TTef, while what the previous
// payment left in the window is wiped.
void TfmTef::InicializaTelaTef()
{
    // Comes first because it may change the current tab, whose settings are copied further down.
    AddGerencTEF();
    TTef& tef = Tef();
    pgTef->setCurrentWidget(tsUmCartao);
    if (tef.Tipo == QLatin1String("ADM"))
        pgTef->setTabEnabled(pgTef->indexOf(tsVariosCartoes), false);
    const QString valor = FormatFloat(QStringLiteral("#0.00"), tef.Valor);
    edValorCartao->setText(valor);
    edValor->setText(valor);
    edValorRestante->setText(valor);
    edNumero->setText(QString::number(tef.Numero));
    edTipo->setText(tef.Tipo);
    sgCartoes->setRowCount(0);
    sgCartoes->setVisible(false);
    // The sale closing sets the decimal separator itself; changing the tab copies it too.
    CopiaGerenciador(tbGerenciadores->currentIndex(), false);
    // The approved sum starts at zero for each payment, or the cards of the previous one would
    // count towards this one.
    tef.ValorAprovado = 0;
    btDinheiro->setVisible(false);
    // The window is reused: every button that a previous payment turned off is back.
    for (QPushButton* botao : { btDig, btEnviar, btExec, btCancelar, btDigMultiplo, btDotz, btCancelarTudo })
        botao->setEnabled(true);
    MostraStatus(QString());
    mmRead->clear();
    enviadoDosMultiplos_ = false;
    // Clears the mrYes or mrNo that the last payment left in the reused dialog.
    setResult(mrNone);
}

// The model decides first, and otherwise the path does. "C:\Client" becomes "C:/CLIENT", then
// "/CLIENT", then "CLIENT" and matches; "C:\TEF\Client" ends as "TEF/CLIENT" and doesn't. It is a
// prefix test, so a folder named "Client2" matches too.
bool TfmTef::IsDedicado() const
{
    const QString modelo = ParametrosSistema.ModeloTEF.trimmed().toUpper();
    if (modelo == QLatin1String("CAPPTA") || modelo == QLatin1String("AUTTAR"))
        return true;
    // A CLIENT folder at the root of a drive ("C:\Client"); on this machine the root of the terminal
    // home, where drive folders are placed, or of the file system.
    QString pasta = Tef().PathTEF.trimmed().toUpper();
    pasta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression unidade(QStringLiteral("^[A-Z]:"));
    pasta.remove(unidade);
    // Removes every leading slash, so a path with doubled separators is compared the same way.
    while (pasta.startsWith(QLatin1Char('/')))
        pasta.remove(0, 1);
    return pasta.startsWith(QLatin1String("CLIENT"));
}

bool TfmTef::MultiplosHabilitado() const
{
    return pgTef->isTabEnabled(pgTef->indexOf(tsVariosCartoes));
}

// The page for several cards is set again at each showing, since the manager and the type can
// differ from one payment to the next. An "ADM" operation never gets it here.
void TfmTef::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    const int pagina = pgTef->indexOf(tsVariosCartoes);
    const bool varios = IsDedicado() && Tef().Tipo != QLatin1String("ADM");
    pgTef->setTabEnabled(pagina, varios);
    pgTef->setTabVisible(pagina, varios);
    raise();
    activateWindow();
    // Focus on "Continuar" lets Enter start the payment, and F5 works only from a few buttons,
    // this one included.
    if (btExec->isEnabled())
        btExec->setFocus();
}

// Asks IsDedicado again because the operator may have moved to another manager since the window
// was shown.
void TfmTef::AbrePaginaMultiplos()
{
    if (!IsDedicado()) {
        MensagemEsc(QStringLiteral("Recurso indisponível!"));
        return;
    }
    const int pagina = pgTef->indexOf(tsVariosCartoes);
    pgTef->setTabEnabled(pagina, true);
    pgTef->setTabVisible(pagina, true);
    pgTef->setCurrentIndex(pagina);
    edValorCartao->setFocus();
}

// Keys that reach the window during a transaction are dropped. F2 goes to the next manager and F3
// to the previous one, without wrapping: with three managers F2 on index 2 stays at 2, and F3 on 0
// stays at 0.
void TfmTef::keyPressEvent(QKeyEvent* evento)
{
    if (ocupado_)
        return;
    switch (evento->key()) {
    case Qt::Key_F2:
    case Qt::Key_F3: {
        const int ultimo = qMax(0, static_cast<int>(SessaoVenda.ATef.size()) - 1);
        const int atual = tbGerenciadores->currentIndex();
        // Changing the index emits currentChanged, and through it SelecionaGerenciador copies the
        // settings of the new manager.
        tbGerenciadores->setCurrentIndex(evento->key() == Qt::Key_F2 ? qMin(atual + 1, ultimo) : qMax(atual - 1, 0));
        btExec->setFocus();
        return;
    }
    case Qt::Key_F5: {
        // Elsewhere, as in the value field, F5 is swallowed without effect.
        QWidget* foco = focusWidget();
        if (foco == btExec || foco == btDig || foco == btDigMultiplo)
            AbrePaginaMultiplos();
        return;
    }
    case Qt::Key_Escape:
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}

// Both the point and the comma enter a comma, so either key of the keyboard can serve as decimal
// separator. Enter only moves to "Enviar": returning true keeps the key from the dialog, which
// could otherwise press its default button and send the card at once.
bool TfmTef::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edValorCartao && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->text() == QLatin1String(".") || tecla->text() == QLatin1String(",")) {
            edValorCartao->insert(QStringLiteral(","));
            return true;
        }
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            btEnviar->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// QDialog also routes a window close such as Alt+F4 through here, so that is ignored as well. The
// buttons use done, which doesn't pass through reject.
void TfmTef::reject()
{
    // Esc does nothing: the window closes through its buttons only.
}

void TfmTef::MostraStatus(const QString& texto, quint32 cor)
{
    lbStatus->setText(texto);
    QPalette paleta = lbStatus->palette();
    paleta.setColor(QPalette::WindowText, CorWindows(cor));
    lbStatus->setPalette(paleta);
    // Paints at once. A plain update would wait for the event loop, and the text could appear only
    // after the work it announces.
    lbStatus->repaint();
}

// The label itself holds the count: "05" becomes "04", and "01" reaches zero, stops the timer and
// shows "TEF". Whoever starts the timer has to write the starting seconds into the label first.
// With contagemMfe_ set the number comes from the session instead, and the timer isn't stopped
// here.
void TfmTef::tmContagemTimer()
{
    if (contagemMfe_) {
        lbContagem->setText(QStringLiteral("%1").arg(SessaoVenda.NFCE.TEMPO_PROCESSO, 2, 10, QLatin1Char('0')));
        return;
    }
    const int resta = lbContagem->text().toInt() - 1;
    if (resta <= 0) {
        tmContagem->stop();
        lbContagem->setText(QStringLiteral("TEF"));
        return;
    }
    lbContagem->setText(QStringLiteral("%1").arg(resta, 2, 10, QLatin1Char('0')));
}

// Fires once for each start. It begins the transaction by itself only when there is exactly one
// manager, since with several the operator has to choose.
void TfmTef::tmAutoTimer()
{
    tmAuto->stop();
    if (btExec->isEnabled() && SessaoVenda.ATef.size() == 1)
        btExecClick();
}

// Leaves Tipo as it is, so the operation prepared for the window, "CRT" or "ADM" for example, is
// the one carried out.
void TfmTef::btExecClick()
{
    ExecutaTef();
}

void TfmTef::btDigClick()
{
    // Tested before Tipo is written, so a second click can't change the type of the transaction
    // under way.
    if (ocupado_)
        return;
    Tef().Tipo = QStringLiteral("CARTDIGI");
    ExecutaTef();
}

void TfmTef::btDotzEstornoClick()
{
    if (ocupado_)
        return;
    Tef().Tipo = QStringLiteral("DOTZ");
    edTipo->setText(Tef().Tipo);
    ExecutaTef();
}

void TfmTef::btCancelarClick()
{
    // Cancelling in the middle of a transaction is ignored, as closing then would leave the
    // payment without a known outcome.
    if (!ocupado_)
        done(mrNo);
}

// The page for several cards passes the type as an argument, card by card, so one payment can mix
// cards, digital wallet and Dotz.
void TfmTef::btEnviarClick()
{
    EnviaCartao(QStringLiteral("CRT"));
}

void TfmTef::btDigMultiploClick()
{
    EnviaCartao(QStringLiteral("CARTDIGI"));
}

void TfmTef::btDotzClick()
{
    EnviaCartao(QStringLiteral("DOTZ"));
}
