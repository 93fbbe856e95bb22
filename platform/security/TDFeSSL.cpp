/*
 * Finds, loads and keeps one PKCS#12 certificate and lends it to XML signing and to HTTPS sending.
 * The setters store a source or the password and drop the loaded certificate; the next call that
 * needs it goes through Certificado() to CarregarCertificado(), which gets the bytes from
 * LeDadosCertificado() and parses them. Signing, signature checks and schema checks are handed to
 * free functions, while Enviar() packs the public settings into one request for Transporte.
 * Sources and password can be set in any order, since no certificate is read before it is needed.
 */
#include "platform/security/TDFeSSL.h"

#include "platform/os/ConfigInstalacao.h"
#include "platform/os/PastaTerminal.h"
#include "platform/security/EVEZuDFeException.h"
#include "platform/security/TCertificadoA1.h"
#include "platform/security/TTransporteHTTPS.h"
#include "platform/security/VEZuValidador.h"
#include "platform/security/ValidacaoSchema.h"

#include <QDir>
#include <QFile>

namespace {

// A serial number as the settings may write it: blanks dropped, upper case, no leading zeros.
QString SerieNormalizada(const QString& serie)
{
    // Both sides of a comparison must pass through here. "00 1a 2b" becomes "00 1A 2B", then
    // "001A2B", then "1A2B".
    QString s = serie.toUpper();
    s.remove(' ');
    // The size test keeps the last digit, so "000" ends as "0" and not as an empty text.
    while (s.size() > 1 && s.startsWith('0'))
        s.remove(0, 1);
    return s;
}

QByteArray LeArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EVEZuDFeException(QStringLiteral("Arquivo do certificado digital não encontrado: ") + caminho);
    return arquivo.readAll();
}

void Apaga(QByteArray& segredo)
{
    // Overwriting comes first: clear() alone lets go of the buffer without changing its contents.
    segredo.fill('\0');
    segredo.clear();
}

} // namespace

QString PacoteCAInstalacao()
{
    const QString nome = ValorInstalacao(
        QStringLiteral("SEFAZ"), QStringLiteral("PacoteCA"), QStringLiteral("Certificados/ICP-Brasil.pem"))
                             .trimmed();
    // An emptied setting must leave here, before a folder is put in front of it; callers see an
    // empty path as "no bundle".
    if (nome.isEmpty())
        return QString();
    const QString caminho = CaminhoTerminal(nome);
    // The two texts are joined with no separator, so this relies on PastaTerminal() ending in one,
    // as ProcuraPorNumeroSerie() does.
    return QDir::isRelativePath(caminho) ? PastaTerminal() + caminho : caminho;
}

// Transport and signature writer are taken as registered at this moment; a later registration does
// not reach an object already built, though both fields can be assigned.
TDFeSSL::TDFeSSL()
    : PacoteCA(PacoteCAInstalacao())
    , Transporte(TransporteHTTPSRegistrado())
    , ModeloAssinatura(ModeloAssinaturaRegistrado())
{
}

// Defined here, where TCertificadoA1 is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
TDFeSSL::~TDFeSSL()
{
    Apaga(senha_);
    Apaga(dadosPfx_);
}

void TDFeSSL::SetURLPFX(const QString& valor)
{
    urlPfx_ = valor;
    DescarregarCertificado();
}

void TDFeSSL::SetArquivoPFX(const QString& valor)
{
    arquivoPfx_ = valor;
    DescarregarCertificado();
}

void TDFeSSL::SetDadosPFX(const QByteArray& valor)
{
    Apaga(dadosPfx_);
    dadosPfx_ = valor;
    DescarregarCertificado();
}

void TDFeSSL::SetNumeroSerie(const QString& valor)
{
    numeroSerie_ = valor;
    DescarregarCertificado();
}

void TDFeSSL::SetPastaCertificados(const QString& valor)
{
    pastaCertificados_ = valor;
    DescarregarCertificado();
}

void TDFeSSL::SetSenha(const QByteArray& valor)
{
    Apaga(senha_);
    senha_ = valor;
    DescarregarCertificado();
}

// A URL counts as a source even though LeDadosCertificado() raises for it, so with only a URL set
// the Cert... getters raise instead of returning empty.
bool TDFeSSL::CertificadoInformado() const
{
    return !dadosPfx_.isEmpty() || !arquivoPfx_.trimmed().isEmpty() || !numeroSerie_.trimmed().isEmpty()
        || !urlPfx_.trimmed().isEmpty();
}

