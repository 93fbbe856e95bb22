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
    QObject::connect(instancia_.get(), &TInstanciaUnica::AtivacaoPedida, [] {
        QWidget* janela = FVendas ? static_cast<QWidget*>(FVendas) : static_cast<QWidget*>(fmIni);
        if (!janela)
            return;
        janela->showNormal();
        janela->raise();
        janela->activateWindow();
    });

    if (QScreen* tela = QApplication::primaryScreen())
        ParametrosSistema.LarguraTela = tela->geometry().width();
    SessaoVenda.iAbort = 0;
    QApplication::setApplicationName(QStringLiteral("NorvaNFC"));
    QApplication::setApplicationDisplayName(QStringLiteral("NorvaNFC"));

    fmIni = new TfmIni();
    fmIni->show();
    fmIni->repaint();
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
}
