/*
 * Unlinks a receipt from its SAT component on destruction, builds the QR code text and fills in
 * the default app message.
 */
#include "sat/TVEZuSATExtratoClass.h"

#include "sat/TVEZuSAT.h"

// Clears the link only if the component still points here, so a receipt attached later is left
// alone.
TVEZuSATExtratoClass::~TVEZuSATExtratoClass()
{
    if (sat_ && sat_->Extrato() == this)
        sat_->SetExtrato(nullptr);
}

QString TVEZuSATExtratoClass::CalcularConteudoQRCode(
    const QString& chave, const QString& documento, const QString& assinatura, double total, const QDateTime& emissao)
{
    return chave + u'|' + emissao.toString(QStringLiteral("yyyyMMddHHmmss")) + u'|' + QString::number(total, 'f', 2)
        + u'|' + documento.trimmed() + u'|' + assinatura;
}

void TVEZuSATExtratoClass::CompletaMsgAppQRCode(int cUF)
{
    // A message already set is kept.
    if (MsgAppQRCode.isEmpty())
        MsgAppQRCode = QStringLiteral("Consulte o QR Code pelo aplicativo  \"")
            + (cUF == 35 ? QStringLiteral("De olho na nota") : QStringLiteral("Sua Nota Tem Valor"))
            + QStringLiteral("\", disponível na AppStore (Apple) e PlayStore (Android)");
}
