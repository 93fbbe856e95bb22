#pragma once
// The terminal's fiscal and printing configuration, made by the sales screen and reached as
// ParametrosSistema.NF_Config. The fiscal values come from the fiscal configuration tables, the
// printing values from Norva.ini and the settings form. It owns the issuing company and the mail
// settings.

#include <QDateTime>
#include <QString>

#include <memory>

class TConfigEmail;
class TEmpresa;

class TConfigNFE {
public:
    TConfigNFE();
    ~TConfigNFE();
    TConfigNFE(const TConfigNFE&) = delete;
    TConfigNFE& operator=(const TConfigNFE&) = delete;

    const std::unique_ptr<TEmpresa> Empresa; // the issuing company
    const std::unique_ptr<TConfigEmail> ConfigEmail; // mail settings
    int CodCli = 0; // the store's customer code in the maker's cloud
    QString Certificado; // identification of the digital certificate
    QDateTime Certificado_Validade; // certificate expiry
    QString Token_UF; // the state's consumer security code (CSC); a secret, never logged
    QString IDToken_UF; // its identifier for the QR code
    QString Token; // the cloud access token of the terminal; a secret, never logged
    QString Tipo_Token; // its kind
    int Regime_Trib = 0;
    int Tipo_NF = 0;
    int Serie_NF = 0;
    int xContingencia = 0; // contingency mode (not set by this program)
    int Tipo_Ambiente = 0; // production or homologation
    // the time-zone rule of the documents' times ([NFC] FusoHorario): "Sistema", "UF" or "-03:00"
    QString FusoHorario = QStringLiteral("Sistema");
    QString Impressora_Danfe; // printer of the DANFCe
    bool Impressao_Esc_Pos = false; // print on the ESC/POS printer
    bool Cortar_Cupom = false; // cut the paper after a receipt
    double AliquotaIcmsUF = 0.0; // the state's ICMS rate
    double AliquotaFcpUF = 0.0; // the state's FCP rate
    int LinhasFinalCupom = 0; // blank lines at the end of a receipt
    int LinhasEntreItens = 0; // blank lines between items
    int WSCep = 0; // postal-code web service chosen
    double MargemDanfe = 0.0;
    int ResolucaoDanfe = 0;
    int TamanhoQrCode = 0;
    bool UtilizarCapicom = false; // sign with the COM signing library
    bool RTec = false; // send the responsible-technician group
    bool TagSubs = false; // substitution tags
    bool ImprimirItemUmaLinha = false;
    bool LogoLateral = false;
    bool QrCodeLateral = false;
    bool ComprovanteDuasVias = false;
    bool IgnoraPrimeiraViaTef = false;
    bool NaoImprimirViaTefEstabelecimento = false;
    bool ImprimirLogo = false;
    bool ImprimirDescontoAcrescimo = false;
    bool ImprimirBarras = false;
    int Imp_Forma = 0; // printing form of the document
    int Imp_Modelo = 0; // printing model
    int Imp_Offline = 0; // off-line printing mode
    int Tela_Envio = 0; // sending window mode
    bool ContingenciaOffSP = false; // off-line contingency (not set by this program)
    bool SatDefault = false; // CF-e SAT is the default document
    int MetodoContingenciaSat = 0; // contingency method of the SAT service
    bool VerificaServicoSat = false; // check the SAT service
    QString chk_cfop_revenda; // fiscal checks of the product registry ("T" when on)
    QString chk_cst_cadastro;
    QString chk_pis_cof_sn_cadastro;
};
