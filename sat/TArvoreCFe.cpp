/*
 * Reads values out of a parsed CF-e tree by element name. TArvoreCFe holds the document, so keep
 * it alive while its nodes are in use. A reader starts at Raiz, narrows with Grupo or Filho, and
 * hands the resulting node to the typed field readers, which fetch through Texto and then convert.
 * Lookups accept a null node and find nothing, so a missing group gives the same defaults as
 * missing fields and calls can be chained without tests.
 */
#include "sat/TArvoreCFe.h"

#include "fiscal/model/EConvertError.h"
#include "fiscal/model/EVEZuXmlException.h"
#include "fiscal/model/TVEZuXmlAttribute.h"
#include "fiscal/model/TVEZuXmlNode.h"
#include "fiscal/model/TextoFiscal.h"

#include <libxml/tree.h>

#include <functional>

namespace {

// Depth-first, in document order, below `pai` (not `pai` itself).
TVEZuXmlNode* Procura(TVEZuXmlNode* pai, const std::function<bool(TVEZuXmlNode*)>& aceita, int& restantes)
{
    if (!pai)
        return nullptr;
    for (int i = 0; i < pai->Childrens().Count(); ++i) {
        TVEZuXmlNode* filho = pai->Childrens().GetItem(i);
        if (filho->NodeType() != TVEZuXmlNodeType::ntElement)
            continue;
        // The counter is shared by reference through the recursion, so matches are counted over
        // the whole subtree. A match that is not yet the n-th is still searched inside: with n =
        // 2, a matching element whose child also matches returns that child.
        if (aceita(filho) && --restantes == 0)
            return filho;
        if (TVEZuXmlNode* achado = Procura(filho, aceita, restantes))
            return achado;
    }
    return nullptr;
}

} // namespace

TArvoreCFe::TArvoreCFe(const QString& xml)
{
    documento_.LoadFromXml(xml);
    const xmlDoc* doc = documento_.XmlDoc();
    // libxml2 records a DOCTYPE in the document even when no external DTD is loaded, so the test
    // comes after parsing. Throwing here means no TArvoreCFe ever exists for such a text.
    if (doc->intSubset || doc->extSubset)
        throw EVEZuXmlException(QStringLiteral("Documento XML com DTD recusado"));
}

TVEZuXmlNode* TArvoreCFe::Grupo(TVEZuXmlNode* pai, const QString& tag, int n)
{
    int restantes = n;
    return Procura(
        pai, [&](TVEZuXmlNode* no) { return no->LocalName() == tag; }, restantes);
}

// Unlike Grupo, this counts direct children only, so an element of the same name nested deeper
// neither matches nor shifts the count.
TVEZuXmlNode* TArvoreCFe::Filho(TVEZuXmlNode* pai, const QString& tag, int n)
{
    if (!pai)
        return nullptr;
    int restantes = n;
    for (int i = 0; i < pai->Childrens().Count(); ++i) {
        TVEZuXmlNode* filho = pai->Childrens().GetItem(i);
        if (filho->NodeType() == TVEZuXmlNodeType::ntElement && filho->LocalName() == tag && --restantes == 0)
            return filho;
    }
    return nullptr;
}

namespace {

// The search goes to any depth and ignores letter case, while Grupo and Filho compare names
// exactly. Pass the narrowest group: from the root, "CNPJ" gives the first one in the document,
// whichever part it belongs to.
TVEZuXmlNode* Campo(TVEZuXmlNode* grupo, const QString& tag)
{
    int restantes = 1;
    return Procura(
        grupo, [&](TVEZuXmlNode* no) { return no->LocalName().compare(tag, Qt::CaseInsensitive) == 0; }, restantes);
}

} // namespace

QString TArvoreCFe::Texto(TVEZuXmlNode* grupo, const QString& tag)
{
    TVEZuXmlNode* no = Campo(grupo, tag);
    return no ? no->Content() : QString();
}

// Tells an element that is there but empty from one that is absent; Texto gives an empty text for
// both.
bool TArvoreCFe::Presente(TVEZuXmlNode* grupo, const QString& tag)
{
    return Campo(grupo, tag) != nullptr;
}

int TArvoreCFe::Inteiro(TVEZuXmlNode* grupo, const QString& tag)
{
    const qint64 valor = Inteiro64(grupo, tag);
    // A number outside the 32-bit range becomes 0 instead of being cut to its low bits: 3000000000
    // reads as 0.
    return valor >= INT32_MIN && valor <= INT32_MAX ? static_cast<int>(valor) : 0;
}

