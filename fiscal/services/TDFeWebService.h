#pragma once
// The base of every call to a tax authority's web service. `Executar` runs a fixed template of
// virtual steps: find the address, namespace and SOAP action, build the request, wrap it in a SOAP
// 1.2 envelope, save it, transmit it (through the component's OnTransmit handler, a linked
// Integrador or the SSL adapter's HTTPS transport), read and save the answer, and always finish
// with a clean-up step. Each service derives from it and overrides the steps it needs; a step that
// a service must provide and does not refuses with the step's name, " não implementado para: " and
// the class name.

#include <QString>
#include <QStringList>

#include <exception>

class TConfiguracoes;
class TGeradorOpcoes;
class TVEZuDFe;

class TDFeWebService {
public:
    explicit TDFeWebService(TVEZuDFe& AOwner);
    virtual ~TDFeWebService();
    TDFeWebService(const TDFeWebService&) = delete;
    TDFeWebService& operator=(const TDFeWebService&) = delete;

    QString SoapVersion = QStringLiteral("soap12");
    QString SoapEnvelopeAtributtes;
    QString HeaderElement = QStringLiteral("nfeCabecMsg"); // no SOAP header when empty
    QString BodyElement = QStringLiteral("nfeDadosMsg");
    QString CabMsg;
    QString DadosMsg; // the request XML
    QString EnvelopeSoap;
    QString RetornoWS; // the whole answer as received
    QString RetWS; // the answer's payload
    QString Msg; // a readable summary set by the service
    QString URL;
    QString VersaoServico; // "0.00"
    QString ArqEnv; // file-name part of the saved request; nothing saved when empty
    QString ArqResp;
    QString Servico; // the namespace of the header and body elements
    QString SoapAction; // "*" in the table: none is sent
    QString MimeType;
    QString AuthorizationHeader;
    bool ValidateReturnCode = true;

    // The template; true when the service's TratarResposta accepted the answer. Errors of the
    // transmission and of the answer go through the component's GerarException: they raise unless
    // the log handler marks them handled (then the result is false).
    virtual bool Executar();
    // Empties DadosMsg, RetornoWS, RetWS and Msg; clears a linked Integrador.
    virtual void Clear();

    bool UsaIntegrador() const;
    // The configuration's alert format, accent and blank removal, indentation, time zone and line
    // break, for a message writer.
    void AjustarOpcoes(TGeradorOpcoes& Opcoes) const;

    // The class name that the refusals and the log name.
    QString NomeClasse() const;

protected:
    virtual void FazerLog(const QString& AMsg, bool Exibir);
    virtual void GerarException(const QString& AMsg, const std::exception* E = nullptr);
    virtual void InicializarServico();
    virtual void DefinirServicoEAction();
    virtual void DefinirURL();
    virtual void DefinirDadosMsg();
    virtual void DefinirParamsIntegrador();
    virtual void DefinirEnvelopeSoap();
    virtual void SalvarEnvio();
    virtual void EnviarDados();
    virtual bool TratarResposta();
    virtual void SalvarResposta();
    virtual void FinalizarServico();
    virtual void VerificarSemResposta();
    virtual QString GetUrlWsdl() const;
    virtual void AssinarXML(const QString& ConteudoXML, const QString& docElement, const QString& infElement,
        const QString& MsgErro, const QString& SignatureNode = QString(),
        const QString& SelectionNamespaces = QString(), const QString& IdSignature = QString());
    virtual QString GerarMsgLog();
    virtual QString GerarMsgErro(const std::exception& E);
    virtual QString GerarCabecalhoSoap();
    virtual QString GerarVersaoDadosSoap();
    virtual QString GerarUFSoap();
    virtual QString GerarPrefixoArquivo();

    // GerarException with the text; when the log handler took it, the call stops all the same (the
    // template then returns false).
    [[noreturn]] void Recusar(const QString& texto);
    // RetWS := the trimmed content of the first of the answer's elements (by name, letter case and
    // prefix ignored) that RetornoWS holds with content; then VerificarSemResposta. An answer with a
    // document type declaration is refused.
    void LerRetorno(const QStringList& Elementos);

    TVEZuDFe& FPDFeOwner;
    TConfiguracoes& FPConfiguracoes;

private:
    void Transmitir();
};
