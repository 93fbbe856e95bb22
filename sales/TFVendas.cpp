#include "sales/TFVendas.h"

#include "core/TfmIni.h"
#include "sales/TBarraStatus.h"

#include <QApplication>
#include <QKeyEvent>

TFVendas* FVendas = nullptr;

TFVendas::TFVendas(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FVendas"));
    setWindowTitle(QStringLiteral("NorvaNFC"));
    setAttribute(Qt::WA_QuitOnClose);
    CriaComponentes();
    LigaTeclado();
    // Keys are previewed by the form before the component that has the focus gets them.
    qApp->installEventFilter(this);
    // The start-up ends here: the splash is no longer needed.
    delete fmIni;
    fmIni = nullptr;
}

TFVendas::~TFVendas()
{
    qApp->removeEventFilter(this);
}

bool TFVendas::eventFilter(QObject* objeto, QEvent* evento)
{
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
}
