/*
 * Turns tagged text into printer bytes and sends them through the device. Lines gather in Buffer
 * until Imprimir joins them, encodes them, translates the tags and passes the bytes to
 * EnviarStringDevice, which opens the port if needed and puts the initialisation command in front
 * of the first data. The direct commands (cut, drawer, feed, reset) go through ImprimirCmd, which
 * prints waiting lines first. The current dialect, reached through posPrinter_, supplies the
 * commands and column ratios, and Inicializada records whether the printer still needs its
 * initialisation.
 */
#include "printing/TVEZuPosPrinter.h"

#include "core/ErroIgnorado.h"
#include "core/TextoImpressao.h"

#include "platform/os/CodePage.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/PastaTerminal.h"
#include "platform/os/Relogio.h"
#include "printing/ComandosLegiveis.h"
#include "printing/EPosPrinterException.h"
#include "printing/RegistroTags.h"
#include "printing/TVEZuEscBematech.h"
#include "printing/TVEZuEscCustomPos.h"
#include "printing/TVEZuEscDaruma.h"
#include "printing/TVEZuEscDiebold.h"
#include "printing/TVEZuEscEpsonP2.h"
#include "printing/TVEZuEscGPrinter.h"
#include "printing/TVEZuEscPosEpson.h"
#include "printing/TVEZuEscSunmi.h"
#include "printing/TVEZuPosPrinterHook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray Separador = QByteArray(80, '-');
const QByteArray QuebraLog = QByteArrayLiteral("\r\n");

QByteArray Momento()
{
    return FormatDateTime(QStringLiteral("dd/mm/yy hh:nn:ss:zzz"), Agora()).toLatin1();
}

// Every line break (CR LF, a lone CR, a lone LF) becomes the dialect's line feed.
QByteArray TrocaQuebras(const QByteArray& bytes, const QByteArray& pulo)
{
    QByteArray resultado;
    // The estimate is one break per 16 bytes: 1600 bytes with a two-byte feed reserve 1600 + 100 +
    // 16 = 1716. A wrong estimate costs at most a reallocation.
    resultado.reserve(bytes.size() + bytes.size() / 16 * (pulo.size() - 1) + 16);
    const char* inicio = bytes.constData();
    const char* fim = inicio + bytes.size();
    const char* trecho = inicio;
    for (const char* c = inicio; c < fim; ++c) {
        if (*c != '\r' && *c != '\n')
            continue;
        resultado.append(trecho, c - trecho);
        resultado += pulo;
        // CR LF is one break, so the LF is skipped here; otherwise it would give a second feed and
        // a blank line.
        if (*c == '\r' && c + 1 < fim && c[1] == '\n')
            ++c;
        trecho = c + 1;
    }
    resultado.append(trecho, fim - trecho);
    return resultado;
}

} // namespace

TVEZuPosPrinter::TVEZuPosPrinter()
{
    Device.TimeOutMilissegundos = 300;
    Device.HardwareUSB = htPOSPrinter;
    // posPrinter_ is used without a null check throughout, so a dialect has to exist from the
    // start.
    CriaDialeto(ppTexto);
    RegistraTagsPosPrinter(tagProcessor_);
    tagProcessor_.OnTraduzirTag
        = [this](const QByteArray& tag, QByteArray& traduzido) { EventoTraduzirTag(tag, traduzido); };
    tagProcessor_.OnTraduzirTagBloco = [this](const QByteArray& tag, const QByteArray& conteudo,
                                           QByteArray& traduzido) { EventoTraduzirTagBloco(tag, conteudo, traduzido); };
    tagProcessor_.OnAdicionarBlocoResposta = [this](const QByteArray& bloco) { EventoAdicionarBlocoResposta(bloco); };
    // This callback and the tag callbacks capture this object's address, so it has to stay in
    // place while they are set.
    Buffer.OnChange = [this] { BufferMudou(); };
}

TVEZuPosPrinter::~TVEZuPosPrinter()
{
    // Disconnected first, so that no buffer change during destruction can start a print.
    Buffer.OnChange = nullptr;
    // An exception leaving a destructor would end the program, so a port that fails to close is
    // only recorded.
    try {
        Device.Desativar();
    } catch (...) {
        GravaErroIgnorado(QStringLiteral("TVEZuPosPrinter: porta não desativada ao destruir"));
    }
    LiberaHook();
}

