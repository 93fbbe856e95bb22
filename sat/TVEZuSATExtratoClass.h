#pragma once
// What the SAT component asks of a receipt (extrato) component: print the sale, its short form and
// the cancellation of the documents held by the linked SAT component. Linking is both ways; an
// extrato that goes away unlinks itself.

#include <QDateTime>
#include <QString>

class TVEZuSAT;

// What an extract prints: the sale complete, its summary, or the cancellation.
enum class TVEZuSATExtratoLayOut { lCompleto, lResumido, lCancelamento };

class TVEZuSATExtratoClass {
public:
    virtual ~TVEZuSATExtratoClass();

    virtual void ImprimirExtrato() = 0;
    virtual void ImprimirExtratoResumido() = 0;
    virtual void ImprimirExtratoCancelamento() = 0;

    TVEZuSAT* VEZuSAT() const { return sat_; }

    // The settings every extract reads: which parts print, the QR code's app message (filled for
    // the CF-e's state when empty), the software's name and site, the copies.
    bool ImprimeQRCode = true;
    bool ImprimeMsgOlhoNoImposto = true;
    bool ImprimeCPFNaoInformado = true;
    QString MsgAppQRCode;
    bool ImprimeEmUmaLinha = true;
    bool ImprimeDescAcrescItem = true;
    bool ImprimeCodigoEan = false;
    bool ImprimeQRCodeLateral = true;
    bool ImprimeLogoLateral = true;
    QString Sistema;
    QString Site;
    int NumCopias = 1;

    // key|yyyymmddhhnnss|total with "." and two decimals|consumer document|QR signature.
    static QString CalcularConteudoQRCode(const QString& chave, const QString& documento, const QString& assinatura,
        double total, const QDateTime& emissao);

protected:
    // MsgAppQRCode, when empty, names the consumer app of the state (cUF 35: "De olho na nota").
    void CompletaMsgAppQRCode(int cUF);

private:
    friend class TVEZuSAT;
    TVEZuSAT* sat_ = nullptr;
};
