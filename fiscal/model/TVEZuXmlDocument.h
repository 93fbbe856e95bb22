#pragma once
// The XML document object over libxml2: a document owns a tree of node wrappers, built in one pass
// when a text is loaded. The answer readers use its reading side; building and saving are complete.

#include <QSet>
#include <QString>

#include <memory>

class QIODevice;
class TVEZuXmlNode;
typedef struct _xmlDoc xmlDoc;

class TVEZuXmlDocument {
public:
    // With a name, the document gets a root element of that name, with `ANamespace` declared on it.
    explicit TVEZuXmlDocument(
        const QString& AName = QString(), const QString& ANamespace = QString(), const QString& APrefix = QString());
    ~TVEZuXmlDocument();
    TVEZuXmlDocument(const TVEZuXmlDocument&) = delete;
    TVEZuXmlDocument& operator=(const TVEZuXmlDocument&) = delete;

    QString Name() const;
    TVEZuXmlNode* Root() const { return root_.get(); }
    void SetRoot(std::unique_ptr<TVEZuXmlNode> ARoot);
    // libxml2 save flags; the options passed are their sum (1 formatted, 32 as XML by default).
    QSet<int> SaveOptions = { 1, 32 };
    QString Xml() const;

    // Each raises EVEZuXmlException with libxml2's message when the text does not parse; the
    // previous tree then stays.
    void LoadFromXml(const QString& AXmlDocument);
    void LoadFromFile(const QString& AFilename);
    void LoadFromStream(QIODevice& AStream);
    void SaveToFile(const QString& AFilename) const;
    void SaveToStream(QIODevice& AStream) const;

    std::unique_ptr<TVEZuXmlNode> CreateElement(
        const QString& AName, const QString& ANamespace = QString(), const QString& APrefix = QString());
    std::unique_ptr<TVEZuXmlNode> CreateCDATA(const QString& AContent);
    void Clear();

    xmlDoc* XmlDoc() const { return doc_; }

private:
    void Adota(xmlDoc* novo);
    int OpcoesGravacao() const;

    xmlDoc* doc_;
    std::unique_ptr<TVEZuXmlNode> root_;
};
