// The services of the fake tax authority: each reads its request, checks it as an authority does
// and writes its answer.

#include "tests/fakes/sefaz/EstadoSefaz.h"

#include "platform/security/AssinaturaXml.h"
#include "platform/security/DocumentoXml.h"
#include "platform/security/ValidacaoSchema.h"

#include <libxml/tree.h>

#include <QCryptographicHash>
#include <QDateTime>

#include <memory>

namespace {

// Answers the NF-e services from one shared state: an authorisation stores documents and batches,
// and the receipt, query and event services later read or change them. Requests arrive as text
// through AtendeServicoSefaz or as an element already read through AtendeElementoSefaz, and both
// meet in AtendeRaiz, which picks the service. Each service validates its schema first and then
// applies its own checks and the test's scenario. Two kinds of slow work, the schema check and the
// signature checks of an authorisation, can run on the worker threads and are handed over through
// futures in the request. The threads never touch the stored documents, so the caller's lock is
// enough for those.
const QString kNamespace = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kVerAplic = QStringLiteral("NORVA-SEFAZ-TESTE-1");

// Freeing the document frees every node in it, so no xmlNode pointer may be used after its TDoc is
// gone.
struct TLiberaDoc {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using TDoc = std::unique_ptr<xmlDoc, TLiberaDoc>;

// libxml keeps the prefix apart from the name, so an element written with a prefix gives the same
// result as one without.
QString Nome(const xmlNode* no)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(no->name));
}

// Looks only at direct children, unlike a search in depth. A null parent gives null, which lets
// TextoDe go down a path without testing each step.
const xmlNode* Filho(const xmlNode* no, const QString& nome)
{
    for (const xmlNode* f = no ? no->children : nullptr; f; f = f->next)
        if (f->type == XML_ELEMENT_NODE && Nome(f) == nome)
            return f;
    return nullptr;
}

// The content includes the text of all descendants, trimmed at both ends. libxml hands over a
// buffer the caller owns, hence the xmlFree after the copy.
QString Texto(const xmlNode* no)
{
    if (!no)
        return QString();
    xmlChar* conteudo = xmlNodeGetContent(no);
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(conteudo)).trimmed();
    xmlFree(conteudo);
    return texto;
}

// Follows a path such as "ide/tpAmb" one child at a time. If a step is missing the rest stay null
// and the result is empty, which toInt then turns into 0; several callers use that 0 to choose a
// default.
QString TextoDe(const xmlNode* no, const QString& caminho)
{
    const xmlNode* atual = no;
    for (const QString& parte : caminho.split(QLatin1Char('/')))
        atual = Filho(atual, parte);
    return Texto(atual);
}

// A null node and an absent attribute both give an empty text. The value is a copy made by libxml
// and is released here.
QString Atributo(const xmlNode* no, const char* nome)
{
    xmlChar* valor = no ? xmlGetProp(no, BAD_CAST nome) : nullptr;
    const QString texto = valor ? QString::fromUtf8(reinterpret_cast<const char*>(valor)) : QString();
    xmlFree(valor);
    return texto;
}

QString Agora()
{
    // Brasília time, whatever the machine's zone.
    return QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
        + QStringLiteral("-03:00");
}

// No escaping is done, so `valor` may be plain text only when it holds no markup characters.
QString Campo(const QString& tag, const QString& valor)
{
    return QLatin1Char('<') + tag + QLatin1Char('>') + valor + QStringLiteral("</") + tag + QLatin1Char('>');
}

// Codes without a case fall to a general rejection text. The texts of 204 and 539 are not here
// because they name a receipt or another key, and the callers that give them build them.
QString TextoStatus(int cStat)
{
    switch (cStat) {
    case 100:
        return QStringLiteral("Autorizado o uso da NF-e");
    case 101:
        return QStringLiteral("Cancelamento de NF-e homologado");
    case 103:
        return QStringLiteral("Lote recebido com sucesso");
    case 104:
        return QStringLiteral("Lote processado");
    case 105:
        return QStringLiteral("Lote em processamento");
    case 106:
        return QStringLiteral("Lote não localizado");
    case 107:
        return QStringLiteral("Serviço em Operação");
    case 108:
        return QStringLiteral("Serviço Paralisado Momentaneamente (curto prazo)");
    case 109:
        return QStringLiteral("Serviço Paralisado sem Previsão");
    case 110:
        return QStringLiteral("Uso Denegado");
    case 102:
        return QStringLiteral("Inutilização de número homologado");
    case 128:
        return QStringLiteral("Lote de Evento Processado");
    case 135:
        return QStringLiteral("Evento registrado e vinculado a NF-e");
    case 155:
        return QStringLiteral("Cancelamento homologado fora de prazo");
    case 222:
        return QStringLiteral("Rejeição: Protocolo de Autorização de Uso difere do cadastrado");
    case 563:
        return QStringLiteral("Rejeição: Já existe pedido de Inutilização com a mesma faixa de inutilização");
    case 573:
        return QStringLiteral("Rejeição: Duplicidade de Evento");
    case 215:
        return QStringLiteral("Rejeição: Falha no schema XML");
    case 217:
        return QStringLiteral("Rejeição: NF-e não consta na base de dados da SEFAZ");
    case 225:
        return QStringLiteral("Rejeição: Falha no Schema XML do lote de NFe");
    case 252:
        return QStringLiteral("Rejeição: Ambiente informado diverge do Ambiente de recebimento");
    case 297:
        return QStringLiteral("Rejeição: Assinatura difere do calculado");
    case 301:
        return QStringLiteral("Uso Denegado: Irregularidade fiscal do emitente");
    case 302:
        return QStringLiteral("Uso Denegado: Irregularidade fiscal do destinatário");
    case 303:
        return QStringLiteral("Uso Denegado: Destinatário não habilitado a operar na UF");
    default:
        return QStringLiteral("Rejeição: código %1").arg(cStat);
    }
}

