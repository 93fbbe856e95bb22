#include "sales/TFVendas.h"

#include "core/TConfigNFE.h"
#include "sales/TBarraStatus.h"
#include "sales/TFechamentoVenda.h"
#include "sales/TTelaFechamento.h"
#include "platform/ui/TAplicacaoTerminal.h"
#include "sales/TEstadoPagamento.h"

#include <QApplication>
#include <QKeyEvent>

TFVendas* FVendas = nullptr;

TFVendas::TFVendas(QWidget* parent, bool executaInicio)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FVendas"));
    setWindowTitle(QStringLiteral("NorvaNFC"));
    setAttribute(Qt::WA_QuitOnClose);
    CriaComponentes();
    LigaTeclado();
    LigaConsumidor();
    // Keys are previewed by the form before the component that has the focus gets them.
    qApp->installEventFilter(this);
    if (executaInicio)
        FormCreate();
}

TFVendas::~TFVendas()
{
    qApp->removeEventFilter(this);
    if (criado_)
        FormDestroy();
    // The payment state goes with its connections while the form is whole: the window's own
    // destruction moves the focus, and a focus handler must not reach a half-destroyed form.
    delete estadoPagamento_;
    estadoPagamento_ = nullptr;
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
        case QEvent::FocusOut: {
            const auto tratadores = foco_.constFind(objeto);
            if (tratadores != foco_.constEnd()) {
                const auto& chamada = evento->type() == QEvent::FocusIn ? tratadores->AoEntrar : tratadores->AoSair;
                if (chamada)
                    chamada();
            }
            return false;
        }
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
