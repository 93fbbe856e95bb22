#pragma once
// The document INI: a whole NF-e/NFC-e as a sectioned key=value text. LerArqIni fills a document
// tree from such a text (or a file holding it) and writes its XML; GerarNFeIni writes a tree as
// such a text. The reader is lenient (XML tag names or Portuguese aliases, a second name for some
// sections, defaults for absent keys); the writer uses one name per field, and a text it writes
// reads back into the same tree (but for the fields the XML writer computes again: the Id, cDV and
// cNF, and the items' numbers, which follow their sections).

#include <QString>
#include <QStringList>

class TConfiguracoesNFe;
class TLeituraIni;
class TEscritaIni;
class TNFe;
struct TDetCollectionItem;

class TNFeIni {
public:
    TNFeIni(TNFe& ANFe, const TConfiguracoesNFe& AConfiguracoes);

    // Fills the tree (a new document: nothing is cleared first) and writes its XML into XML, with
    // the writer's alerts in Alertas; true. Raises EVEZuDFeException for a text that is neither INI
    // nor an existing file, EConvertError for a date that is no date or an integer that must be one.
    bool LerArqIni(const QString& AIniString);
    // The document as INI text, lines ended by CR LF and no empty line. Raises EVEZuDFeException
    // when infNFe.ID holds no valid access key.
    QString GerarNFeIni() const;

    QString XML;
    QStringList Alertas;

private:
    // Import, in reading order.
    void LerIdentificacao(const TLeituraIni& ini);
    void LerNFref(const TLeituraIni& ini);
    void LerEmitente(const TLeituraIni& ini);
    void LerAvulsa(const TLeituraIni& ini);
    void LerDestinatario(const TLeituraIni& ini);
    void LerLocais(const TLeituraIni& ini);
    void LerAutXML(const TLeituraIni& ini);
    void LerItens(const TLeituraIni& ini);
    void LerProduto(const TLeituraIni& ini, const QString& secao, TDetCollectionItem& det);
    void LerSubgruposProduto(const TLeituraIni& ini, const QString& n, TDetCollectionItem& det);
    void LerDI(const TLeituraIni& ini, const QString& n, TDetCollectionItem& det);
    void LerGruposEspecificos(const TLeituraIni& ini, const QString& n, TDetCollectionItem& det);
    void LerCombustivel(const TLeituraIni& ini, const QString& n, TDetCollectionItem& det);
    void LerImpostos(const TLeituraIni& ini, const QString& n, TDetCollectionItem& det);
    void LerICMS(const TLeituraIni& ini, const QString& n, TDetCollectionItem& det);
    void LerTributosFederais(const TLeituraIni& ini, const QString& n, TDetCollectionItem& det);
    void LerISSQN(const TLeituraIni& ini, const QString& n, TDetCollectionItem& det);
    void LerTotais(const TLeituraIni& ini);
    void LerTransporte(const TLeituraIni& ini);
    void LerCobrancaPagamentos(const TLeituraIni& ini);
    void LerAdicionais(const TLeituraIni& ini);

    // Export, in writing order.
    void GravarCabecalho(TEscritaIni& ini) const;
    void GravarNFref(TEscritaIni& ini) const;
    void GravarPartes(TEscritaIni& ini) const;
    void GravarItem(TEscritaIni& ini, int i) const;
    void GravarSubgruposProduto(TEscritaIni& ini, const QString& n, const TDetCollectionItem& det) const;
    void GravarCombustivel(TEscritaIni& ini, const QString& n, const TDetCollectionItem& det) const;
    void GravarImpostos(TEscritaIni& ini, const QString& n, const TDetCollectionItem& det) const;
    void GravarICMS(TEscritaIni& ini, const QString& n, const TDetCollectionItem& det) const;
    void GravarTotais(TEscritaIni& ini) const;
    void GravarTransporte(TEscritaIni& ini) const;
    void GravarCobrancaPagamentos(TEscritaIni& ini) const;
    void GravarAdicionais(TEscritaIni& ini) const;

    TNFe& NFe;
    const TConfiguracoesNFe& Configuracoes;
};

// The number written with `digitos` digits and leading zeros (Produto001).
QString NumeroSecao(int numero, int digitos = 3);
