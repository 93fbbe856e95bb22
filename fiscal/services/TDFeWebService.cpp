#include "fiscal/services/TDFeWebService.h"

#include "fiscal/services/OpcoesDocumento.h"
#include "fiscal/services/RespostaSoap.h"
#include "fiscal/services/RotinasAssinatura.h"
#include "fiscal/services/TCertificadosConf.h"
#include "fiscal/services/TConfiguracoes.h"
#include "fiscal/services/TGeralConf.h"
#include "fiscal/services/TVEZuDFe.h"
#include "fiscal/services/TIntegradorDFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"
#include "platform/security/EVEZuDFeException.h"

#include <cxxabi.h>

#include <QByteArray>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

const QString kQuebraLinha = QStringLiteral("\r\n");

// A refusal or an error that the log handler took: the template ends with false.
struct TErroTratado { };

QString MensagemDe(const std::exception& E)
{
    if (const auto* fiscal = dynamic_cast<const EVEZuException*>(&E))
        return fiscal->Mensagem();
    return QString::fromUtf8(E.what());
}

bool DeclaraUtf8(const QString& texto)
{
    const QString inicio = texto.left(50).toLower();
    const qsizetype encoding = inicio.indexOf(QLatin1String("encoding"));
    return encoding >= 0 && inicio.indexOf(QLatin1String("utf-8"), encoding) >= 0;
}

} // namespace

TDFeWebService::TDFeWebService(TVEZuDFe& AOwner)
    : SoapEnvelopeAtributtes(QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                            "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\""))
    , FPDFeOwner(AOwner)
    , FPConfiguracoes(AOwner.Configuracoes())
{
    // The constructor runs the base's Clear: a service's own Clear runs from its own constructor.
    TDFeWebService::Clear();
}

TDFeWebService::~TDFeWebService() = default;

QString TDFeWebService::NomeClasse() const
{
    const char* mangled = typeid(*this).name();
    int estado = 0;
    std::unique_ptr<char, void (*)(void*)> nome(abi::__cxa_demangle(mangled, nullptr, nullptr, &estado), std::free);
    return QString::fromLatin1(estado == 0 && nome ? nome.get() : mangled);
}

void TDFeWebService::Clear()
{
    DadosMsg.clear();
    RetornoWS.clear();
    RetWS.clear();
    Msg.clear();
    if (TIntegradorDFe* integrador = FPDFeOwner.Integrador())
        integrador->Clear();
}

bool TDFeWebService::UsaIntegrador() const
{
    return FPDFeOwner.Integrador() != nullptr;
}

void TDFeWebService::AjustarOpcoes(TGeradorOpcoes& Opcoes) const
{
    AplicaOpcoesGerador(FPConfiguracoes, Opcoes);
}

void TDFeWebService::FazerLog(const QString& AMsg, bool Exibir)
{
    if (AMsg.isEmpty())
        return;
    bool tratado = false;
    FPDFeOwner.FazerLog(AMsg, tratado);
    // The fiscal library shows no window: what the operator would have seen goes to the log.
    if (!tratado && Exibir && FPConfiguracoes.WebServices().Visualizar)
        GravaLog(AMsg.left(255));
}

void TDFeWebService::GerarException(const QString& AMsg, const std::exception* E)
{
    FPDFeOwner.GerarException(AMsg, E);
}

void TDFeWebService::Recusar(const QString& texto)
{
    GerarException(texto);
    throw TErroTratado();
}

bool TDFeWebService::Executar()
{
    try {
        FazerLog(QStringLiteral("Inicio ") + NomeClasse(), false);
        InicializarServico();
        bool resultado = false;
        try {
            DefinirDadosMsg();
            if (UsaIntegrador())
                DefinirParamsIntegrador();
            DefinirEnvelopeSoap();
            SalvarEnvio();
            try {
                EnviarDados();
                try {
                    resultado = TratarResposta();
                } catch (...) {
                    FazerLog(GerarMsgLog(), true);
                    SalvarResposta();
                    throw;
                }
                FazerLog(GerarMsgLog(), true);
                SalvarResposta();
            } catch (const TErroTratado&) {
                // Already reported by GerarException where it was raised.
                resultado = false;
            } catch (const std::exception& erro) {
                resultado = false;
                GerarException(GerarMsgErro(erro), &erro);
            }
        } catch (...) {
            FinalizarServico();
            throw;
        }
        FinalizarServico();
        return resultado;
    } catch (const TErroTratado&) {
        // Already reported by GerarException where it was raised.
        return false;
    }
}

void TDFeWebService::InicializarServico()
{
    Clear();
    DefinirURL();
    if (URL.isEmpty())
        Recusar(QStringLiteral("URL não definida para: ") + NomeClasse());
    DefinirServicoEAction();
    if (Servico.isEmpty())
        Recusar(QStringLiteral("Servico não definido para: ") + NomeClasse());
    if (SoapAction.isEmpty())
        Recusar(QStringLiteral("SoapAction não definido para: ") + NomeClasse());
    if (SoapAction == QLatin1String("*"))
        SoapAction.clear();
}

