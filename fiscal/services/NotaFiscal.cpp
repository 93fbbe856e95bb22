/*
 * Takes one fiscal document from its object tree to XML text, signs and checks that text, and
 * saves or prints the result. The writer and the reader share the tree, and what either path
 * yields is stored by SetXMLOriginal, which also decides whether a signed text exists. Assinar is
 * the long path: it checks the certificate, writes the XML, signs it, reads the signature back
 * into the tree, adds the NFC-e supplement and saves. It also leaves a schema check already begun,
 * which Validar takes over and finishes.
 */
#include "fiscal/services/NotaFiscal.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoServicos.h"
#include "fiscal/model/NamespaceNFe.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TGeradorOpcoes.h"
#include "fiscal/model/TLeitor.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TNFeR.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/TVEZuXmlRotinas.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/EVEZuNFeException.h"
#include "fiscal/services/OpcoesDocumento.h"
#include "fiscal/services/RotinasAssinatura.h"
#include "fiscal/services/TNFeW.h"
#include "fiscal/services/TRegrasNegocioNFe.h"
#include "fiscal/services/TVEZuDFeDANFeReport.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"
#include "platform/security/EVEZuDFeException.h"
#include "platform/security/TCertificadoA1.h"
#include "platform/security/VEZuValidador.h"
#include "platform/security/ValidacaoSchema.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

const QString kQuebraLinha = QStringLiteral("\r\n");
const QString kDeclaracaoUtf8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

bool DeclaraUtf8(const QString& texto)
{
    // The lower-casing makes "UTF-8" and "utf-8" equal. The declaration added by ComDeclaracaoUtf8
    // is 38 characters long, so it fits in the 50 examined and is not added twice.
    const QString inicio = texto.left(50).toLower();
    const qsizetype encoding = inicio.indexOf(QLatin1String("encoding"));
    return encoding >= 0 && inicio.indexOf(QLatin1String("utf-8"), encoding) >= 0;
}

QString ComDeclaracaoUtf8(const QString& texto)
{
    return DeclaraUtf8(texto) ? texto : kDeclaracaoUtf8 + texto;
}

// The text of the first element `nome` (from "<nome" to its end tag); empty when absent.
QString Elemento(const QString& texto, const QString& nome)
{
    // The space after the name keeps a search for "infNFe" from stopping at "<infNFeSupl"; the
    // element must therefore carry an attribute to be found.
    const qsizetype inicio = texto.indexOf(QLatin1Char('<') + nome + QLatin1Char(' '));
    if (inicio < 0)
        return QString();
    const QString fim = QStringLiteral("</") + nome + QLatin1Char('>');
    const qsizetype final = texto.indexOf(fim, inicio);
    return final < 0 ? QString() : texto.mid(inicio, final + fim.size() - inicio);
}

} // namespace

// The writer and the reader are built on the raw pointer of the tree, so nfe_ must stay declared
// before them in the class. The body then fills the defaults of a new document from the
// component's configuration.
NotaFiscal::NotaFiscal(TVEZuNFe& AOwner)
    : owner_(AOwner)
    , nfe_(std::make_unique<TNFe>())
    , writer_(std::make_unique<TNFeW>(nfe_.get()))
    , reader_(std::make_unique<TNFeR>(nfe_.get()))
{
    const TConfiguracoesNFe& conf = owner_.Configuracoes();
    TNFe& nfe = *nfe_;
    nfe.Ide.tpNF = TnfTipoNFe::tnSaida;
    nfe.Ide.indPag = TnfIndicadorPagamento::ipVista;
    nfe.Ide.verProc = QStringLiteral("VEZuNFe");
    nfe.Emit.EnderEmit.xPais = QStringLiteral("BRASIL");
    nfe.Emit.EnderEmit.cPais = 1058;
    nfe.Emit.EnderEmit.nro = QStringLiteral("SEM NUMERO");
    nfe.Dest.EnderDest.xPais = QStringLiteral("BRASIL");
    nfe.Dest.EnderDest.cPais = 1058;
    nfe.Ide.modelo = ModeloDFToStr(conf.Geral().ModeloDF()).toInt();
    nfe.infNFe.Versao = VersaoDFToDbl(conf.Geral().VersaoDF);
    nfe.Ide.tpAmb = conf.WebServices().Ambiente;
    nfe.Ide.tpEmis = conf.Geral().FormaEmissao;
    if (owner_.DANFE)
        nfe.Ide.tpImp = owner_.DANFE->TipoDANFE();
}

