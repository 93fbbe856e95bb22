/*
 * Answers SOAP 1.2 requests over HTTPS as a tax authority would, and records each one for the test
 * to inspect. A POST reaches TEstado::Atende, which fills a record, lets Responde choose the
 * answer, appends the record and writes the optional log line. Responde parses the envelope,
 * passes the request element to the handlers of the shared state, checks their answer against its
 * schema and then applies the transport failures of the scenario. The HTTP handler and the test's
 * own calls meet in one TEstado behind a pointer, and the mutex Trava guards what they share. The
 * HTTP server has to be stopped before that state goes away.
 */
#include "tests/fakes/sefaz/TServidorSefazTeste.h"

#include "platform/net/TTransporteHttp.h"
#include "platform/security/DocumentoXml.h"
#include "platform/security/ValidacaoSchema.h"
#include "resources/TabelaServicosSefaz.h"
#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/fakes/sefaz/EstadoSefaz.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/CertificadosTeste.h"

#include <libxml/tree.h>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

const QByteArray kTipoSoap = QByteArrayLiteral("application/soap+xml; charset=utf-8");
const QString kSoap12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
// The spelling here is the one ServicoDe returns, whatever the case of the address, and the one
// that later comparisons and the answer's namespace use. A service absent from this list is not
// recognised.
const QStringList kServicos = { QStringLiteral("NFeAutorizacao4"), QStringLiteral("NFeRetAutorizacao4"),
    QStringLiteral("NFeStatusServico4"), QStringLiteral("NFeConsultaProtocolo4"), QStringLiteral("NFeRecepcaoEvento4"),
    QStringLiteral("NFeInutilizacao4"), QStringLiteral("CadConsultaCadastro4"), QStringLiteral("CscNFCe"),
    QStringLiteral("NFeDistribuicaoDFe") };

struct TLiberaDoc {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// Text and comments between elements are skipped. A null node gives null, so calls can be nested
// without a check at each level.
const xmlNode* PrimeiroElemento(const xmlNode* no)
{
    for (const xmlNode* f = no ? no->children : nullptr; f; f = f->next)
        if (f->type == XML_ELEMENT_NODE)
            return f;
    return nullptr;
}

// The service named by the action ("…/wsdl/NFeAutorizacao4/nfeAutorizacaoLote"), else by the
// address ("/ws/NFeAutorizacao4").
QString ServicoDe(const QString& acao, const QString& caminho)
{
    // The slashes on both sides make the whole path segment match, so one service name cannot be
    // found inside a longer one.
    for (const QString& servico : kServicos) {
        if (acao.contains(QStringLiteral("/") + servico + QStringLiteral("/")))
            return servico;
    }
    // An address ending in "/ws/nfeautorizacao4" gives "NFeAutorizacao4". One that ends in a slash
    // has an empty last part and matches nothing.
    const QString ultimo = caminho.section(QLatin1Char('/'), -1);
    for (const QString& servico : kServicos) {
        if (ultimo.compare(servico, Qt::CaseInsensitive) == 0)
            return servico;
    }
    return QString();
}

QString AcaoDe(const QByteArray& tipo)
{
    // The value may stand with or without quotes and ends at a quote or a semicolon. Without an
    // action the capture is empty, and ServicoDe falls back on the address.
    static const QRegularExpression acao(QStringLiteral("action=\"?([^\";]+)\"?"));
    return acao.match(QString::fromUtf8(tipo)).captured(1);
}

// The message goes in as markup, unescaped, so it must be a well-formed element without an XML
// declaration of its own.
QByteArray Envelope(const QString& servico, const QString& mensagem)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope xmlns:soap=\"") + kSoap12
        + QStringLiteral("\"><soap:Body><nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/") + servico
        + QStringLiteral("\">") + mensagem + QStringLiteral("</nfeResultMsg></soap:Body></soap:Envelope>"))
        .toUtf8();
}

// Unlike the message in Envelope, the text is escaped here: it may quote parser errors that
// contain "<" or "&".
QByteArray Falha(const QString& texto)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope xmlns:soap=\"") + kSoap12
        + QStringLiteral("\"><soap:Body><soap:Fault><soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code>"
                         "<soap:Reason><soap:Text xml:lang=\"pt-BR\">")
        + texto.toHtmlEscaped() + QStringLiteral("</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>"))
        .toUtf8();
}

