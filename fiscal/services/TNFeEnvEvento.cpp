/*
 * Sends a batch of fiscal events and turns each registered answer into a stored proof. DefinirURL
 * picks the receiving service from the first event; DefinirDadosMsg writes the batch from a copy
 * of the caller's events, signs them one by one and validates the result, with ValidarDetalhes
 * checking the details. TratarResposta then joins each signed event to its answer. The signed
 * texts wait in assinados_ in the order of the events, so the caller's list must not be reordered
 * between sending and reading the answer.
 */
#include "fiscal/services/TNFeEnvEvento.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoServicos.h"
#include "fiscal/model/NamespaceNFe.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TGeradorOpcoes.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TEventoNFe.h"
#include "fiscal/services/TRetEventoNFe.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"

namespace {

// The text without the XML declarations a signer may leave in front.
QString SemDeclaracao(QString texto)
{
    texto = texto.trimmed();
    // The loop removes several declarations in a row: two of them before <evento> leave just
    // <evento>. One that is never closed ends the loop, which would otherwise not advance.
    while (texto.startsWith(QLatin1String("<?xml"))) {
        const qsizetype fim = texto.indexOf(QLatin1String("?>"));
        if (fim < 0)
            break;
        texto = texto.mid(fim + 2).trimmed();
    }
    return texto;
}

// The schema of an event type's detail, and whether the detail fields of the type are copied.
TSchemaNFe SchemaDoTipo(TnfTpEvento tipo)
{
    using E = TnfTpEvento;
    using S = TSchemaNFe;
    switch (tipo) {
    case E::teCCe:
        return S::schEnvCCe;
    case E::teCancelamento:
        return S::schcancNFe;
    case E::teManifDestConfirmacao:
        return S::schManifDestConfirmacao;
    case E::teManifDestCiencia:
        return S::schManifDestCiencia;
    case E::teManifDestDesconhecimento:
        return S::schManifDestDesconhecimento;
    case E::teManifDestOperNaoRealizada:
        return S::schManifDestOperNaoRealizada;
    case E::teEPECNFe:
        return S::schEnvEPEC;
    case E::tePedProrrog1:
        return S::schPedProrrog1;
    case E::tePedProrrog2:
        return S::schPedProrrog2;
    case E::teCanPedProrrog1:
        return S::schCanPedProrrog1;
    case E::teCanPedProrrog2:
        return S::schCanPedProrrog2;
    case E::teCancSubst:
        return S::schCancSubst;
    case E::teComprEntregaNFe:
        return S::schCompEntrega;
    case E::teCancComprEntregaNFe:
        return S::schCancCompEntrega;
    case E::teAtorInteressadoNFe:
        return S::schAtorInteressadoNFe;
    case E::teInsucessoEntregaNFe:
        return S::schInsucessoEntregaNFe;
    case E::teCancInsucessoEntregaNFe:
        return S::schCancInsucessoEntregaNFe;
    default:
        // schErro marks a type that cannot be sent; DefinirDadosMsg refuses a batch that ends up
        // with it. A new event type needs a case here as well as in CopiaDetalhe, if it has detail
        // fields, and in DefinirURL, if the national service is not its destination.
        return S::schErro;
    }
}

// The fields of the detail that an event of that type sends; the others are left empty.
void CopiaDetalhe(TnfTpEvento tipo, const TDetEvento& de, TDetEvento& para)
{
    using E = TnfTpEvento;
    // Fields the caller filled for another event type are left behind, so they do not reach the
    // XML. Confirmation, awareness and unawareness of the operation have a schema but no case
    // here: they carry no detail of their own from the caller.
    switch (tipo) {
    case E::teCCe:
        para.xCorrecao = de.xCorrecao;
        para.SetxCondUso(de.xCondUso());
        break;
    case E::teCancelamento:
        para.nProt = de.nProt;
        para.xJust = de.xJust;
        break;
    case E::teManifDestOperNaoRealizada:
        para.xJust = de.xJust;
        break;
    case E::teEPECNFe:
        para.cOrgaoAutor = de.cOrgaoAutor;
        para.tpAutor = de.tpAutor;
        para.verAplic = de.verAplic;
        para.dhEmi = de.dhEmi;
        para.tpNF = de.tpNF;
        para.IE = de.IE;
        para.dest = de.dest;
        para.vNF = de.vNF;
        para.vICMS = de.vICMS;
        para.vST = de.vST;
        break;
    case E::tePedProrrog1:
    case E::tePedProrrog2:
        para.nProt = de.nProt;
        para.itemPedido = de.itemPedido;
        break;
    case E::teCanPedProrrog1:
    case E::teCanPedProrrog2:
        para.idPedidoCancelado = de.idPedidoCancelado;
        para.nProt = de.nProt;
        break;
    case E::teCancSubst:
        para.cOrgaoAutor = de.cOrgaoAutor;
        para.tpAutor = de.tpAutor;
        para.verAplic = de.verAplic;
        para.nProt = de.nProt;
        para.xJust = de.xJust;
        para.chNFeRef = de.chNFeRef;
        break;
    case E::teComprEntregaNFe:
        // So many fields apply here that the whole detail is taken and the two collections foreign
        // to this type are emptied afterwards.
        para = de;
        para.autXML.Clear();
        para.itemPedido.Clear();
        break;
    case E::teCancComprEntregaNFe:
        para.cOrgaoAutor = de.cOrgaoAutor;
        para.tpAutor = de.tpAutor;
        para.verAplic = de.verAplic;
        para.nProtEvento = de.nProtEvento;
        break;
    case E::teAtorInteressadoNFe:
        para.cOrgaoAutor = de.cOrgaoAutor;
        para.tpAutor = de.tpAutor;
        para.verAplic = de.verAplic;
        para.autXML = de.autXML;
        para.tpAutorizacao = de.tpAutorizacao;
        para.SetxCondUso(de.xCondUso());
        break;
    case E::teInsucessoEntregaNFe:
    case E::teCancInsucessoEntregaNFe:
        // As with proof of delivery, the full copy is made first and then the collections that do
        // not belong are emptied.
        para = de;
        para.autXML.Clear();
        para.itemPedido.Clear();
        break;
    default:
        break;
    }
}

} // namespace

