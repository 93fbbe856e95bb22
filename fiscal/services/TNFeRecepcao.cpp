/*
 * Sends the list as one batch and reads the answer. InicializarServico checks the batch size and
 * takes the layout version from the first document; DefinirURL, DefinirServicoEAction and
 * DefinirDadosMsg use that version for the address, the service name and the request.
 * TratarResposta then fills one of two readers, chosen by RespostaSincrona: one yields a receipt,
 * the other a protocol that MergeProtocolo writes into its document. The first document decides
 * address and version for the whole batch, so the documents must agree in them.
 */
#include "fiscal/services/TNFeRecepcao.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/NamespaceNFe.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/CompactacaoGzip.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/ProtocoloDocumento.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TRetConsSitNFe.h"
#include "fiscal/services/TIntegradorDFe.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "fiscal/services/TretEnvNFe.h"

#include <QRegularExpression>

namespace {

// The largest request the authorities take.
constexpr qsizetype kTamanhoMaximoDados = 512000;

} // namespace

TNFeRecepcao::TNFeRecepcao(TVEZuNFe& AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeWebService(AOwner)
    , notasFiscais_(ANotasFiscais)
{
    // Both readers are null until Clear creates them, so it has to run before NFeRetorno or
    // NFeRetornoSincrono is used.
    TNFeRecepcao::Clear();
}

// Defined here because unique_ptr needs the complete reader types to delete them; the header
// merely declares them.
TNFeRecepcao::~TNFeRecepcao() = default;

// The readers are replaced, so a reference taken earlier from NFeRetorno or NFeRetornoSincrono
// dangles afterwards. The Layout set here is a starting value that DefinirURL replaces.
void TNFeRecepcao::Clear()
{
    TNFeWebService::Clear();
    Status = TStatusVEZuNFe::stNFeRecepcao;
    Layout = TLayOut::LayNfeRecepcao;
    ArqEnv = QStringLiteral("env-lot");
    ArqResp = QStringLiteral("rec");
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    recibo_.clear();
    Protocolo.clear();
    TMed = 0;
    cStat = 0;
    dhRecbto = QDateTime();
    TpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
    cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
    retornoSincrono_ = std::make_unique<TRetConsSitNFe>();
    retorno_ = std::make_unique<TretEnvNFe>();
}

void TNFeRecepcao::InicializarServico()
{
    const int quantidade = notasFiscais_.Count();
    if (FPConfiguracoesNFe.Geral().ModeloDF() == TnfModeloDF::moNFCe) {
        // An NFC-e batch is synchronous whatever the caller asked for, and the flag stays true
        // afterwards because Clear leaves it alone.
        Sincrono = true;
        if (quantidade > 1)
            Recusar(
                QStringLiteral("ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade atual: ")
                + QString::number(quantidade));
    } else if (quantidade > 50) {
        Recusar(QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: ")
            + QString::number(quantidade));
    }
    // Settled before the base initialisation so that the later steps see the first document's
    // version; an empty list falls back to the configured one.
    VersaoDF = quantidade > 0 ? VersaoDoDocumento(notasFiscais_.Items(0).NFe().infNFe.Versao)
                              : FPConfiguracoesNFe.Geral().VersaoDF;
    TNFeWebService::InicializarServico();
    HeaderElement = VersaoDF < TnfVersaoDF::ve400 ? FOldHeaderElement : QString();
}

void TNFeRecepcao::DefinirURL()
{
    const TConfiguracoesNFe& conf = FPConfiguracoesNFe;
    TnfModeloDF modelo = conf.Geral().ModeloDF();
    int codigoUF = conf.WebServices().UFCodigo();
    if (notasFiscais_.Count() > 0) {
        const TNFe& nfe = notasFiscais_.Items(0).NFe();
        bool ok = false;
        modelo = StrToModeloDF(ok, QString::number(nfe.Ide.modelo));
        codigoUF = nfe.Ide.cUF;
        // A document generated for one environment must not be sent to the other, so a mismatch
        // stops the request here.
        if (nfe.Ide.tpAmb != conf.WebServices().Ambiente)
            throw EVEZuNFeException(QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                                                   "(Configuracoes.WebServices.Ambiente)"));
    }
    TpAmb = conf.WebServices().Ambiente;
    Layout = TVEZuNFe::EhAutorizacao(VersaoDF, modelo, codigoUF) ? TLayOut::LayNfeAutorizacao : TLayOut::LayNfeRecepcao;
    LerServico(modelo, Autorizador(CodigoUFToUF(codigoUF)), TpAmb, VersaoDFToDbl(VersaoDF));
}

