/*
 * Signs one element of an XML document and checks such signatures, trying cheaper roads before
 * libxml2 and xmlsec. Signing offers the text to the writer's hand-over, then to the direct road,
 * and only then parses it, picks the element, puts in an empty signature from the model and lets
 * xmlsec fill it. Verification goes on to the parsed road unless the direct one confirms, and each
 * failure there leaves its reason in the message. Both parsed roads register the Id before xmlsec
 * runs, since xmlsec finds the signed element through it. The registered model and the collected
 * xmlsec errors are shared by the whole process.
 */
#include "platform/security/AssinaturaXml.h"

#include "platform/security/AssinaturaDireta.h"
#include "platform/security/BibliotecasSeguranca.h"
#include "platform/security/DocumentoXml.h"
#include "platform/security/EVEZuDFeException.h"
#include "platform/security/TCertificadoA1.h"

#include <libxml/tree.h>
#include <libxml/valid.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <xmlsec/crypto.h>
#include <xmlsec/keys.h>
#include <xmlsec/keysmngr.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <QList>

#include <memory>

namespace {

struct TLiberaDocumento {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using TDocumento = std::unique_ptr<xmlDoc, TLiberaDocumento>;

struct TLiberaContexto {
    void operator()(xmlSecDSigCtx* c) const { xmlSecDSigCtxDestroy(c); }
};
using TContexto = std::unique_ptr<xmlSecDSigCtx, TLiberaContexto>;

struct TLiberaGerente {
    void operator()(xmlSecKeysMngr* g) const { xmlSecKeysMngrDestroy(g); }
};

QString Nome(const xmlNode* no)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(no->name));
}

// An absent attribute and an empty one both give an empty text, so RegistraId also asks
// xmlHasProp. The value from xmlGetProp is an allocated copy, freed here.
QString Atributo(xmlNode* no, const QString& nome)
{
    xmlChar* valor = xmlGetProp(no, BAD_CAST nome.toUtf8().constData());
    const QString texto = valor ? QString::fromUtf8(reinterpret_cast<const char*>(valor)) : QString();
    xmlFree(valor);
    return texto;
}

// The elements of a local name below `no` (siblings included), in document order.
void Procura(xmlNode* no, const QString& nome, QList<xmlNode*>& achados)
{
    for (xmlNode* n = no; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE) {
            // Recorded before its children are searched, which keeps document order; a match
            // nested inside another match is found too.
            if (Nome(n) == nome)
                achados.append(n);
            Procura(n->children, nome, achados);
        }
}

// How many elements of the document carry the attribute with this value.
int ContaId(xmlNode* no, const QByteArray& atributo, const QByteArray& valor)
{
    int total = 0;
    for (xmlNode* n = no; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE) {
            xmlChar* v = xmlGetProp(n, BAD_CAST atributo.constData());
            // Compared byte for byte, without trimming, so " A1" and "A1" are different Ids.
            if (v && valor == reinterpret_cast<const char*>(v))
                ++total;
            xmlFree(v);
            total += ContaId(n->children, atributo, valor);
        }
    return total;
}

// Looks only at direct children and asks for the XMLDSig namespace besides the name, so an
// unqualified Signature is passed over. A null parent gives null.
xmlNode* FilhoAssinatura(xmlNode* pai, const QString& nome)
{
    for (xmlNode* c = pai ? pai->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && Nome(c) == nome && c->ns && xmlStrEqual(c->ns->href, xmlSecDSigNs))
            return c;
    return nullptr;
}

// Tells a filled signature from a bare template: a SignatureValue that is missing or holds only
// white space counts as not signed. The value itself is not checked.
bool AssinaturaPreenchida(xmlNode* assinatura)
{
    xmlNode* valor = xmlSecFindChild(assinatura, xmlSecNodeSignatureValue, xmlSecDSigNs);
    if (!valor)
        return false;
    xmlChar* texto = xmlNodeGetContent(valor);
    const bool preenchida = texto && !QString::fromUtf8(reinterpret_cast<const char*>(texto)).trimmed().isEmpty();
    xmlFree(texto);
    return preenchida;
}