QByteArray TDFeSSL::ProcuraPorNumeroSerie()
{
    const QString pasta
        = pastaCertificados_.isEmpty() ? PastaTerminal() + QStringLiteral("Certificados/") : pastaCertificados_;
    const QString procurada = SerieNormalizada(numeroSerie_);
    // Sorting by name makes the choice repeatable when two files hold the same serial number: the
    // first name wins.
    const QStringList arquivos = QDir(pasta).entryList(
        { QStringLiteral("*.pfx"), QStringLiteral("*.p12"), QStringLiteral("*.PFX"), QStringLiteral("*.P12") },
        QDir::Files, QDir::Name);
    for (const QString& nome : arquivos) {
        QFile arquivo(QDir(pasta).filePath(nome));
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        QByteArray dados = arquivo.readAll();
        // A file that senha_ does not open yields an empty serial and is passed over, so a wrong
        // password ends in the "não encontrado" error below and not in a password error.
        if (SerieNormalizada(TCertificadoA1::NumeroSerieDoPKCS12(dados, senha_)) == procurada)
            return dados;
        // Bytes of a file that does not match are wiped before the next one is read; those of the
        // match go to the caller, which wipes them after parsing.
        Apaga(dados);
    }
    throw EVEZuDFeException(
        QStringLiteral("Certificado digital de número de série %1 não encontrado em %2").arg(numeroSerie_, pasta));
}

QByteArray TDFeSSL::LeDadosCertificado()
{
    // The order of these tests is the precedence of the sources. Bytes set directly win over a
    // file name even when both are set.
    if (!dadosPfx_.isEmpty())
        return dadosPfx_;
    if (!arquivoPfx_.trimmed().isEmpty())
        return LeArquivo(CaminhoTerminal(arquivoPfx_.trimmed()));
    if (!numeroSerie_.trimmed().isEmpty())
        return ProcuraPorNumeroSerie();
    if (!urlPfx_.trimmed().isEmpty())
        throw EVEZuDFeException(
            QStringLiteral("Certificado digital por endereço (URLPFX) não é suportado: informe o arquivo PFX"));
    throw EVEZuDFeException(QStringLiteral("Certificado digital não informado"));
}

void TDFeSSL::CarregarCertificado()
{
    // A failed load raises before certificado_ is assigned, so the next call tries again from the
    // source.
    if (certificado_)
        return;
    QByteArray dados = LeDadosCertificado();
    certificado_ = TCertificadoA1::DePKCS12(dados, senha_);
    // When the bytes came from dadosPfx_, both arrays share one buffer, and the member keeps it
    // for a reload after DescarregarCertificado(). Equal pointers reveal that case; only bytes
    // read from a file are wiped.
    if (dados.constData() != dadosPfx_.constData())
        Apaga(dados);
}

// Ends the life of the object behind references given out by Certificado(), so none may be held
// across a setter call.
void TDFeSSL::DescarregarCertificado()
{
    certificado_.reset();
}

const TCertificadoA1& TDFeSSL::Certificado()
{
    CarregarCertificado();
    return *certificado_;
}

QString TDFeSSL::CertCNPJ()
{
    return CertificadoInformado() ? Certificado().CNPJ() : QString();
}

QString TDFeSSL::CertRazaoSocial()
{
    return CertificadoInformado() ? Certificado().RazaoSocial() : QString();
}

QString TDFeSSL::CertNumeroSerie()
{
    return CertificadoInformado() ? Certificado().NumeroSerie() : QString();
}

QString TDFeSSL::CertSubjectName()
{
    return CertificadoInformado() ? Certificado().SubjectName() : QString();
}

QString TDFeSSL::CertIssuerName()
{
    return CertificadoInformado() ? Certificado().IssuerName() : QString();
}

QDateTime TDFeSSL::CertDataVenc()
{
    return CertificadoInformado() ? Certificado().DataVenc() : QDateTime();
}

QString TDFeSSL::CertCertificado()
{
    return CertificadoInformado() ? QString::fromLatin1(Certificado().DERBase64()) : QString();
}

