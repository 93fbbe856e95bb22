#pragma once
// The TEF area of the data module: the card rows, the TEF receipts and the pinpad.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class TModulosSistema;

class TDMTef : public QObject {
public:
    explicit TDMTef(QObject* parent = nullptr);
    ~TDMTef() override;
    TDMTef(const TDMTef&) = delete;
    TDMTef& operator=(const TDMTef&) = delete;

    // Makes, in `modulos`, the data objects of the areas below this one and then this one's.
    static void CriaAreas(TModulosSistema& modulos);

    // The card rows and the TEF receipts of the shared data module.
    //
    // Every value of a card row, above all those of a TEF answer, travels as a statement parameter.

public:
    // Inserts one Cad_TEF row; a failure shows "Erro ao gravar dados" and the statement, and gives
    // false.
    bool GravaTEF(int Cupom, int Ccd, int Grg, int TipoCartao, double Valor, const QString& Rede,
        const QString& CodRede, const QString& DebCre, const QString& Nsu, const QString& Aut,
        const QString& Adquirente, const QString& status, const QString& cnpj, const QString& numcartao, int Parcelas);
    // One "P" row per card of SessaoVenda.TEF, right after the TEF window returned paid.
    void GerarCadTEF();
    // Sets the status of the sale's card rows: the row of that NSU, or every row when Nsu is "T".
    void AtualizaStatusTEF(int Cupom, const QString& Sts, const QString& Nsu);
    // Inserts one CAD_TEF_AVULSO row, a card payment that belongs to no sale.
    void GravaTEFAvulso(int TipoCartao, const QString& Rede, const QString& Adquirente, const QString& Nsu,
        const QString& DebCre, const QString& CodRede, double Valor);
    // The card kind letter of the sale's first card row; "F" when it has none.
    QString TipoTef(int Cupom);
    // Prints the receipt of the folder's answer now, the copies wanted (a TViaTEF) twice when asked.
    // False when there is no answer file or the printer failed.
    [[nodiscard]] bool PrintTEF_NF(const QString& PathTEF, bool DuasVias, int ViaTef);
    // The same for an answer text.
    [[nodiscard]] bool PrintTEF_NF_Texto(const QString& Resposta, bool DuasVias, int ViaTef);
    // Prints one card of the sale later, on the GUI thread, and saves its receipt; true at once.
    bool PrintTEF_NF_TK(int Index, const QString& PathTEF, int ViaTef);
    // Writes the receipt copy LogTef/<document>[_<index>].cpv beside the program.
    void SalvaComprovanteTef(int Documento, int Index, const QStringList& Estabelecimento, const QStringList& Cliente);

    // The TEF component VEZuTEFD1, made once by CriaComponenteTef with this program's settings and
    // its answers to the component's events (owned by the module). In this program it drives only
    // the pinpad client, to read a consumer document typed on the pinpad.
    class TVEZuTEFD* VEZuTEFD1 = nullptr;
    void CriaComponenteTef();
    // Starts the pinpad client (creating CliSiTef.ini when missing) with the software house's
    // identification. False when it could not be started: the reason is logged and, when the
    // capture on the pinpad is offered (ParametrosSistema.AtivaCpfPinpad), shown to the operator.
    bool IniciaTefInterativo();
    // Stops the pinpad client (the library is unloaded); errors are logged and go no further.
    void DesiniciaTefInterativo();
    // Starts the client and reads a document of that kind on the pinpad ("F" CPF, "J" CNPJ, any
    // other a mobile number): its digits, empty when nothing was read. Errors of the read reach
    // the caller.
    QString CapturaCpfPinpad(const QString& Tipo);
    // Resets MensagemInterativa and reads the document after the caller returned, on the GUI
    // thread; the digits read (empty when nothing was read) end up in MensagemInterativa.Resposta
    // and go to `reacao`, on the GUI thread.
    void CapturaDadoPinPad(const QString& Tipo, std::function<void(const QString&)> reacao = {});
};

extern TDMTef* DMTef;
