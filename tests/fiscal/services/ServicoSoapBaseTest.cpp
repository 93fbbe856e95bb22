// The template of the tax authority's service calls, through the component's OnTransmit handler:
// the SOAP 1.2 envelope, the refusals of the steps a service must provide, the certificate's
// expiry, the bounded retries of the OnTransmitError handler.

#include "fiscal/services/TDFeWebService.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"

#include <QRegularExpression>

using namespace AmbienteSefazTeste;

namespace {

// The attributes that the envelope is expected to carry by default. The envelope is compared as
// text, so their order and the single blanks between them count.
const QString kAtributos = QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                          "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                          "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"");

// A small service that fills in the steps which Executar runs: address, service and action,
// message, reading of the answer, finish. It goes through the component's OnTransmit hook, so the
// tests see exactly what would be sent.
class TServicoTeste : public TDFeWebService {
public:
    using TDFeWebService::TDFeWebService;
    // Open to the tests, which change it between two runs; DefinirServicoEAction copies it each
    // time.
    QString Acao = QStringLiteral("urn:teste/acao");
    bool Finalizado = false;

protected:
    // Names under .invalid are reserved and never resolve, so a request that went past the hook
    // could not reach a server.
    void DefinirURL() override { URL = QStringLiteral("https://sefaz.invalid/ws/Teste"); }
    void DefinirServicoEAction() override
    {
        Servico = QStringLiteral("urn:teste");
        SoapAction = Acao;
    }
    void DefinirDadosMsg() override { DadosMsg = QStringLiteral("<pedido>1</pedido>"); }
    // Keeps the answer and has an empty one refused with an exception before its content is
    // judged; any other text counts as a success only if it contains "ok".
    bool TratarResposta() override
    {
        RetWS = RetornoWS;
        VerificarSemResposta();
        return RetWS.contains(QLatin1String("ok"));
    }
    QString GerarVersaoDadosSoap() override { return QStringLiteral("<versaoDados>4.00</versaoDados>"); }
    void FinalizarServico() override { Finalizado = true; }
};

// Builds no request: the base refuses.
class TServicoIncompleto : public TServicoTeste {
public:
    using TServicoTeste::TServicoTeste;

protected:
    // The qualified call skips the message of TServicoTeste and reaches the base class's own step,
    // which is the one under test.
    void DefinirDadosMsg() override { TDFeWebService::DefinirDadosMsg(); }
};

// Records what the hook was given and sets how many transmissions fail. The hook holds a reference
// to it, so it must live as long as the component may still transmit.
struct TTransmissoes {
    QStringList Envelopes;
    QStringList Acoes;
    int Falhas = 0; // the first ones fail
};

void Transmite(TVEZuNFe& componente, TTransmissoes& t)
{
    componente.OnTransmit = [&t](const QString& dados, const QString&, const QString& acao, const QString&,
                                QString& resposta, int& http, int& interno) {
        // Recorded before the outcome is decided, so the size of the list is also the number of
        // the current attempt. With Falhas = 2, attempts 1 and 2 fail and attempt 3 answers "ok".
        t.Envelopes << dados;
        t.Acoes << acao;
        if (t.Envelopes.size() <= t.Falhas) {
            // A failure is reported through the two codes alone: no HTTP status, an internal
            // error, and the answer left untouched.
            http = 0;
            interno = 12002;
            return;
        }
        http = 200;
        resposta = QStringLiteral("ok");
    };
}

} // namespace

TEST(ServicoSoapBase, EnvelopeComESemCabecalho)
{
    TPastaTesteTerminal home;
    TVEZuNFe componente;
    ConfiguraComponente(componente, {});
    // The state decides the cUF of the header: SP gives the 35 expected below.
    componente.Configuracoes().WebServices().SetUF(QStringLiteral("SP"));
    TTransmissoes t;
    Transmite(componente, t);
    TServicoTeste servico(componente);
    EXPECT_EQ(servico.SoapEnvelopeAtributtes, kAtributos);
    ASSERT_TRUE(servico.Executar());
    EXPECT_TRUE(servico.Finalizado);
    ASSERT_EQ(t.Envelopes.size(), 1);
    EXPECT_EQ(t.Envelopes.at(0),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope ") + kAtributos
            + QStringLiteral(
                "><soap12:Header><nfeCabecMsg xmlns=\"urn:teste\"><cUF>35</cUF><versaoDados>4.00</versaoDados>"
                "</nfeCabecMsg></soap12:Header><soap12:Body><nfeDadosMsg xmlns=\"urn:teste\">"
                "<pedido>1</pedido></nfeDadosMsg></soap12:Body></soap12:Envelope>"));

    // No header element: no header at all; the action "*" sends none.
    servico.HeaderElement.clear();
    servico.Acao = QStringLiteral("*");
    // The same object runs a second time, so a service must build its envelope anew; index 1 below
    // is this second transmission.
    ASSERT_TRUE(servico.Executar());
    EXPECT_FALSE(t.Envelopes.at(1).contains(QLatin1String("Header")));
    EXPECT_TRUE(t.Acoes.at(1).isEmpty());
}