QString NomeOuPadrao(const QString& nome, const char* padrao)
{
    return nome.trimmed().isEmpty() ? QString::fromLatin1(padrao) : nome.trimmed();
}

// Registers the Id of the signed element, refusing an Id that the document repeats.
QString RegistraId(xmlDoc* documento, xmlNode* elemento, const QString& nomeId, QString& erro)
{
    const QByteArray atributo = nomeId.toUtf8();
    xmlAttr* propriedade = xmlHasProp(elemento, BAD_CAST atributo.constData());
    const QString id = Atributo(elemento, nomeId);
    if (!propriedade || id.trimmed().isEmpty()) {
        erro = QStringLiteral("Atributo %1 não encontrado no elemento %2").arg(nomeId, Nome(elemento));
        return QString();
    }
    const QByteArray valor = id.toUtf8();
    // The count must be exactly 1, the element itself: two elements with the Id "A1" give 2 and
    // are refused, since "#A1" could mean either. An Id already registered in the document is
    // refused as well.
    if (ContaId(xmlDocGetRootElement(documento), atributo, valor) != 1
        || xmlGetID(documento, BAD_CAST valor.constData())) {
        erro = QStringLiteral("O Id %1 se repete no documento").arg(id);
        return QString();
    }
    // libxml2 does not take an attribute for an ID by its name alone; without this registration
    // xmlsec could not resolve "#" + id.
    xmlAddID(nullptr, documento, BAD_CAST valor.constData(), propriedade);
    return id;
}

// The key of the certificate for xmlsec, with only the signer's certificate in its X509 data.
xmlSecKeyPtr ChaveXmlSec(const TCertificadoA1& certificado)
{
    EVP_PKEY* chave = certificado.Chave();
    // The adopting call takes over one reference, so one is added for it and the certificate
    // object keeps its own.
    EVP_PKEY_up_ref(chave);
    xmlSecKeyDataPtr valor = xmlSecOpenSSLEvpKeyAdopt(chave);
    if (!valor) {
        EVP_PKEY_free(chave);
        return nullptr;
    }
    xmlSecKeyPtr chaveXmlSec = xmlSecKeyCreate();
    // Once set, the value belongs to the key, so the later failure path destroys the key and not
    // the value.
    if (!chaveXmlSec || xmlSecKeySetValue(chaveXmlSec, valor) < 0) {
        xmlSecKeyDataDestroy(valor);
        xmlSecKeyDestroy(chaveXmlSec);
        return nullptr;
    }
    xmlSecKeyDataPtr x509 = xmlSecKeyDataCreate(xmlSecKeyDataX509Id);
    X509* cert = certificado.Certificado();
    X509_up_ref(cert);
    if (!x509 || xmlSecOpenSSLKeyDataX509AdoptCert(x509, cert) < 0 || xmlSecKeyAdoptData(chaveXmlSec, x509) < 0) {
        X509_free(cert);
        xmlSecKeyDataDestroy(x509);
        xmlSecKeyDestroy(chaveXmlSec);
        return nullptr;
    }
    return chaveXmlSec;
}

// Appends the element written by `modelo` as the last child of `pai`.
xmlNode* InsereModelo(xmlDoc* documento, xmlNode* pai, const QString& modelo)
{
    QString erro;
    TDocumento modeloDoc(LeDocumentoXml(modelo, erro));
    if (!modeloDoc || !xmlDocGetRootElement(modeloDoc.get()))
        throw EVEZuDFeException(QStringLiteral("Modelo da assinatura inválido: ") + erro);
    // The model was parsed into a document of its own that is freed on return, so a deep copy made
    // for the target document is what gets attached.
    xmlNode* copia = xmlDocCopyNode(xmlDocGetRootElement(modeloDoc.get()), documento, 1);
    if (!copia || !xmlAddChild(pai, copia))
        throw EVEZuDFeException(QStringLiteral("Modelo da assinatura inválido"));
    return copia;
}