// Replaces the owned dialect and points posPrinter_ at it. Configurar is not called here; Ativar
// does that once the port is open.
void TVEZuPosPrinter::CriaDialeto(TVEZuPosPrinterModelo modelo)
{
    switch (modelo) {
    case ppEscPosEpson:
        dialetoProprio_ = std::make_unique<TVEZuEscPosEpson>(this);
        break;
    case ppEscEpsonP2:
        dialetoProprio_ = std::make_unique<TVEZuEscEpsonP2>(this);
        break;
    case ppEscBematech:
        dialetoProprio_ = std::make_unique<TVEZuEscBematech>(this);
        break;
    case ppEscDaruma:
        dialetoProprio_ = std::make_unique<TVEZuEscDaruma>(this);
        break;
    case ppEscDiebold:
        dialetoProprio_ = std::make_unique<TVEZuEscDiebold>(this);
        break;
    case ppEscGPrinter:
        dialetoProprio_ = std::make_unique<TVEZuEscGPrinter>(this);
        break;
    case ppCustomPos:
        dialetoProprio_ = std::make_unique<TVEZuEscCustomPos>(this);
        break;
    case ppEscSunmi:
        dialetoProprio_ = std::make_unique<TVEZuEscSunmi>(this);
        break;
    default:
        // The plain-text printer: no commands, every font as wide as the normal one.
        dialetoProprio_ = std::make_unique<TVEZuPosPrinterClass>(this);
        dialetoProprio_->RazaoColunaFonte.Condensada = 1.0;
        dialetoProprio_->RazaoColunaFonte.Expandida = 1.0;
        break;
    }
    posPrinter_ = dialetoProprio_.get();
    modelo_ = modelo;
}

void TVEZuPosPrinter::SetModelo(TVEZuPosPrinterModelo modelo)
{
    if (modelo == modelo_)
        return;
    // The port is closed while the old dialect still exists, since the steps below destroy it.
    if (ativo_)
        Desativar();
    GravarLog("SetModelo(" + NomeModelo(modelo).toLatin1() + ')');
    // Checked before any pointer changes, so the exception leaves the previous dialect in use.
    if (modelo == ppExterno && !modeloExterno_)
        throw EPosPrinterException(QStringLiteral("Nenhum Modelo Externo atribuído"));
    // Leaving the external model puts the send handler back to the one kept in enviarPadrao_.
    if (posPrinter_ == modeloExterno_ && modeloExterno_)
        OnEnviarStringDevice = enviarPadrao_;
    dialetoProprio_.reset();
    posPrinter_ = nullptr;
    if (modelo == ppExterno) {
        posPrinter_ = modeloExterno_;
        modelo_ = ppExterno;
    } else {
        CriaDialeto(modelo);
    }
}

void TVEZuPosPrinter::SetModeloExterno(TVEZuPosPrinterClass* modelo)
{
    if (modelo == modeloExterno_)
        return;
    GravarLog("SetModeloExterno()");
    if (!modelo) {
        // SetModelo runs while modeloExterno_ is still set, because it compares that pointer with
        // the current dialect to restore the send handler. Clearing the pointer first would skip
        // that.
        SetModelo(ppTexto);
        modeloExterno_ = nullptr;
        return;
    }
    dialetoProprio_.reset();
    // Only the pointer is kept; the external object is not deleted here and has to outlive its
    // use.
    modeloExterno_ = modelo;
    posPrinter_ = modelo;
    modelo_ = ppExterno;
    modelo->Configurar();
}

const QStringList& TVEZuPosPrinter::TagsNaoSuportadas() const
{
    return posPrinter_->TagsNaoSuportadas;
}

bool TVEZuPosPrinter::TraduzirTags() const
{
    return tagProcessor_.TraduzirTags;
}

void TVEZuPosPrinter::SetTraduzirTags(bool valor)
{
    tagProcessor_.TraduzirTags = valor;
}

bool TVEZuPosPrinter::IgnorarTags() const
{
    return tagProcessor_.IgnorarTags;
}

void TVEZuPosPrinter::SetIgnorarTags(bool valor)
{
    tagProcessor_.IgnorarTags = valor;
}

int TVEZuPosPrinter::ColunasFonteCondensada() const
{
    // A ratio below 1 gives more columns: 48 / 0.75 = 64. Fractions are dropped, so 40 / 0.75
    // gives 53 and a line never exceeds the paper's share.
    return static_cast<int>(ColunasFonteNormal / posPrinter_->RazaoColunaFonte.Condensada);
}