NotaFiscal::~NotaFiscal()
{
    // The writer and the reader point into the tree, so they are released before it.
    writer_.reset();
    reader_.reset();
    nfe_.reset();
}

void NotaFiscal::SetXMLOriginal(const QString& AXML)
{
    xmlOriginal_ = ComDeclaracaoUtf8(AXML);
    // Storing a text without a signature drops an earlier signed one, and the next XMLAssinado
    // then signs again.
    xmlAssinado_ = XmlEstaAssinado(xmlOriginal_) ? xmlOriginal_ : QString();
}

QString NotaFiscal::XMLAssinado()
{
    if (xmlAssinado_.isEmpty())
        Assinar();
    return xmlAssinado_;
}

int NotaFiscal::cStat() const
{
    return nfe_->procNFe().cStat;
}

QString NotaFiscal::Msg() const
{
    return nfe_->procNFe().xMotivo;
}

bool NotaFiscal::Confirmada() const
{
    return TVEZuNFe::CstatConfirmada(cStat());
}

bool NotaFiscal::Denegada() const
{
    return TVEZuNFe::CstatDenegada(cStat());
}

bool NotaFiscal::Processada() const
{
    return TVEZuNFe::CstatProcessado(cStat());
}

bool NotaFiscal::Cancelada() const
{
    return TVEZuNFe::CstatCancelada(cStat());
}

QString NotaFiscal::NumID() const
{
    return ApenasDigitos(nfe_->infNFe.ID);
}

