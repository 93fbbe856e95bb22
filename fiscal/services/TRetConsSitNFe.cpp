/*
 * Reads the answer to a situation query from the text in Leitor.Arquivo into the object's fields.
 * The answer's own fields are filled first, because the status among them decides whether the
 * protocol and the cancellation are read at all. Events come last, each cut out as a text of its
 * own and handed to its own TRetEventoNFe reader. A std::exception raised on the way is reported
 * through GravaRespostaNaoLida and turned into false; fields filled before that point keep their
 * new values.
 */
#include "fiscal/services/TRetConsSitNFe.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/TVEZuXmlNode.h"
#include "fiscal/services/RespostaSoap.h"

namespace {

// Tells whether an answer of this status has its protocol read; with any other status a protNFe
// element is ignored. 104, the status of a processed batch, is in the list because a synchronous
// batch answer goes through the same reader.
bool TemProtocolo(int cStat)
{
    switch (cStat) {
    case 100:
    case 101:
    case 104:
    case 110:
    case 150:
    case 151:
    case 155:
    case 301:
    case 302:
    case 303:
        return true;
    default:
        return false;
    }
}

} // namespace

// The protocol object exists from construction on, so LerXml can dereference protNFe without a
// test.
TRetConsSitNFe::TRetConsSitNFe()
    : protNFe(std::make_unique<TProcNFe>())
{
}

// Defined here because the header only forward-declares TProcNFe, and the unique_ptr needs the
// complete type to delete it.
TRetConsSitNFe::~TRetConsSitNFe() = default;

