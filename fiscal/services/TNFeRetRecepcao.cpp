/*
 * Waits, asks for the batch result until it is no longer in processing, then hands each protocol
 * to its document. Executar drives the loop through the base class's Executar, in which
 * TratarResposta answers whether to ask again. TratarRespostaFinal runs once afterwards, matches
 * protocols to documents by key and sums up the unconfirmed ones in Msg. The component's status
 * spans the whole loop, so FinalizarServico leaves it alone.
 */
#include "fiscal/services/TNFeRetRecepcao.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/ProtocoloDocumento.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TRetConsReciDFe.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/os/Relogio.h"

#include <algorithm>

TNFeRetRecepcao::TNFeRetRecepcao(TVEZuNFe& AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeServicoRecibo(AOwner, ANotasFiscais)
{
    // The base constructor has already made an empty reader, so the loop over earlier protocols
    // finds nothing on this first call.
    TNFeRetRecepcao::Clear();
}

void TNFeRetRecepcao::Clear()
{
    TNFeServicoRecibo::Clear();
    Status = TStatusVEZuNFe::stNFeRetRecepcao;
    Layout = TLayOut::LayNfeRetRecepcao;
    ArqEnv = QStringLiteral("ped-rec");
    ArqResp = QStringLiteral("pro-rec");
    // The documents that the previous answer named lose what it gave them.
    const TProtDFeCollection& anteriores = NFeRetorno().ProtDFe;
    for (int p = 0; p < anteriores.Count(); ++p) {
        const QString chave = ApenasDigitos(anteriores.GetItem(p).chDFe);
        for (int i = 0; i < notasFiscais_.Count(); ++i) {
            NotaFiscal& nota = notasFiscais_.Items(i);
            if (nota.NumID() != chave)
                continue;
            TProcNFe& proc = nota.NFe().procNFe();
            proc.verAplic.clear();
            proc.chNFe.clear();
            proc.nProt.clear();
            proc.digVal.clear();
            proc.xMotivo.clear();
            proc.xMsg.clear();
            proc.dhRecbto = QDateTime();
            proc.cStat = 0;
            proc.cMsg = 0;
        }
    }
    // Has to come last: it replaces the reader that holds the protocols walked above.
    LimpaCampos();
}

bool TNFeRetRecepcao::Executar()
{
    FPNFeOwner.SetStatus(TStatusVEZuNFe::stNFeRetRecepcao);
    const TWebServicesConf& webServices = FPConfiguracoesNFe.WebServices();
    try {
        Espera(static_cast<int>(webServices.AguardarConsultaRet));
        int tentativas = 0;
        // The query runs before the counter is tested, so with Tentativas at 3 there are at most 4
        // queries and 3 waits between them. The qualified call is needed, as a plain Executar
        // would call this method again. Each wait lasts at least 1000 ms, even with a smaller
        // interval configured.
        while (TNFeServicoRecibo::Executar() && webServices.Tentativas() > tentativas) {
            ++tentativas;
            Espera(static_cast<int>(std::max(webServices.IntervaloTentativas(), 1000U)));
        }
    } catch (...) {
        FPNFeOwner.SetStatus(TStatusVEZuNFe::stIdle);
        throw;
    }
    FPNFeOwner.SetStatus(TStatusVEZuNFe::stIdle);
    // A batch still in processing after the last attempt ends here with false, and its documents
    // get no protocol.
    return cStat == 104 ? TratarRespostaFinal() : false;
}

// True means "still in processing, ask again", not success; the loop in Executar relies on it.
bool TNFeRetRecepcao::TratarResposta()
{
    LeResposta();
    return cStat == 105;
}

void TNFeRetRecepcao::FinalizarServico()
{
    // The state stays that of the whole polling; Executar puts it back.
    FPNFeOwner.SSL.SSLType = FOldSSLType;
    HeaderElement = FOldHeaderElement;
}

bool TNFeRetRecepcao::TratarRespostaFinal()
{
    const TProtDFeCollection& protocolos = NFeRetorno().ProtDFe;
    if (protocolos.Count() > 0) {
        Msg = protocolos.GetItem(0).xMotivo;
        xMotivo = Msg;
    }
    for (int p = 0; p < protocolos.Count(); ++p) {
        const TProtDFeCollectionItem& protocolo = protocolos.GetItem(p);
        const QString chave = ApenasDigitos(protocolo.chDFe);
        for (int i = 0; i < notasFiscais_.Count(); ++i) {
            NotaFiscal& nota = notasFiscais_.Items(i);
            if (nota.NumID() != chave)
                continue;
            ConfereDigest(FPNFeOwner, nota, protocolo.digVal);
            const QString assinado = nota.XMLAssinado();
            TProcNFe& destino = nota.NFe().procNFe();
            destino.tpAmb = protocolo.tpAmb;
            destino.verAplic = protocolo.verAplic;
            destino.chNFe = protocolo.chDFe;
            destino.dhRecbto = protocolo.dhRecbto;
            destino.nProt = protocolo.nProt;
            destino.digVal = protocolo.digVal;
            destino.cStat = protocolo.cStat;
            destino.xMotivo = protocolo.xMotivo;
            destino.cMsg = protocolo.cMSg;
            destino.xMsg = protocolo.xMsg;
            // The fields above are copied for a refused document too, so its reason can be
            // reported; the authorised document is built and saved just for the statuses that
            // CstatProcessado accepts.
            if (TVEZuNFe::CstatProcessado(protocolo.cStat)) {
                MontaNFeProc(FPNFeOwner, nota, assinado, protocolo.XMLprotDFe, VersaoServico);
                SalvaNFeProc(FPNFeOwner, nota);
            }
            break;
        }
    }

    bool algumaConfirmada = false;
    QString naoConfirmadas;
    // Covers the whole list, including documents that the answer did not name. Number 12 with
    // status 539 gives a line starting with 12->539- and followed by its message.
    for (int i = 0; i < notasFiscais_.Count(); ++i) {
        const NotaFiscal& nota = notasFiscais_.Items(i);
        if (nota.Confirmada()) {
            algumaConfirmada = true;
            continue;
        }
        naoConfirmadas += QString::number(nota.NFe().Ide.nNF) + QStringLiteral("->") + QString::number(nota.cStat())
            + QLatin1Char('-') + nota.Msg() + QStringLiteral("\r\n");
    }
    if (!naoConfirmadas.isEmpty())
        Msg = QStringLiteral("Nota(s) não confirmadas:\r\n") + naoConfirmadas;
    // cStat changes here from the batch's status to the first protocol's, so the test for 104 in
    // Executar has to come before this call.
    if (protocolos.Count() > 0) {
        const TProtDFeCollectionItem& primeiro = protocolos.GetItem(0);
        ChaveNFe = primeiro.chDFe;
        Protocolo = primeiro.nProt;
        cStat = primeiro.cStat;
    }
    // One confirmed document is enough for true; Msg may still list others that were not, so a
    // caller must check each document.
    return algumaConfirmada;
}

QString TNFeRetRecepcao::GerarMsgLog()
{
    return FormataLog(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\nRecibo: %s \r\n"
                                     "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\ncMsg: %s \r\n"
                                     "xMsg: %s \r\n"),
        { versao, TipoAmbienteToStr(TpAmb), verAplic, NFeRetorno().nRec, QString::number(cStat), xMotivo,
            CodigoUFToUF(cUF), QString::number(cMsg), xMsg });
}

QString TNFeRetRecepcao::GerarPrefixoArquivo()
{
    return Recibo();
}