int TVEZuPosPrinter::ColunasFonteExpandida() const
{
    return static_cast<int>(ColunasFonteNormal / posPrinter_->RazaoColunaFonte.Expandida);
}

int TVEZuPosPrinter::Colunas() const
{
    // Condensed is tested first and wins when both styles are on.
    if (FonteStatus.Contem(ftCondensado))
        return ColunasFonteCondensada();
    if (FonteStatus.Contem(ftExpandido))
        return ColunasFonteExpandida();
    return ColunasFonteNormal;
}

void TVEZuPosPrinter::SetAtivo(bool valor)
{
    if (valor == ativo_)
        return;
    valor ? Ativar() : Desativar();
}

bool TVEZuPosPrinter::PodeLerDaPorta() const
{
    switch (Device.DeviceType()) {
    case dtNenhum:
    case dtSerial:
    case dtTCP:
    case dtHook:
    case dtUSB:
    case dtBlueTooth:
        return true;
    // A device type not listed above counts as unreadable.
    default:
        return false;
    }
}

void TVEZuPosPrinter::ZeraRecursos()
{
    // Both Ativar and Desativar do this, so no value kept for one connection reaches the next.
    for (int& valor : tem_)
        valor = -2;
}

void TVEZuPosPrinter::Ativar()
{
    if (ativo_)
        return;
    QByteArray bloco = QuebraLog + Separador + QuebraLog + "ATIVAR - " + Momento() + QuebraLog
        + "  - Modelo.: " + posPrinter_->ModeloStr.toLatin1() + QuebraLog + "  - TimeOut: "
        + QByteArray::number(Device.TimeOutMilissegundos) + " milissegundos" + QuebraLog + "  - Porta..: "
        + Porta().toLatin1() + QuebraLog + "  - Tipo...: " + NomeTipoDispositivo(Device.DeviceType()).mid(2).toLatin1();
    if (Device.IsSerialPort())
        bloco += QuebraLog + "  - Params.: " + Device.DeviceToString().toLatin1();
    GravarLog(bloco + QuebraLog + Separador + QuebraLog, false, false);

    SelectPosPrinterHook();
    // These starting values pass both tests below, so if detection leaves them alone the
    // configured model stays.
    TVEZuUSBHardwareType tipo = htPOSPrinter;
    int protocolo = 0;
    Device.DetectarTipoEProtocoloDispositivoUSB(tipo, protocolo);
    if (tipo > htPOSPrinter)
        throw EPosPrinterException(
            QStringLiteral("Porta: ") + Porta() + QStringLiteral(" não está conectada a uma Impressora"));
    // The range test keeps the cast within the model values. ativo_ is still false here, so
    // SetModelo changes the dialect without calling Desativar.
    if (protocolo > 0 && protocolo <= ppExterno)
        SetModelo(static_cast<TVEZuPosPrinterModelo>(protocolo));

    Device.Ativar();
    // Set only after the port has opened, so a failed opening leaves the component inactive.
    // Configurar then runs on the dialect that detection may just have chosen.
    ativo_ = true;
    posPrinter_->Configurar();
    Inicializada = false;
    ZeraRecursos();
}

void TVEZuPosPrinter::Desativar()
{
    if (!ativo_)
        return;
    GravarLog(QuebraLog + Separador + QuebraLog + "DESATIVAR - " + Momento() + QuebraLog + Separador + QuebraLog, false,
        false);
    Device.Desativar();
    ativo_ = false;
    Inicializada = false;
    ZeraRecursos();
}

QByteArray TVEZuPosPrinter::CodificarPaginaDeCodigo(const QString& texto) const
{
    return codificacao_.Codifica(texto, PaginaDeCodigo, QByteArrayLiteral("<"));
}

