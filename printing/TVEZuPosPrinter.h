#pragma once
// The receipt-printer component through which every ESC/POS print goes. It owns the port
// (Device), the dialect that knows the printer's bytes (PosPrinter), the tag processor of the
// printer tag language, its settings, a buffer of pending lines and a log. Callers configure
// it, activate it, hand it tag text or raw commands, read its status and deactivate it.
// Errors are raised as EPosPrinterException.

#include "printing/PosPrinterTipos.h"
#include "printing/TCodificacaoImpressora.h"
#include "printing/TVEZuDevice.h"
#include "printing/TVEZuPosBuffer.h"
#include "printing/TVEZuPosConfiguracoes.h"
#include "printing/TVEZuTagProcessor.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TVEZuPosPrinterClass;
class TVEZuPosPrinterHook;

class TVEZuPosPrinter {
public:
    // Receives a log line or the bytes to send first; setting the flag takes the work over.
    using TEventoTexto = std::function<void(const QByteArray& texto, bool& tratado)>;

    TVEZuPosPrinter();
    ~TVEZuPosPrinter();
    TVEZuPosPrinter(const TVEZuPosPrinter&) = delete;
    TVEZuPosPrinter& operator=(const TVEZuPosPrinter&) = delete;

    // Settings.
    TVEZuPosPrinterModelo Modelo() const { return modelo_; }
    void SetModelo(TVEZuPosPrinterModelo modelo);
    TVEZuPosPrinterClass* ModeloExterno() const { return modeloExterno_; }
    // A dialect supplied from outside (model ppExterno); never owned.
    void SetModeloExterno(TVEZuPosPrinterClass* modelo);
    QString Porta() const { return Device.Porta(); }
    void SetPorta(const QString& porta) { Device.SetPorta(porta); }
    TVEZuDevice Device;
    TVEZuPosPaginaCodigo PaginaDeCodigo = pc850;
    int ColunasFonteNormal = 48;
    quint8 EspacoEntreLinhas = 0; // 0: the printer's default spacing
    TVEZuECFConfigBarras ConfigBarras;
    TVEZuConfigQRCode ConfigQRCode;
    TVEZuConfigLogo ConfigLogo;
    TVEZuConfigGaveta ConfigGaveta;
    TVEZuConfigModoPagina ConfigModoPagina;
    int LinhasEntreCupons = 0; // lines fed before a cut and by "</pular_linhas>"
    bool CortaPapel = true; // the cut tags send the cut command
    TVEZuPosTipoCorte TipoCorte = ctTotal;
    bool TraduzirTags() const;
    void SetTraduzirTags(bool valor);
    bool IgnorarTags() const;
    void SetIgnorarTags(bool valor);
    int LinhasBuffer = 0; // above 0: the buffer prints as soon as it holds more lines
    bool ControlePorta = false; // the port is opened for each send and closed afterwards
    bool VerificarImpressora = false; // the status is read before each print
    QString ArqLOG; // log file; no file log when empty
    TEventoTexto OnGravarLog;
    TEventoTexto OnEnviarStringDevice;
    // Remembers the send handler in place now as the one to restore when an external dialect
    // that replaced it is dropped (call once the settings are in place).
    void ConfiguracaoCarregada() { enviarPadrao_ = OnEnviarStringDevice; }

    // State.
    TVEZuPosPrinterClass* PosPrinter() const { return posPrinter_; }
    bool Ativo() const { return ativo_; }
    void SetAtivo(bool valor);
    TVEZuTagProcessor& TagProcessor() { return tagProcessor_; }
    const QStringList& TagsNaoSuportadas() const;
    TVEZuPosBuffer Buffer;
    int Colunas() const;
    int ColunasFonteCondensada() const;
    int ColunasFonteExpandida() const;
    TVEZuPosFonte FonteStatus { ftNormal };
    TVEZuPosTipoAlinhamento Alinhamento = alEsquerda;
    bool ModoPagina = false;
    bool Inicializada = false;
    // -2 not read yet, -1 the port cannot be read, else as the printer answered (1 yes, 0 no).
    int TemGuilhotina();
    int TemCheque();
    int TemAutenticacao();
    int TemMICR();

    // Activation.
    void Ativar();
    void Desativar();
    bool PodeLerDaPorta() const;
    // The port hook in use (a port named "DLL" or "DLL:<brand>"), nullptr for other ports.
    TVEZuPosPrinterHook* Hook() const { return hook_.get(); }

    // Layout calculations of the receipt layouts' page-mode regions, in dots.
    int CalcularAlturaTexto(int linhas) const;
    int CalcularLinhasAltura(int pontos) const;
    // Raises "QRCode muito grande" for 600 characters or more.
    int CalcularAlturaQRCodeAlfaNumM(const QString& texto) const;
    // The tag text that opens a page-mode region.
    QString ConfigurarRegiaoModoPagina(int esquerda, int topo, int altura, int largura, int direcao = 0) const;
    // A usable logo: the file exists and holds a monochrome BMP.
    bool ValidaLogoBmp(const QString& caminho) const;

