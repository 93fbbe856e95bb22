#include "fiscal/services/RespostaSoap.h"

#include "fiscal/model/FusoHorario.h"
#include "fiscal/model/TVEZuXmlAttribute.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/TVEZuXmlNode.h"
#include "fiscal/model/TVEZuXmlRotinas.h"
#include "fiscal/model/TextoFiscal.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ErroAtual.h"
#include "platform/security/DocumentoXml.h"
#include "platform/security/EVEZuDFeException.h"

#include <libxml/tree.h>

#include <memory>

namespace {

const QString kRespostaComDtd = QStringLiteral("Resposta do webservice com declaração de tipo (DTD) não é aceita");

struct TLiberaDoc {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

QString NomeLocal(const xmlNode* no)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(no->name));
}

const xmlNode* Procura(const xmlNode* no, const QString& nome)
{
    for (const xmlNode* atual = no; atual; atual = atual->next) {
        if (atual->type != XML_ELEMENT_NODE)
            continue;
        if (NomeLocal(atual).compare(nome, Qt::CaseInsensitive) == 0)
            return atual;
        if (const xmlNode* achado = Procura(atual->children, nome))
            return achado;
    }
    return nullptr;
}

QString Conteudo(const xmlNode* elemento)
{
    bool temElemento = false;
    for (const xmlNode* filho = elemento->children; filho; filho = filho->next)
        temElemento = temElemento || filho->type == XML_ELEMENT_NODE;
    QString texto;
    for (const xmlNode* filho = elemento->children; filho; filho = filho->next) {
        if (filho->type == XML_ELEMENT_NODE) {
            texto += TextoElementoAvulso(filho);
        } else if (!temElemento && (filho->type == XML_TEXT_NODE || filho->type == XML_CDATA_SECTION_NODE)) {
            texto += QString::fromUtf8(reinterpret_cast<const char*>(filho->content));
        }
    }
    return texto.trimmed();
}

} // namespace

QString ConteudoRespostaSoap(const QString& RetornoWS, const QStringList& Elementos)
{
    if (RetornoWS.trimmed().isEmpty())
        return QString();
    QString erro;
    std::unique_ptr<xmlDoc, TLiberaDoc> doc(LeDocumentoXml(RetornoWS, erro));
    if (!doc) {
        if (RetornoWS.contains(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive))
            throw EVEZuDFeException(kRespostaComDtd);
        return QString();
    }
    if (doc->intSubset || doc->extSubset)
        throw EVEZuDFeException(kRespostaComDtd);
    const xmlNode* raiz = xmlDocGetRootElement(doc.get());
    for (const QString& nome : Elementos) {
        const xmlNode* elemento = Procura(raiz, nome);
        if (!elemento)
            continue;
        const QString texto = Conteudo(elemento);
        if (!texto.isEmpty())
            return texto;
    }
    return QString();
}

QString ElementoAvulso(const TVEZuXmlNode* no)
{
    return no && no->XmlNode() ? TextoElementoAvulso(no->XmlNode()) : QString();
}

void CarregaResposta(TVEZuXmlDocument& documento, const QString& xml)
{
    if (xml.contains(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive))
        throw EVEZuDFeException(kRespostaComDtd);
    documento.LoadFromXml(xml);
    if (documento.XmlDoc()->intSubset || documento.XmlDoc()->extSubset)
        throw EVEZuDFeException(kRespostaComDtd);
}

const TVEZuXmlNode* FilhoResposta(const TVEZuXmlNode* no, const QString& nome)
{
    if (!no)
        return nullptr;
    const TVEZuXMLNodeList& filhos = no->Childrens();
    for (int i = 0; i < filhos.Count(); ++i) {
        const TVEZuXmlNode* filho = filhos.GetItem(i);
        if (filho->NodeType() == TVEZuXmlNodeType::ntElement
            && filho->LocalName().compare(nome, Qt::CaseInsensitive) == 0)
            return filho;
    }
    return nullptr;
}

QString TextoResposta(const TVEZuXmlNode* no, const QString& nome)
{
    const TVEZuXmlNode* filho = FilhoResposta(no, nome);
    return filho ? filho->Content().trimmed() : QString();
}

int InteiroResposta(const TVEZuXmlNode* no, const QString& nome)
{
    bool ok = false;
    const int valor = ApenasDigitos(TextoResposta(no, nome)).toInt(&ok);
    return ok ? valor : 0;
}

QDateTime DataHoraResposta(const TVEZuXmlNode* no, const QString& nome)
{
    const QString texto = TextoResposta(no, nome);
    return texto.isEmpty() ? QDateTime() : TextoParaDataHoraXml(texto, QStringLiteral("YYYY/MM/DD"));
}

QDateTime DataHoraRespostaNoFusoDaChave(const TVEZuXmlNode* no, const QString& nome, const QString& chave)
{
    return DataHoraRespostaNoFusoDaUF(no, nome, ApenasDigitos(chave).left(2).toInt());
}

QDateTime DataHoraRespostaNoFusoDaUF(const TVEZuXmlNode* no, const QString& nome, int cUF)
{
    return FusoHorarioCompartilhado().NoFusoDaUF(TextoResposta(no, nome), DataHoraResposta(no, nome), SiglaUF(cUF));
}

QString AtributoResposta(const TVEZuXmlNode* no, const QString& nome)
{
    return no ? ObterConteudoAtributo(no->Attributes().GetItem(nome)) : QString();
}

void GravaRespostaNaoLida(const QString& leitor)
{
    GravaLog(leitor + QStringLiteral(": resposta não lida: ") + MensagemErroAtual());
}