void RestringeTransformacoes(xmlSecDSigCtx* contexto)
{
    // xmlsec accepts every transform it knows while these lists are empty; the first entry turns
    // each into an allow list. References get the enveloped, canonical and digest transforms,
    // SignedInfo the canonical ones and RSA with SHA-1 or SHA-256.
    for (xmlSecTransformId id : { xmlSecTransformEnvelopedId, xmlSecTransformInclC14NId,
             xmlSecTransformInclC14NWithCommentsId, xmlSecTransformExclC14NId, xmlSecTransformExclC14NWithCommentsId,
             xmlSecTransformSha1Id, xmlSecTransformSha256Id })
        xmlSecDSigCtxEnableReferenceTransform(contexto, id);
    for (xmlSecTransformId id :
        { xmlSecTransformInclC14NId, xmlSecTransformInclC14NWithCommentsId, xmlSecTransformExclC14NId,
            xmlSecTransformExclC14NWithCommentsId, xmlSecTransformRsaSha1Id, xmlSecTransformRsaSha256Id })
        xmlSecDSigCtxEnableSignatureTransform(contexto, id);
    // References may point only inside the document, so verifying never opens a file or network
    // address named by a URI.
    contexto->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
}

// The keys manager of verifications: holds no key (each signature brings its certificate); made
// once, because setting up its certificate store is costly.
xmlSecKeysMngr* GerenteVerificacao()
{
    // A failed set-up stays null for the rest of the run, since the static is initialised once;
    // the caller reports it.
    static std::unique_ptr<xmlSecKeysMngr, TLiberaGerente> gerente = [] {
        std::unique_ptr<xmlSecKeysMngr, TLiberaGerente> novo(xmlSecKeysMngrCreate());
        if (novo && xmlSecCryptoAppDefaultKeysMngrInit(novo.get()) < 0)
            novo.reset();
        return novo;
    }();
    return gerente.get();
}

// The single Reference of SignedInfo must point at the signed element.
bool ReferenciaCorreta(xmlNode* assinatura, const QString& id)
{
    xmlNode* info = xmlSecFindChild(assinatura, xmlSecNodeSignedInfo, xmlSecDSigNs);
    int referencias = 0;
    bool correta = false;
    for (xmlNode* c = info ? info->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, xmlSecNodeReference)) {
            ++referencias;
            // Each Reference overwrites the last result, which does no harm because only a count
            // of 1 is accepted. For the Id "A1" the URI must be exactly "#A1".
            correta = Atributo(c, QStringLiteral("URI")) == QStringLiteral("#") + id;
        }
    return referencias == 1 && correta;
}

} // namespace

