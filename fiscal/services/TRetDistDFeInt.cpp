/*
 * Reads a distribution answer: first its status and NSUs, then each docZip, which is decoded from
 * Base64, unpacked under a size limit and parsed as a document of its own. LerDocumento recognises
 * what was unpacked by the name of its root element and fills the matching part of the item. The
 * document kind given at construction builds the element names looked for, so one reader serves
 * several kinds. Nothing is caught here: exceptions from parsing, decoding or unpacking reach the
 * caller.
 */
#include "fiscal/services/TRetDistDFeInt.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoRegistroEventos.h"
#include "fiscal/model/ConversaoServicos.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/TVEZuXmlListas.h"
#include "fiscal/model/TVEZuXmlNode.h"
#include "fiscal/services/CompactacaoGzip.h"
#include "fiscal/services/RespostaSoap.h"
#include "platform/security/EVEZuDFeException.h"

#include <QFile>

namespace {

// Put before an unpacked text that has no declaration, so that item.XML can be saved as a complete
// XML document.
const QString kDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// The issuer's number, whichever element carries it: a CNPJ with text wins, otherwise the CPF is
// taken.
QString CNPJouCPF(const TVEZuXmlNode* no)
{
    const QString cnpj = TextoResposta(no, QStringLiteral("CNPJ"));
    return cnpj.isEmpty() ? TextoResposta(no, QStringLiteral("CPF")) : cnpj;
}

// The first element of that local name at any depth below the node; nullptr when none.
const TVEZuXmlNode* Descendente(const TVEZuXmlNode* no, const QString& nome)
{
    // Accepting a null node lets searches be chained: when the document's main group is missing,
    // looking for emit or ide below it simply finds nothing.
    if (!no)
        return nullptr;
    const TVEZuXMLNodeList& filhos = no->Childrens();
    for (int i = 0; i < filhos.Count(); ++i) {
        const TVEZuXmlNode* filho = filhos.GetItem(i);
        // A child is tested before its own descendants, and both before the next sibling. The
        // result is therefore the first match in document order, which need not be the shallowest
        // one. The starting node itself is not tested.
        if (filho->LocalName() == nome)
            return filho;
        if (const TVEZuXmlNode* achado = Descendente(filho, nome))
            return achado;
    }
    return nullptr;
}

// The CT-e details of an event's detEvento: the transport document and its issuer, and the items
// of an export registration.
void LerDetalheCTe(TprocEvento_DetEvento& detalhe, const TVEZuXmlNode* det)
{
    bool ok = false;
    // Each group is optional; one that is absent leaves the defaults of its structure.
    if (const TVEZuXmlNode* cte = FilhoResposta(det, QStringLiteral("CTe"))) {
        detalhe.CTe.chCTe = TextoResposta(cte, QStringLiteral("chCTe"));
        detalhe.CTe.modal = StrToModal(ok, TextoResposta(cte, QStringLiteral("modal")));
        detalhe.CTe.dhEmi = DataHoraResposta(cte, QStringLiteral("dhEmi"));
        detalhe.CTe.nProt = TextoResposta(cte, QStringLiteral("nProt"));
        detalhe.CTe.dhRecbto = DataHoraResposta(cte, QStringLiteral("dhRecbto"));
    }
    if (const TVEZuXmlNode* emitente = FilhoResposta(det, QStringLiteral("emit"))) {
        detalhe.Emit.CNPJ = TextoResposta(emitente, QStringLiteral("CNPJ"));
        detalhe.Emit.IE = TextoResposta(emitente, QStringLiteral("IE"));
        detalhe.Emit.xNome = TextoResposta(emitente, QStringLiteral("xNome"));
    }
    // The element repeats, once per registered item, and is matched whatever its namespace.
    for (const TVEZuXmlNode* no : det->Childrens().FindAllAnyNs(QStringLiteral("itensAverbados"))) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // storage.
        TDetEventoItemAverbado& item = detalhe.itensAverbados.emplace_back();
        item.dhEmbarque = DataHoraResposta(no, QStringLiteral("dhEmbarque"));
        item.dhAverbacao = DataHoraResposta(no, QStringLiteral("dhAverbacao"));
        item.nDue = TextoResposta(no, QStringLiteral("nDue"));
        item.nItem = InteiroResposta(no, QStringLiteral("nItem"));
        item.nItemDue = InteiroResposta(no, QStringLiteral("nItemDue"));
        item.qItem = TCurrency(TextoResposta(no, QStringLiteral("qItem")).toDouble());
        item.motAlteracao = InteiroResposta(no, QStringLiteral("motAlteracao"));
    }
}

} // namespace

