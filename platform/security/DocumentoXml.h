#pragma once
// libxml2 documents made from texts and turned back into texts, and the collection of libxml2's
// error messages. Documents are parsed as UTF-8 without network access and without expanding
// entities; no document of the program's peers declares a document type, so a document that
// declares one (DTD) is refused as soon as its declaration starts, before any entity is read.

#include <QString>
#include <QStringList>

typedef struct _xmlDoc xmlDoc;
typedef struct _xmlNode xmlNode;
typedef struct _xmlError xmlError;
typedef unsigned char xmlChar;

// While alive, collects libxml2's messages instead of letting them reach stderr.
class TColetorErrosXml {
public:
    TColetorErrosXml();
    ~TColetorErrosXml();
    TColetorErrosXml(const TColetorErrosXml&) = delete;
    TColetorErrosXml& operator=(const TColetorErrosXml&) = delete;

    void Adiciona(const QString& mensagem) { linhas_.append(mensagem); }
    // libxml2's structured-error callback; its context is the collector.
    static void Coleta(void* coletor, xmlError* erro);
    const QStringList& Linhas() const { return linhas_; }
    QString Texto() const { return linhas_.join(QStringLiteral("\n")); }

private:
    QStringList linhas_;
    void* errosAnteriores_;
    void* contextoAnterior_;
    void* genericoAnterior_;
    void* contextoGenericoAnterior_;
};

// The parsing options of every document of the layer.
int OpcoesLeituraXml();
// The handler of a document type declaration for a parser whose `_private` points at a bool: it
// sets it and stops the reading there, before any declaration inside the DTD is read.
void RecusaDtd(void* contexto, const xmlChar* nome, const xmlChar* publico, const xmlChar* sistema);
// The reason given for a document refused for its document type declaration.
QString MotivoDocumentoComDtd();
// Parses a text (its declared encoding is ignored: the text is Unicode already). Null and the
// reason in `erro` when it does not parse. The caller frees the document with xmlFreeDoc.
xmlDoc* LeDocumentoXml(const QString& xml, QString& erro);
// Parses bytes honouring their declared encoding.
xmlDoc* LeDocumentoXmlBytes(const QByteArray& bytes, QString& erro);
// Parses a file honouring its declared encoding.
xmlDoc* LeArquivoDocumentoXml(const QString& arquivo, QString& erro);
// The document as UTF-8 text: with its XML declaration, or only the root element.
QString TextoDocumentoXml(xmlDoc* documento, bool comDeclaracao);
// A node serialised without formatting.
QString TextoNoXml(xmlDoc* documento, xmlNode* no);
// Whether every namespace the element and what it holds use is declared inside it (the xml
// prefix's always is): the element is then written the same where it stands as from a document of
// its own, and read the same there.
bool NamespacesProprios(const xmlNode* no);
// The element as a document of its own writes it, without formatting: the namespaces it takes
// from its ancestors are declared on it. Empty when it cannot be copied.
QString TextoElementoAvulso(const xmlNode* no);
// Whether a text starts with an XML declaration (after blanks).
bool TemDeclaracaoXml(const QString& xml);
