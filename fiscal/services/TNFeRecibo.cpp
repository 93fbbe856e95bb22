/*
 * Runs a single receipt query on the request and reading code of TNFeServicoRecibo, adding its own
 * status, file names, log text and test of success.
 */
#include "fiscal/services/TNFeRecibo.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/services/TRetConsReciDFe.h"

TNFeRecibo::TNFeRecibo(TVEZuNFe& AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeServicoRecibo(AOwner, ANotasFiscais)
{
    TNFeRecibo::Clear();
}

void TNFeRecibo::Clear()
{
    TNFeServicoRecibo::Clear();
    Status = TStatusVEZuNFe::stNFeRecibo;
    Layout = TLayOut::LayNfeRetRecepcao;
    ArqEnv = QStringLiteral("ped-rec");
    ArqResp = QStringLiteral("pro-rec");
    LimpaCampos();
}

bool TNFeRecibo::TratarResposta()
{
    LeResposta();
    // A batch still in processing (105) gives false here; cStat and xMotivo tell the caller why.
    return cStat == 104;
}

QString TNFeRecibo::GerarMsgLog()
{
    return FormataLog(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nRecibo: %s \r\n"
                                     "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\n"),
        { versao, TipoAmbienteToStr(TpAmb), verAplic, NFeRetorno().nRec, QString::number(cStat), xMotivo,
            CodigoUFToUF(cUF) });
}
