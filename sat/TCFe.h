#pragma once
// The CF-e SAT (model 59) of a sale held in memory: the fields the till fills for the SAT, the ones
// the SAT fills in when it issues the document, and its signature. The parts are nested types,
// since the NF-e model already owns the plain names (Tide, TEmit, ...). Clear empties everything;
// ClearSessao starts a new sale on the same terminal (it keeps the layout versions, the terminal
// part of ide, the issuer and the generation options).

#include "fiscal/model/TColecao.h"
#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/model/TiposCFe.h"
#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/model/TiposImpostos.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// One emission date-time seen as two fields: dEmi its day, hEmi its time of day. Setting one keeps
// the other. The zero value is 30 December 1899 at 00:00.
class TDataHoraCFe {
public:
    // The day at 00:00, or a null date-time for the zero day.
    QDateTime dEmi() const;
    QTime hEmi() const { return hora_; }
    // The day of the value (a null value: the zero day); the time kept.
    void SetdEmi(const QDateTime& valor);
    void SetdEmi(const QDate& valor) { SetdEmi(valor.isValid() ? QDateTime(valor, QTime(0, 0)) : QDateTime()); }
    // The time of the value (a null value: 00:00); the day kept.
    void SethEmi(const QDateTime& valor) { hora_ = valor.isValid() ? valor.time() : QTime(0, 0); }
    void SethEmi(const QTime& valor) { hora_ = valor.isValid() ? valor : QTime(0, 0); }
    // Both parts; a null date-time for the zero value.
    QDateTime Emissao() const;
    void Zera();

private:
    QDate dia_ = QDate(1899, 12, 30);
    QTime hora_ = QTime(0, 0);
};

class TCFe {
public:
    struct TInfCFe {
        TCurrency versao; // layout of a document issued by the SAT
        TCurrency versaoDadosEnt; // layout of the sale document the till writes
        int versaoSB = 0;
        QString ID; // the 44 digits of the access key
        void Clear() { *this = TInfCFe(); }
    };

    struct Tide : TDataHoraCFe {
        int cUF = 0;
        int cNF = 0;
        int modelo = 0;
        int nserieSAT = 0;
        int nCFe = 0;
        int cDV = 0;
        TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
        QString CNPJ; // the software house
        QString signAC;
        QString assinaturaQRCODE;
        int numeroCaixa = 0;
        void Clear();
        void ClearSessao();
    };

    struct TenderEmit {
        QString xLgr, nro, xCpl, xBairro, xMun;
        int CEP = 0;
    };

    struct TEmit {
        QString CNPJ, xNome, xFant;
        TenderEmit EnderEmit;
        QString IE, IM;
        TnfRegTrib cRegTrib = TnfRegTrib::RTSimplesNacional;
        TnfRegTribISSQN cRegTribISSQN = TnfRegTribISSQN::RTISSNenhum;
        TnfindRatISSQN indRatISSQN = TnfindRatISSQN::irSim;
        void Clear() { *this = TEmit(); }
    };

    struct TDest {
        QString CNPJCPF;
        QString xNome;
    };

    struct TEntrega {
        QString xLgr, nro, xCpl, xBairro, xMun, UF;
        bool Vazia() const;
    };

    struct TobsFiscoDetCollectionItem {
        QString xCampoDet, xTextoDet;
    };
    using TobsFiscoDetCollection = TColecao<TobsFiscoDetCollectionItem>;

    struct TProd {
        QString cProd, cEAN;
        bool EhCombustivel = false;
        QString xProd, NCM, CEST, CFOP, uCom;
        TCurrency qCom;
        double vUnCom = 0;
        TCurrency vProd;
        TnfindRegra indRegra = TnfindRegra::irArredondamento;
        TCurrency vDesc, vOutro, vItem, vRatDesc, vRatAcr;
        TobsFiscoDetCollection obsFiscoDet;
        qint64 cANP = 0;
        void Clear() { *this = TProd(); }
    };

    struct TICMS {
        TnfOrigemMercadoria orig = TnfOrigemMercadoria::oeNacional;
        TnfCSTIcms CST = TnfCSTIcms::cst00;
        TnfCSOSNIcms CSOSN = TnfCSOSNIcms::csosnVazio;
        TCurrency pICMS, vICMS;
    };
    struct TPIS {
        TnfCstPis CST = TnfCstPis::pis01;
        TCurrency vBC, pPIS, vPIS, qBCProd, vAliqProd;
    };
    struct TPISST {
        TCurrency vBc, pPis, qBCProd, vAliqProd, vPIS;
    };
    struct TCOFINS {
        TnfCstCofins CST = TnfCstCofins::cof01;
        TCurrency vBC, pCOFINS, vCOFINS, vAliqProd, qBCProd;
    };
    struct TCOFINSST {
        TCurrency vBC, pCOFINS, qBCProd, vAliqProd, vCOFINS;
    };
    struct TISSQN {
        TCurrency vDeducISSQN, vBC, vAliq, vISSQN;
        int cMunFG = 0;
        QString cListServ, cServTribMun;
        int cNatOp = 0; // above 0: a service item, written with ISSQN in place of ICMS
        TnfindIncentivo indIncFisc = TnfindIncentivo::iiNao;
    };