// The events belong to the caller and are held by reference, so they must outlive this object.
TNFeEnvEvento::TNFeEnvEvento(TVEZuNFe& AOwner, TEventoNFe& AEvento)
    : TNFeWebService(AOwner)
    , evento_(AEvento)
    , retorno_(std::make_unique<TRetEventoNFe>())
{
    TNFeEnvEvento::Clear();
}

TNFeEnvEvento::~TNFeEnvEvento() = default;

void TNFeEnvEvento::Clear()
{
    // The batch number and the caller's events are not touched; only the state of the last sending
    // goes.
    TNFeWebService::Clear();
    Status = TStatusVEZuNFe::stNFeEvento;
    Layout = TLayOut::LayNFeEvento;
    ArqEnv = QStringLiteral("ped-eve");
    ArqResp = QStringLiteral("eve");
    cStat = 0;
    xMotivo.clear();
    CNPJ.clear();
    TpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
    retorno_ = std::make_unique<TRetEventoNFe>();
    // Signed texts are matched to events by index, so those of an earlier batch must not remain.
    assinados_.clear();
}

void TNFeEnvEvento::DefinirURL()
{
    Layout = TLayOut::LayNFeEvento;
    // The test has to come first because the next lines read event 0.
    if (evento_.Evento.Count() == 0)
        Recusar(QStringLiteral("Nenhum Evento adicionado ao Lote"));
    // The first event speaks for the whole batch: its environment, key and type decide where
    // everything is sent, so the events of a batch should share a destination.
    const TInfEvento& primeiro = evento_.Evento.Items(0).InfEvento;
    CNPJ = primeiro.CNPJ;
    TpAmb = primeiro.tpAmb;
    IE = primeiro.detEvento.IE;
    const TConfiguracoesNFe& conf = FPConfiguracoesNFe;
    const TnfModeloDF modelo = ModeloDFDaChave(primeiro.chNFe);
    // The state comes from the first two digits of the key, and the switch below may still replace
    // it.
    QString UF = Autorizador(CodigoUFToUF(primeiro.chNFe.left(2).toInt()));
    switch (primeiro.tpEvento) {
    case TnfTpEvento::teEPECNFe:
        // This type goes to the national service, except when state 35 and model NFC-e are
        // configured; that case has its own layout and stays with the authoriser found from the
        // key.
        if (conf.WebServices().UFCodigo() == 35 && conf.Geral().ModeloDF() == TnfModeloDF::moNFCe)
            Layout = TLayOut::LayNFCeEPEC;
        else {
            Layout = TLayOut::LayNFeEventoAN;
            UF = QStringLiteral("AN");
        }
        break;
    // These types keep the state's authoriser and the ordinary event layout.
    case TnfTpEvento::teCCe:
    case TnfTpEvento::teCancelamento:
    case TnfTpEvento::tePedProrrog1:
    case TnfTpEvento::tePedProrrog2:
    case TnfTpEvento::teCanPedProrrog1:
    case TnfTpEvento::teCanPedProrrog2:
    case TnfTpEvento::teCancSubst:
        break;
    case TnfTpEvento::teInsucessoEntregaNFe:
    case TnfTpEvento::teCancInsucessoEntregaNFe:
        // Only the destination changes here; the layout remains the ordinary one.
        UF = QStringLiteral("SVRS");
        break;
    default:
        // The remaining types, among them the recipient's manifestations, proof of delivery and
        // the interested party, go to the national service with its own layout.
        Layout = TLayOut::LayNFeEventoAN;
        UF = QStringLiteral("AN");
        break;
    }
    LerServico(modelo, UF, TpAmb, VersaoDFToDbl(conf.Geral().VersaoDF));
}

