#pragma once
// The printing area of the data module: the receipt-printer components and the printing settings
// applied to them, the printed texts and the summaries printed or saved.

#include <QObject>
#include <QString>
#include <QStringList>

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

    // The receipt-printer components of the data module and the printing settings applied to them.
public:
    // The receipt printer and the printer through which the drawer state is read; made by
    // CriaComponentesImpressao, owned by the module.
    class TVEZuPosPrinter* VEZuPosPrinter1 = nullptr;
    class TVEZuPosPrinter* PosPrinterGaveta = nullptr;
    // The DANFCe on the receipt printer: linked to AcNFC as its DANFE by AtualizaConfiguracaoDanfe.
    class TVEZuNFeDANFeESCPOS* DanfeEscPos = nullptr;
    // Makes the two printer components once (later calls do nothing).
    void CriaComponentesImpressao();
    // Applies the terminal's printing settings (ParametrosSistema.NF_Config) to the receipt printer.
    void AtualizaConfiguracaoDanfe();
    // The printer dialect of a brand: EPSON and ELGIN Epson, BEMATECH, DARUMA, DIEBOLD, GERTEC
    // (G-Printer); any other text plain text.
    int StrToPosPrinterModelo(const QString& Modelo);
    // Prints the lines (tag language or plain text) one by one on that printer (the receipt
    // printer when the name is empty or is its own), then `Avanco` lines of paper; true when every
    // line was printed.
    [[nodiscard]] bool PrintTexto_NF(const QStringList& Linhas, int Avanco, const QString& Impressora);
    // Opens the cash drawer through the receipt printer with the command of the printer's brand
    // (ParametrosSistema.ModeloGaveta); a brand without one sends nothing and says so in the log. A
    // failure is shown; the printer is deactivated afterwards.
    void AbreGavetaImpressora();
    // Prints the receipt left pending for that document (prn/PRN<Doc>.pen beside the program) and
    // removes the file once it printed.
    void VerificaImpressaoPendente(int Doc);
    // Writes the lines into the PDF file (no preview here); true when written.
    bool PrintTextoPDF(const QStringList& Text, const QString& Arquivo, bool Visualizar);

    // The sales summary of the days dDatIni to dDatFin (both whole), printed in the background or,
    // with Grava, saved as a PDF file that the operator names.
    void ImprimeResumoContabel(bool Grava, const QDate& dDatIni, const QDate& dDatFin);
    QStringList TextoResumoContabel(const QDate& dDatIni, const QDate& dDatFin);
    // The name proposed for the saved summary, and the name chosen made a PDF name.
    static QString NomeArquivoResumo(const QDate& dDatIni, const QDate& dDatFin);
    static QString ComExtensaoPdf(const QString& nome);
    // The items of the sale to prepare, with its order ticket number.
    void ImprimeResumoItensSenha(int cupom);
    QStringList TextoResumoItensSenha(int cupom);
};

extern TDMImpressao* DMImpressao;
