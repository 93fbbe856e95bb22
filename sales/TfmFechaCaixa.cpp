/*
 * Builds the till pre-closing dialog and turns what is typed into report lines. The first page
 * leads from the amount boxes through ImprimeComprovante, the second from operator and date
 * through ImprimeResumo, and both end in Emite, which previews the lines or sends them to the
 * printer. Access to the second page is fixed from DireitosUsuario as the dialog is made, so those
 * rights must be set beforehand. An event filter on the entry fields gives Enter, Tab, Esc and the
 * decimal keys their meaning; other keys follow the normal dialog path.
 */
#include "sales/TfmFechaCaixa.h"

#include "core/Mensagens.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TUsuario.h"
#include "platform/os/Relogio.h"
#include "platform/ui/BotaoMnemonico.h"
#include "platform/ui/InterfaceOperador.h"
#include "platform/ui/TAplicacaoTerminal.h"
#include "printing/TDMImpressao.h"
#include "printing/TImpressao.h"
#include "printing/reports/TfmReport.h"
#include "sales/RelatoriosCaixa.h"
#include "sales/TDMVendas.h"
#include "sales/ValoresDigitados.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The report's lines in the text preview, through the operator seam (window "TfmReport", the
// lines as its text).
void MostraRelatorio(const QStringList& linhas)
{
    // The preview drops the print tags, while Emite hands the printer the same lines with their
    // tags still in.
    QStringList texto;
    for (const QString& linha : linhas)
        texto << TImpressao::RemoveTags(linha);
    // Filled before the question is put, because the request carries its title and the callback
    // runs it by reference. It lives on this stack frame, so the callback must not be used after
    // the call.
    TfmReport janela;
    janela.DefineLinhas(texto);
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmReport");
    pedido.Titulo = janela.windowTitle();
    pedido.Texto = texto.join(QLatin1Char('\n'));
    PerguntaOperador(pedido, [&janela](const TPedidoOperador&) { return TRespostaOperador { janela.exec(), {} }; });
}

QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    // With auto-default on, Enter presses the button that has the focus, which completes the Enter
    // path from the last amount to btImprimir.
    botao->setAutoDefault(true);
    return botao;
}

QLineEdit* Valor(const QString& nome, QWidget* pai)
{
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(nome);
    campo->setAlignment(Qt::AlignRight);
    return campo;
}

} // namespace