// Builds the protNFe of one document. A rejection passes an empty `nProt` and the element is left
// out, as is an empty digest. It declares no namespace of its own because it is placed inside an
// answer that does; the same text is kept in the state and returned by later queries.
QString Protocolo(const QString& tpAmb, const QString& chave, const QString& nProt, const QString& digVal, int cStat,
    const QString& xMotivo)
{
    QString texto = QStringLiteral("<protNFe versao=\"4.00\"><infProt>") + Campo(QStringLiteral("tpAmb"), tpAmb)
        + Campo(QStringLiteral("verAplic"), kVerAplic) + Campo(QStringLiteral("chNFe"), chave)
        + Campo(QStringLiteral("dhRecbto"), Agora());
    if (!nProt.isEmpty())
        texto += Campo(QStringLiteral("nProt"), nProt);
    if (!digVal.isEmpty())
        texto += Campo(QStringLiteral("digVal"), digVal);
    return texto + Campo(QStringLiteral("cStat"), QString::number(cStat)) + Campo(QStringLiteral("xMotivo"), xMotivo)
        + QStringLiteral("</infProt></protNFe>");
}

// Writes only the start tag, so each caller must close the element itself. The version is fixed at
// 4.00, which is why the event answers, at 1.00, write their own.
QString Abre(const QString& elemento)
{
    return QLatin1Char('<') + elemento + QStringLiteral(" xmlns=\"") + kNamespace
        + QStringLiteral("\" versao=\"4.00\">");
}

// The order of these four fields is that of the answers that use it. Recibo does not, because its
// receipt number stands between verAplic and cStat.
QString Cabecalho(const QString& tpAmb, int cStat, const QString& xMotivo = QString())
{
    return Campo(QStringLiteral("tpAmb"), tpAmb) + Campo(QStringLiteral("verAplic"), kVerAplic)
        + Campo(QStringLiteral("cStat"), QString::number(cStat))
        + Campo(QStringLiteral("xMotivo"), xMotivo.isEmpty() ? TextoStatus(cStat) : xMotivo);
}

// The request checked in the tree it was read into (the message's own text, read once).
bool ValidaSchema(const TEstadoSefaz& estado, const xmlNode* raiz, const QString& elemento, TRequisicaoSefaz& r)
{
    QString erro;
    r.SchemaValido = ValidarSchemaElemento(raiz, SchemaSefaz(estado, elemento), erro);
    r.ErroSchema = erro;
    return r.SchemaValido;
}

// A document of a batch as received and whether its signature verifies: no state of the authority
// is read or changed, so it can be worked out while the batch's schema is being checked.
struct TConferenciaNFe {
    // Borrowed from the request's tree, which must outlive this structure.
    const xmlNode* NFe = nullptr;
    // Whether the document declares every namespace it uses: its text on its own is then the one
    // it has inside the batch's.
    bool Proprios = false;
    // Set by Confere, so that a document checked early, during the schema check, is not checked
    // again when its protocol is given.
    bool Conferida = false;
    QString Documento;
    bool Assinada = false;
};

// Fills in the document's text and its signature verdict. It takes whichever is cheapest: the text
// already written with the message, and a verdict already begun from the envelope's bytes. Only if
// neither fits does it write or verify here.
void Confere(TConferenciaNFe& conferencia, const TPedidoSefaz& pedido)
{
    const auto escrito = pedido.Filhos.constFind(conferencia.NFe);
    // The text written inside the batch equals the document's own text only when the document
    // declares its namespaces itself. Otherwise the declarations must be added, which
    // TextoElementoAvulso does.
    conferencia.Documento
        = conferencia.Proprios && escrito != pedido.Filhos.cend() ? *escrito : TextoElementoAvulso(conferencia.NFe);
    conferencia.Conferida = true;
    // A verdict is taken only for an identical text, since any difference in the bytes could
    // change the digest. The get() waits if the worker has not finished that check yet.
    for (const auto& [texto, verificada] : pedido.AssinaturasRecebidas)
        if (texto == conferencia.Documento) {
            conferencia.Assinada = verificada.get();
            return;
        }
    QString mensagem;
    conferencia.Assinada = VerificarAssinaturaXml(conferencia.Documento, mensagem, QStringLiteral("infNFe"));
}