// The kind's spelling matters, as element names are built from it and compared with case: "NFe"
// leads to resNFe, chNFe, nfeProc and procEventoNFe.
TRetDistDFeInt::TRetDistDFeInt(const QString& AtpDFe)
    : tpDFe_(AtpDFe)
{
}

bool TRetDistDFeInt::LerXMLFromFile(const QString& CaminhoArquivo)
{
    QFile arquivo(CaminhoArquivo);
    // When the file cannot be opened, XmlRetorno and the fields of an earlier reading stay as they
    // are.
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    // The file's text replaces XmlRetorno, and from there the reading is the same, exceptions
    // included.
    XmlRetorno = QString::fromUtf8(arquivo.readAll());
    return LerXml();
}

bool TRetDistDFeInt::LerXml()
{
    // Copied before parsing, so the text received is at hand even when the reading fails.
    XML = XmlRetorno.toUtf8();
    TVEZuXmlDocument documento;
    CarregaResposta(documento, XmlRetorno);
    const TVEZuXmlNode* raiz = documento.Root();
    if (!raiz || raiz->LocalName() != QLatin1String("retDistDFeInt"))
        return false;
    bool ok = false;
    versao = AtributoResposta(raiz, QStringLiteral("versao"));
    tpAmb = StrToTipoAmbiente(ok, TextoResposta(raiz, QStringLiteral("tpAmb")));
    verAplic = TextoResposta(raiz, QStringLiteral("verAplic"));
    cStat = InteiroResposta(raiz, QStringLiteral("cStat"));
    xMotivo = TextoResposta(raiz, QStringLiteral("xMotivo"));
    dhResp = DataHoraResposta(raiz, QStringLiteral("dhResp"));
    // NSUs are kept as text, which preserves their leading zeros.
    ultNSU = TextoResposta(raiz, QStringLiteral("ultNSU"));
    maxNSU = TextoResposta(raiz, QStringLiteral("maxNSU"));
    // Cleared before the test for a batch, so that an answer without documents leaves an empty
    // list and not the one of the previous reading.
    docZip.clear();
    const TVEZuXmlNode* lote = FilhoResposta(raiz, QStringLiteral("loteDistDFeInt"));
    // An answer without a batch is still a valid one, for instance when there is nothing new to
    // hand out.
    if (!lote)
        return true;
    for (const TVEZuXmlNode* zip : lote->Childrens().FindAllAnyNs(QStringLiteral("docZip"))) {
        // The item joins the list before it is decoded. If decoding raises, docZip holds the items
        // read so far, with the failing one last and incomplete.
        TdocZipCollectionItem& item = docZip.emplace_back();
        item.NSU = AtributoResposta(zip, QStringLiteral("NSU"));
        // Stored for the caller; LerDocumento goes by the root element and does not consult it.
        item.schema = StrToSchemaDFe(AtributoResposta(zip, QStringLiteral("schema")));
        // Trimmed because the strict decoding below rejects line breaks and spaces around the
        // content.
        item.InfZip = zip->Content().trimmed();
        // Without the abort option Qt skips invalid characters and decodes the rest, and a damaged
        // packet would surface later as a confusing unpacking error.
        const auto base64
            = QByteArray::fromBase64Encoding(item.InfZip.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        // The NSU in the message tells which packet of the batch failed.
        if (!base64)
            throw EVEZuDFeException(QStringLiteral("docZip do NSU ") + item.NSU + QStringLiteral(" não é Base64"));
        // The limit applies to the unpacked bytes, before they are converted to text.
        LerDocumento(item, QString::fromUtf8(DescompactaGzip(*base64, LimiteDescompactado)));
    }
    return true;
}

// Fills the one part of the item that matches the root element. A root that none of the branches
// knows is no error: the item keeps its NSU, schema and InfZip, and its XML stays empty.
void TRetDistDFeInt::LerDocumento(TdocZipCollectionItem& item, const QString& xml) const
{
    TVEZuXmlDocument documento;
    CarregaResposta(documento, xml);
    const TVEZuXmlNode* raiz = documento.Root();
    if (!raiz)
        return;
    const QString nome = raiz->LocalName();
    // The root of an authorised document starts in lower case: "NFe" gives nfeProc, "CTe" gives
    // cteProc and cteOSProc.
    const QString k = tpDFe_.toLower();
    // The name of the key element, such as chNFe for "NFe".
    const QString ch = QStringLiteral("ch") + tpDFe_;
    // Adds the declaration only if the text, leading white space aside, does not start with one,
    // as a second declaration would make the XML malformed.
    const auto texto = [&] { return xml.trimmed().startsWith(QLatin1String("<?xml")) ? xml : kDeclaracao + xml; };
    bool ok = false;
    if (nome == QStringLiteral("res") + tpDFe_) {
        item.XML = texto();
        TresDFe& r = item.resDFe;
        r.chDFe = TextoResposta(raiz, ch);
        r.CNPJCPF = CNPJouCPF(raiz);
        r.xNome = TextoResposta(raiz, QStringLiteral("xNome"));
        r.IE = TextoResposta(raiz, QStringLiteral("IE"));
        r.dhEmi = DataHoraResposta(raiz, QStringLiteral("dhEmi"));
        r.tpNF = StrToTipoNFe(ok, TextoResposta(raiz, QStringLiteral("tpNF")));
        // The summary's value is rounded to two decimals, as money.
        r.vNF = TCurrency(TextoResposta(raiz, QStringLiteral("vNF")).toDouble()).Arredondado(2);
        r.digVal = TextoResposta(raiz, QStringLiteral("digVal"));
        r.dhRecbto = DataHoraResposta(raiz, QStringLiteral("dhRecbto"));
        r.nProt = TextoResposta(raiz, QStringLiteral("nProt"));
        r.cSitDFe = StrToSituacaoDFe(ok, TextoResposta(raiz, QStringLiteral("cSitNFe")));
    } else if (nome == QLatin1String("resEvento")) {
        item.XML = texto();
        TresEvento& r = item.resEvento;
        r.cOrgao = InteiroResposta(raiz, QStringLiteral("cOrgao"));
        r.CNPJCPF = CNPJouCPF(raiz);
        r.chDFe = TextoResposta(raiz, ch);
        r.dhEvento = DataHoraResposta(raiz, QStringLiteral("dhEvento"));
        // The document kind goes along because the event code is interpreted for that kind.
        r.tpEvento = StrToTpEventoDFe(ok, TextoResposta(raiz, QStringLiteral("tpEvento")), tpDFe_);
        r.nSeqEvento = InteiroResposta(raiz, QStringLiteral("nSeqEvento"));
        r.xEvento = TextoResposta(raiz, QStringLiteral("xEvento"));
        r.dhRecbto = DataHoraResposta(raiz, QStringLiteral("dhRecbto"));
        r.nProt = TextoResposta(raiz, QStringLiteral("nProt"));
    } else if (nome == k + QStringLiteral("Proc") || nome == k + QStringLiteral("OSProc")
        || nome == QLatin1String("GTVeProc")) {
        // A whole document has no summary, so the same resDFe fields are gathered from its groups.
        // A caller can then list summaries and whole documents alike.
        item.XML = texto();
        TresDFe& r = item.resDFe;
        // The CT-e group is spelt infCte, with a small t, which the kind "CTe" would not produce;
        // the search is case-sensitive.
        const QString grupo
            = tpDFe_ == QLatin1String("CTe") ? QStringLiteral("infCte") : QStringLiteral("inf") + tpDFe_;
        const TVEZuXmlNode* inf = Descendente(raiz, grupo);
        // The Id is the kind followed by the 44 digits of the key. For "NFe" the first 3
        // characters are skipped, for "MDFe" 4, and the next 44 are taken.
        r.chDFe = AtributoResposta(inf, QStringLiteral("Id")).mid(tpDFe_.size(), 44);
        // Searched below the document's group, not from the root, so that an element of the same
        // name elsewhere cannot be picked up.
        const TVEZuXmlNode* emitente = Descendente(inf, QStringLiteral("emit"));
        r.CNPJCPF = CNPJouCPF(emitente);
        r.xNome = TextoResposta(emitente, QStringLiteral("xNome"));
        r.IE = TextoResposta(emitente, QStringLiteral("IE"));
        const TVEZuXmlNode* ide = Descendente(inf, QStringLiteral("ide"));
        r.dhEmi = DataHoraResposta(ide, QStringLiteral("dhEmi"));
        // Older layouts write the emission as a plain date in dEmi.
        if (!r.dhEmi.isValid())
            r.dhEmi = DataHoraResposta(ide, QStringLiteral("dEmi"));
        r.tpNF = StrToTipoNFe(ok, TextoResposta(ide, QStringLiteral("tpNF")));
        r.vNF = TCurrency(TextoResposta(Descendente(inf, QStringLiteral("ICMSTot")), QStringLiteral("vNF")).toDouble());
        // A transport document has no product total: its service total stands.
        if (r.vNF == TCurrency())
            r.vNF = TCurrency(
                TextoResposta(Descendente(inf, QStringLiteral("vPrest")), QStringLiteral("vTPrest")).toDouble());
        // Searched from the root because the protocol stands beside the document, not inside its
        // group.
        const TVEZuXmlNode* prot = Descendente(raiz, QStringLiteral("infProt"));
        r.digVal = TextoResposta(prot, QStringLiteral("digVal"));
        r.dhRecbto = DataHoraResposta(prot, QStringLiteral("dhRecbto"));
        r.nProt = TextoResposta(prot, QStringLiteral("nProt"));
        // The protocol's status becomes the situation: 100 authorised, 101 cancelled, 110 denied,
        // 132 closed. Any other number leaves the value the item started with, snAutorizado.
        switch (InteiroResposta(prot, QStringLiteral("cStat"))) {
        case 100:
            r.cSitDFe = TSituacaoDFe::snAutorizado;
            break;
        case 101:
            r.cSitDFe = TSituacaoDFe::snCancelado;
            break;
        case 110:
            r.cSitDFe = TSituacaoDFe::snDenegado;
            break;
        case 132:
            r.cSitDFe = TSituacaoDFe::snEncerrado;
            break;
        default:
            break;
        }
    } else if (nome == QStringLiteral("procEvento") + tpDFe_) {
        item.XML = texto();
        TprocEvento& p = item.procEvento;
        // Request and answer both contain an infEvento. The first in document order belongs to the
        // request, which comes before its answer in a processed event.
        const TVEZuXmlNode* inf = Descendente(raiz, QStringLiteral("infEvento"));
        p.Id = AtributoResposta(inf, QStringLiteral("Id"));
        p.cOrgao = InteiroResposta(inf, QStringLiteral("cOrgao"));
        p.tpAmb = StrToTipoAmbiente(ok, TextoResposta(inf, QStringLiteral("tpAmb")));
        p.CNPJ = TextoResposta(inf, QStringLiteral("CNPJ"));
        p.chDFe = TextoResposta(inf, ch);
        p.dhEvento = DataHoraResposta(inf, QStringLiteral("dhEvento"));
        p.tpEvento = StrToTpEventoDFe(ok, TextoResposta(inf, QStringLiteral("tpEvento")), tpDFe_);
        p.nSeqEvento = InteiroResposta(inf, QStringLiteral("nSeqEvento"));
        p.verEvento = TextoResposta(inf, QStringLiteral("verEvento"));
        // The details are optional; without them detEvento keeps its defaults.
        if (const TVEZuXmlNode* det = FilhoResposta(inf, QStringLiteral("detEvento"))) {
            p.detEvento.versao = AtributoResposta(det, QStringLiteral("versao"));
            p.detEvento.nProt = TextoResposta(det, QStringLiteral("nProt"));
            p.detEvento.xJust = TextoResposta(det, QStringLiteral("xJust"));
            p.detEvento.xCorrecao = TextoResposta(det, QStringLiteral("xCorrecao"));
            p.detEvento.descEvento = TextoResposta(det, QStringLiteral("descEvento"));
            p.detEvento.tpAutor = InteiroResposta(det, QStringLiteral("tpAutor"));
            p.detEvento.verAplic = TextoResposta(det, QStringLiteral("verAplic"));
            LerDetalheCTe(p.detEvento, det);
        }
        // The answer is named either plainly retEvento or with the kind appended, as in
        // retEventoCTe; the plain name is tried first.
        const TVEZuXmlNode* ret = Descendente(raiz, QStringLiteral("retEvento"));
        if (!ret)
            ret = Descendente(raiz, QStringLiteral("retEvento") + tpDFe_);
        // Taken from inside the answer element, because a search from the root would return the
        // request's infEvento again. An event without an answer leaves RetinfEvento at its
        // defaults.
        if (const TVEZuXmlNode* r = ret ? FilhoResposta(ret, QStringLiteral("infEvento")) : nullptr) {
            TprocEvento_RetInfEvento& ri = p.RetinfEvento;
            ri.Id = AtributoResposta(r, QStringLiteral("Id"));
            ri.tpAmb = StrToTipoAmbiente(ok, TextoResposta(r, QStringLiteral("tpAmb")));
            ri.verAplic = TextoResposta(r, QStringLiteral("verAplic"));
            ri.cOrgao = InteiroResposta(r, QStringLiteral("cOrgao"));
            ri.cStat = InteiroResposta(r, QStringLiteral("cStat"));
            ri.xMotivo = TextoResposta(r, QStringLiteral("xMotivo"));
            ri.chDFe = TextoResposta(r, ch);
            ri.tpEvento = StrToTpEventoDFe(ok, TextoResposta(r, QStringLiteral("tpEvento")), tpDFe_);
            ri.xEvento = TextoResposta(r, QStringLiteral("xEvento"));
            ri.nSeqEvento = InteiroResposta(r, QStringLiteral("nSeqEvento"));
            ri.CNPJDest = TextoResposta(r, QStringLiteral("CNPJDest"));
            ri.dhRegEvento = DataHoraResposta(r, QStringLiteral("dhRegEvento"));
            ri.nProt = TextoResposta(r, QStringLiteral("nProt"));
        }
    }
}