TfmFechaCaixa::TfmFechaCaixa(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmFechaCaixa"));
    setWindowTitle(QStringLiteral("Fechamento de caixa"));
    auto* coluna = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QString::fromUtf8("Pré-Fechamento de Caixa"), this);
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    negrito.setPointSize(14);
    cabecalho->setFont(negrito);
    coluna->addWidget(cabecalho);
    auto* topo = new QFormLayout;
    edData = new QDateTimeEdit(Agora(), this);
    edData->setObjectName(QStringLiteral("edData"));
    edData->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    edFunc = new QLineEdit(this);
    edFunc->setObjectName(QStringLiteral("edFunc"));
    edFunc->setValidator(new QIntValidator(0, 999999, edFunc));
    topo->addRow(QStringLiteral("Data:"), edData);
    topo->addRow(QStringLiteral("Operador:"), edFunc);
    coluna->addLayout(topo);

    PageControl = new QTabWidget(this);
    coluna->addWidget(PageControl);
    tsPreFechamento = new QWidget(PageControl);
    auto* valores = new QFormLayout(tsPreFechamento);
    edDin = Valor(QStringLiteral("edDin"), tsPreFechamento);
    edChe = Valor(QStringLiteral("edChe"), tsPreFechamento);
    edTic = Valor(QStringLiteral("edTic"), tsPreFechamento);
    edCrt = Valor(QStringLiteral("edCrt"), tsPreFechamento);
    // With ConfigPense.Ativo the box is labelled for Pix, but its amount still travels in the
    // Cheque field of the count.
    lbChe = new QLabel(ConfigPense.Ativo ? QStringLiteral("PIX:") : QStringLiteral("Cheque:"), tsPreFechamento);
    valores->addRow(QStringLiteral("Dinheiro:"), edDin);
    valores->addRow(lbChe, edChe);
    valores->addRow(QStringLiteral("Ticket:"), edTic);
    valores->addRow(QString::fromUtf8("Cartão:"), edCrt);
    auto* botoes = new QHBoxLayout;
    btImprimir = Botao(QStringLiteral("btImprimir"), QStringLiteral("&Imprimir"), tsPreFechamento);
    btVisualizar = Botao(QStringLiteral("btVisualizar"), QStringLiteral("&Visualizar"), tsPreFechamento);
    btSair = Botao(QStringLiteral("btSair"), QStringLiteral("&Sair (Esc)"), tsPreFechamento);
    for (QPushButton* botao : { btImprimir, btVisualizar, btSair })
        botoes->addWidget(botao);
    valores->addRow(botoes);
    PageControl->addTab(tsPreFechamento, QString::fromUtf8("&Pré-fechamento"));

    tsApurar = new QWidget(PageControl);
    auto* apurar = new QVBoxLayout(tsApurar);
    auto* rgVisual = new QGroupBox(tsApurar);
    auto* opcoes = new QHBoxLayout(rgVisual);
    rbImprimir = new QRadioButton(QStringLiteral("&Imprimir"), rgVisual);
    rbVisualizar = new QRadioButton(QStringLiteral("&Visualizar"), rgVisual);
    rbVisualizar->setChecked(true);
    opcoes->addWidget(rbImprimir);
    opcoes->addWidget(rbVisualizar);
    apurar->addWidget(rgVisual);
    auto* botoesApurar = new QHBoxLayout;
    btResumo = Botao(QStringLiteral("btResumo"), QStringLiteral("&Resumo"), tsApurar);
    btSairApurar = Botao(QStringLiteral("btSairApurar"), QStringLiteral("&Sair (Esc)"), tsApurar);
    botoesApurar->addWidget(btResumo);
    botoesApurar->addWidget(btSairApurar);
    apurar->addLayout(botoesApurar);
    PageControl->addTab(tsApurar, QStringLiteral("&Apurar"));

    connect(btImprimir, &QPushButton::clicked, this, [this] { ImprimeComprovante(false); });
    connect(btVisualizar, &QPushButton::clicked, this, [this] { ImprimeComprovante(true); });
    connect(btResumo, &QPushButton::clicked, this, [this] { ImprimeResumo(rbVisualizar->isChecked()); });
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btSairApurar, &QPushButton::clicked, this, &QDialog::reject);
    // Only these six get the filter, and eventFilter depends on it: apart from edData, each one is
    // a QLineEdit, which its cast needs.
    for (QWidget* campo : std::initializer_list<QWidget*> { edData, edFunc, edDin, edChe, edTic, edCrt })
        campo->installEventFilter(this);
    // Tab takes the fields in the order Enter does, the page tabs left to their letters.
    PageControl->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Row order and key order differ: the card amount comes before the ticket and the cheque.
    // eventFilter keeps its own list in the same order up to btImprimir, so a change here belongs
    // there too.
    const QList<QWidget*> ordem = { edData, edFunc, edDin, edCrt, edTic, edChe, btImprimir, btVisualizar, btSair };
    for (qsizetype i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem.at(i - 1), ordem.at(i));

    // The summary needs the rights of sales or fiscal routines of the user who authorised.
    PageControl->setTabEnabled(1, DireitosUsuario.Vendas || DireitosUsuario.RotinasFiscais);
    PageControl->setCurrentIndex(0);
    // Suggests the logged-on operator, or 0 when FuncLogon is null.
    edFunc->setText(QString::number(SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0));
}