// The addresses that the shipped services table gives the NFC-e of a section ("NFCe_RS_H") to print
// (its "URL-" keys), in their order.
QStringList EnderecosImpressos(const QString& secao)
{
    QByteArray tabela;
    // A table that cannot be read yields no lines, and TabelaServicos then writes its sections
    // without printed addresses.
    if (!LeTabelaServicosSefaz(QStringLiteral("VEZuNFeServicos"), tabela))
        return {};
    QStringList enderecos;
    bool naSecao = false;
    for (const QByteArray& bruta : tabela.split('\n')) {
        // Trimming also drops the "\r" that a split at "\n" leaves behind, without which no
        // section title would compare equal.
        const QString linha = QString::fromLatin1(bruta).trimmed();
        // Every title sets the flag anew, so the next section's title ends the wanted one. The
        // kept lines are whole "key=value" lines, ready to be copied into another table.
        if (linha.startsWith(QLatin1Char('[')))
            naSecao = linha.compare(QLatin1Char('[') + secao + QLatin1Char(']'), Qt::CaseInsensitive) == 0;
        else if (naSecao && linha.startsWith(QLatin1String("URL-"), Qt::CaseInsensitive))
            enderecos << linha;
    }
    return enderecos;
}

// The line of the log for a request: the time, the service, the keys it names and the codes of its
// answer (every cStat, in order: the batch's, then the document's).
QString LinhaLog(const TRequisicaoSefaz& registro, int status)
{
    // A key can appear both as the document's Id and in a chNFe element of the same request, hence
    // the removal of duplicates further down. The codes are not reduced that way: a batch answered
    // 104 with two documents at 100 logs "cStat 104/100/100".
    static const QRegularExpression chave(QStringLiteral("(?:<chNFe>|Id=\"NFe)(\\d{44})"));
    static const QRegularExpression codigo(QStringLiteral("<cStat>(\\d+)</cStat>"));
    QStringList chaves;
    for (auto m = chave.globalMatch(registro.Mensagem); m.hasNext();)
        chaves << m.next().captured(1);
    chaves.removeDuplicates();
    QStringList codigos;
    for (auto m = codigo.globalMatch(registro.Resposta); m.hasNext();)
        codigos << m.next().captured(1);
    QString linha = QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char(' ')
        + (registro.Servico.isEmpty() ? registro.Caminho : registro.Servico);
    if (!chaves.isEmpty())
        linha += QStringLiteral(" chave ") + chaves.join(QLatin1Char(','));
    // The HTTP status is logged when the answer message holds no cStat, as after an invalid
    // envelope. A failure imposed by the scenario still logs the codes, since Responde stores the
    // message before it applies the failure.
    linha += codigos.isEmpty() ? QStringLiteral(" HTTP %1").arg(status)
                               : QStringLiteral(" cStat ") + codigos.join(QLatin1Char('/'));
    // Schema errors can span several lines; joining them keeps the log at one line per request.
    if (!registro.ErroSchema.isEmpty())
        linha += QStringLiteral(" - ") + QString(registro.ErroSchema).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return linha;
}

// The delay travels as a field of the answer. Nothing waits here, where the caller holds the lock.
TRespostaFalsa Resposta(int status, const QByteArray& corpo, int atraso)
{
    TRespostaFalsa resposta;
    resposta.Status = status;
    resposta.Corpo = corpo;
    resposta.TipoConteudo = kTipoSoap;
    resposta.AtrasoMs = atraso;
    return resposta;
}

} // namespace

// Adds the HTTP server to the state that the service handlers work on. The handlers receive this
// object itself, so what one request stores is there for the next and for the test's queries.
struct TServidorSefazTeste::TEstado : TEstadoSefaz {
    std::unique_ptr<TServidorHttpTeste> Http;

    TRespostaFalsa Atende(const TRequisicaoRecebida& recebida)
    {
        // Held until the record is stored and logged, so requests are handled one at a time and a
        // test never reads a half-filled record. The functions called from here must not take
        // Trava again.
        std::lock_guard<std::mutex> trava(Trava);
        TRequisicaoSefaz registro;
        registro.Caminho = recebida.Caminho;
        registro.Envelope = recebida.Corpo;
        registro.Acao = AcaoDe(recebida.Cabecalho("Content-Type"));
        registro.CertificadoCliente = recebida.CertificadoCliente;
        registro.PortaCliente = recebida.PortaCliente;
        registro.Servico = ServicoDe(registro.Acao, recebida.Caminho);
        // Responde completes the record through its reference, so it has to run before the append,
        // which stores the record as it is at that moment.
        const TRespostaFalsa resposta = Responde(registro);
        // Stored before the answer is returned, so a client that has its answer can count on
        // finding its request in Recebidas.
        Recebidas.append(registro);
        if (!Opcoes.ArquivoLog.isEmpty()) {
            QFile log(Opcoes.ArquivoLog);
            if (log.open(QIODevice::WriteOnly | QIODevice::Append))
                log.write(LinhaLog(registro, resposta.Status).toUtf8() + '\n');
        }
        return resposta;
    }

