#pragma once
// Reading the answer of a tax authority's service out of its SOAP envelope: the answer is parsed as
// a tree (never searched as text), and a document with a document type declaration is refused.

#include <QDateTime>
#include <QString>
#include <QStringList>

// The content of the first element of the list (names compared without letter case and without a
// namespace prefix, in the order of the list) that the answer holds with some content: its child
// elements serialised one after the other, each with the namespaces it uses declared on it, or
// its text when it holds only text (an answer sent as escaped XML), trimmed. Empty when the answer
// does not parse or holds none of them. Raises EVEZuDFeException for an answer with a DTD.
QString ConteudoRespostaSoap(const QString& RetornoWS, const QStringList& Elementos);

class TVEZuXmlDocument;
class TVEZuXmlNode;

// The element as a document of its own: the namespaces it uses are declared on it.
QString ElementoAvulso(const TVEZuXmlNode* no);
// Loads an answer message into the document; raises (EVEZuXmlException) when it does not parse and
// (EVEZuDFeException) when it carries a document type declaration.
void CarregaResposta(TVEZuXmlDocument& documento, const QString& xml);
// The first child element of that local name (letter case ignored); nullptr when absent.
const TVEZuXmlNode* FilhoResposta(const TVEZuXmlNode* no, const QString& nome);
// The trimmed text of that child; empty when absent.
QString TextoResposta(const TVEZuXmlNode* no, const QString& nome);
// The integer of that child's digits (0 when absent or without digits).
int InteiroResposta(const TVEZuXmlNode* no, const QString& nome);
// The date-time of that child as written, its offset ignored; null when absent. A text that is no
// date-time raises EConvertError.
QDateTime DataHoraResposta(const TVEZuXmlNode* no, const QString& nome);
// The date-time of that child as the wall time of the zone the time-zone rule gives the state of the
// document's key (the zone the document's own times are written in), whatever offset the authority
// wrote it with; null when absent.
QDateTime DataHoraRespostaNoFusoDaChave(const TVEZuXmlNode* no, const QString& nome, const QString& chave);
// The same for the state of an IBGE state code (an answer without a key: an inutilisation's cUF).
QDateTime DataHoraRespostaNoFusoDaUF(const TVEZuXmlNode* no, const QString& nome, int cUF);
// An attribute's trimmed value; empty when absent.
QString AtributoResposta(const TVEZuXmlNode* no, const QString& nome);
// Inside the catch block of an answer reader that gives up: logs "<leitor>: resposta não lida: <the
// message of the error>", so that what the reader could not read is known beside the cStat it left.
void GravaRespostaNaoLida(const QString& leitor);
