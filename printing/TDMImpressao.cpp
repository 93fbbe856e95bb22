#include "printing/TDMImpressao.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TModulosSistema.h"
#include "fiscal/services/TVEZuNFe.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/CodePage.h"
#include "platform/os/PastaTerminal.h"
#include "printing/TComponentesImpressao.h"
#include "printing/TImpressao.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "printing/TVEZuPosPrinter.h"

#include <QFile>
#include <QRegularExpression>

TDMImpressao* DMImpressao = nullptr;

TDMImpressao::TDMImpressao(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DMImpressao"));
}

TDMImpressao::~TDMImpressao() = default;

void TDMImpressao::CriaAreas(TModulosSistema& modulos)
{
    modulos.CriaArea(DMImpressao);
}

void TDMImpressao::CriaComponentesImpressao()
{
    if (VEZuPosPrinter1)
        return;
    auto* componentes = new TComponentesImpressao(this);
    VEZuPosPrinter1 = componentes->Impressora();
    PosPrinterGaveta = componentes->Gaveta();
    DanfeEscPos = componentes->DanfeEscPos();
}

int TDMImpressao::StrToPosPrinterModelo(const QString& Modelo)
{
    const QString marca = Modelo.toUpper();
    if (marca == QLatin1String("EPSON") || marca == QLatin1String("ELGIN"))
        return ppEscPosEpson;
    if (marca == QLatin1String("BEMATECH"))
        return ppEscBematech;
    if (marca == QLatin1String("DARUMA"))
        return ppEscDaruma;
    if (marca == QLatin1String("DIEBOLD"))
        return ppEscDiebold;
    if (marca == QLatin1String("GERTEC"))
        return ppEscGPrinter;
    return ppTexto;
}

void TDMImpressao::AtualizaConfiguracaoDanfe()
{
    CriaComponentesImpressao();
    const TConfigNFE* config = ParametrosSistema.NF_Config;
    if (!config || !config->Impressao_Esc_Pos)
        return;
    TVEZuPosPrinter& impressora = *VEZuPosPrinter1;
    impressora.Desativar();
    impressora.SetPorta(PortaDaImpressora(config->Impressora_Danfe));
    impressora.SetModelo(static_cast<TVEZuPosPrinterModelo>(StrToPosPrinterModelo(ParametrosSistema.ModeloGaveta)));
    if (config->LinhasFinalCupom > 0)
        impressora.LinhasEntreCupons = config->LinhasFinalCupom + 5;
    impressora.ConfigQRCode.SetLarguraModulo(config->TamanhoQrCode);
    impressora.ConfigQRCode.SetTipo(2);
    impressora.EspacoEntreLinhas = static_cast<quint8>(qBound(0, config->LinhasEntreItens * 5, 255));
    impressora.ConfigBarras.LarguraLinha = 2;
    impressora.ColunasFonteNormal = config->ResolucaoDanfe >= 280 ? 48 : 42;
    const QString marca = ParametrosSistema.ModeloGaveta.toUpper();
    const bool chaveBematech = marca == QLatin1String("BEMATECH") || marca == QLatin1String("GERTEC");
    impressora.ConfigLogo.KeyCode1 = chaveBematech ? 1 : 48;
    impressora.ConfigLogo.KeyCode2 = chaveBematech ? 0 : 48;
    impressora.ConfigLogo.IgnorarLogo = !config->ImprimirLogo;

    // The terminal's choices into the DANFCe, which becomes the fiscal component's report.
    TVEZuNFeDANFeESCPOS& danfe = *DanfeEscPos;
    danfe.ImprimeEmUmaLinha = config->ImprimirItemUmaLinha;
    danfe.ImprimeLogoLateral = config->LogoLateral;
    danfe.ImprimeQRCodeLateral = config->QrCodeLateral;
    danfe.ImprimeDescAcrescItem = config->ImprimirDescontoAcrescimo;
    TVEZuNFe* nfc = DMDados ? DMDados->AcNFC : nullptr;
    danfe.VEZuNFe = nfc;
    if (nfc)
        nfc->SetDANFE(&danfe);
}

bool TDMImpressao::PrintTexto_NF(const QStringList& Linhas, int Avanco, const QString& Impressora)
{
    return Impressao && Impressao->ExecutaTrabalho(Linhas, Avanco, Impressora);
}

void TDMImpressao::AbreGavetaImpressora()
{
    CriaComponentesImpressao();
    TVEZuPosPrinter& impressora = *VEZuPosPrinter1;
    const QString marca = ParametrosSistema.ModeloGaveta.toUpper();
    QByteArray comando;
    if (marca == QLatin1String("BEMATECH"))
        comando = QByteArray::fromHex("1DF920001B74081B768C");
    else if (marca == QLatin1String("DARUMA") || marca == QLatin1String("EPSON") || marca == QLatin1String("ELGIN")
        || marca == QLatin1String("GERTEC") || marca == QLatin1String("DIEBOLD"))
        comando = QByteArray::fromHex("1B700064C8");
    if (comando.isEmpty()) {
        GravaLog(QStringLiteral("Gaveta: a impressora ") + ParametrosSistema.ModeloGaveta
            + QStringLiteral(" não tem comando de abertura, nada enviado"));
        return;
    }
    try {
        if (!impressora.Ativo()) {
            GravaLog(QStringLiteral("Gaveta ativar..."));
            const TConfigNFE* config = ParametrosSistema.NF_Config;
            impressora.SetPorta(PortaDaImpressora(config ? config->Impressora_Danfe : QString()));
            impressora.Ativar();
        }
        impressora.ImprimirCmd(comando);
        GravaLog(QStringLiteral("Gaveta abriu"));
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Erro Gaveta: \r") + QString::fromUtf8(erro.what()));
    }
    impressora.Desativar();
}

void TDMImpressao::VerificaImpressaoPendente(int Doc)
{
    const QString caminho = PastaTerminal() + QStringLiteral("prn/PRN%1.pen").arg(Doc);
    QFile arquivo(caminho);
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
        return;
    const QStringList linhas = DeWindows1252(arquivo.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    arquivo.close();
    QStringList texto = linhas;
    if (!texto.isEmpty() && texto.last().isEmpty())
        texto.removeLast();
    // Once printed the receipt is no longer pending; a failed print keeps it for the next call.
    if (PrintTexto_NF(texto, 4, QString()) && !QFile::remove(caminho))
        GravaLog(QStringLiteral("Impressão pendente não removida: ") + caminho);
}