// Centred on its screen as the program's windows are, then moved 100 pixels right as it is made and
// 75 more as it first shows, kept inside the screen.
void TfmFechaCaixa::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (primeiraAtivacao_) {
        // Placed once only, so a later show keeps the position the operator gave the window.
        primeiraAtivacao_ = false;
        const QRect area = screen()->availableGeometry();
        QRect quadro = frameGeometry();
        quadro.moveCenter(area.center());
        // Both shifts are made in one step, 175 pixels in total. A frame whose right edge would
        // land at 1300 on an area ending at 1279 is then pulled back by 21. The left edge is
        // checked last, so a frame wider than the screen keeps its left side visible.
        quadro.translate(100 + 75, 0);
        if (quadro.right() > area.right())
            quadro.moveRight(area.right());
        if (quadro.left() < area.left())
            quadro.moveLeft(area.left());
        move(quadro.topLeft());
    }
}

void TfmFechaCaixa::keyPressEvent(QKeyEvent* evento)
{
    // Button letters are tried first; a key taken as one does not reach QDialog, whose own
    // handling includes Esc closing the window.
    if (!PressionaBotaoMnemonico(this, *evento))
        QDialog::keyPressEvent(evento);
}

void TfmFechaCaixa::Emite(const QStringList& linhas, bool Visualizar)
{
    if (Visualizar) {
        MostraRelatorio(linhas);
        return;
    }
    // Only a report that printed is reported as sent.
    if (DMImpressao->PrintTexto_NF(linhas, 4, QString()))
        MensagemEnter(QStringLiteral("Enviado para impressora!"));
    else
        MensagemEsc(QStringLiteral("Erro ao imprimir!"));
}

void TfmFechaCaixa::ImprimeComprovante(bool Visualizar)
{
    TContagemCaixa contagem;
    contagem.Dinheiro = ValorDigitado(edDin->text());
    contagem.Cheque = ValorDigitado(edChe->text());
    contagem.Ticket = ValorDigitado(edTic->text());
    contagem.Cartao = ValorDigitado(edCrt->text());
    Emite(MontaComprovanteCaixa(contagem), Visualizar);
}

void TfmFechaCaixa::ImprimeResumo(bool Visualizar)
{
    TResumoVendas resumo;
    // Only the day of edData counts here, not its time. An empty operator box is read as 0, and a
    // false answer stops before Emite, so no blank summary is shown or printed.
    if (!DMVendas->ResumoVendasOperador(edFunc->text().toInt(), edData->date(), resumo)) {
        MensagemEsc(QString::fromUtf8("Movimento não encontrado!"));
        return;
    }
    Emite(MontaResumoVendas(resumo), Visualizar);
}

bool TfmFechaCaixa::eventFilter(QObject* objeto, QEvent* evento)
{
    return ProtegeEvento(objeto, evento, [&] {
        if (evento->type() != QEvent::KeyPress)
            return QDialog::eventFilter(objeto, evento);
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // Esc steps backwards: from the date it closes the dialog, from the operator it returns to
        // the date.
        if (objeto == edData && tecla->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        // Tab leaves the date for the operator, as Enter does, instead of walking its day, month,
        // year, hours, minutes and seconds.
        if (objeto == edData && tecla->key() == Qt::Key_Tab && tecla->modifiers() == Qt::NoModifier) {
            edFunc->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (objeto == edFunc && tecla->key() == Qt::Key_Escape) {
            edData->setFocus();
            return true;
        }
        // btImprimir is in the list only as the target after edChe, since it carries no filter.
        // For Enter in edCrt, index 3, the focus goes to edTic at index 4; an object not in the
        // list gives -1 and is left alone.
        const QList<QWidget*> ordem = { edData, edFunc, edDin, edCrt, edTic, edChe, btImprimir };
        const int atual = static_cast<int>(ordem.indexOf(static_cast<QWidget*>(objeto)));
        if (enter && atual >= 0 && atual + 1 < ordem.size()) {
            ordem[atual + 1]->setFocus();
            return true;
        }
        // Either separator key is replaced by what TeclaDecimal returns, inserted at the cursor
        // over any selection. The date and the operator are left out because they hold no
        // decimals.
        if (objeto != edData && objeto != edFunc
            && (tecla->text() == QLatin1String(".") || tecla->text() == QLatin1String(","))) {
            static_cast<QLineEdit*>(objeto)->insert(TeclaDecimal(tecla->text()));
            return true;
        }
        return QDialog::eventFilter(objeto, evento);
    });
}