// One document of a batch: the protocol the authority gives it.
QString AutorizaDocumento(TEstadoSefaz& estado, TConferenciaNFe& conferencia, const TPedidoSefaz& pedido,
    const QString& nRec, TRequisicaoSefaz& registro)
{
    const TCenarioSefaz& cenario = estado.Cenario;
    const xmlNode* nfe = conferencia.NFe;
    const xmlNode* inf = Filho(nfe, QStringLiteral("infNFe"));
    // The Id is the access key with "NFe" in front, so the first three characters are dropped.
    const QString chave = Atributo(inf, "Id").mid(3);
    const QString tpAmb = TextoDe(inf, QStringLiteral("ide/tpAmb"));
    const int cUF = TextoDe(inf, QStringLiteral("ide/cUF")).toInt();
    // Documents that borrow namespaces from the batch were left out of the early pass and are
    // checked now, when the schema check has ended.
    if (!conferencia.Conferida)
        Confere(conferencia, pedido);
    const QString& documento = conferencia.Documento;
    QString digVal = TextoDe(nfe, QStringLiteral("Signature/SignedInfo/Reference/DigestValue"));

    // The checks run in a fixed order: signature, duplicate key, then the scenario. A document
    // with a bad signature is therefore never stored and never reported as a duplicate.
    if (!conferencia.Assinada) {
        registro.AssinaturaValida = false;
        return Protocolo(tpAmb, chave, QString(), digVal, 297, TextoStatus(297));
    }
    // Any key already stored is a duplicate, including one denied or cancelled. The answer names
    // the receipt under which it was first taken, not that of this batch.
    if (estado.Documentos.contains(chave)) {
        const TDocumentoSefaz& anterior = estado.Documentos.value(chave);
        return Protocolo(tpAmb, chave, QString(), digVal, 204,
            QStringLiteral("Rejeição: Duplicidade de NF-e [nRec:") + anterior.nRec + QLatin1Char(']'));
    }
    // Replaces the digest with the hash of another text, still valid base64 of the same length, so
    // that the program meets a protocol that does not match what it sent.
    if (cenario.DigestDiferente)
        digVal = QString::fromLatin1(
            QCryptographicHash::hash(digVal.toLatin1() + "outro", QCryptographicHash::Sha1).toBase64());
    const int cStat = cenario.cStatProtocolo;
    if (cStat == 539) {
        QString outra = chave;
        // Makes a different key by changing only the last of its 44 characters: a key ending in 1
        // gets 2, any other ending gets 1. The index needs the full length.
        outra[43] = outra.at(43) == QLatin1Char('1') ? QLatin1Char('2') : QLatin1Char('1');
        return Protocolo(tpAmb, chave, QString(), digVal, 539,
            QStringLiteral("Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso [chNFe: ") + outra
                + QStringLiteral("][nRec:") + nRec + QLatin1Char(']'));
    }
    // Authorised and denied documents are both registered, get a protocol number and can be
    // queried later. Any other code leaves no trace, so the same key can be sent again and be
    // judged afresh.
    const bool registrada
        = cStat == 100 || cStat == 150 || cStat == 110 || cStat == 301 || cStat == 302 || cStat == 303;
    if (!registrada)
        return Protocolo(tpAmb, chave, QString(), digVal, cStat, TextoStatus(cStat));
    TDocumentoSefaz guardado;
    guardado.Chave = chave;
    guardado.cStat = cStat;
    guardado.nProt = estado.NovoProtocolo(cUF);
    guardado.nRec = nRec;
    guardado.NFe = documento;
    // Built once and stored, so a later receipt or query returns the very same protocol, with its
    // original time, instead of a new one.
    guardado.ProtNFe = Protocolo(tpAmb, chave, guardado.nProt, digVal, cStat, TextoStatus(cStat));
    estado.Documentos.insert(chave, guardado);
    return guardado.ProtNFe;
}

QString Autorizacao(TEstadoSefaz& estado, const xmlNode* raiz, const TPedidoSefaz& pedido, TRequisicaoSefaz& registro)
{
    const TCenarioSefaz& cenario = estado.Cenario;
    // The documents are gathered before any check so that their signatures can be worked on while
    // the schema is being validated.
    QList<TConferenciaNFe> documentos;
    for (const xmlNode* f = raiz->children; f; f = f->next)
        if (f->type == XML_ELEMENT_NODE && Nome(f) == QLatin1String("NFe")) {
            TConferenciaNFe documento;
            documento.NFe = f;
            documento.Proprios = NamespacesProprios(f);
            documentos.append(documento);
        }
    bool valido = false;
    // The future is valid only when AtendeElementoSefaz started the check. A message that came as
    // text has none and is validated in the branch below.
    if (pedido.Schema.valid()) {
        // While the schema is being checked, the signatures of the documents that can be written
        // on their own without copying them (the copy would read what the check writes).
        for (TConferenciaNFe& documento : documentos)
            if (documento.Proprios)
                Confere(documento, pedido);
        // Waits for the worker. The names bound here refer to the result held by the future, which
        // `pedido` keeps alive.
        const auto& [schemaValido, erro] = pedido.Schema.get();
        valido = registro.SchemaValido = schemaValido;
        registro.ErroSchema = erro;
    } else {
        valido = ValidaSchema(estado, raiz, QStringLiteral("enviNFe"), registro);
    }
    // The header of the answer takes its state and environment from the first document alone.
    // Without one, 35 and "2" are used.
    const xmlNode* primeira = Filho(raiz, QStringLiteral("NFe"));
    const int cUF = primeira ? TextoDe(primeira, QStringLiteral("infNFe/ide/cUF")).toInt() : 35;
    const QString tpAmb = primeira ? TextoDe(primeira, QStringLiteral("infNFe/ide/tpAmb")) : QStringLiteral("2");
    const QString ambiente = tpAmb == QLatin1String("1") ? tpAmb : QStringLiteral("2");
    const QString fim = Campo(QStringLiteral("cUF"), QString::number(cUF)) + Campo(QStringLiteral("dhRecbto"), Agora());
    // A schema failure comes before the rejection asked by the scenario, and 0 means no rejection.
    // On either one the function returns before any number is taken or any document stored.
    const int rejeicao = !valido ? 225 : cenario.cStatLote;
    if (rejeicao != 0)
        return Abre(QStringLiteral("retEnviNFe")) + Cabecalho(ambiente, rejeicao) + fim
            + QStringLiteral("</retEnviNFe>");

    // The scenario can force a batch into later processing even when the request asked for a
    // synchronous answer.
    const bool sincrono = TextoDe(raiz, QStringLiteral("indSinc")) == QLatin1String("1") && !cenario.ProcessaDepois;
    // Taken for synchronous answers too: it is stored with each document and quoted if that
    // document comes again as a duplicate.
    const QString nRec = estado.NovoRecibo(cUF);
    QStringList protocolos;
    // Documents are judged one by one and stored at once, so a key that appears twice in the same
    // batch is authorised the first time and gets 204 the second.
    for (TConferenciaNFe& documento : documentos)
        protocolos.append(AutorizaDocumento(estado, documento, pedido, nRec, registro));
    if (sincrono)
        return Abre(QStringLiteral("retEnviNFe")) + Cabecalho(ambiente, 104) + fim + protocolos.join(QString())
            + QStringLiteral("</retEnviNFe>");
    // The verdicts are already final here and only their delivery is delayed. The documents are in
    // the state from now on, so a query by key finds them even before the receipt is asked for.
    TLoteSefaz lote;
    lote.Protocolos = protocolos;
    lote.EmProcessamento = cenario.EmProcessamento;
    lote.cUF = cUF;
    estado.Lotes.insert(nRec, lote);
    return Abre(QStringLiteral("retEnviNFe")) + Cabecalho(ambiente, 103) + fim + QStringLiteral("<infRec>")
        + Campo(QStringLiteral("nRec"), nRec) + Campo(QStringLiteral("tMed"), QString::number(cenario.tMedRecibo))
        + QStringLiteral("</infRec></retEnviNFe>");
}