// There are three generations of service: NfeRecepcao2, NfeAutorizacao below 4.00 and
// NFeAutorizacao4. The last keeps a Servico or SoapAction that is already filled; the older two
// overwrite both. It depends on the Layout chosen by DefinirURL.
void TNFeRecepcao::DefinirServicoEAction()
{
    if (Layout != TLayOut::LayNfeAutorizacao) {
        Servico = GetUrlWsdl() + QStringLiteral("NfeRecepcao2");
        SoapAction = Servico;
    } else if (VersaoDF < TnfVersaoDF::ve400) {
        Servico = GetUrlWsdl() + QStringLiteral("NfeAutorizacao");
        SoapAction = Servico;
    } else {
        if (Servico.isEmpty())
            Servico = GetUrlWsdl() + QStringLiteral("NFeAutorizacao4");
        if (SoapAction.isEmpty())
            SoapAction = Servico + QStringLiteral("/nfeAutorizacaoLote");
    }
    if (Zipado) {
        SoapAction += VersaoDF < TnfVersaoDF::ve400 ? QStringLiteral("LoteZip") : QStringLiteral("ZIP");
        BodyElement = QStringLiteral("nfeDadosMsgZip");
    } else {
        BodyElement = QStringLiteral("nfeDadosMsg");
    }
}

void TNFeRecepcao::DefinirDadosMsg()
{
    QString indSinc;
    // An NF-e batch in an older layout goes without this element, since indSinc then stays empty.
    if (Layout == TLayOut::LayNfeAutorizacao || FPConfiguracoesNFe.Geral().ModeloDF() == TnfModeloDF::moNFCe
        || VersaoDF >= TnfVersaoDF::ve310)
        indSinc = QStringLiteral("<indSinc>") + (Sincrono ? QLatin1Char('1') : QLatin1Char('0'))
            + QStringLiteral("</indSinc>");
    QString documentos;
    for (int i = 0; i < notasFiscais_.Count(); ++i) {
        const QString assinado = notasFiscais_.Items(i).XMLAssinado();
        // Cuts the NFe element out of the signed text and copies it unchanged, because an edit
        // inside would break the signature. With the start at 38 and the closing tag at 1038, the
        // length is 1038 + 6 - 38 = 1006, 6 being the length of the closing tag. Text without a
        // complete element adds nothing.
        const qsizetype inicio = assinado.indexOf(QLatin1String("<NFe"));
        const qsizetype fim = inicio < 0 ? -1 : assinado.indexOf(QLatin1String("</NFe>"), inicio);
        if (fim < 0)
            continue;
        documentos += assinado.mid(inicio, fim + 6 - inicio);
    }
    DadosMsg = QStringLiteral("<enviNFe xmlns=\"") + QLatin1String(NAMESPACE_NFE) + QStringLiteral("\" versao=\"")
        + VersaoServico + QStringLiteral("\"><idLote>") + lote_ + QStringLiteral("</idLote>") + indSinc + documentos
        + QStringLiteral("</enviNFe>");
    if (Zipado)
        DadosMsg = QString::fromLatin1(
            CompactaGzip((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + DadosMsg).toUtf8())
                .toBase64());
    // Measured on the final text, so a compressed batch counts by its Base64 length. The message
    // drops the fraction: 600000 is reported as 585 Kbytes.
    if (DadosMsg.size() > kTamanhoMaximoDados)
        Recusar(QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: ")
            + QString::number(DadosMsg.size() / 1024) + QStringLiteral(" Kbytes"));
    // A receipt left from an earlier batch would make GerarPrefixoArquivo name this batch's files
    // after it.
    recibo_.clear();
}

