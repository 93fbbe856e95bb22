#include "sales/TFVendas.h"

#include "core/TConfigNFE.h"
#include "sales/TBarraStatus.h"
#include "sales/TFechamentoVenda.h"
#include "sales/TTelaFechamento.h"
#include "sales/TfmAtendimento.h"
#include "sales/TfmDisplay.h"
#include "platform/ui/TAplicacaoTerminal.h"
#include "sales/TEstadoPagamento.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QWindow>

TFVendas* FVendas = nullptr;

TFVendas::TFVendas(QWidget* parent, bool executaInicio)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FVendas"));
    setWindowTitle(QStringLiteral("NorvaNFC"));
    setAttribute(Qt::WA_QuitOnClose);
    // The screen looks the same behind the closing's windows as in front of them: no colours of an
    // inactive window, so that a window over it (the issuing window, a question) repaints nothing
    // of it.
    QPalette cores = palette();
    for (int papel = 0; papel < QPalette::NColorRoles; ++papel) {
        const auto funcao = static_cast<QPalette::ColorRole>(papel);
        cores.setBrush(QPalette::Inactive, funcao, cores.brush(QPalette::Active, funcao));
    }
    setPalette(cores);
    CriaComponentes();
    LigaTeclado();
    LigaConsumidor();
    // Keys are previewed by the form before the component that has the focus gets them.
    qApp->installEventFilter(this);
    if (executaInicio) {
        // The program's global points to the screen before its creation runs: the start-up and the
        // logon reach the screen through it (the customer display, the comanda services).
        FVendas = this;
        FormCreate();
    }
}

TFVendas::~TFVendas()
{
    qApp->removeEventFilter(this);
    QObject::disconnect(focoJanela_);
    if (criado_)
        FormDestroy();
    // The payment state goes with its connections while the form is whole: the window's own
    // destruction moves the focus, and a focus handler must not reach a half-destroyed form.
    delete estadoPagamento_;
    estadoPagamento_ = nullptr;
    if (fmDisplay == display_.get())
        fmDisplay = nullptr;
    if (FVendas == this)
        FVendas = nullptr;
}

bool TFVendas::eventFilter(QObject* objeto, QEvent* evento)
{
    return ProtegeEvento(objeto, evento, [&] {
        if (objeto == centralWidget() && evento->type() == QEvent::Resize) {
            PosicionaPnTroco();
            return false;
        }
        if (!objeto->isWidgetType())
            return false;
        auto* componente = static_cast<QWidget*>(objeto);
        if (componente->window() != this)
            return false;
        switch (evento->type()) {
        case QEvent::KeyPress: {
            // An unanswered key travels up to the parents: only its first receiver handles it.
            auto& tecla = static_cast<QKeyEvent&>(*evento);
            if (evento == ultimaTecla_ && tecla.timestamp() == momentoTecla_ && componente != ultimoReceptor_
                && componente->isAncestorOf(ultimoReceptor_))
                return false;
            ultimaTecla_ = evento;
            momentoTecla_ = tecla.timestamp();
            ultimoReceptor_ = componente;
            if (FormKeyDown(tecla))
                return true;
            const auto tratador = teclas_.constFind(objeto);
            return tratador != teclas_.constEnd() && (*tratador)(tecla);
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            SincronizaFoco();
            return false;
        default:
            return false;
        }
    });
}

void TFVendas::RegistraTeclas(QWidget* componente, std::function<bool(QKeyEvent&)> tratador)
{
    teclas_.insert(componente, std::move(tratador));
}

void TFVendas::RegistraFoco(QWidget* componente, std::function<void()> aoEntrar, std::function<void()> aoSair)
{
    foco_.insert(componente, { std::move(aoEntrar), std::move(aoSair) });
}

void TFVendas::SincronizaFoco()
{
    if (!isVisible())
        return;
    // The window's focus child, whether or not the window is active: with no window manager
    // nobody activates the screen, and its fields still take the keys.
    QWidget* atual = focusWidget();
    if (atual == focoAtual_)
        return; // another window took the focus or gave it back
    QWidget* anterior = focoAtual_;
    focoAtual_ = atual;
    if (const auto saida = foco_.constFind(anterior); anterior && saida != foco_.constEnd() && saida->AoSair)
        saida->AoSair();
    if (focoAtual_ != atual)
        return; // the exit handler moved the focus on, and that move ran the rest
    if (const auto entrada = foco_.constFind(atual); atual && entrada != foco_.constEnd() && entrada->AoEntrar)
        entrada->AoEntrar();
}

void TFVendas::AcompanhaFocoJanela()
{
    QWindow* janela = windowHandle();
    if (!janela || focoJanela_)
        return;
    // An inactive window gets no focus events: its focus child is followed here instead.
    focoJanela_ = QObject::connect(janela, &QWindow::focusObjectChanged, this, [this] {
        if (isActiveWindow())
            return; // the focus events of the active window run the handlers
        SincronizaFoco();
        if (estadoPagamento_)
            TrocaFocoPagamento(focusWidget());
    });
}
