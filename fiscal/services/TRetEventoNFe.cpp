/*
 * Reads an event, the authority's answer to it, or a processed event that holds both, from the
 * text in Leitor.Arquivo. LerXml locates the two parts in the parsed tree: LeEvento fills
 * InfEvento and the signature from the event, and LeResposta adds one entry to retEvento for each
 * infEvento of the answer. Names are searched at any depth and without regard to case, so wrappers
 * around these parts do not matter. Dates of the event and of its registration need the document's
 * key or the organ, which are therefore read before them.
 */
#include "fiscal/services/TRetEventoNFe.h"

#include "fiscal/model/ConversaoEventos.h"
#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/TVEZuXmlNode.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/RespostaSoap.h"

#include <vector>

namespace {

// Compares the local name, so a namespace prefix makes no difference, and ignores case.
bool EhElemento(const TVEZuXmlNode* no, const QString& nome)
{
    return no->NodeType() == TVEZuXmlNodeType::ntElement && no->LocalName().compare(nome, Qt::CaseInsensitive) == 0;
}

// The elements of that local name inside the node, in document order (matches are not searched
// into).
void Procura(const TVEZuXmlNode* no, const QString& nome, std::vector<const TVEZuXmlNode*>& achados, bool primeiro)
{
    const TVEZuXMLNodeList& filhos = no->Childrens();
    for (int i = 0; i < filhos.Count(); ++i) {
        // Tested on every turn, because the match may have been found inside the previous child by
        // the recursion; its siblings are then left alone.
        if (primeiro && !achados.empty())
            return;
        const TVEZuXmlNode* filho = filhos.GetItem(i);
        if (filho->NodeType() != TVEZuXmlNodeType::ntElement)
            continue;
        // A match is collected and not entered, so an element of the same name nested in it is not
        // listed a second time.
        if (EhElemento(filho, nome))
            achados.push_back(filho);
        else
            Procura(filho, nome, achados, primeiro);
    }
}

// The first element of that name inside the node, the node itself included.
const TVEZuXmlNode* Primeiro(const TVEZuXmlNode* no, const QString& nome)
{
    if (!no)
        return nullptr;
    // Lets a text whose root already is the wanted element be read like one that wraps it.
    if (EhElemento(no, nome))
        return no;
    std::vector<const TVEZuXmlNode*> achados;
    Procura(no, nome, achados, true);
    return achados.empty() ? nullptr : achados.front();
}

// The text of the first element of that name anywhere inside the node.
QString Texto(const TVEZuXmlNode* no, const QString& nome)
{
    // Primeiro may return the starting node itself. That counts as not found here, so asking a
    // node for its own name gives an empty text, not its whole content.
    const TVEZuXmlNode* achado = no ? Primeiro(no, nome) : nullptr;
    return achado && achado != no ? achado->Content().trimmed() : QString();
}

// Joins the digits of the text and drops everything else: "nº 12" gives 12, and a text without
// digits gives 0.
int Inteiro(const TVEZuXmlNode* no, const QString& nome)
{
    const QString texto = Texto(no, nome);
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit())
            digitos += c;
    // Nine digits are at most 999999999, which fits an int; a longer run is cut and does not
    // overflow into 0.
    return digitos.left(9).toInt();
}

// Expects a point as decimal separator; an absent or unreadable value gives 0.
double Decimal(const TVEZuXmlNode* no, const QString& nome)
{
    return Texto(no, nome).toDouble();
}

// Judges by the text, so an empty CNPJ element also gives way to the CPF.
QString CNPJCPF(const TVEZuXmlNode* no)
{
    const QString cnpj = Texto(no, QStringLiteral("CNPJ"));
    return cnpj.isEmpty() ? Texto(no, QStringLiteral("CPF")) : cnpj;
}