bool TRetConsSitNFe::LerXml()
{
    try {
        TVEZuXmlDocument documento;
        CarregaResposta(documento, Leitor.Arquivo);
        const TVEZuXmlNode* raiz = documento.Root();
        // A root of another name is refused before any field is touched. This is why a batch
        // answer needs its root renamed first.
        if (raiz->LocalName() != QLatin1String("retConsSitNFe"))
            return false;
        bool ok = false;
        versao = AtributoResposta(raiz, QStringLiteral("versao"));
        tpAmb = StrToTipoAmbiente(ok, TextoResposta(raiz, QStringLiteral("tpAmb")));
        verAplic = TextoResposta(raiz, QStringLiteral("verAplic"));
        nRec = TextoResposta(raiz, QStringLiteral("nRec"));
        // A synchronous sending turned asynchronous by the authority carries its receipt in infRec.
        if (nRec.isEmpty())
            nRec = TextoResposta(FilhoResposta(raiz, QStringLiteral("infRec")), QStringLiteral("nRec"));
        cStat = InteiroResposta(raiz, QStringLiteral("cStat"));
        xMotivo = TextoResposta(raiz, QStringLiteral("xMotivo"));
        cUF = InteiroResposta(raiz, QStringLiteral("cUF"));
        dhRecbto = DataHoraResposta(raiz, QStringLiteral("dhRecbto"));
        chNfe = TextoResposta(raiz, QStringLiteral("chNFe"));

        // Both conditions count: a listed status without the element leaves protNFe and XMLprotNFe
        // as they were, and so does the element under an unlisted status.
        const TVEZuXmlNode* protocolo = FilhoResposta(raiz, QStringLiteral("protNFe"));
        if (TemProtocolo(cStat) && protocolo) {
            // The element's text is kept even when it has no infProt to read fields from.
            XMLprotNFe = ElementoAvulso(protocolo);
            if (const TVEZuXmlNode* inf = FilhoResposta(protocolo, QStringLiteral("infProt"))) {
                TProcNFe& p = *protNFe;
                p.tpAmb = StrToTipoAmbiente(ok, TextoResposta(inf, QStringLiteral("tpAmb")));
                p.verAplic = TextoResposta(inf, QStringLiteral("verAplic"));
                // The key is read before dhRecbto, which needs it to choose the time zone.
                p.chNFe = TextoResposta(inf, QStringLiteral("chNFe"));
                // On the document's own clock, as its emission is written.
                p.dhRecbto = DataHoraRespostaNoFusoDaChave(inf, QStringLiteral("dhRecbto"), p.chNFe);
                p.nProt = TextoResposta(inf, QStringLiteral("nProt"));
                p.digVal = TextoResposta(inf, QStringLiteral("digVal"));
                p.cStat = InteiroResposta(inf, QStringLiteral("cStat"));
                p.xMotivo = TextoResposta(inf, QStringLiteral("xMotivo"));
                p.cMsg = InteiroResposta(inf, QStringLiteral("cMsg"));
                p.xMsg = TextoResposta(inf, QStringLiteral("xMsg"));
                // The version is an attribute of protNFe itself, not of the infProt the other
                // fields come from.
                p.Versao = AtributoResposta(protocolo, QStringLiteral("versao"));
                // The answer's own key has precedence; the protocol's fills in when the answer
                // gave none.
                if (chNfe.isEmpty())
                    chNfe = p.chNFe;
            }
        }

        // Zeroed at each reading, so that a reader used again does not show the status of an
        // earlier cancellation. A value other than 0 afterwards comes from this answer.
        retCancNFe.cStat = 0;
        // These three are the cancelled statuses; with any other, retCancNFe is not looked for.
        if (cStat == 101 || cStat == 151 || cStat == 155) {
            const TVEZuXmlNode* cancelamento = FilhoResposta(raiz, QStringLiteral("retCancNFe"));
            if (const TVEZuXmlNode* inf = FilhoResposta(cancelamento, QStringLiteral("infCanc"))) {
                retCancNFe.versao = AtributoResposta(cancelamento, QStringLiteral("versao"));
                retCancNFe.tpAmb = StrToTipoAmbiente(ok, TextoResposta(inf, QStringLiteral("tpAmb")));
                retCancNFe.verAplic = TextoResposta(inf, QStringLiteral("verAplic"));
                retCancNFe.cStat = InteiroResposta(inf, QStringLiteral("cStat"));
                retCancNFe.xMotivo = TextoResposta(inf, QStringLiteral("xMotivo"));
                retCancNFe.cUF = InteiroResposta(inf, QStringLiteral("cUF"));
                retCancNFe.chNFE = TextoResposta(inf, QStringLiteral("chNFe"));
                // Uses the chNFE assigned just above, so the two lines must stay in this order.
                retCancNFe.dhRecbto = DataHoraRespostaNoFusoDaChave(inf, QStringLiteral("dhRecbto"), retCancNFe.chNFE);
                retCancNFe.nProt = TextoResposta(inf, QStringLiteral("nProt"));
            }
        }

        // A fresh collection, since the loop below appends: reading twice would otherwise list the
        // events twice.
        procEventoNFe = TRetEventoNFeCollection();
        const TVEZuXMLNodeList& filhos = raiz->Childrens();
        for (int i = 0; i < filhos.Count(); ++i) {
            const TVEZuXmlNode* filho = filhos.GetItem(i);
            // Children include nodes that are not elements, and the answer's other fields; both
            // are passed over.
            if (filho->NodeType() != TVEZuXmlNodeType::ntElement
                || filho->LocalName() != QLatin1String("procEventoNFe"))
                continue;
            TRetEventoNFe& evento = procEventoNFe.New().RetEventoNFe;
            // The nested reader parses text, not nodes, so the event is written out as an element
            // that can stand alone.
            evento.Leitor.Arquivo = ElementoAvulso(filho);
            evento.XML = evento.Leitor.Arquivo.toUtf8();
            // One unreadable event makes the whole answer count as unread, though the fields and
            // events already filled remain.
            if (!evento.LerXml())
                return false;
        }
        return true;
    } catch (const std::exception&) {
        GravaRespostaNaoLida(QStringLiteral("TRetConsSitNFe"));
        return false;
    }
}
