#include "printing/reports/TVEZuSATExtratoReportClass.h"

#include "sat/EVEZuSATErro.h"
#include "sat/TCFe.h"
#include "sat/TCFeCanc.h"
#include "sat/TVEZuSAT.h"

TVEZuSATExtratoReportClass::TVEZuSATExtratoReportClass()
{
    FormularioContinuo = true;
    EspacoFinal = 0;
    MargemInferior = 4;
    MargemSuperior = 2;
    MargemEsquerda = 2;
    MargemDireita = 2;
}

QString TVEZuSATExtratoReportClass::CalcularConteudoQRCode(const QString& chave, const QString& documento,
    const QString& assinatura, TCurrency total, const QDateTime& emissao)
{
    return chave + u'|' + emissao.toString(QStringLiteral("yyyyMMddHHmmss")) + u'|'
        + QString::number(total.ParaDouble(), 'f', 2) + u'|' + documento.trimmed() + u'|' + assinatura;
}

void TVEZuSATExtratoReportClass::Seleciona(TVEZuSATExtratoLayOut layOut, const TCFe* cfe, const TCFeCanc* cfeCanc)
{
    const bool cancelamento = layOut == TVEZuSATExtratoLayOut::lCancelamento;
    if ((!cfe || (cancelamento && !cfeCanc)) && !VEZuSAT())
        throw EVEZuSATErro(QStringLiteral("Componente VEZuSAT não atribuído"));
    cfe_ = cfe ? cfe : &VEZuSAT()->CFe;
    cfeCanc_ = cancelamento ? (cfeCanc ? cfeCanc : &VEZuSAT()->CFeCanc) : nullptr;
    layOut_ = layOut;
    if (MsgAppQRCode.isEmpty())
        MsgAppQRCode = QStringLiteral("Consulte o QR Code pelo aplicativo  \"")
            + (cfe_->ide.cUF == 35 ? QStringLiteral("De olho na nota") : QStringLiteral("Sua Nota Tem Valor"))
            + QStringLiteral("\", disponível na AppStore (Apple) e PlayStore (Android)");
}

QString TVEZuSATExtratoReportClass::SepararPathPDF(const QString& pasta) const
{
    return (pasta.endsWith(u'/') ? pasta : pasta + u'/') + QStringLiteral("SAT");
}
