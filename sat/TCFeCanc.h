#pragma once
// The CF-e cancellation document: the application form names the sale CF-e cancelled (chCanc)
// and carries what the till fills (software house, signAC, cash register); the SAT answers with
// the complete document, with its own key, issuer, total and signature. The parts are nested
// types: the sale CF-e and the NF-e models own the plain names.

#include "fiscal/model/TColecao.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TSignature.h"
#include "sat/TCFe.h"

#include <QByteArray>
#include <QString>

class TCFeCanc {
public:
    struct TInfCFe : TDataHoraCFe {
        TCurrency versao;
        QString ID; // the cancellation's own key, 44 digits once read
        QString chCanc; // "CFe" and the key of the sale cancelled
        void Clear(); // the date-time keeps its value
    };

    struct Tide : TDataHoraCFe {
        int cUF = 0;
        int cNF = 0;
        int modelo = 0;
        int nserieSAT = 0;
        int nCFe = 0;
        int cDV = 0;
        QString CNPJ; // the software house
        QString signAC;
        QString assinaturaQRCODE;
        int numeroCaixa = 0;
        void Clear();
        void ClearSessao();
    };

    struct TEmit {
        QString CNPJ, xNome, xFant;
        TCFe::TenderEmit EnderEmit;
        QString IE, IM;
    };

    struct TDest {
        QString CNPJCPF;
    };

    struct TTotal {
        TCurrency vCFe;
    };

    struct TInfAdic {
        TCFe::TobsFiscoCollection obsFisco;
    };

    TCFeCanc();

    TInfCFe infCFe;
    Tide ide;
    TEmit Emit;
    TDest Dest;
    TTotal Total;
    TInfAdic InfAdic;
    TSignature signature;
    QString NomeArquivo;

    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool IdentarXML = false;
    int TamanhoIdentacao = 3;

    void Clear();
    void ClearSessao();

    // The application form (the text the SAT's cancellation takes) or the full form, with its
    // declaration; kept as XMLOriginal. The writer's alerts are not looked at.
    QByteArray GerarXML(bool ApenasTagsAplicacao = false);
    const QByteArray& XMLOriginal() const { return xmlOriginal_; }
    QByteArray AsXMLString();
    // Reads a cancellation (the model is cleared first) and keeps its bytes as XMLOriginal. A text
    // that does not parse or carries a DTD raises EVEZuXmlException; a malformed date or time
    // EConvertError.
    void SetXMLString(const QByteArray& AValue);
    bool LoadFromFile(const QString& AFileName);
    bool SaveToFile(const QString& AFileName);

private:
    QByteArray xmlOriginal_;
};

using TLoteCFeCancCollection = TColecao<TCFeCanc>;