void NotaFiscal::ConfereCertificado()
{
    // Always, whoever signs: the store's certificate must be valid now and belong to the issuer.
    TDFeSSL& ssl = owner_.SSL;
    const TCertificadoA1& certificado = ssl.Certificado();
    // A certificate without a readable expiry date is treated as an expired one.
    if (!certificado.DataVenc().isValid() || Agora() > certificado.DataVenc())
        throw EVEZuDFeException(QStringLiteral("Data de Validade do Certificado já expirou: ")
            + certificado.DataVenc().toLocalTime().toString(QStringLiteral("dd/MM/yyyy")));
    const QString emitente = VEZuValidador::Digitos(nfe_->Emit.CNPJCPF);
    // An issuer identified by an 11-digit CPF is refused here. The fallback wording covers a
    // number for which the validator reports no error of its own.
    if (emitente.size() != 14) {
        const QString erro = VEZuValidador::ValidarCNPJ(emitente);
        throw EVEZuDFeException(QStringLiteral("Erro CNPJ Documento: ")
            + (erro.isEmpty() ? QStringLiteral("o emitente não tem CNPJ") : erro));
    }
    // A certificate without a 14-character CNPJ is refused before the comparison with the issuer,
    // which needs one.
    if (certificado.CNPJ().size() != 14)
        throw EVEZuDFeException(QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
    ssl.ValidarCNPJCertificado(emitente);
}

void NotaFiscal::LeAssinatura()
{
    TSignature& assinatura = nfe_->signature();
    // Cleared first so that a text without a signature leaves these fields empty and not with the
    // values of an earlier signing.
    assinatura.URI.clear();
    assinatura.DigestValue.clear();
    assinatura.SignatureValue.clear();
    assinatura.X509Certificate.clear();
    // Our own signer's output: only its Signature element is read back.
    const qsizetype inicio = xmlAssinado_.indexOf(QLatin1String("<Signature"));
    const QString fim = QStringLiteral("</Signature>");
    const qsizetype final = inicio < 0 ? -1 : xmlAssinado_.indexOf(fim, inicio);
    if (final < 0)
        return;
    TVEZuXmlDocument documento;
    documento.LoadFromXml(xmlAssinado_.mid(inicio, final + fim.size() - inicio));
    LerSignature(documento.Root(), assinatura);
}

void NotaFiscal::CompletaNFCe(const QString& escrito)
{
    TNFe& nfe = *nfe_;
    const QString chave = NumID();
    // A foreign identifier takes precedence and goes in as typed, apart from outer blanks; a CNPJ
    // or CPF is reduced to its digits.
    const QString consumidor
        = (nfe.Dest.idEstrangeiro.isEmpty() ? ApenasDigitos(nfe.Dest.CNPJCPF) : nfe.Dest.idEstrangeiro).trimmed();
    // The QR code takes in the signature's digest, which is why this step can run only after
    // LeAssinatura has filled it.
    nfe.infNFeSupl.qrCode = owner_.GetURLQRCode(nfe.Ide.cUF, nfe.Ide.tpAmb, chave, consumidor, nfe.Ide.dEmi,
        nfe.Total.ICMSTot.vNF, nfe.Total.ICMSTot.vICMS, nfe.signature().DigestValue, nfe.infNFe.Versao);
    if (nfe.infNFe.Versao >= 4.0)
        nfe.infNFeSupl.urlChave = owner_.GetURLConsultaNFCe(nfe.Ide.cUF, nfe.Ide.tpAmb, nfe.infNFe.Versao);
    // Only what follows the signed element is written again, when the writer still holds the text.
    AplicaOpcoesDocumento(owner_.Configuracoes(), *writer_);
    // Either branch ends in TomaEscrito, so the original and the signed text are both replaced by
    // what the writer now gives. When the writer no longer holds its text, the whole document is
    // written again.
    if (writer_->CompletarXml())
        TomaEscrito();
    else
        GerarXML();
    // The supplement lies outside the signed element; the element itself must come out as it was
    // written for the signing. Compared with that text, not with the signed one: the signer writes
    // the element again from its tree, and a quote or an apostrophe of a text comes out there bare
    // where the document writes it escaped (the same element, the same signed form).
    if (Elemento(xmlOriginal_, QStringLiteral("infNFe")) != Elemento(escrito, QStringLiteral("infNFe"))) {
        // Assinar catches this to put its texts back, then passes it on.
        throw EVEZuNFeException(
            QStringLiteral("O infNFe gerado com o QR-Code difere do assinado: a NFC-e não foi assinada"));
    }
}

void NotaFiscal::Assinar()
{
    ConfereCertificado();
    // GerarXML below replaces the signed text, so the earlier one is kept for the case where the
    // NFC-e supplement fails.
    const QString assinadoAntes = xmlAssinado_;
    // A check begun by an earlier signing belongs to a text that is about to be replaced.
    validacao_.reset();
    // The signed element's check against the schema is begun while it is written (the writer hands
    // it over as it goes) or else while the key signs; Validar concludes it on the final text, or
    // checks that text whole when it does not begin as the element read.
    std::unique_ptr<TValidacaoEmPartes> validacao;
    try {
        validacao = std::make_unique<TValidacaoEmPartes>(ArquivoSchema());
    } catch (const EVEZuDFeException& erro) {
        // No schema to check against: Validar says so when it is called.
        GravaLog(QStringLiteral("Assinar: validação não começada: ") + erro.Mensagem());
    }
    if (validacao) {
        // The element validated is the written one after the UTF-8 declaration put before it below.
        TValidacaoEmPartes* destino = validacao.get();
        // The writer hands the element over in pieces; the flag kept inside the lambda puts the
        // declaration before the first piece only. The raw pointer is valid because the hook is
        // removed before the check object is moved or destroyed.
        writer_->AoEscreverInfNFe = [destino, declarada = false](QStringView parte) mutable {
            if (!declarada)
                destino->Acrescenta(kDeclaracaoUtf8);
            declarada = true;
            destino->Acrescenta(parte);
        };
    }
    {
        // Removes the hook even when GerarXML throws. The writer outlives the local check object,
        // and CompletaNFCe may write again with the same writer, so a hook left in place would
        // feed pieces to a check already closed or gone.
        const auto semLeitor = qScopeGuard([this] { writer_->AoEscreverInfNFe = nullptr; });
        GerarXML();
    }
    if (validacao)
        validacao->FechaInicio();
    // This text has three uses: it is what the signer receives, what CompletaNFCe compares the
    // rewritten element with, and what is restored if the supplement fails.
    const QString texto = ComDeclaracaoUtf8(xmlOriginal_);
    const QString elemento = ExtrairElementoDocumento(texto, QStringLiteral("NFe"), QString::fromLatin1(NAMESPACE_NFE));
    const QLatin1StringView fimInf("</infNFe>");
    const qsizetype fim = elemento.indexOf(fimInf);
    // Used when the writer handed nothing over: the check then starts on the element up to and
    // including "</infNFe>". With the end tag found at 5000, the first 5009 characters are passed.
    const auto leInicio = [&] {
        if (validacao && fim >= 0)
            validacao->Comeca(elemento.left(fim + fimInf.size()));
    };
    // Read while written: the key signs on this thread, with no hand-over to wait for.
    const bool lidoAoEscrever = validacao && validacao->Comecada();
    const QString assinado = owner_.SSL.Assinar(texto, writer_->ElementoAssinado(), QStringLiteral("NFe"),
        QStringLiteral("infNFe"), lidoAoEscrever ? std::function<void()>() : std::function<void()>(leInicio));
    // Handed to the member only once the signing has succeeded; if the signer throws, no begun
    // check is left for Validar.
    validacao_ = std::move(validacao);
    xmlAssinado_ = assinado;
    // Both texts must hold the signed XML before LeAssinatura, which reads the signature out of
    // xmlAssinado_.
    xmlOriginal_ = assinado;
    LeAssinatura();

    TNFe& nfe = *nfe_;
    if (nfe.Ide.modelo == 65) {
        // An NFC-e without its QR supplement is not signed: the signed text stays as it was.
        try {
            CompletaNFCe(texto);
        } catch (...) {
            // The signed text goes back to what it was before the call and the original to the
            // unsigned text just generated, so a half-completed NFC-e is not taken for a signed
            // one.
            xmlAssinado_ = assinadoAntes;
            xmlOriginal_ = texto;
            throw;
        }
    }

    const TArquivosConfNFe& arquivos = owner_.Configuracoes().Arquivos();
    // Saving comes last so that an NFC-e file includes its supplement. With
    // SalvarApenasNFeProcessadas set, nothing is written at this stage.
    if (arquivos.Salvar && !arquivos.SalvarApenasNFeProcessadas)
        owner_.Gravar(NomeArq.isEmpty() ? CalcularNomeArquivoCompleto() : NomeArq, xmlAssinado_);
}

// The layout follows from the version, the model and the state in the tree. Assinar and Validar
// each ask for it, so a change of these fields between the two calls can show as a different
// schema file.
QString NotaFiscal::ArquivoSchema() const
{
    const TNFe& nfe = *nfe_;
    bool ok = false;
    const TnfVersaoDF versao = DblToVersaoDF(ok, nfe.infNFe.Versao);
    const TnfModeloDF modelo = StrToModeloDF(ok, QString::number(nfe.Ide.modelo));
    const TLayOut layout
        = TVEZuNFe::EhAutorizacao(versao, modelo, nfe.Ide.cUF) ? TLayOut::LayNfeAutorizacao : TLayOut::LayNfeRecepcao;
    return owner_.GerarNomeArqSchema(layout, nfe.infNFe.Versao);
}

void NotaFiscal::Validar()
{
    const QString texto = xmlAssinado_.isEmpty() ? xmlOriginal_ : xmlAssinado_;
    const TNFe& nfe = *nfe_;
    const QString elemento = ExtrairElementoDocumento(texto, QStringLiteral("NFe"), QString::fromLatin1(NAMESPACE_NFE));
    const QString schema = ArquivoSchema();
    // Moved out of the member, so a begun check serves one call; a second Validar checks the whole
    // text afresh. The same happens when the schema file is no longer the one the check began
    // with.
    const std::unique_ptr<TValidacaoEmPartes> emPartes = std::move(validacao_);
    QString mensagem;
    bool valido = false;
    if (elemento.isEmpty())
        mensagem = QStringLiteral("NFe não encontrada no XML");
    else if (emPartes && emPartes->ArquivoSchema() == schema)
        valido = emPartes->Conclui(elemento, mensagem);
    else
        valido = owner_.SSL.Validar(elemento, schema, mensagem);
    if (valido)
        return;
    // The short text holds the document number and the writer's alerts, and the complete one adds
    // the schema message. Both are stored whichever of them the configuration chooses for the
    // exception.
    erroValidacao_ = QStringLiteral("Falha na validação dos dados da nota: ") + QString::number(nfe.Ide.nNF)
        + kQuebraLinha + alertas_;
    erroValidacaoCompleto_ = erroValidacao_ + kQuebraLinha + mensagem;
    throw EVEZuNFeException(owner_.Configuracoes().Geral().ExibirErroSchema ? erroValidacaoCompleto_ : erroValidacao_);
}

// A bad signature or a missing NFe element is reported by the return value and erroValidacao_, not
// by an exception raised here. An unsigned document is checked on its original text.
bool NotaFiscal::VerificarAssinatura()
{
    const QString texto = xmlAssinado_.isEmpty() ? xmlOriginal_ : xmlAssinado_;
    const QString elemento = ExtrairElementoDocumento(texto, QStringLiteral("NFe"), QString::fromLatin1(NAMESPACE_NFE));
    QString mensagem;
    bool valida = false;
    if (elemento.isEmpty())
        mensagem = QStringLiteral("NFe não encontrada no XML");
    else
        valida = owner_.SSL.VerificarAssinatura(elemento, mensagem, QStringLiteral("infNFe"));
    if (!valida)
        erroValidacao_ = QStringLiteral("Falha na validação da assinatura da nota: ") + QString::number(nfe_->Ide.nNF)
            + kQuebraLinha + mensagem;
    return valida;
}

bool NotaFiscal::LerXML(const QString& AXML)
{
    // The texts are replaced before the reader runs, so an error raised by the reader leaves the
    // new text stored beside a tree that may not match it.
    SetXMLOriginal(AXML);
    // The text goes to the reader as it stands: each value is decoded once, where it is read, so
    // that escaped markup in a value never becomes markup.
    QString texto = AXML;
    // Removes each occurrence of the namespace attribute, but from the reader's copy only. The
    // stored text keeps it, because Validar and VerificarAssinatura look for the NFe element by
    // that namespace.
    texto.remove(QStringLiteral(" xmlns=\"") + QLatin1String(NAMESPACE_NFE) + QLatin1Char('"'));
    reader_->Leitor->Arquivo = texto;
    reader_->LerXml();
    return true;
}

void NotaFiscal::VerificaDANFE() const
{
    if (!owner_.DANFE)
        throw EVEZuNFeException(QStringLiteral("Componente DA")
            + ModeloDFToNome(owner_.Configuracoes().Geral().ModeloDF()) + QStringLiteral(" não associado."));
    // Denial is the one state refused here; a document that is not authorised for another reason
    // still goes to the report.
    if (Denegada())
        throw EVEZuNFeException(QStringLiteral("Documento de uso denegado não é impresso: ") + QString::number(cStat())
            + QStringLiteral(" - ") + Msg());
}

void NotaFiscal::Imprimir()
{
    VerificaDANFE();
    owner_.DANFE->ImprimirDANFE(*nfe_);
}

void NotaFiscal::ImprimirPDF()
{
    VerificaDANFE();
    owner_.DANFE->ImprimirDANFEPDF(*nfe_);
}

bool NotaFiscal::ImprimirPDF(QByteArray& Stream)
{
    VerificaDANFE();
    Stream.clear();
    owner_.DANFE->ImprimirDANFEPDF(Stream, *nfe_);
    return true;
}

QString NotaFiscal::GerarXML()
{
    AplicaOpcoesDocumento(owner_.Configuracoes(), *writer_);
    // Copied before writing because the writer may change the ID. A file name already set then
    // follows the new ID but stays in its folder: "/notas/1-nfe.xml" becomes "/notas/2-nfe.xml"
    // when the digits go from 1 to 2. An empty name stays empty.
    const QString idAnterior = nfe_->infNFe.ID;
    writer_->GerarXml();
    TomaEscrito();
    if (!NomeArq.isEmpty() && idAnterior != nfe_->infNFe.ID)
        NomeArq = CalcularNomeArquivoCompleto(QString(), QFileInfo(NomeArq).path());
    return xmlOriginal_;
}

void NotaFiscal::TomaEscrito()
{
    SetXMLOriginal(writer_->Gerador->ArquivoFormatoXML);
    alertas_ = writer_->Gerador->ListaDeAlertas.join(kQuebraLinha);
}

bool NotaFiscal::GravarXML(const QString& NomeArquivo, const QString& PathArquivo)
{
    // Generated before the name is worked out, since the default name is made from the ID and
    // writing may change it.
    if (xmlOriginal_.isEmpty())
        GerarXML();
    NomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
    return owner_.Gravar(NomeArq, xmlOriginal_);
}

QString NotaFiscal::CalcularNomeArquivo() const
{
    const QString id = NumID();
    // Without digits in the ID, all such documents would share the name "-nfe.xml".
    if (id.isEmpty())
        throw EVEZuNFeException(QStringLiteral("ID Inválido. Impossível Salvar XML"));
    return id + QStringLiteral("-nfe.xml");
}

QString NotaFiscal::CalcularPathArquivo() const
{
    TArquivosConfNFe& arquivos = owner_.Configuracoes().Arquivos();
    // The configuration chooses whether files are grouped by the issue date or by the present
    // moment; in the latter case the same document can get another folder on a later day.
    const QDateTime data = arquivos.EmissaoPathNFe ? nfe_->Ide.dEmi : Agora();
    const QString pasta = arquivos.GetPathNFe(data, nfe_->Emit.CNPJCPF, nfe_->Emit.IE, nfe_->Ide.modelo);
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

QString NotaFiscal::CalcularNomeArquivoCompleto(const QString& NomeArquivo, const QString& PathArquivo) const
{
    const QString nome = NomeArquivo.isEmpty() ? CalcularNomeArquivo() : NomeArquivo;
    // A name that contains a separator is taken as a full path and PathArquivo is ignored.
    // "nota.xml" with "/tmp" gives "/tmp/nota.xml", while "/a/nota.xml" comes back unchanged.
    if (nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')))
        return nome;
    QString pasta = PathArquivo.isEmpty() ? CalcularPathArquivo() : PathArquivo;
    if (!pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QLatin1Char('\\')))
        pasta += QLatin1Char('/');
    return pasta + nome;
}

bool NotaFiscal::ChaveCorrespondeCampos() const
{
    const TNFe& nfe = *nfe_;
    // The fixed widths add up to the 43 digits compared: 2 + 4 + 14 + 2 + 3 + 9 + 1 + 8. An issue
    // date in May 2024 gives "2405", series 1 gives "001", number 123 gives "000000123", and an
    // 11-digit CPF gets three zeros in front.
    const QString campos = IntToStrZero(nfe.Ide.cUF, 2) + nfe.Ide.dEmi.toString(QStringLiteral("yyMM"))
        + PreencherEsquerda(ApenasDigitos(nfe.Emit.CNPJCPF), 14, QLatin1Char('0')) + IntToStrZero(nfe.Ide.modelo, 2)
        + IntToStrZero(nfe.Ide.serie, 3) + IntToStrZero(nfe.Ide.nNF, 9) + TipoEmissaoToStr(nfe.Ide.tpEmis)
        + IntToStrZero(nfe.Ide.cNF, 8);
    return NumID().left(43) == campos;
}

QString NotaFiscal::GerarTXT()
{
    AplicaOpcoesDocumento(owner_.Configuracoes(), *writer_);
    // Set after the configuration's options so that applying them cannot undo it, and cleared
    // after the writing so that a later GerarXML does not produce the TXT as well.
    writer_->Opcoes.GerarTXTSimultaneamente = true;
    writer_->GerarXml();
    writer_->Opcoes.GerarTXTSimultaneamente = false;
    TomaEscrito();
    return writer_->Gerador->ArquivoFormatoTXT;
}

bool NotaFiscal::GravarTXT(const QString& NomeArquivo, const QString& PathArquivo)
{
    // The name is worked out before the text is generated, so without a given name the ID must
    // already be filled. NomeArq keeps the XML name and only the file written gets the other
    // extension: "1-nfe.xml" gives "1-nfe.txt".
    NomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
    const QFileInfo nome(NomeArq);
    const QString txt = nome.path() + QLatin1Char('/') + nome.completeBaseName() + QStringLiteral(".txt");
    return owner_.GravarBytes(txt, GerarTXT().toUtf8());
}

bool NotaFiscal::ValidarRegrasdeNegocios()
{
    TRegrasNegocioNFe regras(*nfe_, owner_.Configuracoes());
    const bool valido = regras.ValidarRegrasdeNegocios();
    // Copied whatever the outcome, so the result of an earlier check does not linger.
    erroRegrasdeNegocios_ = regras.ErroRegrasdeNegocios;
    return valido;
}