void TDFeWebService::DefinirServicoEAction()
{
    Servico.clear();
    SoapAction.clear();
    Recusar(QStringLiteral("DefinirServicoEAction não implementado para: ") + NomeClasse());
}

void TDFeWebService::DefinirURL()
{
    Recusar(QStringLiteral("DefinirURL não implementado para: ") + NomeClasse());
}

void TDFeWebService::DefinirDadosMsg()
{
    DadosMsg.clear();
    Recusar(QStringLiteral("DefinirDadosMsg não implementado para: ") + NomeClasse());
}

void TDFeWebService::DefinirParamsIntegrador()
{
    TIntegradorDFe* integrador = FPDFeOwner.Integrador();
    if (!integrador)
        return;
    integrador->Clear();
    integrador->DefineParametro(QStringLiteral("versaoDados"), VersaoServico);
    integrador->DefineParametro(QStringLiteral("cUF"), QString::number(FPConfiguracoes.WebServices().UFCodigo()));
}

void TDFeWebService::DefinirEnvelopeSoap()
{
    const QString p = SoapVersion;
    QString texto = QLatin1Char('<') + p + QStringLiteral(":Envelope ") + SoapEnvelopeAtributtes + QLatin1Char('>');
    if (!HeaderElement.isEmpty()) {
        texto += QLatin1Char('<') + p + QStringLiteral(":Header>");
        texto += QLatin1Char('<') + HeaderElement + QStringLiteral(" xmlns=\"") + Servico + QStringLiteral("\">");
        texto += GerarCabecalhoSoap();
        texto += QStringLiteral("</") + HeaderElement + QLatin1Char('>');
        texto += QStringLiteral("</") + p + QStringLiteral(":Header>");
    }
    texto += QLatin1Char('<') + p + QStringLiteral(":Body>");
    texto += QLatin1Char('<') + BodyElement + QStringLiteral(" xmlns=\"") + Servico + QStringLiteral("\">");
    texto += DadosMsg;
    texto += QStringLiteral("</") + BodyElement + QLatin1Char('>');
    texto += QStringLiteral("</") + p + QStringLiteral(":Body>");
    texto += QStringLiteral("</") + p + QStringLiteral(":Envelope>");
    EnvelopeSoap = texto;
}

void TDFeWebService::SalvarEnvio()
{
    if (ArqEnv.isEmpty())
        return;
    const QString prefixo = GerarPrefixoArquivo();
    if (FPConfiguracoes.Geral().Salvar)
        FPDFeOwner.Gravar(prefixo + QLatin1Char('-') + ArqEnv + QStringLiteral(".xml"), DadosMsg, QString(),
            XmlEstaAssinado(DadosMsg));
    if (FPConfiguracoes.WebServices().Salvar)
        FPDFeOwner.Gravar(prefixo + QLatin1Char('-') + ArqEnv + QStringLiteral("-soap.xml"), EnvelopeSoap, QString(),
            XmlEstaAssinado(EnvelopeSoap));
}

void TDFeWebService::SalvarResposta()
{
    if (ArqResp.isEmpty())
        return;
    const QString prefixo = GerarPrefixoArquivo();
    if (FPConfiguracoes.Geral().Salvar)
        FPDFeOwner.Gravar(prefixo + QLatin1Char('-') + ArqResp + QStringLiteral(".xml"), RetWS, QString(), true);
    if (FPConfiguracoes.WebServices().Salvar)
        FPDFeOwner.Gravar(
            prefixo + QLatin1Char('-') + ArqResp + QStringLiteral("-soap.xml"), RetornoWS, QString(), true);
}

void TDFeWebService::EnviarDados()
{
    RetWS.clear();
    RetornoWS.clear();

    TDFeSSL& ssl = FPDFeOwner.SSL;
    const TCertificadosConf& certificados = FPConfiguracoes.Certificados();
    const bool temCertificado = !certificados.NumeroSerie().isEmpty() || !certificados.DadosPFX().isEmpty()
        || !certificados.ArquivoPFX().isEmpty();
    if (temCertificado && certificados.VerificarValidade) {
        const QDateTime vencimento = ssl.CertDataVenc();
        if (Agora() > vencimento)
            throw EVEZuDFeException(QStringLiteral("Data de Validade do Certificado já expirou: ")
                + vencimento.toLocalTime().toString(QStringLiteral("dd/MM/yyyy")));
    }

    if ((MimeType.isEmpty() || MimeType.contains(QLatin1String("xml"), Qt::CaseInsensitive)) && !EnvelopeSoap.isEmpty()
        && !XmlEstaAssinado(EnvelopeSoap) && !DeclaraUtf8(EnvelopeSoap))
        EnvelopeSoap = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + EnvelopeSoap;

    Transmitir();
}

