#pragma once
// The distribution answer (retDistDFeInt): its status and NSUs, and every docZip unpacked (gzip or
// zlib, Base64) and read: a document summary, an event summary, a whole authorised document or a
// whole event. Each docZip unpacks into at most LimiteDescompactado bytes: an answer is outside
// input, and a small packet must not unpack into an unbounded text.

#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TiposEventos.h"
#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/model/TiposServicos.h"

#include <QDateTime>
#include <QString>

#include <vector>

struct TresDFe {
    QString chDFe;
    QString CNPJCPF;
    QString xNome;
    QString IE;
    QDateTime dhEmi;
    TnfTipoNFe tpNF = TnfTipoNFe::tnEntrada;
    TCurrency vNF;
    QString digVal;
    QDateTime dhRecbto;
    QString nProt;
    TSituacaoDFe cSitDFe = TSituacaoDFe::snAutorizado;
};

struct TresEvento {
    int cOrgao = 0;
    QString CNPJCPF;
    QString chDFe;
    QDateTime dhEvento;
    TnfTpEvento tpEvento = TnfTpEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString xEvento;
    QDateTime dhRecbto;
    QString nProt;
};

// The CT-e of an event that a transport document gives to the NF-e.
struct TDetEventoCTe {
    QString chCTe;
    TpcteModal modal = TpcteModal::mdRodoviario;
    QDateTime dhEmi;
    QString nProt;
    QDateTime dhRecbto;
};

// The issuer of that CT-e.
struct TDetEventoEmit {
    QString CNPJ;
    QString IE;
    QString xNome;
};

// One item of an export registration event. The quantity is a four-decimal value in the layout.
struct TDetEventoItemAverbado {
    QDateTime dhEmbarque;
    QDateTime dhAverbacao;
    QString nDue;
    int nItem = 0;
    int nItemDue = 0;
    TCurrency qItem;
    int motAlteracao = 0;
};

struct TprocEvento_DetEvento {
    QString versao;
    QString descEvento;
    QString nProt;
    QString xJust;
    QString xCorrecao;
    int tpAutor = 0;
    QString verAplic;
    TDetEventoCTe CTe;
    TDetEventoEmit Emit; // "emit" in the layout; the word is a Qt macro
    std::vector<TDetEventoItemAverbado> itensAverbados;
};

struct TprocEvento_RetInfEvento {
    QString Id;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chDFe;
    TnfTpEvento tpEvento = TnfTpEvento::teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QDateTime dhRegEvento;
    QString nProt;
};

struct TprocEvento {
    QString Id;
    int cOrgao = 0;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString CNPJ;
    QString chDFe;
    QDateTime dhEvento;
    TnfTpEvento tpEvento = TnfTpEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString verEvento;
    TprocEvento_DetEvento detEvento;
    TprocEvento_RetInfEvento RetinfEvento;
};

struct TdocZipCollectionItem {
    QString NSU;
    TSchemaDFe schema = TSchemaDFe::schresNFe;
    QString InfZip; // the Base64 content
    TresDFe resDFe;
    TresEvento resEvento;
    TprocEvento procEvento;
    QString XML; // the unpacked element with an XML declaration
    QString NomeArq;
};

class TRetDistDFeInt {
public:
    // AtpDFe: the document kind, "NFe" for the NF-e.
    explicit TRetDistDFeInt(const QString& AtpDFe = QStringLiteral("NFe"));

    QString XmlRetorno; // the answer to read
    QByteArray XML; // a single-byte copy of the whole answer read
    qsizetype LimiteDescompactado = 4 * 1024 * 1024;
    QString versao;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QDateTime dhResp;
    QString ultNSU;
    QString maxNSU;
    std::vector<TdocZipCollectionItem> docZip;

    // False without retDistDFeInt; a docZip that is no Base64 gzip or zlib data, or unpacks into
    // more than LimiteDescompactado bytes, raises EVEZuDFeException.
    bool LerXml();
    // Reads the answer kept in that file (UTF-8); false when the file cannot be read.
    bool LerXMLFromFile(const QString& CaminhoArquivo);

private:
    void LerDocumento(TdocZipCollectionItem& item, const QString& xml) const;
    QString tpDFe_;
};
