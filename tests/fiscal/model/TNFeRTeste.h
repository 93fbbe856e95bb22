#pragma once
// What the reader's tests share: small documents written by hand around the groups a case needs,
// and the reading of a text into a document.

#include "fiscal/model/FusoHorario.h"
#include "fiscal/model/TLeitor.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TNFeR.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace TNFeRTeste {

inline const QString kId = QStringLiteral("NFe35261211222333000181650010000001231000042420");

// An NFe element of layout `versao` around `corpo` (the groups inside infNFe).
inline QString Documento(const QString& corpo, const QString& versao = QStringLiteral("4.00"))
{
    return QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"") + kId
        + QStringLiteral("\" versao=\"") + versao + QStringLiteral("\">") + corpo + QStringLiteral("</infNFe></NFe>");
}

// One det element; `conteudo` holds its prod, imposto and the rest.
inline QString Item(int nItem, const QString& conteudo)
{
    return QStringLiteral("<det nItem=\"%1\">").arg(nItem) + conteudo + QStringLiteral("</det>");
}

// While it lives, the time-zone rule is the -03:00 of the authorities' answers in the samples: a time
// the authority wrote reads as written, on a machine of any zone.
class TFusoDasAmostras {
public:
    TFusoDasAmostras()
        : antes_(FusoHorarioCompartilhado())
    {
        FusoHorarioCompartilhado().SetModo(TTimeZoneModoDeteccao::tzManual);
        FusoHorarioCompartilhado().SetTextoManual(QStringLiteral("-03:00"));
    }
    ~TFusoDasAmostras() { FusoHorarioCompartilhado() = antes_; }
    TFusoDasAmostras(const TFusoDasAmostras&) = delete;
    TFusoDasAmostras& operator=(const TFusoDasAmostras&) = delete;

private:
    TFusoHorario antes_;
};

// A local date and time as the reader gives it.
inline QDateTime Momento(int ano, int mes, int dia, int h = 0, int m = 0, int s = 0)
{
    return QDateTime(QDate(ano, mes, dia), QTime(h, m, s));
}

// Reads `xml` into `nfe` (which keeps what the text does not hold).
inline bool Le(const QString& xml, TNFe& nfe)
{
    TNFeR leitor(&nfe);
    leitor.Leitor->Arquivo = xml;
    return leitor.LerXml();
}

} // namespace TNFeRTeste