// The stages have a fixed order: check the printer, take the buffer, encode, unify line breaks,
// decode tags, send. Tags are decoded last because they produce raw command bytes, which encoding
// or break replacement would alter.
void TVEZuPosPrinter::Imprimir(
    const QString& texto, bool PulaLinha, bool DecodificarTags, bool CodificarPagina, int Copias)
{
    QString textoCompleto;
    try {
        if (!ativo_) {
            if (!ControlePorta)
                throw EPosPrinterException(QStringLiteral("Não está Ativo"));
            Ativar();
        }
        if (VerificarImpressora) {
            const TVEZuPosStatus status = LerStatusImpressora(1);
            QString erro;
            // Only the first matching state is reported: an open cover hides missing paper.
            if (status.Contem(stTampaAberta))
                erro = QStringLiteral("com Tampa Aberta");
            else if (status.Contem(stSemPapel))
                erro = QStringLiteral("Sem Papel");
            else if (status.Contem(stOffLine))
                erro = QStringLiteral("Desligada");
            else if (status.Contem(stErro))
                erro = QStringLiteral("em Erro");
            if (!erro.isEmpty())
                throw EPosPrinterException(QStringLiteral("Impressora ") + erro);
        }
    } catch (...) {
        // A print refused at this stage discards its lines, so they do not turn up on the next
        // receipt.
        Buffer.Clear();
        throw;
    }
    const QByteArray& pulo = posPrinter_->Cmd.PuloDeLinha;
    // Feeds go between the lines only, with none before texto: lines "a" and "b" with texto "c"
    // give "a", feed, "bc".
    textoCompleto = Buffer.Linhas().join(QString::fromLatin1(pulo)) + texto;
    // Emptied before anything is sent, so a failed send cannot print the same lines again. The
    // change notice this raises finds zero lines and does nothing.
    Buffer.Clear();

    if (RegistraLog()) {
        GravarLog("Imprimir, Copias:" + QByteArray::number(Copias) + ", DecodificarTags:"
            + (DecodificarTags ? "SIM" : "NAO") + ", TraduzirTags:" + (TraduzirTags() ? "SIM" : "NAO"));
        GravarLog(ParaWindows1252(ResolveDadosImpressao(textoCompleto, false)), true);
    }

    // The data's "<" become text in the printer's bytes, now that no width or cut of the layout can
    // split them and no conversion follows that could make another "<".
    const QByteArray menorDado = DecodificarTags && TraduzirTags() ? QByteArray(MenorDadoComoTag) : QByteArray("<");
    // Without CodificarPagina the bytes are Windows-1252, whatever PaginaDeCodigo says.
    QByteArray bytes = codificacao_.Codifica(textoCompleto, CodificarPagina ? PaginaDeCodigo : pc1252, menorDado);
    bytes = TrocaQuebras(bytes, pulo);
    if (PulaLinha)
        bytes += pulo;
    if (DecodificarTags) {
        posPrinter_->AntesDecodificar(bytes);
        bytes = tagProcessor_.DecodificarTagsFormatacao(bytes);
        posPrinter_->DepoisDecodificar(bytes);
    }
    // Every copy sends the same decoded bytes. With zero copies nothing is sent, though the buffer
    // has already been emptied.
    for (int copia = 0; copia < Copias; ++copia)
        EnviarStringDevice(bytes);
}

void TVEZuPosPrinter::ImprimirLinha(const QString& texto)
{
    Imprimir(texto, true, true, true, 1);
}

void TVEZuPosPrinter::ImprimirCmd(const QByteArray& bytes)
{
    // Waiting lines go out first, so a cut or drawer pulse takes effect after the text added
    // before it. An empty command still causes this flush.
    if (Buffer.Count() > 0)
        Imprimir(QString(), false, true, true, 1);
    if (!bytes.isEmpty())
        EnviarStringDevice(bytes);
}

void TVEZuPosPrinter::EnviarStringDevice(QByteArray bytes)
{
    if (bytes.isEmpty())
        return;
    // With ControlePorta the port closes after each send while ativo_ stays true, so it is
    // reopened here when needed.
    if (!Device.Ativo()) {
        GravarLog("Ativando a porta: " + Porta().toLatin1());
        Device.Ativar();
    }
    try {
        if (!Inicializada) {
            const QByteArray inicializa = posPrinter_->ComandoInicializa();
            // A dialect without an initialisation command counts as initialised, and bytes that
            // already contain the command do not get it twice. After a bare reset the flag stays
            // false, so the next send carries the command.
            Inicializada = inicializa.isEmpty() || bytes.contains(inicializa);
            // A bare reset goes alone; anything else carries the code page and line spacing.
            if (!Inicializada && bytes != posPrinter_->Cmd.Zera) {
                GravarLog("EnviarStringDevice - Inicializando: " + inicializa, true);
                bytes.prepend(inicializa);
                Inicializada = true;
            }
        }
        bool tratado = false;
        // The handler may take over the delivery by setting tratado; the device is then not
        // written to.
        if (OnEnviarStringDevice)
            OnEnviarStringDevice(bytes, tratado);
        if (tratado) {
            if (RegistraLog())
                GravarLog("OnEnviarStringDevice(" + bytes + ')', true);
        } else {
            if (RegistraLog())
                GravarLog("EnviarStringDevice(" + bytes + ')', true);
            Device.EnviaString(bytes);
        }
    } catch (...) {
        // The port is released on failure too, before the error passes on.
        if (ControlePorta) {
            GravarLog("Desativando a porta: " + Porta().toLatin1());
            Device.Desativar();
            if (!Device.IsSerialPort())
                Inicializada = false;
        }
        throw;
    }
    if (ControlePorta) {
        GravarLog("Desativando a porta: " + Porta().toLatin1());
        Device.Desativar();
        // On a non-serial port, closing means the next send initialises again; a serial port keeps
        // its state.
        if (!Device.IsSerialPort())
            Inicializada = false;
    }
}