    struct TImposto {
        TCurrency vItem12741;
        TICMS ICMS;
        TPIS PIS;
        TPISST PISST;
        TCOFINS COFINS;
        TCOFINSST COFINSST;
        TISSQN ISSQN;
    };

    struct TDetCollectionItem {
        int nItem = 0;
        TProd Prod;
        TImposto Imposto;
        QString infAdProd;
    };
    using TDetCollection = TColecao<TDetCollectionItem>;

    struct TICMSTot {
        TCurrency vICMS, vProd, vDesc, vPIS, vCOFINS, vPISST, vCOFINSST, vOutro;
    };
    struct TISSQNtot {
        TCurrency vBC, vISS, vPIS, vCOFINS, vPISST, vCOFINSST;
    };
    struct TDescAcrEntr {
        TCurrency vDescSubtot, vAcresSubtot;
    };
    struct TTotal {
        TICMSTot ICMSTot;
        TCurrency vCFe;
        TISSQNtot ISSQNtot;
        TDescAcrEntr DescAcrEntr;
        TCurrency vCFeLei12741;
    };

    struct TMPCollectionItem {
        TnfCodigoMP cMP = TnfCodigoMP::mpDinheiro;
        TCurrency vMP;
        int cAdmC = 0;
        QString cAut;
    };
    class TMPCollection : public TColecao<TMPCollectionItem> {
    public:
        TCurrency vTroco;
        void Clear()
        {
            TColecao<TMPCollectionItem>::Clear();
            vTroco = TCurrency();
        }
    };

    struct TobsFiscoCollectionItem {
        QString xCampo; // up to 20 characters
        QString xTexto; // up to 60 characters
    };
    using TobsFiscoCollection = TColecao<TobsFiscoCollectionItem>;

    struct TInfAdic {
        QString infCpl;
        TobsFiscoCollection obsFisco; // inside infAdic: layout 0.07 and earlier
    };

    TCFe();

    TInfCFe infCFe;
    Tide ide;
    TEmit Emit;
    TDest Dest;
    TEntrega Entrega;
    TDetCollection Det;
    TTotal Total;
    TMPCollection Pagto;
    TInfAdic InfAdic;
    TobsFiscoCollection obsFisco; // directly in infCFe: layout 0.08 and later
    TSignature signature;
    QString NomeArquivo;

    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool IdentarXML = false;
    int TamanhoIdentacao = 3;
    bool AjustarTagNro = true;

    void Clear();
    void ClearSessao();

    // The application form (only what the till supplies, for the SAT) or the full form, as UTF-8
    // with its declaration; kept as XMLOriginal. The writer's alerts are not looked at.
    QByteArray GerarXML(bool ApenasTagsAplicacao = false);
    const QByteArray& XMLOriginal() const { return xmlOriginal_; }
    // XMLOriginal when there is one, else the full form.
    QByteArray AsXMLString();
    // Reads a CF-e into the model and keeps its bytes as XMLOriginal. A text that does not parse,
    // or carries a DTD, raises EVEZuXmlException; a malformed item number, date or time raises
    // EConvertError. Either way XMLOriginal keeps its previous value.
    void SetXMLString(const QByteArray& AValue);

    // The platform's file errors raise std::runtime_error; NomeArquivo is set after success.
    bool LoadFromFile(const QString& AFileName);
    bool SaveToFile(const QString& AFileName);
    // A sale described as an ini text, or the name of an ini file: see TCFeIni.
    bool LoadFromIni(const QString& IniArquivoOuString);

private:
    QByteArray xmlOriginal_;
};

using TLoteCFeCollection = TColecao<TCFe>;

// Bytes of an XML text read from outside: UTF-8 without its declaration when the declaration
// names UTF-8, otherwise the bytes taken as Windows-1252.
QString TextoXmlCFe(const QByteArray& bytes);
// The bytes of a text file without its byte-order mark (a UTF-16 file comes back as UTF-8); a
// missing or unreadable file raises std::runtime_error.
QByteArray LeArquivoTextoCFe(const QString& caminho);
// Writes the bytes, replacing the file's content; an existing file is left alone when there is
// nothing to write. Raises std::runtime_error when the file cannot be written.
void GravaArquivoCFe(const QString& caminho, const QByteArray& bytes);