// Gives the result of a batch by its receipt number. The batch is not removed once delivered, so
// asking again returns the same protocols.
QString Recibo(TEstadoSefaz& estado, const xmlNode* raiz, TRequisicaoSefaz& registro)
{
    const QString tpAmb
        = TextoDe(raiz, QStringLiteral("tpAmb")) == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    const QString nRec = TextoDe(raiz, QStringLiteral("nRec"));
    const auto resposta = [&](int cStat, int cUF, const QString& protocolos) {
        return Abre(QStringLiteral("retConsReciNFe")) + Campo(QStringLiteral("tpAmb"), tpAmb)
            + Campo(QStringLiteral("verAplic"), kVerAplic) + Campo(QStringLiteral("nRec"), nRec)
            + Campo(QStringLiteral("cStat"), QString::number(cStat))
            + Campo(QStringLiteral("xMotivo"), TextoStatus(cStat)) + Campo(QStringLiteral("cUF"), QString::number(cUF))
            + Campo(QStringLiteral("dhRecbto"), Agora()) + protocolos + QStringLiteral("</retConsReciNFe>");
    };
    if (!ValidaSchema(estado, raiz, QStringLiteral("consReciNFe"), registro))
        return resposta(215, 35, QString());
    // Tested first because the index operator below would create an empty batch for an unknown
    // receipt.
    if (!estado.Lotes.contains(nRec))
        return resposta(106, 35, QString());
    TLoteSefaz& lote = estado.Lotes[nRec];
    // Counts the queries still to be answered as "in processing". With 2, the first two queries
    // get 105 and the third gets 104 with the protocols.
    if (lote.EmProcessamento > 0) {
        --lote.EmProcessamento;
        return resposta(105, lote.cUF, QString());
    }
    return resposta(104, lote.cUF, lote.Protocolos.join(QString()));
}

QString StatusServico(TEstadoSefaz& estado, const xmlNode* raiz, TRequisicaoSefaz& registro)
{
    const TCenarioSefaz& cenario = estado.Cenario;
    const QString tpAmb
        = TextoDe(raiz, QStringLiteral("tpAmb")) == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    const int cUF = TextoDe(raiz, QStringLiteral("cUF")).toInt();
    // The scenario's status is given only to a valid request. The schema is checked in either
    // case, so its verdict is always recorded.
    const int cStat = ValidaSchema(estado, raiz, QStringLiteral("consStatServ"), registro) ? cenario.cStatStatus : 215;
    // A time set by the scenario replaces the current one, which lets a test give the authority a
    // clock different from the program's.
    QString texto = Abre(QStringLiteral("retConsStatServ")) + Cabecalho(tpAmb, cStat)
        + Campo(QStringLiteral("cUF"), QString::number(cUF > 0 ? cUF : 35))
        + Campo(QStringLiteral("dhRecbto"), cenario.dhRecbtoStatus.isEmpty() ? Agora() : cenario.dhRecbtoStatus);
    // These last fields are optional and written only when the scenario sets them, in the order
    // the answer uses.
    if (cenario.tMed > 0)
        texto += Campo(QStringLiteral("tMed"), QString::number(cenario.tMed));
    if (!cenario.dhRetorno.isEmpty())
        texto += Campo(QStringLiteral("dhRetorno"), cenario.dhRetorno);
    if (!cenario.xObs.isEmpty())
        texto += Campo(QStringLiteral("xObs"), cenario.xObs);
    return texto + QStringLiteral("</retConsStatServ>");
}