void TNFeEnvEvento::DefinirServicoEAction()
{
    // In layout 4.00 only empty names are filled; before it, both are replaced on each call.
    if (FPConfiguracoesNFe.Geral().VersaoDF == TnfVersaoDF::ve400) {
        if (Servico.isEmpty())
            Servico = GetUrlWsdl() + QStringLiteral("NFeRecepcaoEvento4");
        if (SoapAction.isEmpty())
            SoapAction = Servico + QStringLiteral("/nfeRecepcaoEvento");
        return;
    }
    Servico = GetUrlWsdl() + QStringLiteral("RecepcaoEvento");
    SoapAction = Servico;
}

void TNFeEnvEvento::DefinirDadosMsg()
{
    // The XML is generated from a copy, so reducing the details to what each type sends does not
    // change the caller's events.
    TEventoNFe copia;
    copia.idLote = idLote;
    copia.Versao = VersaoServico;
    TSchemaNFe schema = TSchemaNFe::schErro;
    for (const TInfEventoCollectionItem& origem : evento_.Evento) {
        const TInfEvento& de = origem.InfEvento;
        TInfEvento& para = copia.Evento.New().InfEvento;
        // The environment is the one DefinirURL took from the first event, not that of each event,
        // so the batch agrees with its address.
        para.tpAmb = TpAmb;
        para.CNPJ = de.CNPJ;
        para.SetcOrgao(de.cOrgao());
        para.chNFe = de.chNFe;
        para.dhEvento = de.dhEvento;
        para.tpEvento = de.tpEvento;
        para.nSeqEvento = de.nSeqEvento;
        para.versaoEvento = de.versaoEvento;
        CopiaDetalhe(de.tpEvento, de.detEvento, para.detEvento);
        // After the loop this is the schema of the last event, and ValidarDetalhes checks the
        // details of the whole batch against it. A batch should therefore hold a single event
        // type.
        schema = SchemaDoTipo(de.tpEvento);
    }
    AjustarOpcoes(*copia.Gerador->Opcoes);
    // This comes after AjustarOpcoes so that it has the last word before the XML is generated:
    // this type's text keeps its accents.
    if (schema == TSchemaNFe::schAtorInteressadoNFe)
        copia.Gerador->Opcoes->RetirarAcentos = false;
    copia.GerarXML();
    const QString escrito = copia.Gerador->ArquivoFormatoXML;

    // The space after the name makes the search stop at the first event's start tag, and what
    // precedes it is the opening of the batch.
    const qsizetype inicio = escrito.indexOf(QLatin1String("<evento "));
    const QString cabecalho = inicio < 0 ? escrito : escrito.left(inicio);
    QString resto = inicio < 0 ? QString() : escrito.mid(inicio);
    QString assinados;
    assinados_.clear();
    const QString fimEvento = QStringLiteral("</evento>");
    // Each turn cuts the text up to the next </evento>, end tag included, and signs that piece
    // alone. With two events the loop runs twice, and the closing tag of the batch is left over in
    // resto.
    for (qsizetype fim = resto.indexOf(fimEvento); fim >= 0; fim = resto.indexOf(fimEvento)) {
        const QString peca = resto.left(fim + fimEvento.size());
        resto = resto.mid(fim + fimEvento.size());
        AssinarXML(peca, QStringLiteral("evento"), QStringLiteral("infEvento"),
            QStringLiteral("Falha ao assinar o Envio de Evento "));
        // AssinarXML leaves its result in DadosMsg, which serves as a work area until the batch is
        // put together. A declaration left by the signing would be invalid in the middle of the
        // batch, so it is removed.
        assinados_.append(SemDeclaracao(DadosMsg));
        assinados += assinados_.last();
    }
    // The leftover of resto is not used, so the closing tag is written here.
    DadosMsg = cabecalho + assinados + QStringLiteral("</envEvento>");

    Msg.clear();
    QString mensagem;
    const QString arquivo = FPNFeOwner.GerarNomeArqSchema(Layout, VersaoServico.toDouble());
    // Without a schema file the message is not validated and counts as invalid, so the batch is
    // refused.
    bool valido = !arquivo.isEmpty() && FPNFeOwner.SSL.Validar(DadosMsg, arquivo, mensagem);
    // A batch with an unknown event type is refused even if its outer structure is valid. The
    // validator's message, when there is one, takes precedence over the general text.
    if (schema == TSchemaNFe::schErro) {
        valido = false;
        if (mensagem.isEmpty())
            mensagem = QStringLiteral("Schema do Evento não foi definido");
    }
    if (!valido) {
        Msg = mensagem;
        Recusar(QStringLiteral("Falha na validação da Mensagem do Evento: ") + Msg);
    }
    ValidarDetalhes(escrito, schema);
    // Generating the XML gave the copies their identifiers. The caller's events receive them
    // because TratarResposta names the proof file after them.
    for (int i = 0; i < copia.Evento.Count() && i < evento_.Evento.Count(); ++i)
        evento_.Evento.Items(i).InfEvento.id = copia.Evento.Items(i).InfEvento.id;
}

