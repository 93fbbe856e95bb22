#pragma once
// The routines with which the answer readers pull typed values out of the XML document object.

#include <QDateTime>
#include <QString>
#include <QVariant>

class TSignature;
class TVEZuXmlAttribute;
class TVEZuXmlNode;

// The environment as these readers read it (same order as the fiscal environment).
enum class TVEZuTipoAmbiente { taProducao, taHomologacao };

// The attribute's value, trimmed; empty for none.
QString ObterConteudoAtributo(const TVEZuXmlAttribute* AAttribute);
// The node's text, trimmed, converted by the field-type code: 0, 5, 20, 21 text; 1 Integer; 2
// Int64; 3, 4, 15, 18 date-time (YYYY/MM/DD); 6 to 13 decimals (2, 3, 4, 5, 6, 7, 8 or 10 implied
// decimals with the node's FloatIsIntString); 14 time hh:mm:ss; 16 time hhmmss; 17 date
// DD/MM/YYYY; 19 Boolean; 22 date MM/DD/YYYY. Empty text gives 0, the zero date or False. Another
// code, an integer beyond its type or a date that is no date raise.
QVariant ObterConteudoTag(const TVEZuXmlNode* ANode, int ATipo);
// The child "CNPJ", or "CPF" when that is empty.
QString ObterCNPJCPF(const TVEZuXmlNode* ANode);
TVEZuTipoAmbiente StrToVEZuTipoAmbiente(bool& ok, const QString& s);
// Fills the signature values from a Signature element (children found by local name).
void LerSignature(const TVEZuXmlNode* ANode, TSignature& ASignature);

// A date text read by a format of DD, MM and YYYY separated by "/": upper-cased and trimmed, a
// trailing "Z" dropped, the date part before "T" or a blank with "-" read as "/", fractions of a
// second and a UTC offset after the time ignored. Year 0000 gives the zero date (null); a text that
// does not fit raises EConvertError.
QDateTime TextoParaDataHoraXml(const QString& Texto, const QString& Formato);