void TVEZuPosPrinter::BufferMudou()
{
    // With a limit of 10 the eleventh line triggers the print; a limit of 0 turns this off.
    // Imprimir clears the buffer, which calls this method again with a count of 0, and the nesting
    // ends there.
    if (LinhasBuffer > 0 && Buffer.Count() > LinhasBuffer) {
        GravarLog("Esvaziando Buffer: " + QByteArray::number(Buffer.Count()) + " linhas");
        Imprimir(QString(), false, true, true, 1);
    }
}

void TVEZuPosPrinter::Zerar()
{
    GravarLog("Zerar");
    ImprimirCmd(posPrinter_->Cmd.Zera);
    // The reset undid the initialisation, so it is sent again at once. Reset() instead leaves that
    // to the next send.
    Inicializada = false;
    FonteStatus = { ftNormal };
    Inicializar();
}

void TVEZuPosPrinter::Inicializar()
{
    GravarLog("Inicializar");
    ImprimirCmd(posPrinter_->ComandoInicializa());
    Inicializada = true;
}

void TVEZuPosPrinter::Reset()
{
    GravarLog("Reset");
    ImprimirCmd(posPrinter_->Cmd.Zera);
    Inicializada = false;
    // Read before the styles are overwritten, since font B is the one style that survives:
    // condensed with font B becomes normal with font B.
    const bool fonteB = FonteStatus.Contem(ftFonteB);
    FonteStatus = { ftNormal };
    FonteStatus.Define(ftFonteB, fonteB);
}

void TVEZuPosPrinter::PularLinhas(int linhas)
{
    GravarLog("PularLinhas(" + QByteArray::number(linhas) + ')');
    // Zero stands for the configured LinhasEntreCupons, not for no feed.
    ImprimirCmd(posPrinter_->ComandoPuloLinhas(linhas == 0 ? LinhasEntreCupons : linhas));
}

void TVEZuPosPrinter::CortarPapel(bool parcial)
{
    GravarLog(QByteArray("CortarPapel(") + (parcial ? "Parcial" : "Total") + ')');
    ImprimirCmd(parcial ? posPrinter_->Cmd.CorteParcial : posPrinter_->Cmd.CorteTotal);
    Espera(500);
}

void TVEZuPosPrinter::AbrirGaveta(int gaveta)
{
    GravarLog("AbrirGaveta");
    ImprimirCmd(posPrinter_->ComandoGaveta(gaveta));
    Espera(500);
}

bool TVEZuPosPrinter::RegistraLog() const
{
    // A file name made of blanks counts as none. Callers test this first where building the log
    // text takes work.
    return OnGravarLog || !ArqLOG.trimmed().isEmpty();
}

void TVEZuPosPrinter::GravarLog(const QByteArray& texto, bool traduz, bool adicionaHora)
{
    if (!RegistraLog())
        return;
    QByteArray linha = traduz ? ComandosLegiveis(texto) : texto;
    bool tratado = false;
    // The handler receives the line without the time prefix and can set tratado to keep it out of
    // the file.
    if (OnGravarLog)
        OnGravarLog(linha, tratado);
    if (tratado || ArqLOG.trimmed().isEmpty())
        return;
    if (adicionaHora)
        linha = "-- " + FormatDateTime(QStringLiteral("dd/mm hh:nn:ss:zzz"), Agora()).toLatin1() + " - " + linha;
    QString caminho = CaminhoTerminal(ArqLOG.trimmed());
    // A relative log path is placed under the terminal's folder rather than the current directory.
    if (QDir::isRelativePath(caminho))
        caminho = PastaTerminal() + caminho;
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile arquivo(caminho);
    // If the file cannot be opened the line is dropped without an error, so logging does not stop
    // a print.
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Append))
        arquivo.write(linha + QuebraLog);
}