QString Consulta(TEstadoSefaz& estado, const xmlNode* raiz, TRequisicaoSefaz& registro)
{
    const QString tpAmb
        = TextoDe(raiz, QStringLiteral("tpAmb")) == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    const QString chave = TextoDe(raiz, QStringLiteral("chNFe"));
    // The first two digits of the key are the state's code. A key that does not begin with a
    // usable number gives 35.
    const int cUF = chave.left(2).toInt() > 0 ? chave.left(2).toInt() : 35;
    // The answer must carry a key of 44 characters even when the request's was malformed, so zeros
    // take its place then.
    const auto resposta = [&](int cStat, const QString& resto) {
        return Abre(QStringLiteral("retConsSitNFe")) + Cabecalho(tpAmb, cStat)
            + Campo(QStringLiteral("cUF"), QString::number(cUF)) + Campo(QStringLiteral("dhRecbto"), Agora())
            + Campo(QStringLiteral("chNFe"), chave.size() == 44 ? chave : QString(44, QLatin1Char('0'))) + resto
            + QStringLiteral("</retConsSitNFe>");
    };
    if (!ValidaSchema(estado, raiz, QStringLiteral("consSitNFe"), registro))
        return resposta(215, QString());
    if (!estado.Documentos.contains(chave)) {
        // The same number under another key (another emission type or code): 539, naming that key.
        for (auto d = estado.Documentos.cbegin(); d != estado.Documentos.cend(); ++d) {
            // The first 34 digits are state, year and month, CNPJ, model, series and number; what
            // follows is the emission type, the code and the check digit. Equal beginnings
            // therefore mean the same invoice number under another key. The first match in key
            // order is the one named.
            if (chave.size() != 44 || d.key().left(34) != chave.left(34))
                continue;
            return Abre(QStringLiteral("retConsSitNFe"))
                + Cabecalho(tpAmb, 539,
                    QStringLiteral("Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso [chNFe: ") + d.key()
                        + QLatin1Char(']'))
                + Campo(QStringLiteral("cUF"), QString::number(cUF)) + Campo(QStringLiteral("dhRecbto"), Agora())
                + Campo(QStringLiteral("chNFe"), chave) + QStringLiteral("</retConsSitNFe>");
        }
        return resposta(217, QString());
    }
    const TDocumentoSefaz& documento = estado.Documentos.value(chave);
    // A stored event means the document was cancelled. Without one, the answer repeats the status
    // and protocol given at authorisation, whether authorised or denied.
    if (documento.Evento.isEmpty())
        return resposta(documento.cStat, documento.ProtNFe);
    // The stored answer is used when there is one. The one made below is not kept, so each query
    // of such a key shows a new time and protocol number.
    QString retEvento = documento.RetEvento;
    if (retEvento.isEmpty()) // a key cancelled by the test itself
        retEvento = QStringLiteral("<retEvento versao=\"1.00\"><infEvento>") + Campo(QStringLiteral("tpAmb"), tpAmb)
            + Campo(QStringLiteral("verAplic"), kVerAplic) + Campo(QStringLiteral("cOrgao"), QString::number(cUF))
            + Campo(QStringLiteral("cStat"), QStringLiteral("135")) + Campo(QStringLiteral("xMotivo"), TextoStatus(135))
            + Campo(QStringLiteral("chNFe"), chave) + Campo(QStringLiteral("tpEvento"), QStringLiteral("110111"))
            + Campo(QStringLiteral("xEvento"), QStringLiteral("Cancelamento registrado"))
            + Campo(QStringLiteral("nSeqEvento"), QStringLiteral("1")) + Campo(QStringLiteral("dhRegEvento"), Agora())
            + Campo(QStringLiteral("nProt"), estado.NovoProtocolo(cUF)) + QStringLiteral("</infEvento></retEvento>");
    // A cancelled document returns both its original protocol and the event with its answer, so
    // the caller can rebuild the whole cancellation.
    return resposta(101,
        documento.ProtNFe + QStringLiteral("<procEventoNFe versao=\"1.00\">") + documento.Evento + retEvento
            + QStringLiteral("</procEventoNFe>"));
}

// The answer to one event (a retEvento element); a registered cancellation cancels the key.
QString AtendeEvento(TEstadoSefaz& estado, const xmlNode* evento, TRequisicaoSefaz& registro)
{
    const xmlNode* inf = Filho(evento, QStringLiteral("infEvento"));
    const QString tpAmb
        = TextoDe(inf, QStringLiteral("tpAmb")) == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    const QString chave = TextoDe(inf, QStringLiteral("chNFe"));
    const QString tpEvento = TextoDe(inf, QStringLiteral("tpEvento"));
    const QString nSeq = TextoDe(inf, QStringLiteral("nSeqEvento"));
    const int cOrgao = TextoDe(inf, QStringLiteral("cOrgao")).toInt();
    // The event is written as a document of its own, since the signature is verified on that text.
    // The same text is stored later if the cancellation is registered.
    const QString assinado = TextoElementoAvulso(evento);
    // The scenario's code is only the starting value; a check that fails below replaces it. A
    // registering code can thus survive only for a signed event on a known key.
    int cStat = estado.Cenario.cStatEvento;
    QString mensagem;
    if (!VerificarAssinaturaXml(assinado, mensagem, QStringLiteral("infEvento"))) {
        registro.AssinaturaValida = false;
        cStat = 297;
    } else if (!estado.Documentos.contains(chave)) {
        cStat = 217;
    } else if (tpEvento == QLatin1String("110111")) {
        // A cancellation must be the first for its key (573 otherwise) and must quote the protocol
        // number given at authorisation (222 otherwise). Other event types skip both checks.
        const TDocumentoSefaz& documento = estado.Documentos.value(chave);
        if (!documento.Evento.isEmpty())
            cStat = 573;
        else if (TextoDe(inf, QStringLiteral("detEvento/nProt")) != documento.nProt)
            cStat = 222;
    }
    // Only these codes count as registered; they decide the extra fields of the answer, the
    // protocol number and the change of state.
    const bool registrado = cStat == 135 || cStat == 136 || cStat == 155;
    QString texto = QStringLiteral("<retEvento versao=\"1.00\"><infEvento>") + Campo(QStringLiteral("tpAmb"), tpAmb)
        + Campo(QStringLiteral("verAplic"), kVerAplic)
        + Campo(QStringLiteral("cOrgao"), QString::number(cOrgao > 0 ? cOrgao : 35))
        + Campo(QStringLiteral("cStat"), QString::number(cStat)) + Campo(QStringLiteral("xMotivo"), TextoStatus(cStat))
        + Campo(QStringLiteral("chNFe"), chave);
    if (registrado)
        texto += Campo(QStringLiteral("tpEvento"), tpEvento)
            + Campo(QStringLiteral("xEvento"), QStringLiteral("Cancelamento registrado"))
            + Campo(QStringLiteral("nSeqEvento"), nSeq);
    texto += Campo(
        QStringLiteral("dhRegEvento"), estado.Cenario.dhRegEvento.isEmpty() ? Agora() : estado.Cenario.dhRegEvento);
    if (registrado)
        texto += Campo(QStringLiteral("nProt"), estado.NovoProtocolo(cOrgao));
    texto += QStringLiteral("</infEvento></retEvento>");
    // Only a cancellation changes the document; other registered events are answered but not kept.
    // The index operator finds an existing entry, as an unknown key was already turned into 217
    // above.
    if (registrado && tpEvento == QLatin1String("110111")) {
        TDocumentoSefaz& documento = estado.Documentos[chave];
        // The answer is stored exactly as it is returned, so a later query shows the same protocol
        // and time. A non-empty event is also what marks the document as cancelled for Consulta
        // and for a second attempt.
        documento.Evento = assinado;
        documento.RetEvento = texto;
        documento.cStat = 101;
    }
    return texto;
}

