#pragma once
// The text printing front end through which the sales screen, the payment windows and the
// comanda windows print plain receipts: lines of printer tag text. In ESC/POS mode the lines go,
// tags and all, to the receipt-printer component; in Windows-printer mode they are drawn, without
// tags, on a printer of the system. Printing is asynchronous for the caller: PrintTextoNF_TK
// queues a job that the GUI thread runs later, jobs one at a time and in the order queued.

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class TImpressoraTexto;
class TVEZuPosPrinter;

// The settings a job reads (from the terminal configuration, TConfigNFE).
struct TConfigImpressao {
    bool Impressao_Esc_Pos = true; // false: Windows-printer mode
    QString Impressora_Danfe; // default printer: a port ("COM1") or a printer of the system
    bool Cortar_Cupom = true;
    int LinhasEntreItens = 0; // extra space after each line in Windows-printer mode, in pixels
};

// How the jobs of a front end differ when the data module runs them: each line starts aligned to
// the left ("</ae>"), whatever alignment the line before left, every job ends with a cut, the port
// of a named printer keeps its code page, and "</corte_total>" is not taken out of a line drawn on
// a printer of the system.
struct TEstiloTrabalho {
    bool LinhaSemCentralizacao = false;
    bool CortaAoEncerrar = false;
    bool MantemPaginaCodigo = false;
    bool RemoveCorteTotal = true;
};

class TImpressao {
public:
    TImpressao();
    ~TImpressao();
    TImpressao(const TImpressao&) = delete;
    TImpressao& operator=(const TImpressao&) = delete;

    // The slots: each keeps the text of the job last queued under its index.
    std::array<QStringList, 7> Items;
    TVEZuPosPrinter* PosImpressora = nullptr; // attached, not owned
    // Where every job reads its settings; set by the start-up from the terminal configuration.
    std::function<TConfigImpressao()> LeConfiguracao;
    TEstiloTrabalho Estilo;

    void IniciaComponente(TVEZuPosPrinter* APosPrinter);
    // Queues one job of the lines (a copy of its own) and returns at once.
    void PrintTextoNF_TK(const QStringList& Text, int Indice, int Avanco, const QString& Impressora);
    // Runs one job of the lines at once; true when every line was printed and the job ended. A
    // failed step is handed to `falha` with its text (logged when there is none); a job that did
    // not open prints nothing, one whose line failed is closed without the lines left.
    bool ExecutaTrabalho(const QStringList& linhas, int Avanco, const QString& Impressora,
        const std::function<void(const QString&)>& falha = {});

    // The steps of a job; failures raise std::runtime_error with the texts of the front end.
    bool IniciaImpressao(const QString& Impressora);
    bool ImprimeLinha(const QString& sText, int iLinha);
    void EncerraImpressao(int Avanco);
    // The height of the text on the printer of the job started (Windows-printer mode); 0 on the
    // receipt printer, whose lines need no position.
    int AlturaTexto(const QString& sText) const;
    void CortaPapelImp();
    void ConfiguraPortaImpressora(const QString& Impressora);
    // The line without the formatting tags, for printers that do not speak the tag language.
    static QString RemoveTags(const QString& sText, bool removeCorteTotal = true);

private:
    QObject contexto_; // queued jobs die with the object
    TConfigImpressao config_;
    std::unique_ptr<TImpressoraTexto> impressoraTexto_;
};

// The port of a printer name: a name beginning "COM" of at most 5 characters is the serial port
// itself, and so is a port this machine names explicitly ("FILE:<path>", "/dev/...",
// "TCP:host:port", "RAW:<queue>"); any other name is a printer of the system, reached raw.
QString PortaDaImpressora(const QString& nome);

// The settings of a job as the terminal's configuration (ParametrosSistema.NF_Config) has them;
// those of a front end without a configuration when there is none.
TConfigImpressao ConfiguracaoImpressaoTerminal();

// The one front end of the program, created by the sales screen.
extern TImpressao* Impressao;
