/*
 * Runs the printing hardware side of the data module: it creates the printer components on demand,
 * opens the cash drawer, reads its state, records the print status of sale items and prints a
 * receipt left pending on disk. The drawer routines call CriaComponentesImpressao first, so they
 * work whether or not anything was printed before. Both then open a port if it is not active, do
 * their work and release it. Device errors are shown or logged here and not passed on, so a sale
 * can continue.
 */
#include "printing/TDMImpressao.h"

#include "core/ErroIgnorado.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TModulosSistema.h"
#include "platform/db/TConexaoBanco.h"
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
    // The pointer doubles as the "already made" mark, so repeated calls keep the same components
    // and job.
    if (VEZuPosPrinter1)
        return;
    // The module becomes the parent and frees the components; the three pointers below are
    // borrowed from this object.
    auto* componentes = new TComponentesImpressao(this);
    VEZuPosPrinter1 = componentes->Impressora();
    PosPrinterGaveta = componentes->Gaveta();
    DanfeNFCEscPos = componentes->DanfeNFCEscPos();
    trabalho_ = std::make_unique<TImpressao>();
    trabalho_->Estilo = { true, true, true, false };
    // The job's style and its source of configuration are in place before it receives the printer.
    trabalho_->LeConfiguracao = ConfiguracaoImpressaoTerminal;
    trabalho_->IniciaComponente(VEZuPosPrinter1);
}

// The whole name must match, in upper or lower case. An empty name, or a brand with a model number
// after it, ends as plain text.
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
    // An unlisted or empty brand leaves the command empty, and the routine ends before touching
    // the port.
    if (comando.isEmpty()) {
        GravaLog(QStringLiteral("Gaveta: a impressora ") + ParametrosSistema.ModeloGaveta
            + QStringLiteral(" não tem comando de abertura, nada enviado"));
        return;
    }
    try {
        if (!impressora.Ativo()) {
            GravaLog(QStringLiteral("Gaveta ativar..."));
            const TConfigNFE* config = ParametrosSistema.NF_Config;
            // Without a fiscal configuration the port is resolved from an empty name.
            impressora.SetPorta(PortaDaImpressora(config ? config->Impressora_Danfe : QString()));
            impressora.Ativar();
        }
        impressora.ImprimirCmd(comando);
        GravaLog(QStringLiteral("Gaveta abriu"));
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Erro Gaveta: \r") + QString::fromUtf8(erro.what()));
    }
    // Reached after success and after a reported error alike, and it also releases a printer that
    // was already active on entry.
    impressora.Desativar();
}

bool TDMImpressao::StatusGaveta()
{
    // With no drawer installed the answer is closed, and no component is made and no port opened.
    if (!ParametrosSistema.Gaveta)
        return false;
    CriaComponentesImpressao();
    TVEZuPosPrinter& gaveta = *PosPrinterGaveta;
    bool aberta = false;
    try {
        if (!gaveta.Ativo()) {
            GravaLog(QStringLiteral("Ativando porta:") + ParametrosSistema.PortaGaveta);
            // The port as the receipt printer's is named: a name that is no port of this machine
            // (the default "Compartilhada") is a printer of the system, which is written to only.
            gaveta.SetPorta(PortaDaImpressora(ParametrosSistema.PortaGaveta));
            // Brand and sensor settings are read when the port is opened. As the port is released
            // at the end, a changed parameter counts from the next call.
            gaveta.SetModelo(static_cast<TVEZuPosPrinterModelo>(StrToPosPrinterModelo(ParametrosSistema.ModeloGaveta)));
            gaveta.ConfigGaveta.SinalInvertido = ParametrosSistema.StatusGavetaInvertido;
            gaveta.Ativar();
        }
        const TVEZuPosStatus status = gaveta.LerStatusImpressora(1);
        GravaLog(QStringLiteral("Status da gaveta: ") + StsImpToStr(status));
        // Assigned after a successful read, so an exception before this point leaves the drawer
        // reported as closed.
        aberta = status.Contem(stGavetaAberta);
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Erro Gaveta: \r") + QString::fromUtf8(erro.what()));
    }
    // The release has its own try so that a failure here is just logged and the state already read
    // is still returned.
    try {
        gaveta.Desativar();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("Gaveta: porta não liberada"));
    }
    return aberta;
}

// The separator is part of the names after the first. Open drawer with an error gives
// "stGavetaAberta;stErro", while an error alone gives ";stErro" with a leading separator.
QString TDMImpressao::StsImpToStr(const TVEZuPosStatus& Sts)
{
    static const struct {
        TVEZuPosTipoStatus Membro;
        const char* Nome;
    } nomes[] = { { stGavetaAberta, "stGavetaAberta" }, { stApenasEscrita, ";stApenasEscrita" }, { stErro, ";stErro" },
        { stPoucoPapel, ";stPoucoPapel" }, { stSemPapel, ";stSemPapel" }, { stImprimindo, ";stImprimindo" },
        { stOffLine, ";stOffLine" }, { stTampaAberta, ";stTampaAberta" }, { stErroLeitura, ";stErroLeitura" } };
    QString texto;
    for (const auto& nome : nomes)
        if (Sts.Contem(nome.Membro))
            texto += QLatin1String(nome.Nome);
    return texto;
}

void TDMImpressao::GravaStatusImpressao(int Cupom, const QString& Status)
{
    try {
        DMDados->ConexaoVenda().Execute(
            QStringLiteral("UPDATE vnd_item SET flg_imp = :psSts WHERE cod_vnd_nota = :piCup"),
            { QStringLiteral("psSts"), QStringLiteral("piCup") }, { Status, Cupom });
    } catch (...) {
        // Whatever was thrown stops here: the status is secondary to the sale.
        GravaErroIgnorado(QStringLiteral("Situação de impressão dos itens do cupom %1 não gravada").arg(Cupom));
    }
}

void TDMImpressao::VerificaImpressaoPendente(int Doc)
{
    const QString caminho = PastaTerminal() + QStringLiteral("prn/PRN%1.pen").arg(Doc);
    QFile arquivo(caminho);
    if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
        return;
    const QStringList linhas = DeWindows1252(arquivo.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    // Closed before printing because Windows does not delete a file that is still open.
    arquivo.close();
    QStringList texto = linhas;
    // The final line break leaves one empty entry after the split: "A", "B" and "" from a two-line
    // file. One entry is dropped, so blank lines meant as paper feed stay.
    if (!texto.isEmpty() && texto.last().isEmpty())
        texto.removeLast();
    // Once printed the receipt is no longer pending; a failed print keeps it for the next call.
    if (PrintTexto_NF(texto, 4, QString()) && !QFile::remove(caminho))
        GravaLog(QStringLiteral("Impressão pendente não removida: ") + caminho);
}