    // Needs Trava held by the caller. Fills the record's message, validity and error fields on the
    // way, and every path returns a complete HTTP answer.
    TRespostaFalsa Responde(TRequisicaoSefaz& registro)
    {
        const TCenarioSefaz& cenario = Cenario;
        TPedidoSefaz pedido;
        pedido.Servico = registro.Servico;
        // The documents' signatures are checked while the envelope is read and written out.
        if (pedido.Servico == QLatin1String("NFeAutorizacao4"))
            VerificaAssinaturasRecebidas(*this, registro.Envelope, pedido);
        QString erro;
        // Unparsable XML leaves doc null and the reason in erro; the root is then null too, and
        // the request ends in the SOAP fault below.
        std::unique_ptr<xmlDoc, TLiberaDoc> doc(LeDocumentoXmlBytes(registro.Envelope, erro));
        // The tree is freed beside the answer, once nothing reads it any more.
        const auto libera = qScopeGuard([this, &doc] { Trabalho.Executa([d = doc.release()] { xmlFreeDoc(d); }); });
        const xmlNode* raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
        // The namespace decides, not the prefix: "env:Envelope" passes if it is bound to the 1.2
        // address, while a SOAP 1.1 envelope has another namespace and fails.
        const bool soap12
            = raiz && raiz->ns && QString::fromUtf8(reinterpret_cast<const char*>(raiz->ns->href)) == kSoap12;
        // doc is dereferenced only after soap12 has proved it non-null, so the order of the two
        // tests matters. An envelope with an internal DTD subset is refused as well.
        if (!soap12 || doc->intSubset) {
            registro.ErroSchema = QStringLiteral("Envelope SOAP 1.2 inválido: ") + erro;
            return Resposta(500, Falha(registro.ErroSchema), cenario.AtrasoMs);
        }
        const xmlNode* corpo = nullptr;
        for (const xmlNode* f = raiz->children; f; f = f->next)
            if (f->type == XML_ELEMENT_NODE && QByteArray(reinterpret_cast<const char*>(f->name)) == "Body")
                corpo = f;
        // The first element of the Body is the service's wrapper, and the first element inside
        // that is the request. A missing Body or an empty wrapper gives null, which goes to the
        // handler that works without a request element.
        const xmlNode* pedidoNo = PrimeiroElemento(PrimeiroElemento(corpo));
        const QString mensagem = pedidoNo ? AtendeElementoSefaz(*this, pedidoNo, pedido, registro)
                                          : AtendeServicoSefaz(*this, pedido, registro);
        // An empty message means that no service answer exists; the client gets a fault with the
        // text in ErroSchema.
        if (mensagem.isEmpty())
            return Resposta(500, Falha(registro.ErroSchema), cenario.AtrasoMs);
        registro.Resposta = mensagem;
        QString erroResposta;
        // Takes the root element's name from the text: in "<retEnviNFe versao=..." the space is at
        // 11, so 10 characters from position 1 give "retEnviNFe". The message must therefore start
        // with its root tag, and a space must follow the name.
        const QString elemento = mensagem.mid(1, mensagem.indexOf(QLatin1Char(' ')) - 1);
        const QString schemaResposta = SchemaSefaz(*this, elemento);
        // The outcome is recorded for the test and does not hold the answer back. An element
        // without a schema counts as valid.
        registro.RespostaValida = schemaResposta.isEmpty() || ValidarSchemaXml(mensagem, schemaResposta, erroResposta);
        registro.ErroResposta = erroResposta;

        // The failures come after the handler has run, so what it stored stays stored and
        // registro.Resposta shows the message the client never got. This allows tests of lost
        // answers. The HTTP error wins over the empty body, and that over the malformed XML; a
        // status under 400 has no effect.
        if (cenario.StatusHttp >= 400)
            return Resposta(cenario.StatusHttp, Falha(QStringLiteral("Falha interna do servidor")), cenario.AtrasoMs);
        if (cenario.CorpoVazio)
            return Resposta(200, QByteArray(), cenario.AtrasoMs);
        QByteArray envelope = Envelope(registro.Servico, mensagem);
        // Cutting the last third, for example 300 of 900 bytes, removes at least the envelope's
        // closing tag, so the text cannot parse.
        if (cenario.XmlMalformado)
            envelope.chop(envelope.size() / 3);
        return Resposta(200, envelope, cenario.AtrasoMs);
    }
};

