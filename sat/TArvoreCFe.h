#pragma once
// The parsed tree of a CF-e or CF-e cancellation read from outside, and the reading conventions of
// their readers: a group is the n-th element of that name below a node, a field the first element
// of that name (letter case ignored) below the group, converted by its type. The text is parsed
// by libxml2 without network, DTD loading or entity expansion; a text that carries a DTD is refused.

#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "sat/TCFe.h"

#include <QDate>
#include <QString>
#include <QTime>

class TVEZuXmlNode;

class TArvoreCFe {
public:
    // Raises EVEZuXmlException when the text does not parse or carries a DTD.
    explicit TArvoreCFe(const QString& xml);

    TVEZuXmlNode* Raiz() const { return documento_.Root(); }

    // The n-th element (1 for the first) named `tag` below `pai`, in document order; null when none.
    static TVEZuXmlNode* Grupo(TVEZuXmlNode* pai, const QString& tag, int n = 1);
    // The n-th child element named `tag` of `pai`; null when none.
    static TVEZuXmlNode* Filho(TVEZuXmlNode* pai, const QString& tag, int n = 1);
    // Field readers: an absent field gives the empty text, 0, the null date or 00:00.
    static QString Texto(TVEZuXmlNode* grupo, const QString& tag);
    static bool Presente(TVEZuXmlNode* grupo, const QString& tag);
    // Digits kept; an empty or unreadable number gives 0.
    static int Inteiro(TVEZuXmlNode* grupo, const QString& tag);
    static qint64 Inteiro64(TVEZuXmlNode* grupo, const QString& tag);
    static double Decimal(TVEZuXmlNode* grupo, const QString& tag);
    static TCurrency Valor(TVEZuXmlNode* grupo, const QString& tag) { return TCurrency(Decimal(grupo, tag)); }
    // YYYYMMDD and HHMMSS; a malformed one raises EConvertError.
    static QDate Data(TVEZuXmlNode* grupo, const QString& tag);
    static QTime Hora(TVEZuXmlNode* grupo, const QString& tag);
    static QString Atributo(TVEZuXmlNode* no, const QString& nome);
    // The CNPJ element of the group, or CPF when CNPJ is empty.
    static QString CNPJCPF(TVEZuXmlNode* grupo);
    // A whole number; anything else raises EConvertError.
    static int InteiroEstrito(const QString& texto);

    // The parts both documents share: the issuer's address, an observation to the tax authority
    // (its xCampo attribute and xTexto) and the signature (searched in the whole document).
    static void LerEnderEmit(TVEZuXmlNode* enderEmit, TCFe::TenderEmit& endereco);
    static void LerObservacao(TVEZuXmlNode* obsFisco, TCFe::TobsFiscoCollectionItem& observacao);
    static void LerAssinatura(TVEZuXmlNode* raiz, TSignature& assinatura);

private:
    TVEZuXmlDocument documento_;
};
