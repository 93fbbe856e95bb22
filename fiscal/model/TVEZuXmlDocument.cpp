#include "fiscal/model/TVEZuXmlDocument.h"

#include "fiscal/model/EVEZuXmlException.h"
#include "fiscal/model/TVEZuXmlNode.h"
#include "platform/os/ArquivosPrivados.h"
#include "platform/security/DocumentoXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <QFile>
#include <QIODevice>

namespace {

QString UltimaMensagem(const TColetorErrosXml& coletor, const char* padrao)
{
    if (!coletor.Linhas().isEmpty())
        return coletor.Texto();
    const xmlError* erro = xmlGetLastError();
    return erro && erro->message ? QString::fromUtf8(erro->message).trimmed() : QString::fromUtf8(padrao);
}

} // namespace

TVEZuXmlDocument::TVEZuXmlDocument(const QString& AName, const QString& ANamespace, const QString& APrefix)
{
    xmlInitParser();
    doc_ = xmlNewDoc(BAD_CAST "1.0");
    if (AName.isEmpty())
        return;
    xmlNode* raiz = xmlNewDocNode(doc_, nullptr, BAD_CAST AName.toUtf8().constData(), nullptr);
    xmlDocSetRootElement(doc_, raiz);
    root_ = std::make_unique<TVEZuXmlNode>(this, raiz);
    if (!ANamespace.isEmpty())
        root_->SetNamespace(ANamespace, APrefix);
}

TVEZuXmlDocument::~TVEZuXmlDocument()
{
    root_.reset();
    xmlFreeDoc(doc_);
}

QString TVEZuXmlDocument::Name() const
{
    return doc_->name ? QString::fromUtf8(doc_->name) : QString();
}

void TVEZuXmlDocument::SetRoot(std::unique_ptr<TVEZuXmlNode> ARoot)
{
    root_.reset();
    if (!ARoot)
        return;
    xmlDocSetRootElement(doc_, ARoot->XmlNode());
    ARoot->DefineDocumento(this);
    root_ = std::move(ARoot);
}

void TVEZuXmlDocument::Clear()
{
    root_.reset();
}

void TVEZuXmlDocument::Adota(xmlDoc* novo)
{
    root_.reset();
    xmlFreeDoc(doc_);
    doc_ = novo;
    xmlNode* raiz = xmlDocGetRootElement(doc_);
    if (!raiz)
        throw EVEZuXmlException(QStringLiteral("Documento XML sem elemento raiz"));
    root_ = std::make_unique<TVEZuXmlNode>(this, raiz);
}

void TVEZuXmlDocument::LoadFromXml(const QString& AXmlDocument)
{
    QString erro;
    xmlDoc* novo = LeDocumentoXml(AXmlDocument, erro);
    if (!novo)
        throw EVEZuXmlException(erro);
    Adota(novo);
}

void TVEZuXmlDocument::LoadFromFile(const QString& AFilename)
{
    QString erro;
    xmlDoc* novo = LeArquivoDocumentoXml(AFilename, erro);
    if (!novo)
        throw EVEZuXmlException(erro.isEmpty() ? QStringLiteral("Erro ao ler o arquivo XML") : erro);
    Adota(novo);
}

void TVEZuXmlDocument::LoadFromStream(QIODevice& AStream)
{
    QString erro;
    xmlDoc* novo = LeDocumentoXmlBytes(AStream.readAll(), erro);
    if (!novo)
        throw EVEZuXmlException(erro);
    Adota(novo);
}

int TVEZuXmlDocument::OpcoesGravacao() const
{
    int soma = 0;
    for (int opcao : SaveOptions)
        soma += opcao;
    return soma;
}

QString TVEZuXmlDocument::Xml() const
{
    TColetorErrosXml coletor;
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlSaveCtxtPtr contexto = xmlSaveToBuffer(buffer, "UTF-8", OpcoesGravacao());
    const bool ok = contexto && xmlSaveDoc(contexto, doc_) >= 0;
    if (contexto)
        xmlSaveClose(contexto);
    const QString texto
        = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    if (!ok)
        throw EVEZuXmlException(UltimaMensagem(coletor, "Erro ao gravar o XML"));
    return texto;
}

void TVEZuXmlDocument::SaveToFile(const QString& AFilename) const
{
    // The file exists, readable by the terminal's user only, before libxml2 writes into it.
    QFile arquivo(AFilename);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate, PermissoesArquivoPrivado)
        || !RestringeArquivo(AFilename))
        throw EVEZuXmlException(QStringLiteral("Erro ao gravar o arquivo XML: ") + arquivo.errorString());
    arquivo.close();
    TColetorErrosXml coletor;
    xmlSaveCtxtPtr contexto = xmlSaveToFilename(AFilename.toUtf8().constData(), "UTF-8", OpcoesGravacao());
    const bool ok = contexto && xmlSaveDoc(contexto, doc_) >= 0;
    const bool fechou = contexto && xmlSaveClose(contexto) >= 0;
    if (!ok || !fechou)
        throw EVEZuXmlException(UltimaMensagem(coletor, "Erro ao gravar o arquivo XML"));
}

void TVEZuXmlDocument::SaveToStream(QIODevice& AStream) const
{
    AStream.write(Xml().toUtf8());
}

std::unique_ptr<TVEZuXmlNode> TVEZuXmlDocument::CreateElement(
    const QString& AName, const QString& ANamespace, const QString& APrefix)
{
    auto elemento = std::make_unique<TVEZuXmlNode>(
        this, xmlNewDocNode(doc_, nullptr, BAD_CAST AName.toUtf8().constData(), nullptr));
    if (!ANamespace.isEmpty())
        elemento->SetNamespace(ANamespace, APrefix);
    return elemento;
}

std::unique_ptr<TVEZuXmlNode> TVEZuXmlDocument::CreateCDATA(const QString& AContent)
{
    const QByteArray texto = AContent.toUtf8();
    return std::make_unique<TVEZuXmlNode>(
        this, xmlNewCDataBlock(doc_, BAD_CAST texto.constData(), static_cast<int>(texto.size())));
}