qint64 TArvoreCFe::Inteiro64(TVEZuXmlNode* grupo, const QString& tag)
{
    qint64 valor = 0;
    // Keeping digits only lets "01310-100" read as 1310100, but it also drops signs and
    // separators, so "12.50" would become 1250; fields with decimals go through Decimal.
    if (LeInteiro(ApenasDigitos(Texto(grupo, tag)), true, valor) != TLeituraInteiro::Ok)
        return 0;
    return valor;
}

double TArvoreCFe::Decimal(TVEZuXmlNode* grupo, const QString& tag)
{
    double valor = 0;
    return LeDecimal(AparaTexto(Texto(grupo, tag)), valor) ? valor : 0;
}

QDate TArvoreCFe::Data(TVEZuXmlNode* grupo, const QString& tag)
{
    const QString texto = AparaTexto(Texto(grupo, tag));
    if (texto.isEmpty())
        return QDate();
    const QDate data = QDate::fromString(texto, QStringLiteral("yyyyMMdd"));
    // Only an empty field counts as no date. Text that is present must be exactly eight characters
    // and a real day, so "20240230" raises.
    if (!data.isValid() || texto.size() != 8)
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(texto));
    return data;
}

QTime TArvoreCFe::Hora(TVEZuXmlNode* grupo, const QString& tag)
{
    const QString texto = AparaTexto(Texto(grupo, tag));
    if (texto.isEmpty())
        return QTime(0, 0);
    const QTime hora = QTime::fromString(texto, QStringLiteral("HHmmss"));
    if (!hora.isValid() || texto.size() != 6)
        throw EConvertError(QStringLiteral("'%1' não é uma hora válida").arg(texto));
    return hora;
}

QString TArvoreCFe::Atributo(TVEZuXmlNode* no, const QString& nome)
{
    if (!no)
        return QString();
    for (int i = 0; i < no->Attributes().Count(); ++i)
        if (no->Attributes().GetItem(i)->Name() == nome)
            return no->Attributes().GetItem(i)->Content();
    return QString();
}

QString TArvoreCFe::CNPJCPF(TVEZuXmlNode* grupo)
{
    const QString cnpj = Texto(grupo, QStringLiteral("CNPJ"));
    return cnpj.isEmpty() ? Texto(grupo, QStringLiteral("CPF")) : cnpj;
}

int TArvoreCFe::InteiroEstrito(const QString& texto)
{
    qint64 valor = 0;
    if (LeInteiro(AparaTexto(texto), false, valor) != TLeituraInteiro::Ok)
        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return static_cast<int>(valor);
}

// Every field is assigned, so a missing element, or a null group, overwrites the old value with an
// empty text and a missing CEP with 0.
void TArvoreCFe::LerEnderEmit(TVEZuXmlNode* enderEmit, TCFe::TenderEmit& endereco)
{
    endereco.xLgr = Texto(enderEmit, QStringLiteral("xLgr"));
    endereco.nro = Texto(enderEmit, QStringLiteral("nro"));
    endereco.xCpl = Texto(enderEmit, QStringLiteral("xCpl"));
    endereco.xBairro = Texto(enderEmit, QStringLiteral("xBairro"));
    endereco.xMun = Texto(enderEmit, QStringLiteral("xMun"));
    endereco.CEP = Inteiro(enderEmit, QStringLiteral("CEP"));
}

void TArvoreCFe::LerObservacao(TVEZuXmlNode* obsFisco, TCFe::TobsFiscoCollectionItem& observacao)
{
    observacao.xCampo = Atributo(obsFisco, QStringLiteral("xCampo"));
    observacao.xTexto = Texto(obsFisco, QStringLiteral("xTexto"));
}

// Takes the root because the first match anywhere below it is used. In an unsigned document Grupo
// returns null, Atributo accepts it, and all four fields end up empty.
void TArvoreCFe::LerAssinatura(TVEZuXmlNode* raiz, TSignature& assinatura)
{
    assinatura.URI = Atributo(Grupo(raiz, QStringLiteral("Reference")), QStringLiteral("URI"));
    assinatura.DigestValue = Texto(raiz, QStringLiteral("DigestValue"));
    assinatura.SignatureValue = Texto(raiz, QStringLiteral("SignatureValue"));
    assinatura.X509Certificate = Texto(raiz, QStringLiteral("X509Certificate"));
}
