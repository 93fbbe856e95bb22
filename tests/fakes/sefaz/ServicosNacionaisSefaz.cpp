// The registry and national services of the fake tax authority: the taxpayer registry query
// (CadConsultaCadastro4), the NFC-e CSC administration (CscNFCe) and the distribution of documents
// to the parties they concern (NFeDistribuicaoDFe). Each finds its request element whatever wraps
// it (nfeDadosMsg or not), checks it against its schema where the set has one, and answers from
// what the test put in the authority.

#include "tests/fakes/sefaz/EstadoSefaz.h"

#include "platform/security/DocumentoXml.h"
#include "platform/security/ValidacaoSchema.h"

#include <libxml/tree.h>

#include <QDateTime>

#include <memory>

namespace {

// Answers three national requests from lists the authority's state holds: registered taxpayers,
// active CSCs and documents to distribute. AtendeServicoNacionalSefaz reads the message into a
// tree and picks the answering function by service name. Each of these finds its element with
// Procura, has Confere record the message and its schema verdict, and then writes the answer as
// text. The registry query and the distribution only read the state, while the CSC administration
// also changes it.
const QString kNs = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

struct TFechaXml {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// The first element of that local name, depth first.
const xmlNode* Procura(const xmlNode* no, const char* nome)
{
    // The walk begins with `no` itself and its following siblings, going into each element before
    // the next sibling. Names are compared without their prefix, so a wrapper or a namespace
    // prefix around the request does not hide it.
    for (const xmlNode* f = no; f; f = f->next) {
        if (f->type != XML_ELEMENT_NODE)
            continue;
        if (xmlStrcmp(f->name, BAD_CAST nome) == 0)
            return f;
        if (const xmlNode* dentro = Procura(f->children, nome))
            return dentro;
    }
    return nullptr;
}

// Looks below `no` at any depth, never at `no` itself. A null node, a missing element and an empty
// element all give an empty text, so callers that must tell them apart cannot use this.
QString ConteudoDe(const xmlNode* no, const char* nome)
{
    const xmlNode* achado = no ? Procura(no->children, nome) : nullptr;
    if (!achado)
        return QString();
    xmlChar* bruto = xmlNodeGetContent(achado);
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(bruto)).trimmed();
    xmlFree(bruto);
    return texto;
}

// `valor` is placed between the tags as it stands, so it must already be valid XML text.
QString Tag(const char* nome, const QString& valor)
{
    const QString n = QLatin1String(nome);
    return QLatin1Char('<') + n + QLatin1Char('>') + valor + QStringLiteral("</") + n + QLatin1Char('>');
}

// The offset is fixed: 12:00:00 UTC is written as 09:00:00-03:00. The suffix is added by hand
// because the shifted value still counts as UTC for Qt.
QString AgoraBrasilia()
{
    return QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
        + QStringLiteral("-03:00");
}

// Pads to 15 digits with zeros on the left, so 42 becomes 000000000000042.
QString Nsu(qint64 n)
{
    return QStringLiteral("%1").arg(n, 15, 10, QLatin1Char('0'));
}

// The request element as a document of its own; false (215) when it fails its schema.
bool Confere(const TEstadoSefaz& estado, const xmlNode* elemento, const QString& schema, TRequisicaoSefaz& registro)
{
    // Without the element there is nothing to write out or validate, so the record is marked
    // invalid here. Callers go on with the null pointer, which ConteudoDe accepts.
    if (!elemento) {
        registro.SchemaValido = false;
        registro.ErroSchema = QStringLiteral("Mensagem sem o elemento do serviço");
        return false;
    }
    registro.Mensagem = TextoElementoAvulso(elemento);
    // An empty schema name leaves the presence of the element as the only check made here.
    if (schema.isEmpty()) { // the set has no schema for this message
        registro.SchemaValido = true;
        return true;
    }
    QString erro;
    registro.SchemaValido = ValidarSchemaXml(registro.Mensagem, estado.Opcoes.PastaSchemas + schema, erro);
    registro.ErroSchema = erro;
    return registro.SchemaValido;
}

QString ConsultaCadastro(TEstadoSefaz& estado, const xmlNode* raiz, TRequisicaoSefaz& registro)
{
    const xmlNode* pedido = Procura(raiz, "ConsCad");
    const bool valido = Confere(estado, pedido, QStringLiteral("consCad_v2.00.xsd"), registro);
    const QString uf = ConteudoDe(pedido, "UF");
    const QString cnpj = ConteudoDe(pedido, "CNPJ");
    const auto achado = estado.Contribuintes.constFind(cnpj);
    // The iterator is read only after the comparison with the end. A taxpayer registered under
    // another UF counts as not found and gets 259, as an unknown CNPJ does.
    const bool existe = valido && achado != estado.Contribuintes.cend() && achado->UF == uf;
    const int cStat = !valido ? 215 : existe ? 111 : 259;
    const QString motivo = cStat == 111 ? QStringLiteral("Consulta cadastro com uma ocorrência")
        : cStat == 259 ? QStringLiteral("Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF")
                       : QStringLiteral("Rejeição: Falha no Schema XML");
    // UF and CNPJ are echoed from the request. When the request lacks them, SP and fourteen zeros
    // stand in, so the elements are never empty.
    QString texto = QStringLiteral("<retConsCad xmlns=\"") + kNs + QStringLiteral("\" versao=\"2.00\"><infCons>")
        + Tag("verAplic", QStringLiteral("NORVA-CAD-1")) + Tag("cStat", QString::number(cStat)) + Tag("xMotivo", motivo)
        + Tag("UF", uf.isEmpty() ? QStringLiteral("SP") : uf) + Tag("CNPJ", cnpj.isEmpty() ? QString(14, u'0') : cnpj)
        + Tag("dhCons", AgoraBrasilia()) + Tag("cUF", QStringLiteral("35"));
    // `existe` also guarantees that `achado` points at an entry, which makes the dereference below
    // valid.
    if (existe) {
        const TContribuinteSefaz& c = *achado;
        texto += QStringLiteral("<infCad>") + Tag("IE", c.IE) + Tag("CNPJ", c.CNPJ) + Tag("UF", c.UF)
            + Tag("cSit", QString::number(c.cSit)) + Tag("indCredNFe", QStringLiteral("1"))
            + Tag("indCredCTe", QStringLiteral("4")) + Tag("xNome", c.xNome) + QStringLiteral("</infCad>");
    }
    return texto + QStringLiteral("</infCons></retConsCad>");
}

QString AdministraCsc(TEstadoSefaz& estado, const xmlNode* raiz, TRequisicaoSefaz& registro)
{
    const xmlNode* pedido = Procura(raiz, "admCscNFCe");
    const bool valido = Confere(estado, pedido, QString(), registro);
    const QString tpAmb = ConteudoDe(pedido, "tpAmb") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    const QString indOp = ConteudoDe(pedido, "indOp");
    const QString raizCnpj = ConteudoDe(pedido, "raizCNPJ");
    // The index operator creates an empty list for a root not seen before, and the reference lets
    // the branches below change the stored list directly.
    QList<QPair<QString, QString>>& cscs = estado.Cscs[raizCnpj];
    int cStat = 0;
    QString motivo;
    // There is no schema to rely on here, so the length of the CNPJ root is checked by hand.
    // Operation 1 lists the codes, 2 creates one and 3 revokes one; anything else ends in 215.
    if (!valido || raizCnpj.size() != 8) {
        cStat = 215;
        motivo = QStringLiteral("Rejeição: Falha no Schema XML");
    } else if (indOp == QLatin1String("1")) {
        cStat = 150;
        motivo = QStringLiteral("Consulta de CSC realizada com sucesso");
    } else if (indOp == QLatin1String("2")) {
        // A root holds at most two active codes: the third request is answered 153 until one of
        // them is revoked.
        if (cscs.size() >= 2) {
            cStat = 153;
            motivo = QStringLiteral("Rejeição: Já existem dois CSC ativos para o contribuinte");
        } else {
            cStat = 151;
            motivo = QStringLiteral("Solicitação de novo CSC realizada com sucesso");
            // The id is a counter of its own, written with six digits. The code is the 7 letters
            // of the prefix plus 29 digits, 36 characters in all, and takes its number from the
            // sequence that protocols and receipts also use.
            const int id = ++estado.UltimoIdCsc;
            cscs.append({ QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0')),
                QStringLiteral("CSCFAKE%1").arg(estado.Sequencia++, 29, 10, QLatin1Char('0')) });
        }
    } else if (indOp == QLatin1String("3")) {
        const int id = ConteudoDe(pedido, "idCsc").toInt();
        const QString codigo = ConteudoDe(pedido, "codigoCsc");
        // Ids are compared as numbers, so "1" matches the stored "000001", but the code must be
        // equal character by character.
        const auto revogado = std::find_if(cscs.begin(), cscs.end(),
            [&](const QPair<QString, QString>& c) { return c.first.toInt() == id && c.second == codigo; });
        if (revogado == cscs.end()) {
            cStat = 154;
            motivo = QStringLiteral("Rejeição: CSC informado não confere com o ativo");
        } else {
            cscs.erase(revogado);
            cStat = 152;
            motivo = QStringLiteral("Revogação de CSC realizada com sucesso");
        }
    } else {
        cStat = 215;
        motivo = QStringLiteral("Rejeição: Falha no Schema XML");
    }
    QString texto = QStringLiteral("<retAdmCscNFCe xmlns=\"") + kNs + QStringLiteral("\" versao=\"1.00\">")
        + Tag("tpAmb", tpAmb) + Tag("indOp", indOp) + Tag("cStat", QString::number(cStat)) + Tag("xMotivo", motivo);
    // The list is written after the change, so the answer to a new request already includes the
    // code just created. A revocation does not return what remains.
    if (cStat == 150 || cStat == 151)
        for (const QPair<QString, QString>& c : cscs)
            texto += QStringLiteral("<dadosCsc>") + Tag("idCsc", c.first) + Tag("codigoCsc", c.second)
                + QStringLiteral("</dadosCsc>");
    return texto + QStringLiteral("</retAdmCscNFCe>");
}

QString Distribuicao(TEstadoSefaz& estado, const xmlNode* raiz, TRequisicaoSefaz& registro)
{
    const xmlNode* pedido = Procura(raiz, "distDFeInt");
    const bool valido = Confere(estado, pedido, QStringLiteral("distDFeInt_v1.01.xsd"), registro);
    const QString tpAmb = ConteudoDe(pedido, "tpAmb") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    const QString parte = ConteudoDe(pedido, "CNPJ").isEmpty() ? ConteudoDe(pedido, "CPF") : ConteudoDe(pedido, "CNPJ");
    QList<const TDistribuidoSefaz*> escolhidos;
    // Ends as the NSU of the last document of this party, whichever kind of query was made. It
    // relies on `Distribuidos` being in NSU order.
    qint64 maior = 0;
    for (const TDistribuidoSefaz& d : estado.Distribuidos) {
        if (d.Destinatario != parte)
            continue;
        maior = d.NSU;
        // The three kinds of query are told apart by the element present: everything after an NSU,
        // one exact NSU, or a key. A query by key finds only full documents (procNFe), not other
        // schemas with the same key.
        if (Procura(pedido ? pedido->children : nullptr, "distNSU")) {
            // At most 50 documents go in one answer. With ultNSU 10 and documents 11 to 70 for the
            // party, 11 to 60 are sent and the next query continues from 60.
            if (d.NSU > ConteudoDe(pedido, "ultNSU").toLongLong() && escolhidos.size() < 50)
                escolhidos << &d;
        } else if (Procura(pedido ? pedido->children : nullptr, "consNSU")) {
            if (d.NSU == ConteudoDe(pedido, "NSU").toLongLong())
                escolhidos << &d;
        } else if (d.Chave == ConteudoDe(pedido, "chNFe") && d.Schema.startsWith(QLatin1String("procNFe"))) {
            escolhidos << &d;
        }
    }
    const int cStat = !valido ? 215 : escolhidos.isEmpty() ? 137 : 138;
    const QString motivo = cStat == 138 ? QStringLiteral("Documento localizado")
        : cStat == 137                  ? QStringLiteral("Nenhum documento localizado")
                                        : QStringLiteral("Rejeição: Falha no Schema XML");
    // ultNSU is the last document sent, or the highest known when none was. In the example above
    // it is 60 while maxNSU is 70, which tells the caller that more remain.
    const qint64 ultimo = escolhidos.isEmpty() ? maior : escolhidos.last()->NSU;
    QString texto = QStringLiteral("<retDistDFeInt xmlns=\"") + kNs + QStringLiteral("\" versao=\"1.01\">")
        + Tag("tpAmb", tpAmb) + Tag("verAplic", QStringLiteral("NORVA-AN-1")) + Tag("cStat", QString::number(cStat))
        + Tag("xMotivo", motivo) + Tag("dhResp", AgoraBrasilia()) + Tag("ultNSU", Nsu(ultimo))
        + Tag("maxNSU", Nsu(maior));
    if (!escolhidos.isEmpty()) {
        texto += QStringLiteral("<loteDistDFeInt>");
        // qCompress puts a four-byte length before the compressed data; mid(4) drops it so that
        // only the zlib stream is encoded in base64.
        for (const TDistribuidoSefaz* d : escolhidos)
            texto += QStringLiteral("<docZip NSU=\"") + Nsu(d->NSU) + QStringLiteral("\" schema=\"") + d->Schema
                + QStringLiteral("\">") + QString::fromLatin1(qCompress(d->Xml.toUtf8()).mid(4).toBase64())
                + QStringLiteral("</docZip>");
        texto += QStringLiteral("</loteDistDFeInt>");
    }
    return texto + QStringLiteral("</retDistDFeInt>");
}

} // namespace

// Reads `pedido.Mensagem`, so that text must be filled in before the call. An empty result means
// an unreadable message or a service not handled here, which AtendeRaiz then records as a failure.
// The tree is freed on return; the answers are texts of their own and keep no pointer into it.
QString AtendeServicoNacionalSefaz(TEstadoSefaz& estado, const TPedidoSefaz& pedido, TRequisicaoSefaz& registro)
{
    QString erro;
    std::unique_ptr<xmlDoc, TFechaXml> doc(LeDocumentoXml(pedido.Mensagem, erro));
    const xmlNode* raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!raiz)
        return QString();
    if (pedido.Servico == QLatin1String("CadConsultaCadastro4"))
        return ConsultaCadastro(estado, raiz, registro);
    if (pedido.Servico == QLatin1String("CscNFCe"))
        return AdministraCsc(estado, raiz, registro);
    if (pedido.Servico == QLatin1String("NFeDistribuicaoDFe"))
        return Distribuicao(estado, raiz, registro);
    return QString();
}