TEST(ServicoSoapBase, PassoNaoImplementadoRecusa)
{
    TPastaTesteTerminal home;
    TVEZuNFe componente;
    ConfiguraComponente(componente, {});
    TTransmissoes t;
    Transmite(componente, t);
    TServicoIncompleto servico(componente);
    const QString erro = ErroDe([&] { servico.Executar(); });
    // The message names the class of the object itself and not the base whose step refused, which
    // tells the maintainer of a new service where the step is missing.
    EXPECT_EQ(erro, QStringLiteral("DefinirDadosMsg não implementado para: (anonymous namespace)::TServicoIncompleto"));
    // The finishing step runs even though an earlier step threw, so a service may rely on it for
    // cleaning up. The exception came before any transmission.
    EXPECT_TRUE(servico.Finalizado);
    EXPECT_TRUE(t.Envelopes.isEmpty());
}

TEST(ServicoSoapBase, CertificadoVencidoNaoTransmite)
{
    TPastaTesteTerminal home;
    TRelogioTeste relogio;
    // The clock is moved beyond the certificate's end date, so no expired certificate is needed.
    relogio.Define(QDateTime(QDate(2199, 1, 1), QTime(0, 0)));
    TVEZuNFe componente;
    ConfiguraComponente(componente, {});
    TTransmissoes t;
    Transmite(componente, t);
    TServicoTeste servico(componente);
    const QString erro = ErroDe([&] { servico.Executar(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("\r\nData de Validade do Certificado já expirou: ")))
        << erro.toStdString();
    // Only the form of the date at the end of the message is checked, so the test does not depend
    // on the day the test certificate ends.
    EXPECT_TRUE(erro.contains(QRegularExpression(QStringLiteral("\\d{2}/\\d{2}/\\d{4}$")))) << erro.toStdString();
    EXPECT_TRUE(t.Envelopes.isEmpty());

    // The clock still stands in 2199: with the check off the same service transmits, so it was the
    // check alone that stopped it before.
    componente.Configuracoes().Certificados().VerificarValidade = false;
    EXPECT_TRUE(servico.Executar());
    EXPECT_EQ(t.Envelopes.size(), 1);
}

TEST(ServicoSoapBase, RetransmissoesTemLimite)
{
    struct TCaso {
        int falhas; // transmissions that fail
        int pedidos; // retries the handler asks for
        int transmissoes;
        bool sucesso;
    };
    // Tentativas is 3: a handler that always asks again stops after 1 + 3 transmissions.
    for (const TCaso& caso : { TCaso { 2, 2, 3, true }, TCaso { 3, 2, 3, false }, TCaso { 100, 100, 4, false } }) {
        SCOPED_TRACE(caso.pedidos);
        TPastaTesteTerminal home;
        TVEZuNFe componente;
        ConfiguraComponente(componente, {});
        componente.Configuracoes().WebServices().SetTentativas(3);
        TTransmissoes t;
        t.Falhas = caso.falhas;
        Transmite(componente, t);
        int pedidos = 0;
        componente.OnTransmitError
            = [&](int, int interno, const QString&, const QString&, const QString&, bool& retentar, bool&) {
                  EXPECT_EQ(interno, 12002);
                  // The handler is called once for each failure. With caso.pedidos = 2 the counter
                  // reads 0 and 1, which ask again, and then 2, which does not.
                  retentar = pedidos++ < caso.pedidos;
              };
        TServicoTeste servico(componente);
        // When Executar throws, the inner comparison is not reached; the error text compared below
        // covers those rows.
        const QString erro = ErroDe([&] { EXPECT_EQ(servico.Executar(), caso.sucesso); });
        EXPECT_EQ(t.Envelopes.size(), caso.transmissoes);
        EXPECT_EQ(erro, caso.sucesso ? QString() : QStringLiteral("\r\nErro ao Transmitir"));
    }
}

TEST(ServicoSoapBase, FalhaTratadaTerminaSemResposta)
{
    TPastaTesteTerminal home;
    TVEZuNFe componente;
    ConfiguraComponente(componente, {});
    TTransmissoes t;
    t.Falhas = 1;
    Transmite(componente, t);
    // The handler marks the failure as handled and asks for no retry, so the transmission error
    // itself is not raised.
    componente.OnTransmitError
        = [](int, int, const QString&, const QString&, const QString&, bool&, bool& tratado) { tratado = true; };
    TServicoTeste servico(componente);
    // The loop ends with no answer: the service finds none.
    EXPECT_EQ(ErroDe([&] { servico.Executar(); }), QStringLiteral("\r\nErro ao obter resposta do webservice."));
    EXPECT_EQ(t.Envelopes.size(), 1);
}