QString Evento(TEstadoSefaz& estado, const xmlNode* raiz, TRequisicaoSefaz& registro)
{
    const xmlNode* primeiro = Filho(raiz, QStringLiteral("evento"));
    const QString tpAmb = TextoDe(primeiro, QStringLiteral("infEvento/tpAmb")) == QLatin1String("1")
        ? QStringLiteral("1")
        : QStringLiteral("2");
    // Everything up to the batch status is the same for each outcome, so it is written once. The
    // closing part is added by `fim`.
    const QString cabecalho = QStringLiteral("<retEnvEvento xmlns=\"") + kNamespace
        + QStringLiteral("\" versao=\"1.00\">")
        + Campo(QStringLiteral("idLote"), TextoDe(raiz, QStringLiteral("idLote")))
        + Campo(QStringLiteral("tpAmb"), tpAmb) + Campo(QStringLiteral("verAplic"), kVerAplic)
        + Campo(QStringLiteral("cOrgao"), QStringLiteral("35"));
    const auto fim = [&](int cStat, const QString& respostas) {
        return cabecalho + Campo(QStringLiteral("cStat"), QString::number(cStat))
            + Campo(QStringLiteral("xMotivo"), TextoStatus(cStat)) + respostas + QStringLiteral("</retEnvEvento>");
    };
    if (!ValidaSchema(estado, raiz, QStringLiteral("envEvento"), registro))
        return fim(215, QString());
    QString respostas;
    for (const xmlNode* f = raiz->children; f; f = f->next)
        if (f->type == XML_ELEMENT_NODE && Nome(f) == QLatin1String("evento"))
            respostas += AtendeEvento(estado, f, registro);
    // 128 speaks only for the batch. Each event carries its own status inside, so a batch answered
    // 128 may hold nothing but rejected events.
    return fim(128, respostas);
}

QString Inutilizacao(TEstadoSefaz& estado, const xmlNode* raiz, const TPedidoSefaz& pedido, TRequisicaoSefaz& registro)
{
    const xmlNode* inf = Filho(raiz, QStringLiteral("infInut"));
    const auto campo = [&](const char* nome) { return TextoDe(inf, QString::fromLatin1(nome)); };
    const QString tpAmb = campo("tpAmb") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    const int cUF = campo("cUF").toInt() > 0 ? campo("cUF").toInt() : 35;
    // Holds the success code until a check replaces it; the steps below test it to decide what is
    // stored and written.
    int cStat = 102;
    QString mensagem;
    if (!ValidaSchema(estado, raiz, QStringLiteral("inutNFe"), registro)) {
        cStat = 215;
    } else if (!VerificarAssinaturaXml(pedido.Mensagem, mensagem, QStringLiteral("infInut"))) {
        registro.AssinaturaValida = false;
        cStat = 297;
    } else {
        // Ranges are compared only within the same CNPJ, model, series and year; the same numbers
        // in another series are free.
        const QString faixa = campo("CNPJ") + QLatin1Char('|') + campo("mod") + QLatin1Char('|') + campo("serie")
            + QLatin1Char('|') + campo("ano");
        const int inicio = campo("nNFIni").toInt();
        const int fimFaixa = campo("nNFFin").toInt();
        // Two ranges clash when each begins no later than the other ends. With 10 to 20 kept, 20
        // to 25 is refused because 20 is shared, while 21 to 25 is accepted.
        for (const QPair<int, int>& anterior : estado.Inutilizadas.value(faixa))
            if (inicio <= anterior.second && fimFaixa >= anterior.first)
                cStat = 563;
        // Only an accepted range is kept, so a refused one does not block later requests.
        if (cStat == 102)
            estado.Inutilizadas[faixa].append(qMakePair(inicio, fimFaixa));
    }
    QString texto = Abre(QStringLiteral("retInutNFe")) + QStringLiteral("<infInut>") + Cabecalho(tpAmb, cStat)
        + Campo(QStringLiteral("cUF"), QString::number(cUF));
    // The range is echoed for a success and for a clash, but not when the schema or the signature
    // failed.
    if (cStat == 102 || cStat == 563) {
        texto += Campo(QStringLiteral("ano"), campo("ano")) + Campo(QStringLiteral("CNPJ"), campo("CNPJ"))
            + Campo(QStringLiteral("mod"), campo("mod")) + Campo(QStringLiteral("serie"), campo("serie"))
            + Campo(QStringLiteral("nNFIni"), campo("nNFIni")) + Campo(QStringLiteral("nNFFin"), campo("nNFFin"));
    }
    texto += Campo(QStringLiteral("dhRecbto"), Agora());
    if (cStat == 102)
        texto += Campo(QStringLiteral("nProt"), estado.NovoProtocolo(cUF));
    return texto + QStringLiteral("</infInut></retInutNFe>");
}

} // namespace

// The threads begin waiting at once. They use the lock, the condition and the queue, which are
// declared before `threads_` and therefore already exist when the first one starts.
TTrabalhadoresSefaz::TTrabalhadoresSefaz(int quantos)
{
    for (int i = 0; i < quantos; ++i)
        threads_.emplace_back([this] { Trabalha(); });
}

