/*
 * Sends one HTTP request at a time and turns its answer into text in STRRESP and an array in
 * JSONRESP. The public calls take the client with Reserva, hold it through a TReserva, refuse an
 * empty address, build a request and pass it to Executa, which fills both fields through
 * AposExecutar. AguardaResposta and then RespostaLista or RespostaApi shape what the caller gets.
 * Because these steps share the same fields, they must run in that order and only while the client
 * is reserved.
 */
#include "core/TConexaoRest.h"

#include "core/EFalhaRest.h"
#include "core/MontagemRest.h"
#include "core/SessaoApi.h"
#include "platform/net/ErroTransporte.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"
#include "platform/os/Relogio.h"

#include <QUrl>

TConexaoRest* ConexaoRest = nullptr;

namespace {

const QString TextoSemInternet = QStringLiteral("Problemas na conexão de internet!");
// How the client reports a request that failed before any answer; the general operation's retry
// looks for these words.
const QString FalhaRequisicao = QStringLiteral("REST request failed: ");

// Keeps the earlier text after the bar. With the label "f", the error "x" and no earlier text the
// result is "error: (f) x|".
QString ErroChamada(const QString& rotulo, const QString& erro, const QString& anterior)
{
    return QStringLiteral("error: (") + rotulo + QStringLiteral(") ") + erro + QLatin1Char('|') + anterior;
}

// The comparison ignores case because HTTP header names do, so a caller's "accept" counts as
// "Accept".
bool TemCabecalho(const TCabecalhosHttp& cabecalhos, const QByteArray& nome)
{
    for (const auto& cabecalho : cabecalhos) {
        if (cabecalho.first.compare(nome, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void DefineCorpo(TRequisicaoHttp& requisicao, const QByteArray& corpo, const QByteArray& tipo)
{
    requisicao.Corpo = corpo;
    requisicao.Cabecalhos.push_back({ "Content-Type", tipo });
}

bool SemCorpo(const QByteArray& metodo)
{
    return metodo == "GET" || metodo == "DELETE";
}

} // namespace

// Owns the client for one call: every way out of the call frees it again.
class TConexaoRest::TReserva {
public:
    // Construct it only after Reserva returned true. The destructor clears USING_REST without
    // asking who set it, so a guard made after a refusal would free the client under the call that
    // still holds it.
    explicit TReserva(TConexaoRest& conexao)
        : conexao_(conexao)
    {
    }
    ~TReserva()
    {
        conexao_.USING_REST = false;
        // A handler that ran during this call may have given up and set the flag. Clearing it here
        // makes DesistiuOcupado() speak of the call that has just ended.
        conexao_.desistiuOcupado_ = false;
    }
    TReserva(const TReserva&) = delete;
    TReserva& operator=(const TReserva&) = delete;

private:
    TConexaoRest& conexao_;
};

TConexaoRest::TConexaoRest(QObject* parent)
    : QObject(parent)
    , JSONRESP(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::array()))
{
}

TConexaoRest::~TConexaoRest() = default;

// Saves the previous value, so an inner guard that ends leaves the restriction of an outer one in
// force. Guards must therefore end in the reverse order of their creation, and the client must
// outlive them. A null client makes the guard do nothing.
TConexaoRest::TSomenteHttps::TSomenteHttps(TConexaoRest* rest)
    : rest_(rest)
{
    if (rest_) {
        anterior_ = rest_->somenteHttps_;
        rest_->somenteHttps_ = true;
    }
}

TConexaoRest::TSomenteHttps::~TSomenteHttps()
{
    if (rest_)
        rest_->somenteHttps_ = anterior_;
}

// Tries the busy flag up to `tentativas` times with a wait between tries. With 0 tries a free
// client is still taken and a busy one is refused at once. After false the caller must return
// without touching STRRESP or JSONRESP, which belong to the running call.
bool TConexaoRest::Reserva(int tentativas)
{
    for (int tentativa = 0; tentativa < tentativas && USING_REST; ++tentativa)
        EsperaProcessando(100);
    if (USING_REST) {
        desistiuOcupado_ = true;
        return false;
    }
    USING_REST = true;
    desistiuOcupado_ = false;
    return true;
}

TRequisicaoHttp TConexaoRest::Requisicao(
    const QByteArray& metodo, const QString& endereco, bool comCabecalho, int tempoLimite) const
{
    TRequisicaoHttp requisicao;
    requisicao.Metodo = metodo;
    requisicao.Url = endereco;
    // A limit given for this request wins; otherwise the component is chosen by whether a header
    // object is sent. With tempoLimite 0 and no header, RESTRequest1.Timeout (60000 by default)
    // applies to both connecting and reading.
    const int tempo = tempoLimite > 0 ? tempoLimite : comCabecalho ? RESTRequest2.Timeout : RESTRequest1.Timeout;
    requisicao.TempoLimiteConexao = tempo;
    requisicao.TempoLimiteLeitura = tempo;
    requisicao.Tls.PacoteCa = PacoteCa;
    return requisicao;
}

TRespostaHttp TConexaoRest::Executa(const TRequisicaoHttp& requisicao, bool comCabecalho, const QString& rotulo)
{
    // Both forms of the last answer are emptied before sending, so a request that fails cannot
    // hand its caller the answer of the call before it.
    STRRESP.clear();
    *JSONRESP = nlohmann::ordered_json::array();

    TRequisicaoHttp enviada = requisicao;
    // The request or a living TSomenteHttps can demand https, and neither can lift the other's
    // demand.
    enviada.SomenteHttps = enviada.SomenteHttps || somenteHttps_;
    TCabecalhosHttp padrao;
    // Defaults are added only for names the caller did not give, so no header goes out twice with
    // different values.
    if (!TemCabecalho(enviada.Cabecalhos, "Accept"))
        padrao.push_back({ "Accept", "application/json, text/plain; q=0.9, text/html;q=0.8," });
    if (!TemCabecalho(enviada.Cabecalhos, "Accept-Charset"))
        padrao.push_back({ "Accept-Charset", "UTF-8, *;q=0.8" });
    enviada.Cabecalhos = padrao + enviada.Cabecalhos;

    const TRespostaHttp resposta = ExecutaHttp(enviada);
    if (resposta.Falhou()) {
        // JSONRESP stays empty here, so RespostaLista later wraps this text as a "result" element.
        // That is how a failure without an answer reaches callers that only see the array.
        STRRESP = ErroChamada(rotulo, FalhaRequisicao + resposta.TextoErro, STRRESP);
        return resposta;
    }
    if (resposta.Status >= 400) {
        if (!comCabecalho)
            API_ERRO = QString::number(resposta.Status) + QLatin1Char('-') + resposta.TextoStatus;
        STRRESP = QStringLiteral("123456");
    }
    AposExecutar(resposta);
    return resposta;
}

void TConexaoRest::AposExecutar(const TRespostaHttp& resposta)
{
    try {
        // The last argument turns parse exceptions off: text that is not JSON comes back as a
        // discarded value and is kept as plain text.
        const auto valor = nlohmann::ordered_json::parse(
            resposta.Corpo.constData(), resposta.Corpo.constData() + resposta.Corpo.size(), nullptr, false);
        if (valor.is_discarded()) {
            STRRESP = resposta.CorpoTexto();
            return;
        }
        STRRESP = TextoJson(valor);
        // A bare JSON value, such as 42, matches neither branch. JSONRESP stays empty, STRRESP
        // holds "42", and RespostaLista gives [{"result":"42"}].
        if (valor.is_array()) {
            *JSONRESP = valor;
        } else if (valor.is_object()) {
            *JSONRESP = nlohmann::ordered_json::array();
            JSONRESP->push_back(valor);
        }
    } catch (const std::exception& erro) {
        STRRESP = ErroChamada(REST_FUNCTION, QString::fromUtf8(erro.what()), STRRESP);
    }
}

// Executa has normally filled STRRESP by now and the loop ends at once. After an answer with an
// empty body the tries are used up before the caller goes on.
void TConexaoRest::AguardaResposta(int tentativas)
{
    for (int tentativa = 0; tentativa < tentativas && STRRESP.isEmpty(); ++tentativa)
        EsperaProcessando(100);
}

// Picks the result in order: no content, the parsed array, then raw text wrapped as "result".
// `geral` is true for the general operation, where "{}" also counts as no content; for the other
// calls it comes back as [{}].
nlohmann::ordered_json TConexaoRest::RespostaLista(bool geral)
{
    nlohmann::ordered_json resposta = nlohmann::ordered_json::array();
    if (STRRESP.isEmpty() || STRRESP == QLatin1String("[]") || (geral && STRRESP == QLatin1String("{}")))
        return resposta;
    try {
        if (!JSONRESP->empty())
            return *JSONRESP;
        QString resultado = STRRESP;
        const int par = STRRESP.indexOf(QStringLiteral(":["));
        // Reached only for text that did not parse, since a valid object already filled JSONRESP.
        // The cut drops the brackets and one character inside each, meant for quotes:
        // {"a":["x","y"]} would give x","y from position 7 to 12.
        if (geral && STRRESP.startsWith(QLatin1Char('{')) && par >= 0) {
            const int inicio = par + 3;
            const int fim = STRRESP.lastIndexOf(QLatin1Char(']')) - 1;
            resultado = fim > inicio ? STRRESP.mid(inicio, fim - inicio) : QString();
        }
        nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
        objeto["result"] = resultado.toStdString();
        resposta.push_back(objeto);
        return resposta;
    } catch (const std::exception&) {
        STRRESP = QStringLiteral(R"([{"result":"falha de conexao"}])");
        return nlohmann::ordered_json::array();
    }
}

// Call it only with the client reserved, because it overwrites the shared answer. On true the
// error is already in STRRESP and the caller returns it without sending. Spaces alone count as no
// address.
bool TConexaoRest::RecusaSemEndereco(const QString& URL, const QString& rotulo)
{
    if (!SemBarraFinal(URL.trimmed()).isEmpty())
        return false;
    // The function's name alone would be read as a server's name.
    STRRESP = ErroChamada(rotulo,
        FalhaRequisicao
            + TextoErroTransporte(TErroTransporte::EnderecoInvalido, QStringLiteral("sem endereço do servidor")),
        QString());
    *JSONRESP = nlohmann::ordered_json::array();
    return true;
}

QString TConexaoRest::EnderecoFuncao(const QString& URL, const QString& funcao)
{
    const QString endereco = SemBarraFinal(URL);
    return funcao.isEmpty() ? endereco : endereco + QLatin1Char('/') + funcao;
}

// The null pointer, not an empty list, selects basic authentication. A caller that passes a header
// object sends no user or password, even when that object yields no headers.
TRequisicaoHttp TConexaoRest::RequisicaoFuncao(const QByteArray& metodo, const QString& endereco,
    const TCabecalhosHttp* cabecalhos, const QString& username, const QString& password) const
{
    TRequisicaoHttp requisicao = Requisicao(metodo, endereco, cabecalhos != nullptr);
    if (cabecalhos) {
        requisicao.Cabecalhos = *cabecalhos;
    } else {
        requisicao.Autenticacao = TAutenticacaoHttp::Basica;
        requisicao.Usuario = username;
        requisicao.Senha = password;
    }
    return requisicao;
}

nlohmann::ordered_json TConexaoRest::ExecutaFuncao(
    const TRequisicaoHttp& requisicao, bool comCabecalho, const QString& funcao, int waiting)
{
    REST_FUNCTION = funcao;
    Executa(requisicao, comCabecalho, REST_FUNCTION);
    // Uses half of the caller's `waiting`, as each try waits 100: 2000 gives 10 tries here, while
    // Reserva was given 20.
    AguardaResposta(waiting / 200);
    return RespostaLista(false);
}

QString TConexaoRest::ConsultaRestSimples(const QString& URL, const QString& paramsbody)
{
    Q_UNUSED(paramsbody) // a GET carries no body
    if (!Reserva(100))
        return QStringLiteral("[]");
    TReserva reserva(*this);
    const QString endereco = SemBarraFinal(URL);
    if (RecusaSemEndereco(URL, endereco))
        return TextoJson(RespostaLista(false));
    Executa(Requisicao("GET", endereco, false), false, endereco);
    AguardaResposta(50);
    return TextoJson(RespostaLista(false));
}

nlohmann::ordered_json TConexaoRest::ExecutaComandoRest(const QString& URL, const QString& funcao,
    const QStringList& params, const QString& username, const QString& password, int waiting,
    const nlohmann::ordered_json* joHeader)
{
    if (!Reserva(waiting / 100))
        return nlohmann::ordered_json::array();
    TReserva reserva(*this);
    if (RecusaSemEndereco(URL, funcao))
        return RespostaLista(false);
    QString endereco = SemBarraFinal(URL);
    if (!funcao.isEmpty()) {
        QStringList partes;
        // Each parameter is encoded before joining, so a slash inside a value does not open a new
        // path segment: "10" and "A/B" become 10/A%2FB.
        for (const QString& parametro : params)
            partes.push_back(QString::fromLatin1(QUrl::toPercentEncoding(parametro)));
        // Without parameters the join leaves a slash after the function name, which the outer call
        // removes.
        endereco
            = SemBarraFinal(endereco + QLatin1Char('/') + funcao + QLatin1Char('/') + partes.join(QLatin1Char('/')));
    }
    const TCabecalhosHttp cabecalhos = joHeader ? CabecalhoChaveValor(*joHeader) : TCabecalhosHttp();
    return ExecutaFuncao(RequisicaoFuncao("GET", endereco, joHeader ? &cabecalhos : nullptr, username, password),
        joHeader != nullptr, funcao, waiting);
}

nlohmann::ordered_json TConexaoRest::ExecutaComandoRest(const QString& URL, const QString& funcao,
    const nlohmann::ordered_json& params, const QString& username, const QString& password, int waiting,
    const nlohmann::ordered_json* joHeader)
{
    if (!Reserva(waiting / 100))
        return nlohmann::ordered_json::array();
    TReserva reserva(*this);
    if (RecusaSemEndereco(URL, funcao))
        return RespostaLista(false);
    const TCabecalhosHttp cabecalhos = joHeader ? CabecalhoChaveValor(*joHeader) : TCabecalhosHttp();
    TRequisicaoHttp requisicao
        = RequisicaoFuncao("POST", EnderecoFuncao(URL, funcao), joHeader ? &cabecalhos : nullptr, username, password);
    DefineCorpo(requisicao, TextoJson(params).toUtf8(), "application/json");
    return ExecutaFuncao(requisicao, joHeader != nullptr, funcao, waiting);
}

QString TConexaoRest::ExecutaComandoRest(const QString& URL, const QString& funcao, const QString& params, int waiting,
    const nlohmann::ordered_json* joHeader, QChar Metodo, const QString& username, const QString& password,
    int tempoLimite)
{
    if (!Reserva(waiting / 100))
        return QStringLiteral("[]");
    TReserva reserva(*this);
    if (RecusaSemEndereco(URL, funcao))
        return TextoJson(RespostaLista(false));
    // Only a capital G gives GET, and its `params` are then not sent.
    const QByteArray metodo = Metodo == QLatin1Char('G') ? "GET" : "POST";
    const TCabecalhosHttp cabecalhos = joHeader ? CabecalhosDeObjeto(*joHeader) : TCabecalhosHttp();
    TRequisicaoHttp requisicao
        = RequisicaoFuncao(metodo, EnderecoFuncao(URL, funcao), joHeader ? &cabecalhos : nullptr, username, password);
    // Set on this request alone, so the component's time-out stays as it was for later calls.
    if (tempoLimite > 0)
        requisicao.TempoLimiteConexao = requisicao.TempoLimiteLeitura = tempoLimite;
    if (!SemCorpo(metodo))
        DefineCorpo(requisicao, params.toUtf8(), "application/json");
    return TextoJson(ExecutaFuncao(requisicao, joHeader != nullptr, funcao, waiting));
}

// Makes one attempt through ExecutaGeral and calls itself for the retries, so pRETRY 2 allows up
// to three requests. The reservation ends with each attempt, and another call may take the client
// during the pause.
nlohmann::ordered_json TConexaoRest::ExecutaComandoRest(int pMETHOD, const QString& pURL,
    const nlohmann::ordered_json* pHEADER, const nlohmann::ordered_json* pBODY, const QString& pBODY_TYPE, int pTIMEOUT,
    int pRETRY)
{
    QString endereco = pURL;
    if (SemBarraFinal(endereco.trimmed()).isEmpty()) {
        // Refused, not failed: no retry.
        if (!Reserva(100))
            return nlohmann::ordered_json::array();
        TReserva reserva(*this);
        RecusaSemEndereco(endereco, endereco);
        return RespostaLista(true);
    }
    nlohmann::ordered_json resposta = ExecutaGeral(pMETHOD, endereco, pHEADER, pBODY, pBODY_TYPE, pTIMEOUT);
    // The failure is recognised by its words in the result, because ExecutaGeral returns only the
    // array. A client found busy gives an empty array and is not retried.
    if (pRETRY > 0 && TextoJson(resposta).contains(FalhaRequisicao.trimmed(), Qt::CaseInsensitive)) {
        EsperaProcessando(1000);
        return ExecutaComandoRest(pMETHOD, endereco, pHEADER, pBODY, pBODY_TYPE, pTIMEOUT, pRETRY - 1);
    }
    return resposta;
}

nlohmann::ordered_json TConexaoRest::ExecutaGeral(int pMETHOD, QString& endereco, const nlohmann::ordered_json* pHEADER,
    const nlohmann::ordered_json* pBODY, const QString& pBODY_TYPE, int pTIMEOUT)
{
    if (!Reserva(100))
        return nlohmann::ordered_json::array();
    TReserva reserva(*this);
    const bool comCabecalho = pHEADER != nullptr;
    // `endereco` is a reference, so the caller's retry reuses the address with its scheme already
    // settled.
    endereco = SemBarraFinal(endereco);
    if (!EnderecoComEsquema(endereco)) {
        // The header object is how this operation carries tokens: never in the clear.
        endereco = (comCabecalho ? QStringLiteral("https://") : QStringLiteral("http://")) + endereco;
    }
    const QByteArray metodo = pMETHOD == 1 ? "POST"
        : pMETHOD == 2                     ? "PUT"
        : pMETHOD == 3                     ? "DELETE"
        : pMETHOD == 4                     ? "PATCH"
                                           : "GET";
    // Must come before Requisicao, which reads the time-out from the component.
    if (pTIMEOUT > 0)
        (comCabecalho ? RESTRequest2 : RESTRequest1).Timeout = pTIMEOUT;
    TRequisicaoHttp requisicao = Requisicao(metodo, endereco, comCabecalho);
    if (comCabecalho)
        requisicao.Cabecalhos = CabecalhosDeObjeto(*pHEADER);
    if (pBODY) {
        if (pBODY_TYPE == QLatin1String("URLENCODED") && pBODY->is_object()) {
            const TParametrosRest formulario = ParametrosDeObjeto(*pBODY);
            // GET and DELETE carry no body here, so form pairs move to the query. A body of
            // another type is left out for these two methods.
            if (SemCorpo(metodo))
                requisicao.Url = ComConsulta(endereco, formulario);
            else
                DefineCorpo(requisicao, CorpoFormulario(formulario), TipoCorpo(pBODY_TYPE));
        } else if (!SemCorpo(metodo)) {
            DefineCorpo(requisicao, TextoJson(*pBODY).toUtf8(), TipoCorpo(pBODY_TYPE));
        }
    }
    Executa(requisicao, comCabecalho, endereco);
    AguardaResposta(50);
    return RespostaLista(true);
}

QString TConexaoRest::ApiRest(
    const QString& URL, const QString& paramsbody, const QString& token, const QString& metodo, int tempoLimite)
{
    return ChamaApi(URL, paramsbody, token, metodo, QString(), tempoLimite);
}

QString TConexaoRest::ApiFile(
    const QString& URL, const QString& paramsbody, const QString& token, const QString& arquivo)
{
    return ChamaApi(URL, paramsbody, token, QStringLiteral("P"), arquivo, 0);
}

QString TConexaoRest::ChamaApi(const QString& URL, const QString& paramsbody, const QString& token,
    const QString& metodo, const QString& arquivo, int tempoLimite)
{
    // Reset before anything can return, so a busy client or a refused address leaves StatusCode at
    // 0 and not at the status of an earlier call.
    SessaoApi.Url = URL;
    SessaoApi.StatusCode = 0;
    SessaoApi.StatusText.clear();
    const QByteArray verbo = metodo.startsWith(QLatin1Char('G')) ? "GET" : "POST";
    if (!Reserva(100))
        return QStringLiteral("[]");
    TReserva reserva(*this);
    if (RecusaSemEndereco(URL, URL))
        return STRRESP;
    const QString endereco = SemBarraFinal(URL);
    TRequisicaoHttp requisicao = Requisicao(verbo, endereco, false, tempoLimite);
    if (!token.isEmpty()) {
        requisicao.Autenticacao = TAutenticacaoHttp::Portador;
        requisicao.Token = token;
    }
    // A GET takes its parameters from `paramsbody` and ignores `arquivo`. A POST becomes multipart
    // when a file is named, with the text, if there is any, as the part "body" before it.
    if (SemCorpo(verbo)) {
        const auto objeto = nlohmann::ordered_json::parse(paramsbody.toStdString(), nullptr, false);
        requisicao.Url = ComConsulta(endereco, ParametrosDeObjeto(objeto));
    } else if (!arquivo.isEmpty()) {
        if (!paramsbody.isEmpty())
            requisicao.Partes.push_back({ "body", paramsbody.toUtf8(), "application/json", QString(), QString() });
        requisicao.Partes.push_back({ "file", QByteArray(), QByteArray(), arquivo, QString() });
    } else if (!paramsbody.isEmpty()) {
        DefineCorpo(requisicao, paramsbody.toUtf8(), "application/json");
    }
    // RespostaApi treats any text in API_ERRO as this call's error, so a leftover from an earlier
    // call would replace a good answer.
    API_ERRO.clear();
    const TRespostaHttp resposta = Executa(requisicao, false, endereco);
    // Only an unresolved host name raises. Other transport failures go on to RespostaApi and come
    // back as error text. The TReserva frees the client during the throw as well.
    if (resposta.Falhou() && resposta.TextoErro.contains(QStringLiteral("(12007)"))) {
        SessaoApi.StatusCode = 12007;
        SessaoApi.StatusText = TextoSemInternet;
        throw EFalhaRest(FalhaRequisicao + resposta.TextoErro);
    }
    return RespostaApi(URL, resposta, !arquivo.isEmpty());
}

QString TConexaoRest::RespostaApi(const QString& URL, const TRespostaHttp& resposta, bool arquivo)
{
    SessaoApi.StatusCode = resposta.Status;
    SessaoApi.StatusText = resposta.TextoStatus;
    // An error status and an empty answer both give "[]", so callers must read
    // SessaoApi.StatusCode to tell them apart.
    if (resposta.Status >= 400)
        return QStringLiteral("[]");
    if (!API_ERRO.isEmpty())
        STRRESP = QStringLiteral("error: (") + URL + QStringLiteral(") ") + API_ERRO;
    AguardaResposta(50);
    if (STRRESP.isEmpty() || STRRESP == QLatin1String("[]"))
        return QStringLiteral("[]");
    // A JSON object is returned as its own text, not inside an array. Plain text such as ok comes
    // back unchanged from ApiRest but as [{"result":"ok"}] from ApiFile.
    if (!arquivo || !JSONRESP->empty())
        return STRRESP;
    return TextoJson(RespostaLista(false));
}