void TNFeEnvEvento::ValidarDetalhes(const QString& escrito, TSchemaNFe schema)
{
    double versao = VersaoServico.toDouble();
    const QString arquivo = FPNFeOwner.LocalizarSchema(SchemaEventoToStr(schema), versao);
    const QString abre = QStringLiteral("<detEvento");
    const QString fecha = QStringLiteral("</detEvento>");
    // The end tag begins with "</", so the search finds start tags only. Starting again at inicio
    // + 1 moves on to the next event's detail.
    for (qsizetype inicio = escrito.indexOf(abre); inicio >= 0; inicio = escrito.indexOf(abre, inicio + 1)) {
        // When no '>' is found, -1 + 1 gives 0, which the test below treats as the end of the
        // work.
        const qsizetype conteudo = escrito.indexOf(QLatin1Char('>'), inicio) + 1;
        const qsizetype fim = escrito.indexOf(fecha, conteudo);
        if (conteudo <= 0 || fim < 0)
            break;
        // The detail is checked as a document of its own. Inside the batch it inherits the
        // namespace from its parents, so here the start tag is rebuilt with namespace and version.
        const QString detalhe = QStringLiteral("<detEvento versao=\"") + VersaoServico + QStringLiteral("\" ")
            + AtributoNameSpace() + QLatin1Char('>') + escrito.mid(conteudo, fim - conteudo) + fecha;
        QString mensagem;
        // A schema that could not be located refuses the event too, in which case the message
        // carries no detail after the colon.
        if (arquivo.isEmpty() || !FPNFeOwner.SSL.Validar(detalhe, arquivo, mensagem)) {
            Msg = mensagem;
            Recusar(QStringLiteral("Falha na validação dos dados do Evento: ") + Msg);
        }
    }
}

void TNFeEnvEvento::DefinirParamsIntegrador()
{
    ParametrosIntegrador(QStringLiteral("RecepcaoEvento"));
}

QString TNFeEnvEvento::GerarPrefixoArquivo()
{
    return QString::number(idLote);
}

QString TNFeEnvEvento::PathEvento(const QString& ACNPJ, const QString& AIE) const
{
    // The folder depends on the type of the first event; an empty list falls back to cancellation,
    // so a path can still be asked for.
    const TnfTpEvento tipo
        = evento_.Evento.Count() > 0 ? evento_.Evento.Items(0).InfEvento.tpEvento : TnfTpEvento::teCancelamento;
    QString pasta = FPConfiguracoesNFe.Arquivos().GetPathEvento(tipo, ACNPJ, AIE);
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta;
}

