/*
 * Asks the tax authority for the situation of one document by its access key and brings the answer
 * into the loaded documents. The key chosen by SetNFeChave drives the address, the request, the
 * SOAP header and the file prefix. TratarResposta reads the answer, decides which protocol
 * describes the document, and on an accepted status looks for the key in the list. A match goes
 * through AtualizaDocumento, MontaRetNFeDFe and SalvaDocumento in that order, since each one uses
 * what the previous one left in the note or in RetNFeDFe.
 */
#include "fiscal/services/TNFeConsulta.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/NamespaceNFe.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/ProtocoloDocumento.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TConsSitNFe.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/os/Relogio.h"

#include <QFileInfo>

namespace {

// The content of an element's text: between the end of its start tag and the start of its end tag.
QString ConteudoDe(const QString& elemento)
{
    // Works on text, without parsing: the first '>' closes the start tag and the last "</" opens
    // the end tag, so nested elements stay inside the result. For <a v="1"><b>x</b></a> it gives
    // <b>x</b>. A self-closed tag or a missing end tag gives an empty string. The element must
    // come first in the text, because the '>' of an XML declaration would be taken for the end of
    // its start tag.
    const qsizetype inicio = elemento.indexOf(QLatin1Char('>'));
    const qsizetype fim = elemento.lastIndexOf(QLatin1String("</"));
    if (inicio < 0 || fim <= inicio || elemento.at(inicio - 1) == QLatin1Char('/'))
        return QString();
    return elemento.mid(inicio + 1, fim - inicio - 1);
}

} // namespace

