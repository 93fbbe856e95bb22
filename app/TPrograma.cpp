#include "app/TPrograma.h"

#include "app/ServicosPrograma.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConexaoRest.h"
#include "core/TDMBancoXml.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TfmConfirmaVenda.h"
#include "core/TfmIni.h"
#include "core/VersaoArquivo.h"
#include "fiscal/model/ConversaoRegistroEventos.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TfmNfce.h"
#include "payments/tef/TfmTef.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"
#include "platform/os/TInstanciaUnica.h"
#include "platform/ui/InterfaceOperador.h"
#include "sales/TFVendas.h"
#include "sales/TfmPromo.h"
#include "sales/TfmRefer.h"

#include <QApplication>
#include <QScreen>

TPrograma::TPrograma() = default;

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
    GravaLog(QStringLiteral("Criando RST"));
    ConexaoRest = new TConexaoRest();
    DMBancoXml = new TDMBancoXml();
    GravaLog(QStringLiteral("Criando ADO"));
    DMConnect = new TDMConnect();
    GravaLog(QStringLiteral("Criando DMD"));
    DMDados = new TDMDados();
    DefineServicosPrograma();
    GravaLog(QStringLiteral("Criando FIS"));
    DMFiscal = new TDMFiscal();
    GravaLog(QStringLiteral("Criando VND"));
    FVendas = new TFVendas();
    fmConfirmaVenda = new TfmConfirmaVenda();
    if (SessaoVenda.iAbort == 0) {
        fmNfce = new TfmNfce();
        fmRefer = new TfmRefer();
        fmTef = new TfmTef();
        fmPromo = new TfmPromo();
    }
}

void TPrograma::LiberaModulos()
{
    // In the reverse order of creation.
    delete fmPromo;
    fmPromo = nullptr;
    delete fmTef;
    fmTef = nullptr;
    delete fmRefer;
    fmRefer = nullptr;
    delete fmNfce;
    fmNfce = nullptr;
    delete fmConfirmaVenda;
    fmConfirmaVenda = nullptr;
    delete FVendas;
    FVendas = nullptr;
    delete fmIni;
    fmIni = nullptr;
    delete DMFiscal;
    DMFiscal = nullptr;
    delete DMDados;
    DMDados = nullptr;
    delete DMConnect;
    DMConnect = nullptr;
    delete DMBancoXml;
    DMBancoXml = nullptr;
    delete ConexaoRest;
    ConexaoRest = nullptr;
}