QString AssinarXml(const QString& xml, const TParametrosAssinatura& p, const TCertificadoA1& certificado,
    const TModeloAssinatura& modelo, const TElementoCanonico* entregue, const std::function<void()>& durante)
{
    QString assinado;
    bool feito = false;
    // The hand-over road may run durante or decline before reaching it; feito records which, so
    // that it is not run twice.
    const auto umaVez = [&] {
        feito = true;
        durante();
    };
    // An empty durante is passed on as an empty function: wrapped in umaVez it would look callable
    // and throw when called.
    if (entregue
        && AssinaXmlEntregue(xml, p, *entregue, certificado, modelo, assinado,
            durante ? std::function<void()>(umaVez) : std::function<void()>()))
        return assinado;
    if (durante && !feito)
        umaVez();
    if (AssinaXmlDireto(xml, p, certificado, modelo, assinado))
        return assinado;
    IniciaBibliotecasSeguranca();
    // Drops errors left by earlier work, so that the messages below carry only those of this call.
    ErrosXmlSec();
    QString erro;
    TDocumento documento(LeDocumentoXml(xml, erro));
    if (!documento)
        throw EVEZuDFeException(QStringLiteral("XML inválido para assinar: ") + erro);
    const QString nomeAssinatura = NomeOuPadrao(p.SignatureNode, "Signature");

    QList<xmlNode*> candidatos;
    Procura(xmlDocGetRootElement(documento.get()), p.infElement.trimmed(), candidatos);
    // With docElement given, only candidates whose direct parent has that name stay; a deeper
    // ancestor does not count.
    if (!p.docElement.trimmed().isEmpty())
        candidatos.removeIf([&](xmlNode* n) {
            return !n->parent || n->parent->type != XML_ELEMENT_NODE || Nome(n->parent) != p.docElement.trimmed();
        });
    if (candidatos.isEmpty())
        throw EVEZuDFeException(QStringLiteral("Elemento %1 não encontrado no XML").arg(p.infElement));
    xmlNode* info = candidatos.first();
    // If the first of three candidates, each in its own parent, is signed, the second is taken.
    // The signature is looked up under the parent, so candidates sharing a parent share its
    // signature.
    for (xmlNode* n : candidatos) {
        xmlNode* existente = FilhoAssinatura(n->parent, nomeAssinatura);
        if (!existente || !AssinaturaPreenchida(existente)) {
            info = n;
            break;
        }
    }
    xmlNode* pai = info->parent;
    if (!pai || pai->type != XML_ELEMENT_NODE)
        throw EVEZuDFeException(QStringLiteral("O elemento %1 não tem elemento de documento").arg(p.infElement));

    const QString id = RegistraId(documento.get(), info, NomeOuPadrao(p.IdAttr, "Id"), erro);
    if (id.isEmpty())
        throw EVEZuDFeException(erro);
    if (!modelo)
        throw EVEZuDFeException(QStringLiteral("Modelo da assinatura não definido"));

    // Removes every signature of this name under the parent, not just the first. Unlinking comes
    // before freeing because xmlFreeNode does not detach the node from the tree.
    while (xmlNode* antiga = FilhoAssinatura(pai, nomeAssinatura)) {
        xmlUnlinkNode(antiga);
        xmlFreeNode(antiga);
    }
    xmlNode* assinatura = InsereModelo(documento.get(), pai, modelo(QStringLiteral("#") + id));
    if (!p.IdSignature.trimmed().isEmpty())
        xmlSetProp(assinatura, BAD_CAST "Id", BAD_CAST p.IdSignature.trimmed().toUtf8().constData());
    if (!p.IdSignatureValue.trimmed().isEmpty())
        if (xmlNode* valor = xmlSecFindChild(assinatura, xmlSecNodeSignatureValue, xmlSecDSigNs))
            xmlSetProp(valor, BAD_CAST "Id", BAD_CAST p.IdSignatureValue.trimmed().toUtf8().constData());

    xmlSecKeyPtr chave = ChaveXmlSec(certificado);
    if (!chave)
        throw EVEZuDFeException(QStringLiteral("Erro ao preparar a chave do certificado: ") + ErrosXmlSec());
    TContexto contexto(xmlSecDSigCtxCreate(nullptr));
    if (!contexto) {
        xmlSecKeyDestroy(chave);
        throw EVEZuDFeException(QStringLiteral("Erro ao assinar o XML: ") + ErrosXmlSec());
    }
    // From here the context owns the key and frees it with itself, so the throw below needs no
    // clean-up; until this line it had to be destroyed by hand.
    contexto->signKey = chave;
    contexto->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
    if (xmlSecDSigCtxSign(contexto.get(), assinatura) < 0)
        throw EVEZuDFeException(QStringLiteral("Erro ao assinar o XML: ") + ErrosXmlSec());
    return TextoDocumentoXml(documento.get(), TemDeclaracaoXml(xml));
}