TServidorSefazTeste::TServidorSefazTeste()
    : TServidorSefazTeste(TOpcoesServidorSefaz())
{
}

// The schema folder is settled before the HTTP server is created, and the handler is registered
// last, when the state it uses is complete.
TServidorSefazTeste::TServidorSefazTeste(const TOpcoesServidorSefaz& opcoes)
    : estado_(std::make_unique<TEstado>())
{
    estado_->Opcoes = opcoes;
    if (estado_->Opcoes.PastaSchemas.isEmpty())
        estado_->Opcoes.PastaSchemas = PastaReferencia() + QStringLiteral("schemas/nfe-pl009/");
    // "pasta" becomes "pasta/", so that a file name can be appended directly.
    if (!estado_->Opcoes.PastaSchemas.endsWith(QLatin1Char('/')))
        estado_->Opcoes.PastaSchemas += QLatin1Char('/');
    TOpcoesServidorHttp http;
    http.Modo = TModoServidor::Https;
    http.Certificado = opcoes.Certificado;
    http.Chave = opcoes.Chave;
    http.CaClientes = opcoes.CaClientes.isEmpty() ? CertificadosTeste().CaCert : opcoes.CaClientes;
    http.Porta = opcoes.Porta;
    http.RequisicoesPorConexao = 1000;
    estado_->Http = std::make_unique<TServidorHttpTeste>(http);
    // The handler belongs to Http, which belongs to this state, so a plain pointer is enough: the
    // state outlives the server and stays at its heap address.
    TEstado* estado = estado_.get();
    estado_->Http->Trata(QStringLiteral("POST"), QStringLiteral("*"),
        [estado](const TRequisicaoRecebida& recebida) { return estado->Atende(recebida); });
}

TServidorSefazTeste::~TServidorSefazTeste()
{
    // The client keeps its connections open; the server would wait for each to time out.
    EncerraConexoesPersistentes();
    // Stops the server while the state its handler points to is still whole.
    estado_->Http.reset();
}

// Read from the server, as the option may be 0 to ask for a free port.
int TServidorSefazTeste::Porta() const
{
    return estado_->Http->Porta();
}

QString TServidorSefazTeste::Endereco() const
{
    return estado_->Http->Endereco();
}

QString TServidorSefazTeste::EnderecoServico(const QString& servico) const
{
    return Endereco() + QStringLiteral("/ws/") + servico;
}

// Returns lines without line ends; the caller joins them. The keys on the left follow the table's
// own spelling, while the names passed to EnderecoServico must be those of kServicos, or the
// requests would not be routed.
QStringList TServidorSefazTeste::TabelaServicos(const QString& UF) const
{
    QStringList linhas;
    for (const QString& modelo : { QStringLiteral("NFCe"), QStringLiteral("NFe") }) {
        for (const QString& ambiente : { QStringLiteral("H"), QStringLiteral("P") }) {
            // Gives titles such as "[NFCe_SP_H]". UF is used exactly as passed.
            linhas << QLatin1Char('[') + modelo + QLatin1Char('_') + UF + QLatin1Char('_') + ambiente
                    + QLatin1Char(']');
            linhas << QStringLiteral("NfeAutorizacao_4.00=") + EnderecoServico(QStringLiteral("NFeAutorizacao4"));
            linhas << QStringLiteral("NfeRetAutorizacao_4.00=") + EnderecoServico(QStringLiteral("NFeRetAutorizacao4"));
            linhas << QStringLiteral("NfeConsultaProtocolo_4.00=")
                    + EnderecoServico(QStringLiteral("NFeConsultaProtocolo4"));
            linhas << QStringLiteral("NfeStatusServico_4.00=") + EnderecoServico(QStringLiteral("NFeStatusServico4"));
            linhas << QStringLiteral("NfeInutilizacao_4.00=") + EnderecoServico(QStringLiteral("NFeInutilizacao4"));
            linhas << QStringLiteral("RecepcaoEvento_1.00=") + EnderecoServico(QStringLiteral("NFeRecepcaoEvento4"));
            linhas << QStringLiteral("NfeConsultaCadastro_4.00=")
                    + EnderecoServico(QStringLiteral("CadConsultaCadastro4"));
            if (modelo == QLatin1String("NFCe"))
                linhas << QStringLiteral("AdministrarCSCNFCe_1.00=") + EnderecoServico(QStringLiteral("CscNFCe"));
            // The addresses printed on the DANFCe are the state's own, as the program ships them.
            if (modelo == QLatin1String("NFCe"))
                linhas << EnderecosImpressos(modelo + QLatin1Char('_') + UF + QLatin1Char('_') + ambiente);
            linhas << QString();
        }
    }
    // The national distribution, for either model the component is set to.
    for (const QString& secao : { QStringLiteral("[NFe_AN_H]"), QStringLiteral("[NFe_AN_P]"),
             QStringLiteral("[NFCe_AN_H]"), QStringLiteral("[NFCe_AN_P]") })
        linhas << secao
               << QStringLiteral("NFeDistribuicaoDFe_1.01=") + EnderecoServico(QStringLiteral("NFeDistribuicaoDFe"))
               << QString();
    return linhas;
}