    // Images and logos outside the tag text, sent after the pending buffer. A key code or factor
    // below 0 keeps the one in ConfigLogo; the others are stored there and stay.
    void ImprimirImagemStream(const QByteArray& stream); // a monochrome BMP in memory
    // A file that is not a usable logo is only logged as invalid.
    void ImprimirImagemArquivo(const QString& caminho);
    void ImprimirImagemRasterStr(const QByteArray& raster, int largura, int altura);
    void ImprimirLogo(int KeyCode1 = -1, int KeyCode2 = -1, int FatorX = -1, int FatorY = -1);
    void GravarLogoStream(const QByteArray& stream, int KeyCode1 = -1, int KeyCode2 = -1);
    // Raises "Arquivo: <path> não encontrado" for a file that does not exist.
    void GravarLogoArquivo(const QString& caminho, int KeyCode1 = -1, int KeyCode2 = -1);
    void ApagarLogo(int KeyCode1 = -1, int KeyCode2 = -1);

    // Printing.
    void Imprimir(const QString& texto, bool PulaLinha = false, bool DecodificarTags = true,
        bool CodificarPagina = true, int Copias = 1);
    void ImprimirLinha(const QString& texto);
    // Raw bytes, after the pending buffer: no tags, no code page, no status check.
    void ImprimirCmd(const QByteArray& bytes);
    void Zerar();
    void Inicializar();
    void Reset();
    void PularLinhas(int linhas = 0);
    void CortarPapel(bool parcial = false);
    void AbrirGaveta(int gaveta = 1);
    void RetornarTags(QStringList& lista, bool incluirAjuda = true);
    // Prints the list of every tag with its help text, literally, and cuts.
    void ImprimirTags();
    QByteArray AjustarCodBarras(const QByteArray& codigo, const QByteArray& tag) const;
    // The text in the printer's code page (or, for pcNone, without accents in Windows-1252); the
    // data's "<" and the characters that the page turns into "<" as a plain "<".
    QByteArray CodificarPaginaDeCodigo(const QString& texto) const;

    // Status and information.
    TVEZuPosStatus LerStatusImpressora(int tentativas = 1);
    QString LerInfoImpressora();
    QByteArray TxRx(const QByteArray& comando, int BytesToRead = 0, int ATimeOut = 0, bool WaitForTerminator = false);

    void GravarLog(const QByteArray& texto, bool traduz = false, bool adicionaHora = true);
    // Someone reads the log: a handler or a file (the lines are only built then).
    bool RegistraLog() const;

private:
    void CriaDialeto(TVEZuPosPrinterModelo modelo);
    void SelectPosPrinterHook();
    void LiberaHook();
    void EnviarStringDevice(QByteArray bytes);
    void BufferMudou();
    void LerRecursosImpressora();
    int Recurso(int indice);
    void ZeraRecursos();

    // The tag language.
    void EventoTraduzirTag(const QByteArray& tag, QByteArray& traduzido);
    void EventoTraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo, QByteArray& traduzido);
    void EventoAdicionarBlocoResposta(const QByteArray& bloco);
    QByteArray TraducaoTag(const QByteArray& tag);
    QByteArray TraducaoTagBloco(const QByteArray& tag, const QByteArray& conteudo, const QByteArray& bruto);
    QByteArray Alinha(const QByteArray& tag, const QByteArray& conteudo, const QByteArray& bruto);
    void AtualizarEstadoFonte(const QByteArray& tag);
    QByteArray ImprimirBmpTag(const QByteArray& conteudo);
    void RasterDaTagBmp(const QByteArray& imagem, QByteArray& raster, int& largura, int& altura);
    int ContaCaracteres(const QByteArray& bytes) const;

    TVEZuPosPrinterModelo modelo_ = ppTexto;
    TVEZuPosPrinterClass* posPrinter_ = nullptr;
    std::unique_ptr<TVEZuPosPrinterClass> dialetoProprio_;
    TVEZuPosPrinterClass* modeloExterno_ = nullptr;
    TVEZuTagProcessor tagProcessor_;
    mutable TCodificacaoImpressora codificacao_;
    TEventoTexto enviarPadrao_;
    std::unique_ptr<TVEZuPosPrinterHook> hook_;
    QString marcaHook_;
    bool ativo_ = false;
    int tem_[4] = { -2, -2, -2, -2 }; // guilhotina, cheque, autenticação, MICR
    int medindo_ = 0; // above 0 while the visible width of a block is measured
};
