#pragma once
// The printing area of the data module: the receipt-printer components, the text print job, the
// cash drawer, the items' order-printing status and the summaries printed or saved.

#include "printing/PosPrinterTipos.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QDate;

class TModulosSistema;

class TDMImpressao : public QObject {
public:
    explicit TDMImpressao(QObject* parent = nullptr);
    ~TDMImpressao() override;
    TDMImpressao(const TDMImpressao&) = delete;
    TDMImpressao& operator=(const TDMImpressao&) = delete;

    // Makes, in `modulos`, the data objects of the areas below this one and then this one's.
    static void CriaAreas(TModulosSistema& modulos);

    // The receipt-printer components of the data module.
public:
    // The receipt printer and the printer through which the drawer state is read; made by
    // CriaComponentesImpressao, owned by the module.
    class TVEZuPosPrinter* VEZuPosPrinter1 = nullptr;
    class TVEZuPosPrinter* PosPrinterGaveta = nullptr;
    // The DANFCe on the receipt printer: the fiscal component's DANFE when the terminal prints its
    // receipts on it (the NFC-e area's AtualizaConfiguracaoDanfe links it).
    class TVEZuNFeDANFeESCPOS* DanfeNFCEscPos = nullptr;
    // Makes the printer components once (later calls do nothing).
    void CriaComponentesImpressao();
    // The printer dialect of a brand: EPSON and ELGIN Epson, BEMATECH, DARUMA, DIEBOLD, GERTEC
    // (G-Printer); any other text plain text.
    int StrToPosPrinterModelo(const QString& Modelo);

    // The module's text print job, on the receipt printer (ESC/POS mode) or on a printer of the
    // system, as the terminal's configuration says. Its steps show a failure ("Erro ao iniciar a
    // impressão!", "Erro ao imprimir!", "Erro ao encerrar a impressão!", a carriage return and the
    // reason) and the caller goes on; nothing is retried.
    // Opens a job on that printer (the default one when the name is empty or is the default's).
    bool IniciaImpressao(const QString& Impressora);
    // One line: on the receipt printer it starts aligned to the left ("</ae>") whatever the line
    // before left, and a line "--8<--" cuts instead when cuts are on; on a printer of the system it
    // is drawn at `iLinha` without the formatting tags.
    bool ImprimeLinha(const QString& sText, int iLinha);
    // Feeds `Avanco` lines, prints, cuts (when cuts are on) and lets the printer go.
    void EncerraImpressao(int Avanco);
    void CortaPapelImp();
    // Points the receipt printer at another printer (a port or a printer of the system).
    void ConfiguraPortaImpressora(const QString& Impressora);
    // Prints the lines (tag language or plain text) one by one on that printer, then `Avanco`
    // lines of paper; true when every line was printed.
    [[nodiscard]] bool PrintTexto_NF(const QStringList& Linhas, int Avanco, const QString& Impressora);
    // The same in the background: returns at once, the job runs later on the GUI thread with the
    // lines as they are now (kept in TaskText, the job's slot).
    void PrintTextoNF_TK(const QStringList& Text, int Avanco, const QString& Impressora);
    QStringList TaskText;
    // The lines of a receipt on the default printer, 4 lines of paper after it; true when printed.
    bool ImprimeRecibo(const class TRecibo& Recibo);
    // Writes the lines into the PDF file (no preview here); true when written.
    bool PrintTextoPDF(const QStringList& Text, const QString& Arquivo, bool Visualizar);
    // Prints the receipt left pending for that document (prn/PRN<Doc>.pen beside the program) and
    // removes the file once it printed.
    void VerificaImpressaoPendente(int Doc);

    // The cash drawer.
    // Opens it through the receipt printer with the command of the printer's brand
    // (ParametrosSistema.ModeloGaveta); a brand without one sends nothing and says so in the log. A
    // failure is shown; the printer is deactivated afterwards.
    void AbreGavetaImpressora();
    // True when a drawer is installed (ParametrosSistema.Gaveta) and the printer of its port
    // (PortaGaveta, brand ModeloGaveta, sensor StatusGavetaInvertido) says it is open. A failed read
    // is shown ("Erro Gaveta: ") and reads as closed; the port is let go afterwards.
    bool StatusGaveta();
    // The names of the status members, "stGavetaAberta" first and the others each after a ";".
    static QString StsImpToStr(const TVEZuPosStatus& Sts);

    // The order-printing status of every item of the sale (vnd_item.flg_imp; "P": to be printed);
    // a failed statement is logged and the sale goes on.
    void GravaStatusImpressao(int Cupom, const QString& Status);

    // The sales summary of the days dDatIni to dDatFin (both whole), printed in the background or,
    // with Grava, saved as a PDF file that the operator names.
    void ImprimeResumoContabel(bool Grava, const QDate& dDatIni, const QDate& dDatFin);
    QStringList TextoResumoContabel(const QDate& dDatIni, const QDate& dDatFin);
    // The name proposed for the saved summary, and the name chosen made a PDF name.
    static QString NomeArquivoResumo(const QDate& dDatIni, const QDate& dDatFin);
    static QString ComExtensaoPdf(const QString& nome);
    // The items of the sale to prepare (a cancelled item is not prepared), with its order ticket
    // number, printed in the background.
    void ImprimeResumoItensSenha(int cupom);
    QStringList TextoResumoItensSenha(int cupom);

private:
    std::unique_ptr<class TImpressao> trabalho_; // the steps of the module's text job
};

extern TDMImpressao* DMImpressao;