void TDFeSSL::ValidarCNPJCertificado(const QString& CNPJDocumento)
{
    const QString documento = VEZuValidador::Digitos(CNPJDocumento);
    if (documento.size() != 14)
        return;
    const QString certificado = CertCNPJ();
    // This test comes before the check digits, so without a certificate CNPJ even an invalid
    // document CNPJ passes silently.
    if (certificado.size() != 14)
        return;
    const QString erro = VEZuValidador::ValidarCNPJ(documento);
    if (!erro.isEmpty())
        throw EVEZuDFeException(QStringLiteral("Erro CNPJ Documento: ") + erro);
    // The first 8 digits name the company and the next 4 the branch, so a head office's
    // certificate serves its branches: roots 12345678 and 12345678 match whatever follows.
    if (documento.left(8) != certificado.left(8))
        throw EVEZuDFeException(QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
}

QString TDFeSSL::Assinar(const QString& ConteudoXML, const QString& docElement, const QString& infElement,
    const QString& SignatureNode, const QString& SelectionNamespaces, const QString& IdSignature, const QString& IdAttr,
    const QString& IdSignatureValue)
{
    // With a host callback the certificate is never loaded here. IdAttr and IdSignatureValue have
    // no place in the callback's parameters and do not reach it.
    if (AntesDeAssinar) {
        QString texto = ConteudoXML;
        AntesDeAssinar(texto, docElement, infElement, SignatureNode, SelectionNamespaces, IdSignature);
        return texto;
    }
    TParametrosAssinatura parametros(docElement, infElement);
    parametros.SignatureNode = SignatureNode;
    parametros.SelectionNamespaces = SelectionNamespaces;
    parametros.IdSignature = IdSignature;
    parametros.IdAttr = IdAttr;
    parametros.IdSignatureValue = IdSignatureValue;
    return AssinarXml(ConteudoXML, parametros, Certificado(), ModeloAssinatura);
}

QString TDFeSSL::Assinar(const QString& ConteudoXML, const TElementoCanonico& Entregue, const QString& docElement,
    const QString& infElement, const std::function<void()>& Durante)
{
    if (AntesDeAssinar) {
        // The callback offers no moment to work in parallel, so Durante runs first, keeping the
        // promise that it is done once. Entregue is not used on this road.
        if (Durante)
            Durante();
        return Assinar(ConteudoXML, docElement, infElement);
    }
    return AssinarXml(ConteudoXML, TParametrosAssinatura(docElement, infElement), Certificado(), ModeloAssinatura,
        &Entregue, Durante);
}

bool TDFeSSL::Validar(const QString& ConteudoXML, const QString& ArqSchema, QString& MsgErro)
{
    return ValidarSchemaXml(ConteudoXML, ArqSchema, MsgErro);
}

bool TDFeSSL::VerificarAssinatura(const QString& ConteudoXML, QString& MsgErro, const QString& infElement,
    const QString& SignatureNode, const QString& /*SelectionNamespaces*/, const QString& /*IdSignature*/,
    const QString& IdAttr)
{
    return VerificarAssinaturaXml(ConteudoXML, MsgErro, infElement, SignatureNode, IdAttr);
}

QString TDFeSSL::Enviar(QString& ConteudoXML, const QString& URL, const QString& SoapAction, const QString& MimeType,
    const QString& AuthorizationHeader, bool ValidateReturnCode)
{
    // Cleared before anything can raise, so a failure ahead of the transfer does not show the
    // codes of an earlier call.
    httpResultCode_ = 0;
    internalErrorCode_ = 0;
    if (!Transporte)
        throw EVEZuDFeException(QStringLiteral("Transporte HTTPS não configurado"));
    TRequisicaoHTTPS requisicao;
    requisicao.Dados = ConteudoXML.toUtf8();
    requisicao.URL = URL;
    requisicao.SoapAction = SoapAction;
    requisicao.MimeType = MimeType;
    requisicao.AuthorizationHeader = AuthorizationHeader;
    requisicao.ValidateReturnCode = ValidateReturnCode;
    requisicao.TimeOut = TimeOut;
    requisicao.TimeOutPorThread = TimeOutPorThread;
    requisicao.SSLType = SSLType;
    requisicao.ProxyHost = ProxyHost;
    requisicao.ProxyPort = ProxyPort;
    requisicao.ProxyUser = ProxyUser;
    requisicao.ProxyPass = ProxyPass;
    requisicao.PacoteCA = PacoteCA;
    // May load the certificate, and so may raise. The request only borrows the pointer;
    // certificado_ must stay loaded until Enviar() of the transport returns.
    requisicao.Certificado = UseCertificateHTTP && CertificadoInformado() ? &Certificado() : nullptr;
    const TRespostaHTTPS resposta = Transporte->Enviar(requisicao);
    // The codes are copied before the error is raised, so the caller can read them after catching
    // the exception.
    httpResultCode_ = resposta.HTTPResultCode;
    internalErrorCode_ = resposta.InternalErrorCode;
    if (!resposta.Erro.isEmpty())
        throw EVEZuDFeException(resposta.Erro);
    return QString::fromUtf8(resposta.Corpo);
}
