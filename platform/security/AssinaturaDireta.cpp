/*
 * Signs and verifies enveloped RSA-SHA1 signatures by composing their canonical text directly.
 * Both signing functions share the check of the parameters, the filling of the template and the
 * final splice; one parses the document, the other takes canonical bytes handed over with it.
 * Verification rebuilds the Signature it expects, compares it byte for byte with the one found,
 * and only then checks digest and key. The signing functions set their output just before
 * returning true, so on false the caller's text is unchanged.
 */
#include "platform/security/AssinaturaDireta.h"

#include "platform/security/BibliotecasSeguranca.h"
#include "platform/security/TCertificadoA1.h"
#include "platform/security/TLeitorXmlSimples.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <QHash>

#include <memory>
#include <mutex>

namespace {

const QByteArray kDsig = QByteArrayLiteral("http://www.w3.org/2000/09/xmldsig#");
const QByteArray kC14N = QByteArrayLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
const QByteArray kDeclaracao = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// Lets the unique_ptr below free the OpenSSL context on every way out of a function.
struct TLiberaContexto {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using TContextoDigest = std::unique_ptr<EVP_MD_CTX, TLiberaContexto>;

// The SignedInfo of the standard enveloped signature in canonical form; as the apex of the
// node-set it carries the namespace it inherits from Signature.
QByteArray SignedInfoCanonico(const QByteArray& uri, const QByteArray& digest, bool apice)
{
    // These bytes are hashed for signing and compared for verifying, so one blank more or another
    // attribute order would break both. Canonical form has no self-closing tags, hence the
    // explicit end tags. Inside Signature the namespace is already declared and canonical form
    // does not repeat it, which is the case of apice false.
    return (apice ? QByteArrayLiteral("<SignedInfo xmlns=\"") + kDsig + QByteArrayLiteral("\">")
                  : QByteArrayLiteral("<SignedInfo>"))
        + QByteArrayLiteral("<CanonicalizationMethod Algorithm=\"") + kC14N
        + QByteArrayLiteral("\"></CanonicalizationMethod><SignatureMethod Algorithm=\"") + kDsig
        + QByteArrayLiteral("rsa-sha1\"></SignatureMethod><Reference URI=\"") + uri
        + QByteArrayLiteral("\"><Transforms><Transform Algorithm=\"") + kDsig
        + QByteArrayLiteral("enveloped-signature\"></Transform><Transform Algorithm=\"") + kC14N
        + QByteArrayLiteral("\"></Transform></Transforms><DigestMethod Algorithm=\"") + kDsig
        + QByteArrayLiteral("sha1\"></DigestMethod><DigestValue>") + digest
        + QByteArrayLiteral("</DigestValue></Reference></SignedInfo>");
}

// Serves two comparisons: with empty parts it is the form a standard template must have, and with
// the parts read from a document it is the form that verification expects.
QByteArray SignatureCanonica(
    const QByteArray& uri, const QByteArray& digest, const QByteArray& valor, const QByteArray& certificado)
{
    return QByteArrayLiteral("<Signature xmlns=\"") + kDsig + QByteArrayLiteral("\">")
        + SignedInfoCanonico(uri, digest, false) + QByteArrayLiteral("<SignatureValue>") + valor
        + QByteArrayLiteral("</SignatureValue><KeyInfo><X509Data><X509Certificate>") + certificado
        + QByteArrayLiteral("</X509Certificate></X509Data></KeyInfo></Signature>");
}

// An Id that needs no escaping in an attribute.
bool IdSimples(const QByteArray& id)
{
    if (id.trimmed().isEmpty() || id.trimmed() != id)
        return false;
    // These are the characters that canonical form replaces by references inside an attribute
    // value. With none of them present, the same bytes serve as the Id read, the reference URI and
    // the canonical text.
    for (const char c : id)
        if (c == '&' || c == '<' || c == '"' || c == '\t' || c == '\n' || c == '\r')
            return false;
    return true;
}

QByteArray Sha1(const QByteArray& dados)
{
    unsigned char resumo[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    const EVP_MD* sha1 = AlgoritmoSha1();
    // Failure gives an empty array, which cannot be confused with a digest, as a SHA-1 has 20
    // bytes.
    if (!sha1 || EVP_Digest(dados.constData(), static_cast<size_t>(dados.size()), resumo, &tamanho, sha1, nullptr) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(resumo), static_cast<qsizetype>(tamanho));
}

bool ChaveRsa(EVP_PKEY* chave)
{
    return chave && EVP_PKEY_get_base_id(chave) == EVP_PKEY_RSA;
}

bool ConfereRsaSha1(EVP_PKEY* chave, const QByteArray& dados, const QByteArray& assinatura)
{
    // EVP_DigestVerify gives 0 for a signature that does not match and may give a negative number
    // on an error, so only an exact 1 counts as a match.
    TContextoDigest contexto(EVP_MD_CTX_new());
    return contexto && EVP_DigestVerifyInit(contexto.get(), nullptr, AlgoritmoSha1(), nullptr, chave) == 1
        && EVP_DigestVerify(contexto.get(), reinterpret_cast<const unsigned char*>(assinatura.constData()),
               static_cast<size_t>(assinatura.size()), reinterpret_cast<const unsigned char*>(dados.constData()),
               static_cast<size_t>(dados.size()))
        == 1;
}

// The public keys of the certificates that signatures carried, read once per certificate for the
// life of the process (a few stores' certificates at most; the cache starts over past that).
class TChavesCertificados {
public:
    ~TChavesCertificados() { Limpa(); }
    // The key stays the property of the cache, and callers must not free it. Null means that the
    // bytes are no readable certificate; such a failure is not remembered, so the same bytes are
    // parsed again next time.
    EVP_PKEY* Chave(const QByteArray& der)
    {
        // Held from the lookup to the insertion, so that two threads bringing the same new
        // certificate cannot both insert it and lose one of the keys.
        const std::lock_guard<std::mutex> trava(mutex_);
        if (EVP_PKEY* chave = chaves_.value(der))
            return chave;
        const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
        X509* certificado = d2i_X509(nullptr, &bytes, static_cast<long>(der.size()));
        // X509_get_pubkey hands out a reference of its own, which stays good after the certificate
        // is freed. X509_free accepts null, so a failed parse needs no branch.
        EVP_PKEY* chave = certificado ? X509_get_pubkey(certificado) : nullptr;
        X509_free(certificado);
        if (!chave)
            return nullptr;
        // Emptied before the insertion, or the new key would be freed with the old ones. The 33rd
        // different certificate finds 32 entries and becomes the first of a fresh cache.
        if (chaves_.size() >= 32)
            Limpa();
        chaves_.insert(der, chave);
        return chave;
    }

private:
    // Does not lock: Chave calls it with mutex_ already held, and a std::mutex cannot be locked
    // twice by the same thread.
    void Limpa()
    {
        for (EVP_PKEY* chave : std::as_const(chaves_))
            EVP_PKEY_free(chave);
        chaves_.clear();
    }
    std::mutex mutex_;
    QHash<QByteArray, EVP_PKEY*> chaves_;
};

TChavesCertificados& ChavesCertificados()
{
    static TChavesCertificados chaves;
    return chaves;
}

// The text without its XML declaration when it has the one that libxml2 writes back; whether it
// had it in `declaracao`. False for any other start.
bool Corpo(const QByteArray& texto, QByteArray& corpo, bool& declaracao)
{
    declaracao = texto.startsWith("<?");
    if (!declaracao) {
        corpo = texto;
        return true;
    }
    // Only this exact declaration is taken, because ComAssinatura writes the same constant back
    // and any other one would come out changed.
    if (!texto.startsWith(kDeclaracao))
        return false;
    qsizetype i = kDeclaracao.size();
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\n' || texto[i] == '\t'))
        ++i;
    corpo = texto.mid(i);
    return true;
}

// The only element of that name, or -1.
int Unico(const TLeitorXmlSimples& leitor, std::string_view nome)
{
    int achado = -1;
    for (int e = 0; e < leitor.Quantidade(); ++e)
        if (leitor.Nome(e) == nome) {
            // With two matches no choice is made, so an element cannot be signed or verified in
            // place of its namesake.
            if (achado >= 0)
                return -1;
            achado = e;
        }
    return achado;
}

bool Contem(const TLeitorXmlSimples& leitor, std::string_view nome)
{
    for (int e = 0; e < leitor.Quantidade(); ++e)
        if (leitor.Nome(e) == nome)
            return true;
    return false;
}

// How many elements carry the attribute with this value.
int ContaId(const TLeitorXmlSimples& leitor, std::string_view atributo, std::string_view valor)
{
    int total = 0;
    for (int e = 0; e < leitor.Quantidade(); ++e)
        for (int a = 0; a < leitor.QuantidadeAtributos(e); ++a)
            if (leitor.NomeAtributo(e, a) == atributo && leitor.ValorAtributo(e, a) == valor)
                ++total;
    return total;
}

// The first element of that name below `ancestral`, or -1.
int Descendente(const TLeitorXmlSimples& leitor, int ancestral, std::string_view nome)
{
    for (int e = ancestral + 1; e < leitor.Quantidade(); ++e) {
        // Relies on elements being numbered in document order, parents before children. With
        // ancestor 2, element 4 whose parent is 3, itself a child of 2, climbs to 2 and is inside;
        // element 5 with parent 0 stops at 0, and the search ends there.
        int pai = leitor.Pai(e);
        while (pai > ancestral)
            pai = leitor.Pai(pai);
        if (pai != ancestral)
            return -1; // past the end of the ancestor's content
        if (leitor.Nome(e) == nome)
            return e;
    }
    return -1;
}

// Makes a copy, so the bytes do not depend on the buffer that the view points into.
QByteArray Bytes(std::string_view texto)
{
    return QByteArray(texto.data(), static_cast<qsizetype>(texto.size()));
}

QByteArray Base64Estrito(const QByteArray& texto)
{
    // Blanks and line breaks count as errors too, so wrapped Base64 gives an empty result and not
    // a partial one.
    const auto r = QByteArray::fromBase64Encoding(texto, QByteArray::AbortOnBase64DecodingErrors);
    return r ? *r : QByteArray();
}

QString NomeOuPadrao(const QString& nome, const char* padrao)
{
    return nome.trimmed().isEmpty() ? QString::fromLatin1(padrao) : nome.trimmed();
}

// "#" + the Id of the signed element, which the document carries once; empty when it has none
// that the direct road takes.
QByteArray UriDoElemento(const TLeitorXmlSimples& leitor, int elemento, const QString& IdAttr)
{
    const std::string nomeId = NomeOuPadrao(IdAttr, "Id").toUtf8().toStdString();
    std::string_view valorId;
    // The count runs over the whole document, since a reference by Id has to lead to one element.
    // If another element carries the same value, the total is 2 and the result is empty.
    if (!leitor.Atributo(elemento, nomeId, valorId) || ContaId(leitor, nomeId, valorId) != 1)
        return QByteArray();
    const QByteArray id = Bytes(valorId);
    return IdSimples(id) ? '#' + id : QByteArray();
}

} // namespace

namespace {

// The parameters and key of the standard enveloped signature that the direct roads make.
bool AssinaturaPadrao(
    const TParametrosAssinatura& p, const TCertificadoA1& certificado, const TModeloAssinatura& modelo)
{
    // SignatureCanonica writes a fixed element name and no Id attributes, so parameters asking for
    // either cannot be served here. The key must be RSA because SignedInfo names rsa-sha1 as its
    // method.
    return modelo && ChaveRsa(certificado.Chave()) && NomeOuPadrao(p.SignatureNode, "Signature") == "Signature"
        && p.IdSignature.trimmed().isEmpty() && p.IdSignatureValue.trimmed().isEmpty()
        && !p.infElement.trimmed().isEmpty();
}

// The Signature element of the signed element's canonical bytes: the template as libxml2 writes
// it, its three empty elements filled as xmlsec fills them. Empty when the template is not the
// standard one or the signature fails.
QByteArray AssinaturaPreenchida(const QByteArray& uri, const QByteArray& canonico, const TCertificadoA1& certificado,
    const TModeloAssinatura& modelo, const std::function<void()>& durante = {})
{
    TLeitorXmlSimples leitorModelo;
    // The template must equal, in canonical form, the standard Signature with this URI and empty
    // digest, value and certificate. That equality is what allows SignedInfo to be hashed from
    // SignedInfoCanonico without reading it from the template.
    if (!leitorModelo.Le(modelo(QString::fromUtf8(uri)).toUtf8())
        || leitorModelo.Canonico(0) != SignatureCanonica(uri, {}, {}, {}))
        return QByteArray();

    IniciaBibliotecasSeguranca();
    // The element's digest is taken with the signature, on the thread that signs, when there is
    // work to do alongside.
    QByteArray digest;
    // Order matters inside: SignedInfo contains the element's digest, so the element is hashed
    // first. The lambda also fills digest as a side effect, which the code after AssinaResumoSha1
    // depends on.
    const auto resumo = [&] {
        digest = Sha1(canonico).toBase64();
        return Sha1(SignedInfoCanonico(uri, digest, true));
    };
    const QByteArray valor = certificado.AssinaResumoSha1(resumo, durante).toBase64();
    const QByteArray der = certificado.DERBase64();
    if (digest.isEmpty() || valor.isEmpty() || der.isEmpty())
        return QByteArray();

    QByteArray assinatura = Bytes(leitorModelo.Serializado());
    // Goes from the last element to the first because each replacement changes the length of the
    // text, and the offsets of leitorModelo then hold only for what lies before it. Going
    // forwards, a DigestValue filled with its 28 characters would already put the noted place of
    // SignatureValue out of step.
    for (int e = leitorModelo.Quantidade() - 1; e >= 0; --e) {
        const std::string_view nome = leitorModelo.Nome(e);
        const QByteArray* conteudo = nome == "DigestValue" ? &digest
            : nome == "SignatureValue"                     ? &valor
            : nome == "X509Certificate"                    ? &der
                                                           : nullptr;
        if (conteudo)
            assinatura.replace(leitorModelo.SerialInicio(e), leitorModelo.SerialFim(e) - leitorModelo.SerialInicio(e),
                '<' + Bytes(nome) + '>' + *conteudo + "</" + Bytes(nome) + '>');
    }
    return assinatura;
}

// The signed text: the document with the Signature as the last child of its root element, whose
// end tag starts at `fechamento`, and the declaration around it as libxml2 writes it back.
QString ComAssinatura(std::string_view documento, qsizetype fechamento, const QByteArray& assinatura, bool declaracao)
{
    QByteArray texto;
    // The 2 stands for the line breaks after the declaration and at the end, which are written
    // only when there is a declaration.
    texto.reserve(static_cast<qsizetype>(documento.size()) + assinatura.size() + kDeclaracao.size() + 2);
    if (declaracao)
        texto += kDeclaracao + '\n';
    texto.append(documento.data(), fechamento);
    texto += assinatura;
    texto.append(documento.data() + fechamento, static_cast<qsizetype>(documento.size()) - fechamento);
    if (declaracao)
        texto += '\n';
    return QString::fromUtf8(texto);
}

} // namespace

bool AssinaXmlDireto(const QString& xml, const TParametrosAssinatura& p, const TCertificadoA1& certificado,
    const TModeloAssinatura& modelo, QString& assinado)
{
    if (!AssinaturaPadrao(p, certificado, modelo))
        return false;
    QByteArray corpo;
    bool declaracao = false;
    TLeitorXmlSimples leitor;
    if (!Corpo(xml.toUtf8(), corpo, declaracao) || !leitor.Le(corpo) || Contem(leitor, "Signature"))
        return false; // signing again is for the general road
    // The signed element must be a direct child of the root: the Signature goes in as the root's
    // last child and so becomes its sibling, which is the layout VerificaXmlDireto requires.
    const int info = Unico(leitor, p.infElement.trimmed().toUtf8().toStdString());
    if (info < 0 || leitor.Pai(info) != 0
        || (!p.docElement.trimmed().isEmpty() && leitor.Nome(0) != p.docElement.trimmed().toUtf8().toStdString()))
        return false;
    const QByteArray uri = UriDoElemento(leitor, info, p.IdAttr);
    if (uri.isEmpty())
        return false;
    // The canonical bytes are taken before the Signature is inserted; since it goes outside the
    // signed element, they are the same in the finished document.
    const QByteArray assinatura = AssinaturaPreenchida(uri, leitor.Canonico(info), certificado, modelo);
    if (assinatura.isEmpty())
        return false;
    const std::string& documento = leitor.Serializado();
    // The root's end tag is its name plus three characters, "</" and ">". For a root named "doc"
    // the Signature therefore goes in 6 characters before SerialFim(0).
    assinado = ComAssinatura(
        documento, leitor.SerialFim(0) - static_cast<qsizetype>(leitor.Nome(0).size()) - 3, assinatura, declaracao);
    return true;
}

bool AssinaXmlEntregue(const QString& xml, const TParametrosAssinatura& p, const TElementoCanonico& entregue,
    const TCertificadoA1& certificado, const TModeloAssinatura& modelo, QString& assinado,
    const std::function<void()>& durante)
{
    // No parsing is done here, so the description handed over has to agree with the parameters on
    // element, root and Id attribute. An empty docElement accepts any root, and an empty IdAttr
    // stands for "Id".
    if (!entregue.Valido() || !AssinaturaPadrao(p, certificado, modelo) || p.infElement.trimmed() != entregue.Nome
        || (!p.docElement.trimmed().isEmpty() && p.docElement.trimmed() != entregue.Raiz)
        || NomeOuPadrao(p.IdAttr, "Id") != "Id" || !IdSimples(entregue.Id))
        return false;
    // Only the very text the writer vouches for, with or without the declaration libxml2 writes.
    const qsizetype declaracao = QStringView(xml).startsWith(QLatin1StringView(kDeclaracao)) ? kDeclaracao.size() : 0;
    // Unlike Corpo, this skips nothing after the declaration: a line break there must be part of
    // Escrito too, or the texts differ.
    if (QStringView(xml).sliced(declaracao) != entregue.Escrito)
        return false;
    const QByteArray fimRaiz = "</" + entregue.Raiz.toUtf8() + '>';
    // The place for the Signature is counted back from the end by the length of this tag, so the
    // text must close with exactly that, with no blank or line break after it.
    if (!entregue.Texto.endsWith(fimRaiz))
        return false;
    const QByteArray assinatura
        = AssinaturaPreenchida('#' + entregue.Id, entregue.Canonico, certificado, modelo, durante);
    if (assinatura.isEmpty())
        return false;
    assinado = ComAssinatura(std::string_view(entregue.Texto.constData(), static_cast<size_t>(entregue.Texto.size())),
        entregue.Texto.size() - fimRaiz.size(), assinatura, declaracao > 0);
    return true;
}

bool VerificaXmlDireto(const QString& xml, const QString& infElement, const QString& IdAttr)
{
    QByteArray corpo;
    bool declaracao = false;
    TLeitorXmlSimples leitor;
    if (infElement.trimmed().isEmpty() || !Corpo(xml.toUtf8(), corpo, declaracao) || !leitor.Le(corpo))
        return false;
    const int info = Unico(leitor, infElement.trimmed().toUtf8().toStdString());
    // The Signature must be the only one in the document, stand beside the signed element and
    // belong to the signature namespace. A signed element that is the root has no parent to share,
    // and is refused.
    const int assinatura = Unico(leitor, "Signature");
    if (info < 0 || assinatura < 0 || leitor.Pai(info) < 0 || leitor.Pai(assinatura) != leitor.Pai(info)
        || leitor.Namespace(assinatura) != kDsig.toStdString())
        return false;
    const QByteArray uri = UriDoElemento(leitor, info, IdAttr);
    if (uri.isEmpty())
        return false;

    const auto texto = [&](const char* nome) {
        const int e = Descendente(leitor, assinatura, nome);
        return e < 0 ? QByteArray() : Bytes(leitor.Texto(e));
    };
    const QByteArray digest = texto("DigestValue");
    const QByteArray valor = texto("SignatureValue");
    const QByteArray certificado = texto("X509Certificate");
    // The values just read are put back into the standard form, which must equal the document's
    // Signature byte for byte. Extra elements, other algorithms or a reference to another Id make
    // it differ, as does a missing part, which reads as empty text. After this match the
    // SignedInfo can be rebuilt below without being cut out of the document.
    if (leitor.Canonico(assinatura) != SignatureCanonica(uri, digest, valor, certificado))
        return false;

    IniciaBibliotecasSeguranca();
    const QByteArray der = Base64Estrito(certificado);
    const QByteArray bytesValor = Base64Estrito(valor);
    EVP_PKEY* chave = der.isEmpty() ? nullptr : ChavesCertificados().Chave(der);
    // The cheap tests come first, so an unreadable certificate or a key of another kind ends the
    // check before any hashing. The digest then ties the element to SignedInfo, and the signature
    // ties SignedInfo to the key. The signed bytes are those with apice true, the same form that
    // was hashed for signing.
    return ChaveRsa(chave) && !bytesValor.isEmpty() && Base64Estrito(digest) == Sha1(leitor.Canonico(info))
        && ConfereRsaSha1(chave, SignedInfoCanonico(uri, digest, true), bytesValor);
}