void TNFeRecepcao::DefinirParamsIntegrador()
{
    TNFeWebService::DefinirParamsIntegrador();
    TIntegradorDFe* integrador = FPNFeOwner.Integrador();
    if (!integrador || notasFiscais_.Count() == 0)
        return;
    const TNFe& nfe = notasFiscais_.Items(0).NFe();
    integrador->DefineParametro(QStringLiteral("versaoDados"), QString::number(nfe.infNFe.Versao, 'f', 2));
    integrador->DefineParametro(QStringLiteral("NumeroNFCe"), ApenasDigitos(nfe.infNFe.ID));
    integrador->DefineParametro(
        QStringLiteral("DataHoraNFCeGerado"), nfe.Ide.dEmi.toString(QStringLiteral("yyyyMMddHHmmss")));
    integrador->DefineParametro(QStringLiteral("ValorNFCe"), nfe.Total.ICMSTot.vNF.Texto(2, u'.'));
    integrador->SetNomeMetodo(QStringLiteral("NfeAutorizacaoLote12"),
        FPConfiguracoesNFe.WebServices().Ambiente == TnfTipoAmbiente::taHomologacao);
}

// TratarResposta and GerarMsgLog must both follow this choice of reader. Asking for synchronous
// processing is not enough: an NF-e below 3.10 is still read as a receipt answer.
bool TNFeRecepcao::RespostaSincrona() const
{
    return Sincrono && (FPConfiguracoesNFe.Geral().ModeloDF() == TnfModeloDF::moNFCe || VersaoDF >= TnfVersaoDF::ve310);
}