// A date-time of the event or of its answer on the clock of the document it is about (the zone
// its emission is written in), whatever offset the authority wrote: a receipt then shows the
// document's emission, the event and its registration in one zone. Without a key, the organ's state.
QDateTime DataHoraDoDocumento(const TVEZuXmlNode* no, const QString& nome, const QString& chave, int cOrgao)
{
    // The key begins with the two-digit code of the state, so two digits are enough to choose the
    // zone: a key starting with 35 is read on the clock of state 35.
    return ApenasDigitos(chave).size() >= 2 ? DataHoraRespostaNoFusoDaChave(no, nome, chave)
                                            : DataHoraRespostaNoFusoDaUF(no, nome, cOrgao);
}

// Fills inf from the event's infEvento and assinatura from its Signature. Either may be missing,
// and its target then stays untouched.
void LeEvento(const TVEZuXmlNode* evento, TInfEvento& inf, TSignature& assinatura)
{
    bool ok = false;
    if (const TVEZuXmlNode* dados = Primeiro(evento, QStringLiteral("infEvento"))) {
        inf.id = AtributoResposta(dados, QStringLiteral("Id"));
        // Set before dhEvento, which falls back on the organ's state when there is no key.
        inf.SetcOrgao(Inteiro(dados, QStringLiteral("cOrgao")));
        inf.tpAmb = StrToTipoAmbiente(ok, Texto(dados, QStringLiteral("tpAmb")));
        // Here the presence of the element decides, not its text: the CPF is read when there is no
        // CNPJ element.
        inf.CNPJ = FilhoResposta(dados, QStringLiteral("CNPJ")) ? TextoResposta(dados, QStringLiteral("CNPJ"))
                                                                : TextoResposta(dados, QStringLiteral("CPF"));
        // Must precede dhEvento, whose zone comes from this key.
        inf.chNFe = TextoResposta(dados, QStringLiteral("chNFe"));
        inf.dhEvento = DataHoraDoDocumento(dados, QStringLiteral("dhEvento"), inf.chNFe, inf.cOrgao());
        inf.tpEvento = StrToTpEventoNFe(ok, TextoResposta(dados, QStringLiteral("tpEvento")));
        inf.nSeqEvento = InteiroResposta(dados, QStringLiteral("nSeqEvento"));
        inf.versaoEvento = VersaoEventoLida(TextoResposta(dados, QStringLiteral("verEvento")));
        // The details of all event kinds are read in one pass; a field that the kind at hand does
        // not have simply comes out empty or zero.
        if (const TVEZuXmlNode* det = FilhoResposta(dados, QStringLiteral("detEvento"))) {
            TDetEvento& d = inf.detEvento;
            d.descEvento = Texto(det, QStringLiteral("descEvento"));
            d.xCorrecao = Texto(det, QStringLiteral("xCorrecao"));
            d.SetxCondUso(Texto(det, QStringLiteral("xCondUso")));
            d.nProt = Texto(det, QStringLiteral("nProt"));
            d.xJust = Texto(det, QStringLiteral("xJust"));
            d.cOrgaoAutor = Inteiro(det, QStringLiteral("cOrgaoAutor"));
            d.tpAutor = StrToTipoAutor(ok, Texto(det, QStringLiteral("tpAutor")));
            d.verAplic = Texto(det, QStringLiteral("verAplic"));
            d.dhEmi = DataHoraResposta(det, QStringLiteral("dhEmi"));
            d.tpNF = StrToTipoNFe(ok, Texto(det, QStringLiteral("tpNF")));
            d.IE = Texto(det, QStringLiteral("IE"));
            d.dhEntrega = DataHoraResposta(det, QStringLiteral("dhEntrega"));
            d.nDoc = Texto(det, QStringLiteral("nDoc"));
            d.xNome = Texto(det, QStringLiteral("xNome"));
            d.latGPS = Decimal(det, QStringLiteral("latGPS"));
            d.longGPS = Decimal(det, QStringLiteral("longGPS"));
            d.hashComprovante = Texto(det, QStringLiteral("hashComprovante"));
            d.dhHashComprovante = DataHoraResposta(det, QStringLiteral("dhHashComprovante"));
            d.nProtEvento = Texto(det, QStringLiteral("nProtEvento"));
            d.tpAutorizacao = StrToAutorizacao(ok, Texto(det, QStringLiteral("tpAutorizacao")));
            d.dhTentativaEntrega = DataHoraResposta(det, QStringLiteral("dhTentativaEntrega"));
            d.nTentativa = Inteiro(det, QStringLiteral("nTentativa"));
            d.tpMotivo = StrTotpMotivo(ok, Texto(det, QStringLiteral("tpMotivo")));
            d.xJustMotivo = Texto(det, QStringLiteral("xJustMotivo"));
            d.hashTentativaEntrega = Texto(det, QStringLiteral("hashTentativaEntrega"));
            d.dhHashTentativaEntrega = DataHoraResposta(det, QStringLiteral("dhHashTentativaEntrega"));
            // The totals vNF, vICMS and vST lie inside dest in the XML, although they are stored
            // on the event's details and not on the recipient.
            if (const TVEZuXmlNode* dest = FilhoResposta(det, QStringLiteral("dest"))) {
                d.dest.UF = Texto(dest, QStringLiteral("UF"));
                d.dest.CNPJCPF = CNPJCPF(dest);
                d.dest.idEstrangeiro = Texto(dest, QStringLiteral("idEstrangeiro"));
                d.dest.IE = Texto(dest, QStringLiteral("IE"));
                d.vNF = Decimal(dest, QStringLiteral("vNF"));
                d.vICMS = Decimal(dest, QStringLiteral("vICMS"));
                d.vST = Decimal(dest, QStringLiteral("vST"));
            }
            // Several parties may be authorised to fetch the document, so all autXML elements are
            // collected, not just the first.
            std::vector<const TVEZuXmlNode*> autorizados;
            Procura(det, QStringLiteral("autXML"), autorizados, false);
            for (const TVEZuXmlNode* aut : autorizados)
                d.autXML.New().CNPJCPF = CNPJCPF(aut);
        }
    }
    // The signature is looked for as a child of the event, beside infEvento; its parts lie deeper
    // and are searched for at any depth.
    if (const TVEZuXmlNode* sig = FilhoResposta(evento, QStringLiteral("Signature"))) {
        assinatura.URI = AtributoResposta(Primeiro(sig, QStringLiteral("Reference")), QStringLiteral("URI"));
        assinatura.DigestValue = Texto(sig, QStringLiteral("DigestValue"));
        assinatura.SignatureValue = Texto(sig, QStringLiteral("SignatureValue"));
        assinatura.X509Certificate = Texto(sig, QStringLiteral("X509Certificate"));
    }
}