// Joins every thread, so it blocks until the tasks still in the queue have run.
TTrabalhadoresSefaz::~TTrabalhadoresSefaz()
{
    {
        // The flag is changed under the lock so that a thread which has just tested its condition
        // cannot miss the notification and sleep for ever.
        std::lock_guard<std::mutex> trava(trava_);
        fim_ = true;
    }
    aviso_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void TTrabalhadoresSefaz::Enfileira(std::function<void()> tarefa)
{
    {
        std::lock_guard<std::mutex> trava(trava_);
        tarefas_.push_back(std::move(tarefa));
    }
    // One task needs one thread. Notifying after the lock is released lets the woken thread take
    // it at once.
    aviso_.notify_one();
}

void TTrabalhadoresSefaz::Trabalha()
{
    for (;;) {
        std::function<void()> tarefa;
        {
            std::unique_lock<std::mutex> trava(trava_);
            // The condition is tested again after each wake, so a wake without cause does no harm.
            aviso_.wait(trava, [this] { return fim_ || !tarefas_.empty(); });
            // An empty queue here can only mean the end was asked. Testing the queue and not the
            // flag is what makes the remaining tasks run before the thread leaves.
            if (tarefas_.empty())
                return;
            tarefa = std::move(tarefas_.front());
            tarefas_.pop_front();
        }
        // Runs without the lock, so the other thread can take work and new tasks can be added
        // meanwhile. What a task throws is kept in its future by the packaged task.
        tarefa();
    }
}

void VerificaAssinaturasRecebidas(TEstadoSefaz& estado, const QByteArray& envelope, TPedidoSefaz& pedido)
{
    // Each "<NFe ...>" to the "</NFe>" after it: a verdict only counts for a document whose text in
    // the batch's tree is the same, so a text cut wrong only costs its check.
    static const QByteArray abre = QByteArrayLiteral("<NFe");
    static const QByteArray fecha = QByteArrayLiteral("</NFe>");
    for (qsizetype inicio = envelope.indexOf(abre); inicio >= 0; inicio = envelope.indexOf(abre, inicio + 1)) {
        // Accepts "<NFe>" and "<NFe " only, so a longer name that begins with the same letters is
        // not taken for a document.
        const char depois = inicio + abre.size() < envelope.size() ? envelope.at(inicio + abre.size()) : '\0';
        if (depois != ' ' && depois != '>')
            continue;
        // Without an end tag after this point no later document can be complete either, so the
        // search stops.
        const qsizetype fim = envelope.indexOf(fecha, inicio);
        if (fim < 0)
            return;
        const QString texto = QString::fromUtf8(envelope.constData() + inicio, fim + fecha.size() - inicio);
        // The text is captured by value because the task runs later on another thread, when the
        // envelope and this loop's variables may be gone.
        pedido.AssinaturasRecebidas.append({ texto, estado.Trabalho.Executa([texto] {
                                                QString mensagem;
                                                return VerificarAssinaturaXml(
                                                    texto, mensagem, QStringLiteral("infNFe"));
                                            }) });
        // Continues the search after this document, so nothing inside it is taken as the start of
        // another.
        inicio = fim;
    }
}

// The digit 1, two of state, two of year and ten of sequence make 15. State 35, a year ending in
// 25 and sequence 7 give 135250000000007.
QString TEstadoSefaz::NovoProtocolo(int cUF)
{
    return QStringLiteral("1%1%2%3")
        .arg(cUF, 2, 10, QLatin1Char('0'))
        .arg(QDate::currentDate().year() % 100, 2, 10, QLatin1Char('0'))
        .arg(++Sequencia, 10, 10, QLatin1Char('0'));
}

// Two digits of state and 13 of sequence. The counter is the one protocols use, so numbers skip
// between receipts but do not repeat.
QString TEstadoSefaz::NovoRecibo(int cUF)
{
    return QStringLiteral("%1%2").arg(cUF, 2, 10, QLatin1Char('0')).arg(++Sequencia, 13, 10, QLatin1Char('0'));
}

// Joins the folder and the name directly, so the folder must end with its separator. An empty
// result means that the element has no schema to check against.
QString SchemaSefaz(const TEstadoSefaz& estado, const QString& elemento)
{
    // The registry and distribution answers have layouts of their own; the CSC's has no schema.
    if (elemento == QLatin1String("retAdmCscNFCe"))
        return QString();
    if (elemento == QLatin1String("retConsCad"))
        return estado.Opcoes.PastaSchemas + QStringLiteral("retConsCad_v2.00.xsd");
    if (elemento == QLatin1String("retDistDFeInt"))
        return estado.Opcoes.PastaSchemas + QStringLiteral("retDistDFeInt_v1.01.xsd");
    // Event messages are at layout 1.00: "envEvento" gives envEvento_v1.00.xsd, while "consSitNFe"
    // gives consSitNFe_v4.00.xsd. The comparison heeds the capital E.
    const bool evento = elemento.contains(QLatin1String("Evento"));
    return estado.Opcoes.PastaSchemas + elemento
        + (evento ? QStringLiteral("_v1.00.xsd") : QStringLiteral("_v4.00.xsd"));
}

namespace {

// The text of `raiz` as TextoNoXml writes it, written child by child so that the text of each
// element under it goes into `filhos` too: an element's text inside its parent's is the one it has
// on its own, and the start tag is the one of the element without its children.
QString TextoPorFilhos(xmlNode* raiz, QHash<const xmlNode*, QString>& filhos)
{
    struct TLiberaBuffer {
        void operator()(xmlBuffer* b) const { xmlBufferFree(b); }
    };
    const std::unique_ptr<xmlBuffer, TLiberaBuffer> buffer(xmlBufferCreate());
    const TDoc vazio(xmlNewDoc(BAD_CAST "1.0"));
    // Mode 2 copies the element with its attributes and namespaces but without its children, which
    // is just what the start tag needs.
    xmlNode* inicio = xmlDocCopyNode(raiz, vazio.get(), 2);
    // Without children there is nothing to record, and the empty element is written whole by the
    // usual function.
    if (!buffer || !inicio || !raiz->children)
        return TextoNoXml(raiz->doc, raiz);
    xmlDocSetRootElement(vazio.get(), inicio);
    xmlNodeDump(buffer.get(), vazio.get(), inicio, 0, 0);
    // "<name ...attributes/>" without its children: its start tag is all but the "/>".
    if (xmlBufferLength(buffer.get()) < 3)
        return TextoNoXml(raiz->doc, raiz);
    // Turns <a b="c"/> into <a b="c"> by cutting the last two characters and adding the bracket.
    QByteArray texto(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())), xmlBufferLength(buffer.get()) - 2);
    texto += '>';
    // Keeps the position and length of each element instead of its text, counted in bytes of
    // `texto`. They are turned into strings only when the buffer is complete.
    QList<QPair<const xmlNode*, QPair<qsizetype, qsizetype>>> elementos;
    for (xmlNode* filho = raiz->children; filho; filho = filho->next) {
        xmlBufferEmpty(buffer.get());
        // Written without formatting, since an added space or line break would change the text
        // that the signatures cover.
        xmlNodeDump(buffer.get(), raiz->doc, filho, 0, 0);
        // Text and comments between the elements are written too, to keep the message whole, but
        // only elements get an entry.
        if (filho->type == XML_ELEMENT_NODE)
            elementos.append({ filho, { texto.size(), xmlBufferLength(buffer.get()) } });
        texto.append(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())), xmlBufferLength(buffer.get()));
    }
    texto += "</";
    // The end tag must repeat the prefix of the start tag, which libxml keeps apart from the name.
    if (raiz->ns && raiz->ns->prefix)
        texto.append(reinterpret_cast<const char*>(raiz->ns->prefix)).append(':');
    texto.append(reinterpret_cast<const char*>(raiz->name)).append('>');
    for (const auto& [filho, trecho] : elementos)
        filhos.insert(filho, QString::fromUtf8(texto.constData() + trecho.first, trecho.second));
    return QString::fromUtf8(texto);
}