bool TNFeEnvEvento::TratarResposta()
{
    // Whatever an earlier sending left in the caller's events is not this answer's: an event the
    // authority does not answer now must not keep an old registration.
    for (TInfEventoCollectionItem& item : evento_.Evento)
        item.RetInfEvento = TRetInfEvento();
    LerRetorno({ QStringLiteral("nfeRecepcaoEventoResult"), QStringLiteral("nfeRecepcaoEventoNFResult"),
        QStringLiteral("nfeResultMsg") });
    retorno_->Leitor.Arquivo = RetWS;
    retorno_->LerXml();
    cStat = retorno_->cStat;
    xMotivo = retorno_->xMotivo;
    TpAmb = retorno_->tpAmb;
    Msg = xMotivo;
    // 128 concerns the batch as a whole. True is returned even if single events were rejected, so
    // the caller has to look at the cStat in each event's RetInfEvento.
    if (cStat != 128)
        return false;

    const QString versao = FPNFeOwner.LerVersaoDeParams(TLayOut::LayNFeEvento);
    for (int i = 0; i < evento_.Evento.Count(); ++i) {
        TInfEventoCollectionItem& evento = evento_.Evento.Items(i);
        for (TRetInfEventoCollectionItem& resposta : retorno_->retEvento) {
            TRetInfEvento& r = resposta.RetInfEvento;
            // Answers are paired with events by access key and not by position.
            if (r.chNFe != evento.InfEvento.chNFe)
                continue;
            TRetInfEvento& destino = evento.RetInfEvento;
            destino.tpAmb = r.tpAmb;
            destino.nProt = r.nProt;
            destino.dhRegEvento = r.dhRegEvento;
            destino.cStat = r.cStat;
            destino.xMotivo = r.xMotivo;
            // These three statuses count as registered. With another one the event keeps status
            // and reason but gets no XML, since there is no registration to prove.
            const bool registrado = r.cStat == 135 || r.cStat == 136 || r.cStat == 155;
            // The index test covers an event without a signed text, for instance one added to the
            // list after sending.
            if (!registrado || i >= assinados_.size()) {
                r.XML.clear();
                destino.XML.clear();
                break;
            }
            const QString atributos = QStringLiteral(" versao=\"") + versao + QLatin1Char('"');
            // The proof joins the signed event, exactly as it was sent, to the authority's answer.
            // Generating the event again could change its text and invalidate the signature.
            const QString prova = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe") + atributos
                + QLatin1Char(' ') + AtributoNameSpace() + QLatin1Char('>') + assinados_.at(i)
                + QStringLiteral("<retEvento") + atributos + QLatin1Char('>') + SemDeclaracao(QString::fromUtf8(r.XML))
                + QStringLiteral("</retEvento></procEventoNFe>");
            if (FPConfiguracoesNFe.Arquivos().Salvar) {
                // The digits of the identifier leave out its "ID" prefix, which gives a name of 52
                // digits: 6 of type, 44 of key and 2 of sequence.
                const QString nome = PathEvento(evento.InfEvento.CNPJ, evento.InfEvento.detEvento.IE)
                    + ApenasDigitos(evento.InfEvento.id) + QStringLiteral("-procEventoNFe.xml");
                // The file name is recorded only when writing succeeded. A failed write does not
                // undo the registration, and the proof is still kept in memory.
                if (FPNFeOwner.Gravar(nome, prova)) {
                    r.NomeArquivo = nome;
                    destino.NomeArquivo = nome;
                }
            }
            // From here on the answer's XML is the complete proof instead of the bare reply. It
            // can be replaced only now because the proof was built from its former content.
            r.XML = prova.toUtf8();
            destino.XML = r.XML;
            break;
        }
    }
    return true;
}

QString TNFeEnvEvento::GerarMsgLog()
{
    // The values come from the answer object, so before an answer they are those of a new one.
    QString texto = FormataLog(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
                                              "Status Código: %s \r\nStatus Descrição: %s \r\n"),
        { retorno_->versao, TipoAmbienteToStr(retorno_->tpAmb), retorno_->verAplic, QString::number(retorno_->cStat),
            retorno_->xMotivo });
    // Only the first answer's registration date is logged, and the line is left out when the batch
    // brought no event answers.
    if (retorno_->retEvento.Count() > 0)
        texto += QStringLiteral("Recebimento: ") + DataLog(retorno_->retEvento.Items(0).RetInfEvento.dhRegEvento)
            + QStringLiteral(" \r\n");
    return texto;
}
