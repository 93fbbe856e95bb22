#pragma once
// The answer of a receipt query (retConsReci + the document kind): the batch's status and, once
// processed (104), one authorisation protocol per document. The caller puts the answer text into
// Leitor.Arquivo; it is read from its parsed tree.

#include "fiscal/model/TLeitor.h"
#include "fiscal/model/TiposIdentificacao.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

struct TProtDFeCollectionItem {
    QString Id;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    QString chDFe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString XMLprotDFe; // the whole protocol element, tags included
    int cMSg = 0;
    QString xMsg;
};

class TProtDFeCollection {
public:
    TProtDFeCollectionItem& New();
    // Raises std::out_of_range outside the list.
    TProtDFeCollectionItem& GetItem(int Index) const;
    void SetItem(int Index, const TProtDFeCollectionItem& Value);
    int Count() const { return static_cast<int>(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    std::vector<std::unique_ptr<TProtDFeCollectionItem>> itens_;
};

class TRetConsReciDFe {
public:
    explicit TRetConsReciDFe(const QString& AtagGrupoMsg = QStringLiteral("NFe"));

    TLeitor Leitor;
    QString versao;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    QString nRec;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    int cMsg = 0; // the batch's own message: never a protocol's
    QString xMsg;
    TProtDFeCollection ProtDFe;

    // True when the answer element was found and read; false (never raising) otherwise.
    bool LerXML();

private:
    QString tagGrupoMsg_;
};