// Reads one infEvento of the answer into r. An answer to a batch has one for each event, so this
// runs once per event.
void LeResposta(const TVEZuXmlNode* dados, TRetInfEvento& r)
{
    bool ok = false;
    // Keeps this part as a document of its own, with declaration, encoded in UTF-8.
    r.XML = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + ElementoAvulso(dados).toUtf8();
    r.Id = AtributoResposta(dados, QStringLiteral("Id"));
    r.tpAmb = StrToTipoAmbiente(ok, TextoResposta(dados, QStringLiteral("tpAmb")));
    r.verAplic = TextoResposta(dados, QStringLiteral("verAplic"));
    r.cOrgao = InteiroResposta(dados, QStringLiteral("cOrgao"));
    r.cStat = InteiroResposta(dados, QStringLiteral("cStat"));
    r.xMotivo = TextoResposta(dados, QStringLiteral("xMotivo"));
    r.chNFe = TextoResposta(dados, QStringLiteral("chNFe"));
    r.tpEvento = StrToTpEventoNFe(ok, TextoResposta(dados, QStringLiteral("tpEvento")));
    r.xEvento = TextoResposta(dados, QStringLiteral("xEvento"));
    r.nSeqEvento = InteiroResposta(dados, QStringLiteral("nSeqEvento"));
    r.CNPJDest = TextoResposta(dados, QStringLiteral("CNPJDest"));
    // A recipient who is a person is identified by CPF; the number goes into the same field.
    if (r.CNPJDest.isEmpty())
        r.CNPJDest = TextoResposta(dados, QStringLiteral("CPFDest"));
    r.emailDest = TextoResposta(dados, QStringLiteral("emailDest"));
    r.cOrgaoAutor = InteiroResposta(dados, QStringLiteral("cOrgaoAutor"));
    // Comes after chNFe and cOrgao, since one of them decides the zone.
    r.dhRegEvento = DataHoraDoDocumento(dados, QStringLiteral("dhRegEvento"), r.chNFe, r.cOrgao);
    r.nProt = TextoResposta(dados, QStringLiteral("nProt"));
    // The pending keys repeat, one per element, and each becomes an entry of its own.
    std::vector<const TVEZuXmlNode*> pendentes;
    Procura(dados, QStringLiteral("chNFePend"), pendentes, false);
    for (const TVEZuXmlNode* pendente : pendentes)
        r.chNFePend.New().ChavePend = pendente->Content().trimmed();
}

} // namespace