bool TNFeRecepcao::TratarResposta()
{
    LerRetorno({ QStringLiteral("nfeAutorizacaoLoteResult"), QStringLiteral("nfeAutorizacaoResult"),
        QStringLiteral("nfeAutorizacaoLoteZipResult"), QStringLiteral("nfeResultMsg"),
        QStringLiteral("nfeResultMsgZip"), QStringLiteral("nfeRecepcaoLote2Result") });

    if (!RespostaSincrona()) {
        TretEnvNFe& r = *retorno_;
        r.Leitor.Arquivo = RetWS;
        r.LerXml();
        versao = r.versao;
        TpAmb = r.tpAmb;
        verAplic = r.verAplic;
        cStat = r.cStat;
        xMotivo = r.xMotivo;
        cUF = r.cUF;
        dhRecbto = r.infRec.dhRecbto;
        TMed = r.infRec.tMed;
        Msg = xMotivo;
        recibo_ = r.infRec.nRec;
        // Success here means that the batch was taken, not that its documents were authorised;
        // recibo_ is what the later query needs.
        return cStat == 103;
    }

    // The synchronous answer is a situation answer once its root is renamed.
    static const QRegularExpression enviNFe(
        QStringLiteral("(</?)([A-Za-z0-9_]+:)?retEnviNFe\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression consReciNFe(
        QStringLiteral("(</?)([A-Za-z0-9_]+:)?retConsReciNFe\\b"), QRegularExpression::CaseInsensitiveOption);
    // Both captured groups are put back, so prefixes and closing tags survive: ns2:retEnviNFe
    // becomes ns2:retConsSitNFe. The word boundary leaves longer names alone.
    QString texto = RetWS;
    if (texto.contains(enviNFe))
        texto.replace(enviNFe, QStringLiteral("\\1\\2retConsSitNFe"));
    else
        texto.replace(consReciNFe, QStringLiteral("\\1\\2retConsSitNFe"));
    TRetConsSitNFe& r = *retornoSincrono_;
    r.Leitor.Arquivo = texto;
    r.LerXml();
    versao = r.versao;
    TpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cUF = r.cUF;
    dhRecbto = r.dhRecbto;
    recibo_ = r.nRec;
    const TProcNFe& protocolo = *r.protNFe;
    // The protocol's status wins when there is one: batch 104 with protocol 100 gives 100, batch
    // 225 without a protocol gives 225. The tests below therefore use r.cStat, as this field may
    // no longer hold the batch's status.
    cStat = protocolo.cStat > 0 ? protocolo.cStat : r.cStat;
    xMotivo = protocolo.xMotivo.isEmpty() ? r.xMotivo : protocolo.xMotivo;
    Msg = xMotivo;
    // The authority may take a synchronous batch for processing later: its receipt is queried then.
    if (r.cStat == 103 && !recibo_.isEmpty())
        return true;
    // A processed batch is not enough: the protocol's own status must pass too, otherwise the
    // document is left untouched.
    const bool resultado = r.cStat == 104 && TVEZuNFe::CstatProcessado(protocolo.cStat);
    if (resultado) {
        Protocolo = protocolo.nProt;
        MergeProtocolo();
    }
    return resultado;
}

// Finds the document by the digits of its key and stops at the first match, since this answer
// carries one protocol. When no key matches, nothing changes.
void TNFeRecepcao::MergeProtocolo()
{
    const TRetConsSitNFe& r = *retornoSincrono_;
    const TProcNFe& protocolo = *r.protNFe;
    const QString chave = ApenasDigitos(protocolo.chNFe);
    for (int i = 0; i < notasFiscais_.Count(); ++i) {
        NotaFiscal& nota = notasFiscais_.Items(i);
        if (nota.NumID() != chave)
            continue;
        // The digest check and the copy of the signed text come before the first write to procNFe.
        // MontaNFeProc then gets that copy with the protocol's XML, and has to run before
        // SalvaNFeProc.
        ConfereDigest(FPNFeOwner, nota, protocolo.digVal);
        const QString assinado = nota.XMLAssinado();
        TProcNFe& destino = nota.NFe().procNFe();
        destino.cStat = protocolo.cStat;
        destino.chNFe = protocolo.chNFe;
        destino.dhRecbto = protocolo.dhRecbto;
        destino.nProt = protocolo.nProt;
        destino.digVal = protocolo.digVal;
        destino.xMotivo = protocolo.xMotivo;
        destino.cMsg = protocolo.cMsg;
        destino.xMsg = protocolo.xMsg;
        destino.tpAmb = r.tpAmb;
        destino.verAplic = r.verAplic;
        MontaNFeProc(FPNFeOwner, nota, assinado, r.XMLprotNFe, VersaoServico);
        SalvaNFeProc(FPNFeOwner, nota);
        return;
    }
}

QString TNFeRecepcao::GerarMsgLog()
{
    if (RespostaSincrona()) {
        const TRetConsSitNFe& r = *retornoSincrono_;
        return FormataLog(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
                                         "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\ndhRecbto: %s \r\n"
                                         "chNFe: %s \r\n"),
            { r.versao, TipoAmbienteToStr(r.tpAmb), r.verAplic, QString::number(r.protNFe->cStat), r.protNFe->xMotivo,
                CodigoUFToUF(r.cUF), DataLog(r.dhRecbto, true), r.chNfe });
    }
    const TretEnvNFe& r = *retorno_;
    return FormataLog(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
                                     "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\nRecibo: %s \r\n"
                                     "Recebimento: %s \r\nTempo Médio: %s \r\n"),
        { r.versao, TipoAmbienteToStr(r.tpAmb), r.verAplic, QString::number(r.cStat), r.xMotivo, CodigoUFToUF(r.cUF),
            r.infRec.nRec, DataLog(r.infRec.dhRecbto), QString::number(r.infRec.tMed) });
}

// Sets ArqResp as well as returning the prefix. A synchronous batch 15 without a receipt gives 15
// and pro-lot; once receipt 123 has been read, 123 and pro-rec. An asynchronous batch keeps its
// lot number and the response name from Clear.
QString TNFeRecepcao::GerarPrefixoArquivo()
{
    QString prefixo = Lote();
    if (Sincrono) {
        if (!Recibo().isEmpty()) {
            prefixo = Recibo();
            ArqResp = QStringLiteral("pro-rec");
        } else {
            ArqResp = QStringLiteral("pro-lot");
        }
    }
    return prefixo;
}
