/*
 * Prepares the NFC-e component from the system configuration and keeps the text of a label in step
 * with what the component is doing. CarregaConfigNFC configures the component, then passes on to
 * the DANFe, to DMFiscal and, in two states, to the SAT. It also hooks OnStatusChange, so from
 * then on a status change runs AcNFCStatusChange, which takes its text from TextoStatusNfc.
 */
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasTexto.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "core/TEndereco.h"
#include "fiscal/model/TiposConversao.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/ConfigFiscalNfe.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"
#include "printing/TDMImpressao.h"
#include "sat/TDMSat.h"

#include <QLabel>

void TDMNfce::CarregaConfigNFC()
{
    TConfigNFE* config = ParametrosSistema.NF_Config;
    if (!config)
        return;
    TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    ConfiguraComponenteNfc(componente, *config);
    const QString cnpjSoftwareHouse = SoNumeros(SoftwareHouse.CNPJ);
    // Both CNPJs are compared as digits, so punctuation makes no difference, and an empty software
    // house CNPJ is ruled out first or it would match a company without one.
    if (config->Tipo_Ambiente == 2 && !cnpjSoftwareHouse.isEmpty()
        && SoNumeros(config->Empresa->CNPJ) == cnpjSoftwareHouse)
        componente.Configuracoes().WebServices().SetUF(QStringLiteral("RS"));
    AtualizaConfiguracaoDanfe();
    componente.Configuracoes().WebServices().SetTimeOut(25000);
    componente.OnStatusChange = [this](TVEZuDFe&) { AcNFCStatusChange(); };
    if (DMFiscal)
        DMFiscal->CarregaConfigNFC();
    // The states that issue CF-e: the SAT settings and the SAT hand-off database or service.
    const QString uf
        = config->Empresa && config->Empresa->Endereco ? config->Empresa->Endereco->UF.toUpper() : QString();
    // The state was upper-cased above, so "sp" matches as well; without an address it is empty and
    // the SAT is left alone.
    if (uf == QLatin1String("SP") || uf == QLatin1String("CE"))
        DMSat->ConfiguraSat();
    // Set only at the end of the load; the early return without a configuration leaves the flag as
    // it was.
    ParametrosSistema.CFG_NFC_CARREGADA = true;
}

void TDMNfce::ConfiguraPastaMes(const QDateTime&)
{
    ConfiguraPastasNfc(GaranteComponenteNfc(*DMDados, DMDados->AcNFC));
}

QString TDMNfce::TextoStatusNfc(int estado)
{
    // A status with no case gives an empty text, which AcNFCStatusChange takes as no change;
    // stIdle gives dots, so going idle does replace the last message.
    switch (static_cast<TStatusVEZuNFe>(estado)) {
    case TStatusVEZuNFe::stIdle:
        return QStringLiteral("...");
    case TStatusVEZuNFe::stNFeStatusServico:
        return QStringLiteral("Verificando Status do servico...");
    case TStatusVEZuNFe::stNFeRecepcao:
        return QStringLiteral("Enviando dados da NFe...");
    case TStatusVEZuNFe::stNFeRetRecepcao:
        return QStringLiteral("Recebendo dados da NFe...");
    case TStatusVEZuNFe::stNFeConsulta:
        return QStringLiteral("Consultando NFe...");
    case TStatusVEZuNFe::stNFeCancelamento:
        return QStringLiteral("Enviando cancelamento de NFe...");
    case TStatusVEZuNFe::stNFeInutilizacao:
        return QStringLiteral("Enviando pedido de Inutilização...");
    case TStatusVEZuNFe::stNFeRecibo:
        return QStringLiteral("Consultando Recibo de Lote...");
    case TStatusVEZuNFe::stNFeCadastro:
        return QStringLiteral("Consultando Cadastro...");
    case TStatusVEZuNFe::stNFeEmail:
        return QStringLiteral("Enviando Email...");
    case TStatusVEZuNFe::stNFeCCe:
        return QStringLiteral("Enviando Carta de Correção...");
    case TStatusVEZuNFe::stNFeEvento:
        return QStringLiteral("Enviando Evento...");
    default:
        return QString();
    }
}

void TDMNfce::AcNFCStatusChange()
{
    if (!LabelStatusNfc) {
        LabelStatusNfc = new QLabel();
        QLabel* label = LabelStatusNfc;
        // The label has no parent to delete it. The lambda holds the pointer itself because
        // destroyed is emitted from the QObject destructor, when the members of TDMNfce are
        // already gone.
        QObject::connect(this, &QObject::destroyed, [label]() { delete label; });
    }
    if (DMDados->AcNFC) {
        const QString texto = TextoStatusNfc(static_cast<int>(DMDados->AcNFC->Status()));
        if (!texto.isEmpty())
            LabelStatusNfc->setText(texto);
    }
    // The new text is on the screen before the component goes on (it may wait for the network):
    // only the label is painted now, the rest of the window when the event loop runs again.
    if (LabelStatusNfc->isVisible())
        LabelStatusNfc->repaint();
}
