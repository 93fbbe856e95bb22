#include "fiscal/model/TSignature.h"

#include "fiscal/model/TGerador.h"
#include "fiscal/model/TGeradorOpcoes.h"
#include "platform/security/AssinaturaXml.h"

namespace {

const char* const kC14N = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
const char* const kDsig = "http://www.w3.org/2000/09/xmldsig#";

QString Algoritmo(const char* elemento, const QString& uri)
{
    return QString::fromLatin1(elemento) + QStringLiteral(" Algorithm=\"") + uri + QStringLiteral("\"/");
}

// The signing layer writes new signatures over this block whenever the fiscal model is linked.
const bool kModeloRegistrado = (RegistraModeloAssinatura(ModeloAssinaturaFiscal), true);

} // namespace

TSignature::TSignature()
    : Gerador(std::make_unique<TGerador>())
{
}

TSignature::~TSignature() = default;

TSignature::TSignature(const TSignature& outra)
    : Gerador(std::make_unique<TGerador>())
{
    Assign(outra);
}

TSignature& TSignature::operator=(const TSignature& outra)
{
    Assign(outra);
    return *this;
}

void TSignature::Clear()
{
    URI.clear();
    DigestValue.clear();
    SignatureValue.clear();
    X509Certificate.clear();
}

void TSignature::Assign(const TSignature& Source)
{
    URI = Source.URI;
    DigestValue = Source.DigestValue;
    SignatureValue = Source.SignatureValue;
    X509Certificate = Source.X509Certificate;
    AlgoritmoAssinatura = Source.AlgoritmoAssinatura;
    AlgoritmoDigest = Source.AlgoritmoDigest;
}

bool TSignature::GerarXML()
{
    (void)kModeloRegistrado;
    TGerador& g = *Gerador;
    g.ArquivoFormatoXML.clear();
    g.ListaDeAlertas.clear(); // the result speaks of this block only
    g.Opcoes->TagVaziaNoFormatoResumido = false;
    const QString c14n = QString::fromLatin1(kC14N);
    const QString dsig = QString::fromLatin1(kDsig);
    g.ListaTagsSemIdentacao = QStringLiteral(
        "|Reference URI|SignatureMethod|Transform Algorithm=\"http://www.w3.org/TR|/Transforms|/Reference|");

    g.wGrupo(QStringLiteral("Signature xmlns=\"") + dsig + '"', QStringLiteral("XS01"));
    g.wGrupo(QStringLiteral("SignedInfo"), QStringLiteral("XS02"));
    g.wGrupo(Algoritmo("CanonicalizationMethod", c14n), QStringLiteral("XS03"));
    g.wGrupo(Algoritmo("SignatureMethod", AlgoritmoAssinatura), QStringLiteral("XS05"));
    g.wGrupo(QStringLiteral("Reference") + AtributoXML(QStringLiteral("URI"), URI), QStringLiteral("XS07"));
    g.wGrupo(QStringLiteral("Transforms"), QStringLiteral("XS10"));
    g.wGrupo(Algoritmo("Transform", dsig + QStringLiteral("enveloped-signature")), QStringLiteral("SX12"));
    g.wGrupo(Algoritmo("Transform", c14n), QStringLiteral("SX12"));
    g.wGrupo(QStringLiteral("/Transforms"));
    g.wGrupo(Algoritmo("DigestMethod", AlgoritmoDigest), QStringLiteral("XS15"));
    g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("XS17"), QStringLiteral("DigestValue"), 0, 999, 1, DigestValue,
        QStringLiteral("Digest Value"), false);
    g.wGrupo(QStringLiteral("/Reference"));
    g.wGrupo(QStringLiteral("/SignedInfo"));
    g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("XS18"), QStringLiteral("SignatureValue"), 0, 999, 1, SignatureValue,
        QStringLiteral("Signature Value"), false);
    g.wGrupo(QStringLiteral("KeyInfo"), QStringLiteral("XS19"));
    g.wGrupo(QStringLiteral("X509Data"), QStringLiteral("XS20"));
    g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("XS21"), QStringLiteral("X509Certificate"), 0, 999, 1, X509Certificate,
        QStringLiteral("X509 Certificate"), false);
    g.wGrupo(QStringLiteral("/X509Data"));
    g.wGrupo(QStringLiteral("/KeyInfo"));
    g.wGrupo(QStringLiteral("/Signature"));
    return g.ListaDeAlertas.isEmpty();
}

QString ModeloAssinaturaFiscal(const QString& URI)
{
    TSignature assinatura;
    assinatura.URI = URI;
    assinatura.GerarXML();
    return assinatura.Gerador->ArquivoFormatoXML;
}