bool VerificarAssinaturaXml(const QString& xml, QString& mensagem, const QString& infElement,
    const QString& SignatureNode, const QString& IdAttr)
{
    mensagem.clear();
    // The direct road is not told SignatureNode, so its yes counts only for the standard name. Its
    // no carries no reason and is not final.
    if (VerificaXmlDireto(xml, infElement, IdAttr) && NomeOuPadrao(SignatureNode, "Signature") == "Signature")
        return true;
    IniciaBibliotecasSeguranca();
    ErrosXmlSec();
    QString erro;
    TDocumento documento(LeDocumentoXml(xml, erro));
    if (!documento) {
        mensagem = QStringLiteral("XML inválido: ") + erro;
        return false;
    }
    const QString nomeAssinatura = NomeOuPadrao(SignatureNode, "Signature");
    QList<xmlNode*> candidatos;
    Procura(xmlDocGetRootElement(documento.get()), infElement.trimmed(), candidatos);
    if (candidatos.isEmpty()) {
        mensagem = QStringLiteral("Elemento %1 não encontrado no XML").arg(infElement);
        return false;
    }
    xmlNode* info = nullptr;
    xmlNode* assinatura = nullptr;
    // Earlier candidates without a signature are skipped. The assignment in the condition leaves
    // assinatura null when none has one, which is tested below.
    for (xmlNode* n : candidatos)
        if ((assinatura = FilhoAssinatura(n->parent, nomeAssinatura))) {
            info = n;
            break;
        }
    if (!assinatura) {
        mensagem = QStringLiteral("Assinatura não encontrada para o elemento %1").arg(infElement);
        return false;
    }
    const QString id = RegistraId(documento.get(), info, NomeOuPadrao(IdAttr, "Id"), erro);
    if (id.isEmpty()) {
        mensagem = erro;
        return false;
    }
    // A signature can be valid over some other element and then says nothing about this one, so
    // the target is settled before the cryptography.
    if (!ReferenciaCorreta(assinatura, id)) {
        mensagem = QStringLiteral("A assinatura não se refere ao elemento %1 de Id %2").arg(infElement, id);
        return false;
    }

    xmlSecKeysMngr* gerente = GerenteVerificacao();
    if (!gerente) {
        mensagem = QStringLiteral("Erro ao preparar a verificação: ") + ErrosXmlSec();
        return false;
    }
    TContexto contexto(xmlSecDSigCtxCreate(gerente));
    contexto->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    // A RetrievalMethod inside KeyInfo may not bring key data from any URI.
    contexto->keyInfoReadCtx.retrievalMethodCtx.enabledUris = xmlSecTransformUriTypeNone;
    RestringeTransformacoes(contexto.get());
    // A negative result means the check could not be carried out. A signature that merely does not
    // match returns normally, and the verdict is in status.
    if (xmlSecDSigCtxVerify(contexto.get(), assinatura) < 0) {
        mensagem = QStringLiteral("Erro ao verificar a assinatura: ") + ErrosXmlSec();
        return false;
    }
    if (contexto->status == xmlSecDSigStatusSucceeded)
        return true;
    // ReferenciaCorreta has ensured a single Reference, so item 0 is the one for infElement. If
    // its digest matches, the mismatch lies in the signature value.
    auto* referencia = static_cast<xmlSecDSigReferenceCtx*>(xmlSecPtrListGetItem(&contexto->signedInfoReferences, 0));
    if (referencia && referencia->status != xmlSecDSigStatusSucceeded)
        mensagem = QStringLiteral("DigestValue não confere: o conteúdo do elemento %1 foi alterado").arg(infElement);
    else
        mensagem = QStringLiteral("SignatureValue não confere com o certificado da assinatura");
    return false;
}

namespace {
// Built on first use, so a registration made while another source file's statics are initialised
// finds it ready, whatever the order.
TModeloAssinatura& ModeloGlobal()
{
    static TModeloAssinatura modelo;
    return modelo;
}
} // namespace

void RegistraModeloAssinatura(TModeloAssinatura modelo)
{
    ModeloGlobal() = std::move(modelo);
}

// Gives a copy, so a later registration does not change a model already taken. It is empty until
// one is registered, and the parsed road of AssinarXml throws on an empty model.
TModeloAssinatura ModeloAssinaturaRegistrado()
{
    return ModeloGlobal();
}
