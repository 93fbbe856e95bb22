#pragma once
// The single REST client of the program: every call to the maker's cloud API, to the maker's server
// REST, to the store server and to the partner services goes through it, on the GUI thread. A call
// blocks its caller until the answer arrives or a wait runs out, while the windows stay painted.
// The client writes nothing to the log: callers log and show failures.
//
// Answers come back as JSON arrays or their text: a JSON array as it came, a JSON object inside a
// one-element array, anything else as [{"result": text}], and nothing as "[]" or an empty array.
// A call without the server's base address (a setting left empty) sends nothing: it fails as a
// request that got no answer, with the text "(12005) Endereço inválido".
// A call that finds the client busy (a timer or an event handler that runs during another call)
// waits and gives up without sending; DesistiuOcupado() then tells that "[]" from an empty answer.

#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <memory>

struct TRequisicaoHttp;
struct TRespostaHttp;

class TConexaoRest : public QObject {
public:
    // The settings of one request component. `RESTRequest1` serves the calls without a header
    // object, `RESTRequest2` those with one; the general operation's time-out stays on them.
    struct TRequisicaoRest {
        int Timeout = 60000; // ms, both to connect and between bytes of the answer
    };

    explicit TConexaoRest(QObject* parent = nullptr);
    ~TConexaoRest() override;

    // GET URL; the text of the answer array.
    QString ConsultaRestSimples(const QString& URL, const QString& paramsbody);
    // GET URL/funcao/params..., basic authentication unless `joHeader` ({"key": name, "value": value})
    // gives the one header to send.
    nlohmann::ordered_json ExecutaComandoRest(const QString& URL, const QString& funcao, const QStringList& params,
        const QString& username, const QString& password, int waiting,
        const nlohmann::ordered_json* joHeader = nullptr);
    // POST URL/funcao with `params` as the JSON body; credentials and header as above.
    nlohmann::ordered_json ExecutaComandoRest(const QString& URL, const QString& funcao,
        const nlohmann::ordered_json& params, const QString& username, const QString& password, int waiting,
        const nlohmann::ordered_json* joHeader = nullptr);
    // "G" GET, anything else POST to URL/funcao with the text `params` as the JSON body; every pair of
    // `joHeader` is a header, otherwise basic authentication. `tempoLimite` ms above 0 limit this
    // request (to connect and between bytes of the answer) in place of the component's time-out.
    QString ExecutaComandoRest(const QString& URL, const QString& funcao, const QString& params, int waiting,
        const nlohmann::ordered_json* joHeader, QChar Metodo, const QString& username, const QString& password,
        int tempoLimite = 0);
    // The general operation: method code 1 POST, 2 PUT, 3 DELETE, 4 PATCH, otherwise GET; every pair
    // of `pHEADER` is a header; `pBODY` travels as `pBODY_TYPE` says ("JSON", "XML", "TEXT_PLAIN",
    // "URLENCODED"); `pTIMEOUT` ms when above 0; `pRETRY` retries of a request that got no answer.
    nlohmann::ordered_json ExecutaComandoRest(int pMETHOD, const QString& pURL, const nlohmann::ordered_json* pHEADER,
        const nlohmann::ordered_json* pBODY, const QString& pBODY_TYPE, int pTIMEOUT, int pRETRY);
    // The maker's cloud API with a bearer token: "G..." GET (the pairs of `paramsbody` also as query
    // parameters), otherwise POST. The answer text; the status in SessaoApi. Raises EFalhaRest when the
    // host name was not resolved. `tempoLimite` ms above 0 limit this request as above.
    QString ApiRest(const QString& URL, const QString& paramsbody, const QString& token, const QString& metodo,
        int tempoLimite = 0);
    // POST to the cloud API, with the file `arquivo` as the multipart part "file" when given.
    QString ApiFile(const QString& URL, const QString& paramsbody, const QString& token, const QString& arquivo);

    // True right after a call that gave up without sending because another call held the client for
    // its whole busy wait: its "[]" or empty array then means "not asked", not "nothing there".
    bool DesistiuOcupado() const { return desistiuOcupado_; }

    QString STRRESP; // the answer text of the request in progress or last made
    QString API_ERRO; // status code, "-" and status text of the last protocol error (calls without header)
    std::unique_ptr<nlohmann::ordered_json> JSONRESP; // the answer as a JSON array
    QString REST_FUNCTION; // the function name of the call in progress
    bool USING_REST = false; // the busy flag

    TRequisicaoRest RESTRequest1;
    TRequisicaoRest RESTRequest2;
    // CA certificates (PEM file) that servers must chain to; empty: the system's bundle.
    QString PacoteCa;

    // While one lives, the client's requests go only to https addresses (another is refused before
    // anything is sent): the calls to the partners' services (loyalty programmes, Pix providers),
    // which carry the store's accounts and the customers' data.
    class TSomenteHttps {
    public:
        explicit TSomenteHttps(TConexaoRest* rest);
        ~TSomenteHttps();
        TSomenteHttps(const TSomenteHttps&) = delete;
        TSomenteHttps& operator=(const TSomenteHttps&) = delete;

    private:
        TConexaoRest* rest_;
        bool anterior_ = false;
    };

private:
    class TReserva;

    static QString EnderecoFuncao(const QString& URL, const QString& funcao);
    bool RecusaSemEndereco(const QString& URL, const QString& rotulo);
    bool Reserva(int tentativas);
    TRequisicaoHttp RequisicaoFuncao(const QByteArray& metodo, const QString& endereco,
        const QList<QPair<QByteArray, QByteArray>>* cabecalhos, const QString& username, const QString& password) const;
    nlohmann::ordered_json ExecutaFuncao(
        const TRequisicaoHttp& requisicao, bool comCabecalho, const QString& funcao, int waiting);
    TRequisicaoHttp Requisicao(
        const QByteArray& metodo, const QString& endereco, bool comCabecalho, int tempoLimite = 0) const;
    TRespostaHttp Executa(const TRequisicaoHttp& requisicao, bool comCabecalho, const QString& rotulo);
    void AposExecutar(const TRespostaHttp& resposta);
    void AguardaResposta(int tentativas);
    nlohmann::ordered_json RespostaLista(bool geral);
    QString RespostaApi(const QString& URL, const TRespostaHttp& resposta, bool arquivo);
    QString ChamaApi(const QString& URL, const QString& paramsbody, const QString& token, const QString& metodo,
        const QString& arquivo, int tempoLimite);
    nlohmann::ordered_json ExecutaGeral(int pMETHOD, QString& endereco, const nlohmann::ordered_json* pHEADER,
        const nlohmann::ordered_json* pBODY, const QString& pBODY_TYPE, int pTIMEOUT);

    bool desistiuOcupado_ = false;
    bool somenteHttps_ = false;
};

extern TConexaoRest* ConexaoRest;
