#include "app/TPrograma.h"

#include "app/ServicosPrograma.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TModulosSistema.h"
#include "core/TfmIni.h"
#include "core/VersaoArquivo.h"
#include "fiscal/model/ConversaoRegistroEventos.h"
#include "platform/maker/NorvaFls.h"
#include "platform/maker/NorvaPzo.h"
#include "platform/maker/Qelprepago.h"
#include "platform/os/Relogio.h"
#include "platform/os/TInstanciaUnica.h"
#include "platform/ui/InterfaceOperador.h"
#include "sales/TFVendas.h"
#include "sales/TModulosVenda.h"

#include <QApplication>
#include <QScreen>

namespace {

// A second start asked for this terminal: its windows come to the front as they are stacked, the
// one that holds the keyboard (the open modal window, such as the logon, else the sales screen or
// the splash) last and active. Without a window manager nothing keeps a dialog above the screen
// it belongs to, so the screen alone raised would hide the dialog that waits for the keys.
void TrazJanelaDoTeclado()
{
    QWidget* principal = FVendas ? static_cast<QWidget*>(FVendas) : static_cast<QWidget*>(fmIni);
    QList<QWidget*> pilha;
    for (QWidget* w = QApplication::activeModalWidget(); w && w != principal;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        pilha.prepend(w);
    if (principal && (principal->isVisible() || pilha.isEmpty())) {
        if (principal->isMinimized())
            principal->showNormal();
        principal->show();
        principal->raise();
    }
    for (QWidget* janela : pilha)
        janela->raise();
    QWidget* teclado = pilha.isEmpty() ? principal : pilha.last();
    if (teclado)
        teclado->activateWindow();
}

} // namespace

TPrograma::TPrograma()
    : superiores_(std::make_unique<TModulosVenda>())
    , modulos_(std::make_unique<TModulosSistema>(superiores_.get()))
{
}

TPrograma::~TPrograma()
{
    LiberaModulos();
    LiberaConversoresFiscais();
}

bool TPrograma::Inicia()
{
    ParametrosSistema.DataEntradaSistema = Agora();

    // One terminal per home folder: a second start brings the first one to the front.
    instancia_ = std::make_unique<TInstanciaUnica>();
    if (instancia_->ExisteOutraInstancia()) {
        CaixaMensagem(QStringLiteral("Nenhum formulário em primeiro plano."));
        instancia_->AtivaOutraInstancia();
        return false;
    }
    instancia_->Registra();
    QObject::connect(instancia_.get(), &TInstanciaUnica::AtivacaoPedida, [] { TrazJanelaDoTeclado(); });

    if (QScreen* tela = QApplication::primaryScreen())
        ParametrosSistema.LarguraTela = tela->geometry().width();
    SessaoVenda.iAbort = 0;
    QApplication::setApplicationName(QStringLiteral("NorvaNFC"));
    QApplication::setApplicationDisplayName(QStringLiteral("NorvaNFC"));

    TfmIni& splash = CriaSplash();
    splash.show();
    splash.repaint();
    QApplication::processEvents();

    GravaLog(QStringLiteral("*************** ") + VersaoSistema.NomeVersao + QStringLiteral(" *********************"));
    GravaLog(QStringLiteral("--------------- ") + VersaoArquivo() + QStringLiteral(" ---------------------"));

    RegistraConversoresFiscais();
    // The sales screen shows itself at the end of its start-up (or ends the program when it fails).
    CriaModulos();
    return true;
}

void TPrograma::CriaModulos()
{
    // The maker's prepaid-card and credit-sales libraries that the installation names, when it has them.
    CarregaBibliotecaPrePago();
    CarregaNorvaPzo();
    DefineServicosPrograma();
    modulos_->CriaAte(TEtapaModulos::Vendas);
}

void TPrograma::LiberaModulos()
{
    modulos_->Libera();
    // The splash is still there when the start-up ended before the sales screen freed it.
    LiberaSplash();
}