void TServidorSefazTeste::AdicionaContribuinte(const TContribuinteSefaz& contribuinte)
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    estado_->Contribuintes.insert(contribuinte.CNPJ, contribuinte);
}

qint64 TServidorSefazTeste::AdicionaDistribuicao(
    const QString& destinatario, const QString& schema, const QString& chave, const QString& xml)
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    // One sequence serves all recipients: documents for A, B and A get 1, 2 and 3, so A sees a gap
    // at 2.
    const qint64 nsu = estado_->Distribuidos.isEmpty() ? 1 : estado_->Distribuidos.last().NSU + 1;
    estado_->Distribuidos.append({ nsu, destinatario, schema, chave, xml });
    return nsu;
}

QList<QPair<QString, QString>> TServidorSefazTeste::CscsAtivos(const QString& raizCNPJ) const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    // A root without codes gives an empty list.
    return estado_->Cscs.value(raizCNPJ);
}

// Replaces the whole scenario, so fields not set go back to their defaults. A request already
// being handled keeps the old one, because this call waits for its lock.
void TServidorSefazTeste::DefineCenario(const TCenarioSefaz& cenario)
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    estado_->Cenario = cenario;
}

TCenarioSefaz TServidorSefazTeste::Cenario() const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    return estado_->Cenario;
}

// Returns a copy, which the test can walk through while further requests arrive.
QList<TRequisicaoSefaz> TServidorSefazTeste::Recebidas() const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    return estado_->Recebidas;
}

int TServidorSefazTeste::QuantidadeRecebida() const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    return static_cast<int>(estado_->Recebidas.size());
}

// Forgets the requests alone; documents, taxpayers and distributed items remain.
void TServidorSefazTeste::LimpaRecebidas()
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    estado_->Recebidas.clear();
}

bool TServidorSefazTeste::Autorizada(const QString& chave) const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    // A key kept with a denial is known but not authorised, hence the test of the code as well.
    return estado_->Documentos.contains(chave) && estado_->Documentos.value(chave).cStat == 100;
}

int TServidorSefazTeste::SituacaoChave(const QString& chave) const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    return estado_->Documentos.contains(chave) ? estado_->Documentos.value(chave).cStat : 0;
}

QString TServidorSefazTeste::NFeProc(const QString& chave) const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    if (!estado_->Documentos.contains(chave))
        return QString();
    const TDocumentoSefaz& documento = estado_->Documentos.value(chave);
    QString nfe = documento.NFe;
    // An XML declaration is not allowed inside another element, so it goes before the NFe is
    // wrapped. The rest stays to the letter, since the document's signature depends on it.
    nfe.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>\\s*")));
    return QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") + nfe
        + documento.ProtNFe + QStringLiteral("</nfeProc>");
}

QString TServidorSefazTeste::ProtocoloAutorizacao(const QString& chave) const
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    return estado_->Documentos.value(chave).nProt;
}

void TServidorSefazTeste::CancelaChave(const QString& chave, const QString& eventoAssinado)
{
    std::lock_guard<std::mutex> trava(estado_->Trava);
    // Without this test the [] below would create an empty document for an unknown key.
    if (!estado_->Documentos.contains(chave))
        return;
    QString evento = eventoAssinado;
    evento.remove(QRegularExpression(QStringLiteral("^\\s*<\\?xml[^>]*\\?>\\s*")));
    // Only the event is stored. cStat stays as it was, so Autorizada and SituacaoChave still
    // report the original authorisation after a cancellation.
    estado_->Documentos[chave].Evento = evento;
}