TNFeConsulta::TNFeConsulta(TVEZuNFe& AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeWebService(AOwner)
    , notasFiscais_(ANotasFiscais)
    , protNFe_(std::make_unique<TProcNFe>())
{
    // The qualified call runs this class's own Clear; virtual dispatch would not reach a derived
    // class during construction anyway.
    TNFeConsulta::Clear();
}

TNFeConsulta::~TNFeConsulta() = default;

void TNFeConsulta::SetNFeChave(const QString& AValor)
{
    // chave_ holds digits only, so the shortcut applies to the bare key; the same key written with
    // separators is checked again. An empty value also returns here while no key has been set.
    if (AValor == chave_)
        return;
    const QString digitos = ApenasDigitos(AValor);
    // The check comes before the assignment, so a refused key leaves the previous one in place.
    if (!ValidarChave(digitos))
        throw EVEZuNFeException(QStringLiteral("Chave \"") + AValor + QStringLiteral("\" inválida."));
    chave_ = digitos;
}

void TNFeConsulta::Clear()
{
    // chave_ and ExtrairEventos are left alone, so the key and the choice to extract events
    // survive into the next query.
    TNFeWebService::Clear();
    Status = TStatusVEZuNFe::stNFeConsulta;
    Layout = TLayOut::LayNfeConsulta;
    ArqEnv = QStringLiteral("ped-sit");
    ArqResp = QStringLiteral("sit");
    verAplic.clear();
    XMotivo.clear();
    Protocolo.clear();
    versao.clear();
    RetNFeDFe.clear();
    cStat = 0;
    DhRecbto = QDateTime();
    TpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
    cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
    // A new object replaces the old one, so a reference taken earlier from protNFe() is no longer
    // valid after Clear.
    protNFe_ = std::make_unique<TProcNFe>();
    retCancNFe = TRetCancNFe();
    procEventoNFe.Clear();
}

void TNFeConsulta::DefinirURL()
{
    const TConfiguracoesNFe& conf = FPConfiguracoesNFe;
    // The first document of the list decides the environment, whatever its key; the configured one
    // serves an empty list.
    TpAmb = notasFiscais_.Count() > 0 ? notasFiscais_.Items(0).NFe().Ide.tpAmb : conf.WebServices().Ambiente;
    Layout = TLayOut::LayNfeConsulta;
    // Model and state come from the key and not from the configuration, so a document of another
    // state is asked at its own authoriser. A key starting with 35 leads to the state whose code
    // is 35.
    LerServico(ModeloDFDaChave(chave_), Autorizador(CodigoUFToUF(chave_.left(2).toInt())), TpAmb,
        VersaoDFToDbl(conf.Geral().VersaoDF));
}

void TNFeConsulta::DefinirServicoEAction()
{
    const TGeralConfNFe& geral = FPConfiguracoesNFe.Geral();
    if (geral.VersaoDF == TnfVersaoDF::ve400) {
        // In layout 4.00 a service name or action that is already filled is kept, and only the
        // empty ones get the standard name. The action is built from Servico, so Servico has to be
        // settled first.
        if (Servico.isEmpty())
            Servico = GetUrlWsdl() + QStringLiteral("NFeConsultaProtocolo4");
        if (SoapAction.isEmpty())
            SoapAction = Servico + QStringLiteral("/nfeConsultaNF");
        return;
    }
    // State 29 uses the name without the suffix 2, but only when model NF-e, layout 3.10 and
    // normal emission all hold. A change in one of them brings back NfeConsulta2.
    const bool bahia = chave_.left(2).toInt() == 29 && ModeloDFDaChave(chave_) == TnfModeloDF::moNFe
        && geral.VersaoDF == TnfVersaoDF::ve310 && geral.FormaEmissao == TnfTipoEmissao::teNormal;
    Servico = GetUrlWsdl() + (bahia ? QStringLiteral("NfeConsulta") : QStringLiteral("NfeConsulta2"));
    SoapAction = Servico;
}

void TNFeConsulta::DefinirDadosMsg()
{
    // TpAmb is the one DefinirURL chose, so the address must be settled before the message is
    // built; otherwise the request could name an environment other than that of the address.
    TConsSitNFe pedido;
    pedido.tpAmb = TpAmb;
    pedido.chNFe = chave_;
    pedido.Versao = VersaoServico;
    AjustarOpcoes(*pedido.Gerador->Opcoes);
    pedido.GerarXML();
    DadosMsg = pedido.Gerador->ArquivoFormatoXML;
}

void TNFeConsulta::DefinirParamsIntegrador()
{
    ParametrosIntegrador(QStringLiteral("NfeConsulta2Soap12"));
}

QString TNFeConsulta::GerarUFSoap()
{
    // The first two digits of the key are the state code, so the header names the state of the
    // document and not the configured one.
    return QStringLiteral("<cUF>") + chave_.left(2) + QStringLiteral("</cUF>");
}

QString TNFeConsulta::GerarPrefixoArquivo()
{
    return chave_.trimmed();
}

bool TNFeConsulta::TratarResposta()
{
    // The result element has a different name from one service to another, so the candidates are
    // given together.
    LerRetorno({ QStringLiteral("NfeConsultaNF2Result"), QStringLiteral("NfeConsultaNFResult"),
        QStringLiteral("nfeResultMsg") });
    TRetConsSitNFe resposta;
    resposta.Leitor.Arquivo = RetWS;
    resposta.LerXml();
    versao = resposta.versao;
    TpAmb = resposta.tpAmb;
    verAplic = resposta.verAplic;
    cStat = resposta.cStat;
    XMotivo = resposta.xMotivo;
    cUF = resposta.cUF;
    Msg = XMotivo;
    bool cancelada = false;

    // The situation is decided in steps: a cancellation in the answer itself first, then
    // registered cancellation events, and the authorisation protocol only when neither exists.
    // Protocolo, DhRecbto and Msg therefore describe the same fact.
    if (resposta.retCancNFe.cStat > 0) {
        retCancNFe = resposta.retCancNFe;
        cancelada = true;
        Protocolo = retCancNFe.nProt;
        DhRecbto = retCancNFe.dhRecbto;
        Msg = resposta.xMotivo;
    }
    protNFe_->Assign(*resposta.protNFe);
    // The collection is replaced only when the answer brings events; otherwise it keeps what it
    // had, which is nothing after Clear.
    if (resposta.procEventoNFe.Count() > 0) {
        procEventoNFe = resposta.procEventoNFe;
        for (const TRetEventoNFeCollectionItem& evento : procEventoNFe) {
            for (const TRetInfEventoCollectionItem& r : evento.RetEventoNFe.retEvento) {
                const TRetInfEvento& item = r.RetInfEvento;
                // Only a cancellation the authority registered cancels the document; a rejected
                // one (573, 574 ...) leaves it as it was.
                if (item.tpEvento != TnfTpEvento::teCancelamento && item.tpEvento != TnfTpEvento::teCancSubst)
                    continue;
                if (item.cStat != 135 && item.cStat != 155)
                    continue;
                // The loop does not stop here, so with several registered cancellations the last
                // one in the answer gives the protocol and date, also over those of retCancNFe.
                cancelada = true;
                Protocolo = item.nProt;
                DhRecbto = item.dhRegEvento;
                Msg = item.xMotivo;
            }
        }
    }
    // Without the test on cancelada, the authorisation protocol, which may come in the same
    // answer, would overwrite the cancellation's.
    if (!cancelada && !protNFe_->nProt.isEmpty()) {
        Protocolo = protNFe_->nProt;
        DhRecbto = protNFe_->dhRecbto;
        Msg = protNFe_->xMotivo;
    }

    const bool resultado = TVEZuNFe::CstatProcessado(cStat) || TVEZuNFe::CstatCancelada(cStat);
    // With any other status the fields above keep the answer for the caller, but no document is
    // changed and no file is written.
    if (!resultado)
        return false;

    for (int i = 0; i < notasFiscais_.Count(); ++i) {
        NotaFiscal& nota = notasFiscais_.Items(i);
        if (nota.NumID() != chave_)
            continue;
        // MontaRetNFeDFe reads the XML that AtualizaDocumento has just rebuilt, and SalvaDocumento
        // writes the RetNFeDFe made from it, so the order matters. When the note is not updated,
        // neither of the two runs.
        if (AtualizaDocumento(nota, resposta)) {
            MontaRetNFeDFe(nota);
            if (FPConfiguracoesNFe.Arquivos().Salvar)
                SalvaDocumento(nota);
        }
        // Only the first document with the key is handled.
        return resultado;
    }
    // Events are saved without a document only when the list is empty; with documents loaded they
    // are saved through SalvaDocumento.
    if (notasFiscais_.Count() == 0 && ExtrairEventos && FPConfiguracoesNFe.Arquivos().Salvar)
        SalvarEventos();
    return resultado;
}

bool TNFeConsulta::AtualizaDocumento(NotaFiscal& nota, const TRetConsSitNFe& resposta)
{
    const bool atualizarCancelado = FPConfiguracoesNFe.Geral().AtualizarXMLCancelado;
    const bool respostaCancelada = TVEZuNFe::CstatCancelada(cStat);
    // A protocol in the answer asks for an update, unless the document is cancelled and the
    // configuration does not want cancelled XML updated. A protocol whose own status counts as
    // processed then overrides both conditions.
    bool atualizar = !resposta.XMLprotNFe.isEmpty() && !(respostaCancelada && !atualizarCancelado);
    if (TVEZuNFe::CstatProcessado(protNFe_->cStat))
        atualizar = true;

    // The digest is compared before the note's protocol data is touched.
    ConfereDigest(FPNFeOwner, nota, protNFe_->digVal, true);

    TProcNFe& destino = nota.NFe().procNFe();
    // The status is recorded even when the rest is left as it was, so the note shows the answer's
    // situation. In the ordinary path below, the protocol's own status replaces it.
    destino.cStat = cStat;
    if (!atualizar)
        return false;
    // For a cancelled document the note takes the status, protocol and date that decided the
    // situation, while digest and version still come from the authorisation. The XML is generated
    // again from the note, not joined to the received protocol.
    if (respostaCancelada && atualizarCancelado) {
        destino.tpAmb = TpAmb;
        destino.verAplic = verAplic;
        destino.chNFe = resposta.chNfe;
        destino.cStat = cStat;
        destino.dhRecbto = DhRecbto;
        destino.nProt = Protocolo;
        destino.digVal = protNFe_->digVal;
        destino.xMotivo = XMotivo;
        destino.Versao = protNFe_->Versao;
        nota.GerarXML();
        return true;
    }
    destino.tpAmb = protNFe_->tpAmb;
    destino.verAplic = protNFe_->verAplic;
    destino.chNFe = protNFe_->chNFe;
    destino.dhRecbto = protNFe_->dhRecbto;
    destino.nProt = protNFe_->nProt;
    destino.digVal = protNFe_->digVal;
    destino.cStat = protNFe_->cStat;
    destino.xMotivo = protNFe_->xMotivo;
    destino.Versao = protNFe_->Versao;
    destino.cMsg = protNFe_->cMsg;
    destino.xMsg = protNFe_->xMsg;
    // Attribute quotes are made uniform on a copy; the answer itself is not changed.
    const QString protocolo = QString(resposta.XMLprotNFe).replace(QLatin1Char('\''), QLatin1Char('"'));
    // The protocol is joined to the note's original XML. A protocol without a version takes that
    // of the service.
    MontaNFeProc(
        FPNFeOwner, nota, nota.XMLOriginal(), protocolo, protNFe_->Versao.isEmpty() ? VersaoServico : protNFe_->Versao);
    return true;
}

void TNFeConsulta::MontaRetNFeDFe(const NotaFiscal& nota)
{
    RetNFeDFe.clear();
    QString eventos;
    for (const TRetEventoNFeCollectionItem& evento : procEventoNFe)
        eventos += QString::fromUtf8(evento.RetEventoNFe.XML);
    const QString original = nota.XMLOriginal();
    // The search skips an XML declaration, whose '>' would mislead ConteudoDe. Only the content of
    // nfeProc is kept, because procNFe takes the place of that wrapper; without an nfeProc
    // element, procNFe stays empty.
    const qsizetype inicio = original.indexOf(QLatin1String("<nfeProc"));
    const QString nfeProc = inicio < 0 ? QString() : ConteudoDe(original.mid(inicio));
    const QString atributo = QStringLiteral(" versao=\"") + versao + QLatin1Char('"');
    RetNFeDFe = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFeDFe><procNFe") + atributo
        + QLatin1Char('>') + nfeProc + QStringLiteral("</procNFe><procEventoNFe") + atributo + QLatin1Char('>')
        + eventos + QStringLiteral("</procEventoNFe></NFeDFe>");
}

void TNFeConsulta::SalvaDocumento(NotaFiscal& nota)
{
    const TNFe& nfe = nota.NFe();
    TArquivosConfNFe& arquivos = FPConfiguracoesNFe.Arquivos();
    // The configuration decides whether the folder follows the issue date or the current date.
    QString pasta = arquivos.GetPathNFe(
        arquivos.EmissaoPathNFe ? nfe.Ide.dEmi : Agora(), nfe.Emit.CNPJCPF, nfe.Emit.IE, nfe.Ide.modelo);
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    if (procEventoNFe.Count() > 0)
        FPNFeOwner.Gravar(pasta + chave_ + QStringLiteral("-NFeDFe.xml"), RetNFeDFe);
    QString gravado;
    // A file the note came from is rewritten in place. GravarXML also runs when there was no such
    // file or when the computed name differs, so the document may end up under both names.
    if (!nota.NomeArq.isEmpty() && QFileInfo::exists(nota.NomeArq)) {
        FPNFeOwner.Gravar(nota.NomeArq, nota.XMLOriginal());
        gravado = nota.NomeArq;
    }
    if (gravado.isEmpty() || nota.CalcularNomeArquivoCompleto() != gravado)
        nota.GravarXML();
    if (ExtrairEventos)
        SalvarEventos();
}

void TNFeConsulta::SalvarEventos()
{
    for (const TRetEventoNFeCollectionItem& item : procEventoNFe) {
        const TRetEventoNFe& evento = item.RetEventoNFe;
        // The event's outer tag is replaced by one with the query's version and the namespace, so
        // that the file stands on its own.
        const QString texto = QStringLiteral("<procEventoNFe versao=\"") + versao + QStringLiteral("\" xmlns=\"")
            + QLatin1String(NAMESPACE_NFE) + QStringLiteral("\">") + ConteudoDe(QString::fromUtf8(evento.XML))
            + QStringLiteral("</procEventoNFe>");
        const QString id = evento.InfEvento.id;
        // The identifier is "ID" followed by 6 digits of event type, 44 of key and 2 of sequence,
        // 54 characters in all; mid(2, 52) drops the "ID". A shorter one gives way to the current
        // time.
        const QString base = id.size() >= 54 ? id.mid(2, 52) : Agora().toString(QStringLiteral("yyyyMMddHHmmss"));
        QString pasta = FPConfiguracoesNFe.Arquivos().GetPathEvento(evento.InfEvento.tpEvento, evento.InfEvento.CNPJ);
        if (!pasta.endsWith(QLatin1Char('/')))
            pasta += QLatin1Char('/');
        FPNFeOwner.Gravar(pasta + base + QStringLiteral("-procEventoNFe.xml"), texto);
    }
}

QString TNFeConsulta::GerarMsgLog()
{
    // The placeholders are filled by position, so text and list must change together. The key is
    // there twice, as identifier and as access key.
    return FormataLog(QStringLiteral("Versão Layout: %s \r\nIdentificador: %s \r\nAmbiente: %s \r\n"
                                     "Versão Aplicativo: %s \r\nStatus Código: %s \r\nStatus Descrição: %s \r\n"
                                     "UF: %s \r\nChave Acesso: %s \r\nRecebimento: %s \r\nProtocolo: %s \r\n"
                                     "Digest Value: %s \r\n"),
        { versao, chave_, TipoAmbienteToStr(TpAmb), verAplic, QString::number(cStat), XMotivo, CodigoUFToUF(cUF),
            chave_, DataLog(DhRecbto, true), Protocolo, protNFe_->digVal });
}
