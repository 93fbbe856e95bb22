/*
 * Builds the receipt printer, the printer used for the drawer and the fiscal receipt that prints
 * on the first one, and gives them their starting settings. The accessors lend plain pointers;
 * this object keeps ownership, so they are valid no longer than it is.
 */
#include "printing/TComponentesImpressao.h"

#include "platform/os/ConfigInstalacao.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "printing/TVEZuPosPrinter.h"

TComponentesImpressao::TComponentesImpressao(QObject* parent)
    : QObject(parent)
    , impressora_(std::make_unique<TVEZuPosPrinter>())
    , gaveta_(std::make_unique<TVEZuPosPrinter>())
    , danfe_(std::make_unique<TVEZuNFeDANFeESCPOS>())
{
    setObjectName(QStringLiteral("ComponentesImpressao"));
    TVEZuPosPrinter& impressora = *impressora_;
    impressora.SetModelo(ppEscBematech);
    impressora.ColunasFonteNormal = 44;
    impressora.EspacoEntreLinhas = 2;
    impressora.ConfigQRCode.SetTipo(2);
    impressora.ConfigQRCode.SetLarguraModulo(6);
    impressora.ConfigQRCode.SetErrorLevel(0);
    impressora.ConfigLogo.KeyCode1 = 48;
    impressora.ConfigLogo.KeyCode2 = 48;
    impressora.ConfigBarras.LarguraLinha = 0;
    impressora.ConfigBarras.Altura = 0;
    impressora.ConfigBarras.Margem = 0;
    impressora.ConfigBarras.MostrarCodigo = false;
    impressora.ConfigModoPagina.EspacoEntreLinhas = 1;
    impressora.LinhasEntreCupons = 5;
    impressora.TipoCorte = ctParcial;

    TVEZuPosPrinter& gaveta = *gaveta_;
    gaveta.ConfigQRCode.SetTipo(2);
    gaveta.ConfigQRCode.SetLarguraModulo(4);
    gaveta.LinhasEntreCupons = 0;

    TVEZuNFeDANFeESCPOS& danfe = *danfe_;
    // A borrowed pointer: danfe_ is declared after impressora_, so it is destroyed first and never
    // outlives its printer.
    danfe.PosPrinter = impressora_.get();
    danfe.tipoDANFE = TnfTipoImpressao::tiNFCe;
    danfe.LarguraBobina = 290;
    danfe.ImprimeQRCodeLateral = true;
    danfe.ImprimeLogoLateral = true;
    danfe.SetImprimeEmUmaLinha(true);
    // Quantities have three decimals, and the mask must show the same number.
    danfe.CasasDecimais.SetqCom(3);
    danfe.CasasDecimais.SetvUnCom(2);
    danfe.CasasDecimais.MaskqCom = QStringLiteral(",0.000");
    danfe.Sistema = QStringLiteral("NorvaNCF");
    danfe.Site = ValorInstalacao(QStringLiteral("SOFTWAREHOUSE"), QStringLiteral("Site"));
}

// Defined here because unique_ptr needs the complete printer types to delete them, and the header
// just declares them.
TComponentesImpressao::~TComponentesImpressao() = default;
