// The tax authority's answers on any text: the SOAP envelope unwrapped as the web services do, and
// the text (and what the envelope held) read by every answer reader. The readers answer false on
// a text they cannot read and never raise; the envelope raises EVEZuDFeException for a DTD only.

#include "fiscal/services/RespostaSoap.h"
#include "fiscal/services/TRetConsReciDFe.h"
#include "fiscal/services/TRetConsSitNFe.h"
#include "fiscal/services/TRetConsStatServ.h"
#include "fiscal/services/TRetEventoNFe.h"
#include "fiscal/services/TRetInutNFe.h"
#include "fiscal/services/TretEnvNFe.h"
#include "platform/security/EVEZuDFeException.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void LeRespostas(const QString& texto)
{
    TretEnvNFe envio;
    envio.Leitor.Arquivo = texto;
    (void)envio.LerXml();
    TRetConsReciDFe recibo;
    recibo.Leitor.Arquivo = texto;
    if (recibo.LerXML())
        for (int i = 0; i < recibo.ProtDFe.Count(); ++i)
            (void)recibo.ProtDFe.GetItem(i).XMLprotDFe;
    TRetConsSitNFe situacao;
    situacao.Leitor.Arquivo = texto;
    (void)situacao.LerXml();
    TRetConsStatServ status;
    status.XmlRetorno = texto;
    (void)status.LerXml();
    TRetInutNFe inutilizacao;
    inutilizacao.XmlRetorno = texto;
    (void)inutilizacao.LerXml();
    TRetEventoNFe evento;
    evento.Leitor.Arquivo = texto;
    (void)evento.LerXml();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QString texto
        = QString::fromUtf8(QByteArray(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho)));
    LeRespostas(texto);
    static const QStringList kElementos = { QStringLiteral("nfeAutorizacaoLoteZipResult"),
        QStringLiteral("nfeResultMsg"), QStringLiteral("nfeResultMsgZip"), QStringLiteral("nfeRetRecepcao2Result") };
    try {
        const QString conteudo = ConteudoRespostaSoap(texto, kElementos);
        if (!conteudo.isEmpty())
            LeRespostas(conteudo);
    } catch (const EVEZuDFeException&) {
        return 0; // Refused, as a malformed input should be: the harness looks for crashes, not refusals.
    }
    return 0;
}
