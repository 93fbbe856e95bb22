// The report forms of the fiscal documents and the terminal's printing settings applied to the
// DANFCe and extrato components.

#include "nfce/TDMNfce.h"

#include "core/ArquivosIni.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "fiscal/services/TVEZuNFe.h"
#include "platform/os/ConfigInstalacao.h"
#include "printing/TDMImpressao.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "printing/TVEZuPosPrinter.h"
#include "printing/reports/TBandaRelatorio.h"
#include "printing/reports/TVEZuNFeDANFCeFortes.h"
#include "printing/reports/TVEZuSATExtratoFortes.h"
#include "sat/ComponenteSat.h"
#include "sat/TVEZuSAT.h"
#include "sat/TVEZuSATExtratoESCPOS.h"

namespace {

// The software house's web address, printed at the foot of the DANFCe; installation data.
QString SiteSoftwareHouse()
{
    return ValorInstalacao(QStringLiteral("SOFTWAREHOUSE"), QStringLiteral("Site"));
}

// The receipt printer for the fiscal documents: its port, dialect, sizes and logo.
void ConfiguraImpressoraDanfe(TDMImpressao& impressao, const TConfigNFE& config)
{
    impressao.ConfiguraPortaImpressora(config.Impressora_Danfe);
    TVEZuPosPrinter& impressora = *impressao.VEZuPosPrinter1;
    impressora.SetModelo(
        static_cast<TVEZuPosPrinterModelo>(impressao.StrToPosPrinterModelo(ParametrosSistema.ModeloGaveta)));
    if (config.LinhasFinalCupom > 0)
        impressora.LinhasEntreCupons = config.LinhasFinalCupom + 5;
    impressora.ConfigQRCode.SetLarguraModulo(config.TamanhoQrCode);
    impressora.ConfigQRCode.SetTipo(2);
    impressora.EspacoEntreLinhas = static_cast<quint8>(qBound(0, config.LinhasEntreItens * 5, 255));
    impressora.ConfigBarras.LarguraLinha = 2;
    impressora.ColunasFonteNormal = config.ResolucaoDanfe >= 280 ? 48 : 42;
    const QString marca = ParametrosSistema.ModeloGaveta.toUpper();
    const bool chaveBematech = marca == QLatin1String("BEMATECH") || marca == QLatin1String("GERTEC");
    impressora.ConfigLogo.KeyCode1 = chaveBematech ? 1 : 48;
    impressora.ConfigLogo.KeyCode2 = chaveBematech ? 0 : 48;
    impressora.ConfigLogo.IgnorarLogo = !config.ImprimirLogo;
}

} // namespace

void TDMNfce::CriaRelatoriosDanfe()
{
    if (DanfeFortes)
        return;
    danfeFortes_ = std::make_unique<TVEZuNFeDANFCeFortes>();
    TVEZuNFeDANFCeFortes& danfe = *danfeFortes_;
    danfe.SetPathPDF(QStringLiteral("DANFE_PDF\\"));
    danfe.MostraPreview = false;
    danfe.MostraStatus = false;
    danfe.tipoDANFE = TnfTipoImpressao::tiNFCe;
    danfe.LarguraBobina = 290;
    danfe.ImprimeQRCodeLateral = true;
    danfe.ImprimeLogoLateral = true;
    danfe.SetImprimeEmUmaLinha(true);
    danfe.FormularioContinuo = true;
    danfe.FonteLinhaItem = TBandaRelatorio::Fonte(QStringLiteral("Arial Narrow"), 8);
    danfe.CasasDecimais.SetqCom(3);
    danfe.CasasDecimais.SetvUnCom(2);
    danfe.CasasDecimais.MaskqCom = QStringLiteral(",0.000");
    danfe.Sistema = QStringLiteral("NorvaNFC");
    danfe.Site = SiteSoftwareHouse();
    DanfeFortes = &danfe;

    extratoFortes_ = std::make_unique<TVEZuSATExtratoFortes>();
    TVEZuSATExtratoFortes& extrato = *extratoFortes_;
    extrato.MostraPreview = false;
    extrato.LarguraBobina = 290;
    extrato.Site = SiteSoftwareHouse();
    SATExtratoFortes = &extrato;
}

void TDMNfce::AtualizaConfiguracaoDanfe()
{
    DMImpressao->CriaComponentesImpressao();
    CriaRelatoriosDanfe();
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    if (!config)
        return;
    TVEZuNFeDANFeESCPOS& escPos = *DMImpressao->DanfeNFCEscPos;
    TVEZuNFeDANFCeFortes& fortes = *DanfeFortes;
    TVEZuSATExtratoFortes& extrato = *SATExtratoFortes;

    extrato.LarguraBobina = config->ResolucaoDanfe;
    fortes.LarguraBobina = config->ResolucaoDanfe;
    escPos.LarguraBobina = config->ResolucaoDanfe;
    extrato.MargemEsquerda = config->MargemDanfe;
    extrato.MargemDireita = config->MargemDanfe;
    for (TVEZuNFeDANFCEClass* danfe :
        { static_cast<TVEZuNFeDANFCEClass*>(&fortes), static_cast<TVEZuNFeDANFCEClass*>(&escPos) }) {
        danfe->ImprimeLogoLateral = config->LogoLateral;
        danfe->ImprimeQRCodeLateral = config->QrCodeLateral;
        danfe->ImprimeDescAcrescItem = config->ImprimirDescontoAcrescimo;
        danfe->ImprimeCodigoEan = config->ImprimirBarras;
    }
    extrato.ImprimeLogoLateral = config->LogoLateral;
    extrato.ImprimeQRCodeLateral = config->QrCodeLateral;
    extrato.ImprimeDescAcrescItem = config->ImprimirDescontoAcrescimo;
    extrato.ImprimeCodigoEan = config->ImprimirBarras;
    // The postal-code lookups read WSCep each time they look a code up.

    TVEZuNFe* nfc = DMDados ? DMDados->AcNFC : nullptr;
    TVEZuNFeDANFCEClass* ligado = nullptr;
    if (config->Impressao_Esc_Pos) {
        ligado = &escPos;
        ExtratoSatEscPos().PosPrinter = DMImpressao->VEZuPosPrinter1;
        AcSAT().SetExtrato(&ExtratoSatEscPos());
        ConfiguraImpressoraDanfe(*DMImpressao, *config);
        escPos.SetImprimeEmUmaLinha(config->ImprimirItemUmaLinha);
    } else {
        ligado = &fortes;
        AcSAT().SetExtrato(&extrato);
        fortes.Impressora = config->Impressora_Danfe;
        fortes.MargemEsquerda = config->MargemDanfe;
        fortes.MargemDireita = config->MargemDanfe;
        fortes.UsaSeparadorPathPDF = true;
    }
    if (nfc)
        nfc->SetDANFE(ligado);
    ligado->tipoDANFE = TnfTipoImpressao::tiNFCe;
    ligado->Logo = PastaPrograma() + QStringLiteral("logoempresa.bmp");
    ligado->Sistema = (VersaoSistema.NomeVersao + u' ' + SiteSoftwareHouse()).trimmed();
    ligado->Site.clear();
}