void TDFeWebService::Transmitir()
{
    TDFeSSL& ssl = FPDFeOwner.SSL;
    // The OnTransmitError handler may ask for the envelope again, at most Tentativas times.
    const int maximoRetransmissoes = FPConfiguracoes.WebServices().Tentativas();
    int retransmissoes = 0;
    for (;;) {
        int codigoHttp = 0;
        int codigoInterno = 0;
        RetWS.clear();
        RetornoWS.clear();
        try {
            if (FPDFeOwner.OnTransmit) {
                FPDFeOwner.OnTransmit(EnvelopeSoap, URL, SoapAction, MimeType, RetornoWS, codigoHttp, codigoInterno);
                if (codigoInterno != 0)
                    throw EVEZuDFeException(QStringLiteral("Erro ao Transmitir"));
            } else if (TIntegradorDFe* integrador = FPDFeOwner.Integrador()) {
                integrador->DefineParametro(
                    QStringLiteral("dados"), QString::fromLatin1(EnvelopeSoap.toUtf8().toBase64()));
                integrador->Enviar(true);
                const QStringList& respostas = integrador->Respostas;
                if (respostas.size() >= 7) {
                    const QByteArray item = respostas.at(6).toUtf8();
                    const auto decodificado
                        = QByteArray::fromBase64Encoding(item, QByteArray::AbortOnBase64DecodingErrors);
                    RetornoWS = decodificado ? QString::fromUtf8(*decodificado) : respostas.at(6);
                } else if (respostas.size() >= 3) {
                    throw EVEZuDFeException(respostas.at(2));
                } else {
                    throw EVEZuDFeException(QStringLiteral("Resposta do Integrador inválida"));
                }
            } else {
                try {
                    RetornoWS
                        = ssl.Enviar(EnvelopeSoap, URL, SoapAction, MimeType, AuthorizationHeader, ValidateReturnCode);
                } catch (...) {
                    codigoHttp = ssl.HTTPResultCode();
                    codigoInterno = ssl.InternalErrorCode();
                    throw;
                }
                codigoHttp = ssl.HTTPResultCode();
                codigoInterno = ssl.InternalErrorCode();
            }
            return;
        } catch (const std::exception&) {
            bool retentar = false;
            bool tratado = false;
            if (FPDFeOwner.OnTransmitError)
                FPDFeOwner.OnTransmitError(codigoHttp, codigoInterno, URL, EnvelopeSoap, SoapAction, retentar, tratado);
            if (retentar && retransmissoes < maximoRetransmissoes) {
                ++retransmissoes;
                continue;
            }
            if (!retentar && tratado)
                return;
            throw;
        }
    }
}

bool TDFeWebService::TratarResposta()
{
    Recusar(QStringLiteral("TratarResposta não implementado para: ") + NomeClasse());
}

void TDFeWebService::FinalizarServico() { }

void TDFeWebService::VerificarSemResposta()
{
    if (!RetWS.isEmpty())
        return;
    QString texto = QStringLiteral("Erro ao obter resposta do webservice.");
    if (!RetornoWS.isEmpty())
        texto += kQuebraLinha + RetornoWS;
    throw EVEZuDFeException(texto);
}

void TDFeWebService::LerRetorno(const QStringList& Elementos)
{
    RetWS = ConteudoRespostaSoap(RetornoWS, Elementos);
    VerificarSemResposta();
}

QString TDFeWebService::GetUrlWsdl() const
{
    return FPDFeOwner.GetNameSpaceURI() + QStringLiteral("/wsdl/");
}

void TDFeWebService::AssinarXML(const QString& ConteudoXML, const QString& docElement, const QString& infElement,
    const QString& MsgErro, const QString& SignatureNode, const QString& SelectionNamespaces,
    const QString& IdSignature)
{
    try {
        DadosMsg = FPDFeOwner.SSL.Assinar(
            ConteudoXML, docElement, infElement, SignatureNode, SelectionNamespaces, IdSignature, QString(), QString());
    } catch (const std::exception& erro) {
        GerarException(MsgErro + (MsgErro.isEmpty() ? QString() : kQuebraLinha) + MensagemDe(erro));
    }
}

QString TDFeWebService::GerarMsgLog()
{
    return QString();
}

QString TDFeWebService::GerarMsgErro(const std::exception&)
{
    return QString();
}

QString TDFeWebService::GerarCabecalhoSoap()
{
    return GerarUFSoap() + GerarVersaoDadosSoap();
}

QString TDFeWebService::GerarVersaoDadosSoap()
{
    Recusar(QStringLiteral("GerarVersaoDadosSoap não implementado para: ") + NomeClasse());
}

QString TDFeWebService::GerarUFSoap()
{
    return QStringLiteral("<cUF>") + QString::number(FPConfiguracoes.WebServices().UFCodigo())
        + QStringLiteral("</cUF>");
}

QString TDFeWebService::GerarPrefixoArquivo()
{
    return Agora().toString(QStringLiteral("yyyyMMddHHmmss"));
}