// Brings the version to two decimals, so that "1", "1.0" and "1.00" all give "1.00". A text that
// is no number, the empty one included, is returned trimmed.
QString VersaoEventoLida(const QString& verEvento)
{
    bool ok = false;
    const double valor = verEvento.trimmed().toDouble(&ok);
    return ok ? QString::number(valor, 'f', 2) : verEvento.trimmed();
}

bool TRetEventoNFe::LerXml()
{
    try {
        TVEZuXmlDocument documento;
        CarregaResposta(documento, Leitor.Arquivo);
        const TVEZuXmlNode* raiz = documento.Root();
        // The search includes the root, so a bare evento is found as well as one inside a
        // processed event.
        const TVEZuXmlNode* evento = Primeiro(raiz, QStringLiteral("evento"));
        if (evento)
            LeEvento(evento, InfEvento, signature);
        // The batch answer is tried first because it contains retEvento elements: looking for
        // those first would pick an inner one and lose the batch's own status and the other
        // events.
        const TVEZuXmlNode* resposta = Primeiro(raiz, QStringLiteral("retEnvEvento"));
        if (!resposta)
            resposta = Primeiro(raiz, QStringLiteral("retEvento"));
        // A text with just an event is a successful reading; false means that neither part was
        // found.
        if (!resposta)
            return evento != nullptr;
        bool ok = false;
        versao = AtributoResposta(resposta, QStringLiteral("versao"));
        idLote = Texto(resposta, QStringLiteral("idLote")).toLongLong();
        tpAmb = StrToTipoAmbiente(ok, Texto(resposta, QStringLiteral("tpAmb")));
        // Texto returns the first match in document order. In a batch answer that is the batch's
        // own field, which precedes the events; in a single retEvento it is the one inside
        // infEvento.
        verAplic = Texto(resposta, QStringLiteral("verAplic"));
        cOrgao = Inteiro(resposta, QStringLiteral("cOrgao"));
        cStat = Inteiro(resposta, QStringLiteral("cStat"));
        xMotivo = Texto(resposta, QStringLiteral("xMotivo"));
        std::vector<const TVEZuXmlNode*> respostas;
        // Searched within the answer, so the infEvento of the request is not taken for a reply.
        Procura(resposta, QStringLiteral("infEvento"), respostas, false);
        for (const TVEZuXmlNode* dados : respostas)
            LeResposta(dados, retEvento.New().RetInfEvento);
        return true;
    } catch (const std::exception&) {
        // Parts read before the exception stay filled, so the fields should be used only after a
        // true result.
        GravaRespostaNaoLida(QStringLiteral("TRetEventoNFe"));
        return false;
    }
}