// The element copied into a document of its own, as the root.
TDoc DocumentoAvulso(const xmlNode* no)
{
    // The copy is recursive and carries over the namespace declarations it needs from its
    // ancestors, so the new document stands alone. It owns the copied nodes and leaves the
    // original tree in place.
    TDoc doc(xmlNewDoc(BAD_CAST "1.0"));
    xmlNode* copia = xmlDocCopyNode(const_cast<xmlNode*>(no), doc.get(), 1);
    xmlDocSetRootElement(doc.get(), copia);
    return doc;
}

// Picks the service by name. What it does not know goes to the national services, which read
// `pedido.Mensagem` again instead of using `raiz`. If they return nothing too, the record is
// marked invalid with the reading error or the unknown name, and the empty result tells the caller
// there is no answer.
QString AtendeRaiz(TEstadoSefaz& estado, const xmlNode* raiz, const QString& erro, const TPedidoSefaz& pedido,
    TRequisicaoSefaz& registro)
{
    if (pedido.Servico == QLatin1String("NFeAutorizacao4") && raiz)
        return Autorizacao(estado, raiz, pedido, registro);
    if (pedido.Servico == QLatin1String("NFeRetAutorizacao4") && raiz)
        return Recibo(estado, raiz, registro);
    if (pedido.Servico == QLatin1String("NFeStatusServico4") && raiz)
        return StatusServico(estado, raiz, registro);
    if (pedido.Servico == QLatin1String("NFeConsultaProtocolo4") && raiz)
        return Consulta(estado, raiz, registro);
    if (pedido.Servico == QLatin1String("NFeRecepcaoEvento4") && raiz)
        return Evento(estado, raiz, registro);
    if (pedido.Servico == QLatin1String("NFeInutilizacao4") && raiz)
        return Inutilizacao(estado, raiz, pedido, registro);
    const QString nacional = raiz ? AtendeServicoNacionalSefaz(estado, pedido, registro) : QString();
    if (!nacional.isEmpty())
        return nacional;
    registro.SchemaValido = false;
    registro.ErroSchema = raiz ? QStringLiteral("Serviço desconhecido: ") + pedido.Servico : erro;
    return QString();
}

} // namespace

// Reads the message's text into a tree that lives until the answer is ready. A text that cannot be
// read gives a null root, and its error ends in the record.
QString AtendeServicoSefaz(TEstadoSefaz& estado, const TPedidoSefaz& pedido, TRequisicaoSefaz& registro)
{
    QString erro;
    TDoc doc(LeDocumentoXml(pedido.Mensagem, erro));
    return AtendeRaiz(estado, doc ? xmlDocGetRootElement(doc.get()) : nullptr, erro, pedido, registro);
}

QString AtendeElementoSefaz(
    TEstadoSefaz& estado, const _xmlNode* elemento, TPedidoSefaz& pedido, TRequisicaoSefaz& registro)
{
    TDoc doc;
    xmlNode* raiz = const_cast<xmlNode*>(elemento);
    // An element that uses a namespace declared further up in the envelope cannot be written or
    // validated alone, so it is copied first. Otherwise the envelope's own tree is used, which
    // must then stay alive during the call.
    if (!NamespacesProprios(elemento)) {
        doc = DocumentoAvulso(elemento);
        raiz = xmlDocGetRootElement(doc.get());
    }
    // The authorisation's schema check, the longest part of its answer, runs on a thread of its own
    // while the message is written out and the signatures are checked: all of them only read the
    // tree, and the check is awaited before the tree goes.
    if (pedido.Servico == QLatin1String("NFeAutorizacao4")) {
        // The schema path is worked out before the task starts, so the worker receives only the
        // tree's pointer and a text of its own and does not read the state.
        const QString schema = SchemaSefaz(estado, QStringLiteral("enviNFe"));
        pedido.Schema = estado.Trabalho.Executa([raiz, schema] {
            QString erro;
            const bool valido = ValidarSchemaElemento(raiz, schema, erro);
            return std::make_pair(valido, erro);
        });
    }
    // Must come before the answer: Confere looks up the documents' texts in `Filhos`, and the
    // range request and the national services work on `Mensagem`.
    pedido.Mensagem = TextoPorFilhos(raiz, pedido.Filhos);
    registro.Mensagem = pedido.Mensagem;
    const QString resposta = AtendeRaiz(estado, raiz, QString(), pedido, registro);
    // The worker may still hold a pointer into the tree, and `doc` is freed on return. The wait
    // ends at once if Autorizacao has already taken the result.
    if (pedido.Schema.valid())
        pedido.Schema.wait();
    return resposta;
}
