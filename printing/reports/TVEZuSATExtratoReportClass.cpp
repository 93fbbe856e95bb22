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

void TVEZuSATExtratoReportClass::Seleciona(TVEZuSATExtratoLayOut layOut, const TCFe* cfe, const TCFeCanc* cfeCanc)
{
    const bool cancelamento = layOut == TVEZuSATExtratoLayOut::lCancelamento;
    if ((!cfe || (cancelamento && !cfeCanc)) && !VEZuSAT())
        throw EVEZuSATErro(QStringLiteral("Componente VEZuSAT não atribuído"));
    cfe_ = cfe ? cfe : &VEZuSAT()->CFe;
    cfeCanc_ = cancelamento ? (cfeCanc ? cfeCanc : &VEZuSAT()->CFeCanc) : nullptr;
    layOut_ = layOut;
    CompletaMsgAppQRCode(cfe_->ide.cUF);
}

QString TVEZuSATExtratoReportClass::SepararPathPDF(const QString& pasta) const
{
    return (pasta.endsWith(u'/') ? pasta : pasta + u'/') + QStringLiteral("SAT");
}
