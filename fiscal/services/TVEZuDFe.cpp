/*
 * Joins the configuration, the SSL settings, the service table and the schema folder, and offers
 * service lookup, file saving, e-mail and logging on top of them. A service lookup loads the table
 * if needed, resolves the address and then lets the schema found decide the version. Saving runs
 * from Gravar through GravarBytes to EscreveArquivo. Saving errors end in GerarException, which
 * raises unless the OnGerarLog handler marks them as handled.
 */
#include "fiscal/services/TVEZuDFe.h"

#include "fiscal/services/TArquivosConf.h"
#include "fiscal/services/TCertificadosConf.h"
#include "fiscal/services/TConfiguracoes.h"
#include "fiscal/services/TGeralConf.h"
#include "fiscal/services/TVEZuMail.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/CodePage.h"
#include "platform/security/EVEZuDFeException.h"
#include "platform/security/EVEZuException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString kQuebraLinha = QStringLiteral("\r\n");
const QString kSeparadorVersao = QStringLiteral("_v");
const QByteArray kDeclaracaoUtf8 = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

std::unique_ptr<TConfiguracoes> ConfiguracoesBase(TVEZuDFe& AOwner)
{
    return std::make_unique<TConfiguracoes>(&AOwner);
}

QString MensagemDe(const std::exception& E)
{
    // The program's own exceptions carry their message as a QString; for the others the text of
    // what() is read as UTF-8.
    if (const auto* vezu = dynamic_cast<const EVEZuException*>(&E))
        return vezu->Mensagem();
    return QString::fromUtf8(E.what());
}

// Whether the first 50 characters declare the UTF-8 encoding.
bool DeclaraUtf8(const QByteArray& conteudo)
{
    // Lower case makes "UTF-8" and "utf-8" equal. The encoding name is searched only from the word
    // "encoding" onwards, so an earlier "utf-8" does not count. The usual declaration has 38 bytes
    // and fits in the 50.
    const QString inicio = QString::fromUtf8(conteudo.left(50)).toLower();
    const qsizetype encoding = inicio.indexOf(QLatin1String("encoding"));
    return encoding >= 0 && inicio.indexOf(QLatin1String("utf-8"), encoding) >= 0;
}

// The request and answer of the CSC administration ("ped-csc", "csc", with or without "-soap"):
// they carry the store's CSC.
bool MensagemAdministracaoCSC(const QString& arquivo)
{
    // The name must start with the mark or have a hyphen before it: "123-ped-csc.xml" and
    // "csc-soap.xml" match, "abccsc.xml" does not.
    static const QRegularExpression csc(
        QStringLiteral("(^|-)(ped-)?csc(-soap)?\\.xml$"), QRegularExpression::CaseInsensitiveOption);
    return csc.match(arquivo).hasMatch();
}

// A file written again (the lot's request and answer at every sending, a document once signed and
// again with its protocol) is written over its old bytes and then cut to the new size: emptied
// first, the file system gives its blocks back and writes the file out when it is closed, ten times
// the cost of the writing itself.
void EscreveArquivo(const QString& caminho, const QByteArray& bytes)
{
    QFile arquivo(caminho);
    const QFileDevice::Permissions soDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The permissions given to open serve a file that is being created; one that already exists
    // needs them set here, before the new content goes in. This also lets a file left read-only be
    // written again.
    if (arquivo.exists() && !arquivo.setPermissions(soDono))
        throw EVEZuDFeException(arquivo.errorString());
    if (!arquivo.open(QIODevice::ReadWrite, soDono))
        throw EVEZuDFeException(arquivo.errorString());
    // The flush sends the buffered bytes out and shows a write error before the length is set. The
    // resize removes the old tail: 300 bytes written over a file of 500 would otherwise leave the
    // last 200 old ones.
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush() || !arquivo.resize(bytes.size()))
        throw EVEZuDFeException(arquivo.errorString());
}

} // namespace

TVEZuDFe::TVEZuDFe()
    : TVEZuDFe(&ConfiguracoesBase)
{
}

TVEZuDFe::TVEZuDFe(TCreateConfiguracoes CreateConfiguracoes)
    : configuracoes_(CreateConfiguracoes(*this))
{
    const TCertificadosConf& certificados = configuracoes_->Certificados();
    SSL.SetURLPFX(certificados.URLPFX());
    SSL.SetArquivoPFX(certificados.ArquivoPFX());
    SSL.SetDadosPFX(certificados.DadosPFX());
    SSL.SetNumeroSerie(certificados.NumeroSerie());
    SSL.SetSenha(certificados.Senha());
    const TWebServicesConf& webServices = configuracoes_->WebServices();
    SSL.ProxyHost = webServices.ProxyHost();
    SSL.ProxyPort = webServices.ProxyPort();
    SSL.ProxyUser = webServices.ProxyUser();
    SSL.ProxyPass = webServices.ProxyPass();
    SSL.TimeOut = webServices.TimeOut();
    SSL.TimeOutPorThread = webServices.TimeOutPorThread();
    SSL.SSLType = webServices.SSLType();
    const TGeralConf& geral = configuracoes_->Geral();
    SSL.SSLCryptLib = geral.SSLCryptLib();
    SSL.SSLHttpLib = geral.SSLHttpLib();
    SSL.SSLXmlSignLib = geral.SSLXmlSignLib();
    // Inside a constructor the call stays with this class's own GetNameSpaceURI, which returns an
    // empty text, even while an object of a derived class is being built.
    SSL.NameSpaceURI = GetNameSpaceURI();
}

TVEZuDFe::~TVEZuDFe() = default;

QString TVEZuDFe::GetNomeModeloDFe() const
{
    return QString();
}

QString TVEZuDFe::GetNameSpaceURI() const
{
    return QString();
}

QString TVEZuDFe::NomeServicoToNomeSchema(const QString&) const
{
    return QString();
}

void TVEZuDFe::LerParamsIni(bool SomenteSeNecessario)
{
    // With true, a loaded table is kept, so later changes to Params are not seen. With false the
    // table is built again from Params, which is itself read again only when empty.
    if (SomenteSeNecessario && tabela_.Carregada())
        return;
    TWebServicesConf& webServices = configuracoes_->WebServices();
    if (webServices.Params.isEmpty())
        webServices.LerParams();
    tabela_.Carrega(webServices.Params);
}

void TVEZuDFe::LerServicoChaveDeParams(
    const QString& NomeSessao, const QString& NomeServico, double& Versao, QString& URL)
{
    // Cleared before the table is loaded, so that a failure there does not leave the address of an
    // earlier lookup.
    URL.clear();
    LerParamsIni(true);
    URL = tabela_.LerServicoChave(NomeSessao, NomeServico, Versao);
}

void TVEZuDFe::LerDeParams(const QString& NomeSessao, const QString& NomeServico, double& Versao, QString& URL)
{
    LerServicoChaveDeParams(NomeSessao, NomeServico, Versao, URL);
}

void TVEZuDFe::LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
    const QString& NomeServico, double& Versao, QString& URL, QString& Servico, QString& SoapAction)
{
    if (ModeloDFe.isEmpty())
        throw EVEZuDFeException(QStringLiteral("ModeloDFe não pode ser vazio"));
    if (UF.isEmpty())
        throw EVEZuDFeException(QStringLiteral("UF não pode ser vazia"));
    // Gives the table's section name, "NFCe_SP_H" for instance; every environment other than
    // production uses H.
    const QString secao = ModeloDFe + QLatin1Char('_') + UF + QLatin1Char('_')
        + (TipoAmbiente == TnfTipoAmbiente::taProducao ? QLatin1Char('P') : QLatin1Char('H'));
    LerParamsIni(true);
    // The results go into a local first: when Resolver raises, the caller's URL, Servico,
    // SoapAction and Versao are all unchanged.
    const TServicoTabela achado
        = tabela_.Resolver(secao, NomeServico, Versao, configuracoes_->WebServices().ResourceName);
    URL = achado.URL;
    Servico = achado.Servico;
    SoapAction = achado.SoapAction;
    double versaoTrabalho = achado.Versao;
    const QString schema = NomeServicoToNomeSchema(NomeServico);
    if (!schema.isEmpty()) {
        // The schema is searched from the version asked for, not from the one found in the table.
        // Asked for 4.00 with a table key of 3.10 and a schema of 4.00, the caller gets the 3.10
        // address and Versao 4.00. LocalizarSchema raises when the folder has no schema at all;
        // the address and names are then already set, but Versao is not.
        double versaoSchema = Versao;
        LocalizarSchema(schema, versaoSchema);
        if (versaoSchema > 0)
            versaoTrabalho = versaoSchema;
    }
    // When neither the table nor a schema gave a version, the caller's own stays.
    if (versaoTrabalho > 0)
        Versao = versaoTrabalho;
}

void TVEZuDFe::LerServicoDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
    const QString& NomeServico, double& Versao, QString& URL)
{
    QString servico;
    QString soapAction;
    LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, Versao, URL, servico, soapAction);
}

double TVEZuDFe::LerVersaoDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
    const QString& NomeServico, double VersaoBase)
{
    double versao = VersaoBase;
    QString url;
    LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, versao, url);
    return versao;
}

QString TVEZuDFe::LerURLDeParams(const QString& ModeloDFe, const QString& UF, TnfTipoAmbiente TipoAmbiente,
    const QString& NomeServico, double VersaoBase)
{
    double versao = VersaoBase;
    QString url;
    LerServicoDeParams(ModeloDFe, UF, TipoAmbiente, NomeServico, versao, url);
    return url;
}

QString TVEZuDFe::ExtrairVersaoSchema(const QString& NomeArquivo) const
{
    // "nfe_v4.00.xsd" gives "4.00". The cut is made at the first "_v" of the text, a name without
    // it gives an empty version, and one without ".xsd" gives all that follows the mark.
    const qsizetype inicio = NomeArquivo.indexOf(kSeparadorVersao);
    if (inicio < 0)
        return QString();
    const QString resto = NomeArquivo.mid(inicio + kSeparadorVersao.size());
    const qsizetype fim = resto.indexOf(QLatin1String(".xsd"));
    return fim < 0 ? resto : resto.left(fim);
}

QString TVEZuDFe::FormatarVersao(double Versao) const
{
    return FormatarVersaoServico(Versao);
}

double TVEZuDFe::StrToVersao(const QString& texto) const
{
    return StrToVersaoServico(texto);
}

QString TVEZuDFe::LocalizarSchema(const QString& NomeSchema, double& Versao)
{
    if (NomeSchema.isEmpty())
        return QString();
    const QString pasta = configuracoes_->Arquivos().PathSchemas();
    // The file list belongs to one folder and is dropped when the configured folder changes. A
    // file added later to the same folder is not seen while the list is held; an empty list is
    // read again at the next call.
    if (pasta != pastaSchemas_) {
        schemas_.clear();
        pastaSchemas_ = pasta;
    }
    if (schemas_.isEmpty()) {
        schemas_ = QDir(pasta).entryList({ QStringLiteral("*.xsd") }, QDir::Files, QDir::Name);
        if (schemas_.isEmpty())
            throw EVEZuDFeException(
                QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: ") + kQuebraLinha + pasta);
    }
    // Version 0 asks for the file without a version in its name. An exact match returns at once
    // and leaves Versao as it came.
    const QString procurado = Versao != 0
        ? NomeSchema + kSeparadorVersao + FormatarVersao(Versao) + QStringLiteral(".xsd")
        : NomeSchema + QStringLiteral(".xsd");
    for (const QString& arquivo : schemas_) {
        if (arquivo.compare(procurado, Qt::CaseInsensitive) == 0)
            return pasta + arquivo;
    }
    QString achado;
    double versaoAchada = 0;
    if (Versao > 0) {
        const QString prefixo = NomeSchema + kSeparadorVersao;
        for (const QString& arquivo : schemas_) {
            if (!arquivo.startsWith(prefixo, Qt::CaseInsensitive))
                continue;
            // The schema name is cut off first, so that a "_v" inside it is not taken for the
            // version mark.
            const double versao = StrToVersao(ExtrairVersaoSchema(arquivo.mid(NomeSchema.size())));
            // The limit is compared in whole hundredths, to keep binary rounding from excluding an
            // equal version. Asked for 4.00 with files of 2.00 and 3.10, the 3.10 one is chosen.
            if (versao > 0 && std::lround(versao * 100) <= std::lround(Versao * 100) && versao > versaoAchada) {
                versaoAchada = versao;
                achado = arquivo;
            }
        }
    }
    // Becomes 0 when nothing fits, which LerServicoDeParams reads as no schema found. The path is
    // joined without adding a separator, so PathSchemas has to end with one.
    Versao = versaoAchada;
    return achado.isEmpty() ? QString() : pasta + achado;
}

bool TVEZuDFe::Gravar(const QString& NomeArquivo, const QString& ConteudoXML, const QString& aPath, bool)
{
    // The text has just been converted to UTF-8, so the flag is true whatever the caller passed.
    return Gravar(NomeArquivo, ConteudoXML.toUtf8(), aPath, true);
}

bool TVEZuDFe::Gravar(
    const QString& NomeArquivo, const QByteArray& ConteudoXML, const QString& aPath, bool ConteudoEhUTF8)
{
    QByteArray conteudo = ConteudoXML;
    // Removed before the encoding test, so that these marks take up none of the bytes it looks at.
    conteudo.replace("<-><->", "");
    // A UTF-8 declaration in the content outweighs the flag: the bytes are then saved as they are,
    // even with ConteudoEhUTF8 false. Only undeclared content with a false flag is converted from
    // Windows-1252.
    if (DeclaraUtf8(conteudo))
        return GravarBytes(NomeArquivo, conteudo, aPath);
    if (ConteudoEhUTF8)
        return GravarBytes(NomeArquivo, kDeclaracaoUtf8 + conteudo, aPath);
    return GravarBytes(NomeArquivo, kDeclaracaoUtf8 + DeWindows1252(conteudo).toUtf8(), aPath);
}

bool TVEZuDFe::GravarBytes(const QString& NomeArquivo, const QByteArray& Conteudo, const QString& aPath)
{
    try {
        // A folder written in the file name wins over aPath, and aPath over the configured
        // PathSalvar. Names with either kind of slash count as having a folder.
        const bool comPasta = NomeArquivo.contains(QLatin1Char('/')) || NomeArquivo.contains(QLatin1Char('\\'));
        const QFileInfo nome(comPasta ? TArquivosConf::CaminhoLocal(NomeArquivo) : NomeArquivo);
        if (nome.fileName().isEmpty())
            throw EVEZuDFeException(QStringLiteral("Nome de arquivo não informado"));
        // Returns true although no file is written, so a caller cannot take true as proof that the
        // file exists.
        if (MensagemAdministracaoCSC(nome.fileName())) {
            GravaLog(QStringLiteral("Mensagem da administração do CSC não é salva: ") + nome.fileName());
            return true;
        }
        QString pasta = comPasta ? nome.path() : QString();
        if (pasta.isEmpty())
            pasta = TArquivosConf::CaminhoLocal(aPath);
        if (pasta.isEmpty())
            pasta = configuracoes_->Arquivos().PathSalvar();
        pasta = TArquivosConf::ComBarra(pasta);
        if (!QDir().mkpath(pasta))
            throw EVEZuDFeException(QStringLiteral("Não foi possível criar a pasta ") + pasta);
        EscreveArquivo(pasta + nome.fileName(), Conteudo);
        return true;
    } catch (const std::exception& erro) {
        // Reached also by the exceptions raised above, such as the one for an empty name. False is
        // returned only when the log handler marked the error as handled; otherwise GerarException
        // raises from here.
        GerarException(QStringLiteral("Erro ao salvar."), &erro);
        return false;
    }
}

void TVEZuDFe::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
    const QStringList& sCC, const QStringList& Anexos, const QByteArray* StreamNFe, const QString& NomeArq,
    const QStringList& sReplyTo, const QStringList& sBCC)
{
    // The component is held only weakly by this class; the shared pointer taken here keeps it
    // alive until Send has returned.
    const std::shared_ptr<TVEZuMail> mail = MAIL.lock();
    if (!mail)
        throw EVEZuDFeException(QStringLiteral("Componente VEZuMail não associado"));
    // The component may still hold the previous message, so it is emptied before the new one is
    // put together.
    mail->Clear();
    mail->AddAddress(sPara);
    mail->SetSubject(sAssunto);
    if (!sMensagem.isEmpty()) {
        const QString corpo = sMensagem.join(kQuebraLinha);
        mail->SetBody(corpo);
        // The plain alternative is the body with everything between angle brackets taken out:
        // "<b>Total</b> 10" becomes "Total 10".
        static const QRegularExpression marcacao(QStringLiteral("<[^>]*>"));
        mail->SetAltBody(QString(corpo).remove(marcacao));
    }
    mail->ClearAttachments();
    // The bytes are attached only together with a file name; given without one, they are left out
    // and the message still goes.
    if (StreamNFe && !NomeArq.isEmpty())
        mail->AddAttachment(*StreamNFe, NomeArq);
    for (const QString& anexo : Anexos)
        mail->AddAttachmentFile(anexo);
    for (const QString& copia : sCC)
        mail->AddCC(copia);
    for (const QString& oculta : sBCC)
        mail->AddBCC(oculta);
    for (const QString& resposta : sReplyTo)
        mail->AddReplyTo(resposta);
    mail->Send();
}

void TVEZuDFe::FazerLog(const QString& Msg, bool& Tratado)
{
    // Cleared first, so an empty message or an absent handler counts as not handled and
    // GerarException then raises.
    Tratado = false;
    if (!Msg.isEmpty() && OnGerarLog)
        OnGerarLog(Msg, Tratado);
}

void TVEZuDFe::GerarException(const QString& Msg, const std::exception* E)
{
    QString texto = Msg;
    if (E)
        texto += kQuebraLinha + MensagemDe(*E);
    bool tratado = false;
    // Only the logged text carries the "ERRO: " prefix. The exception has the message alone,
    // followed on a new line by the cause when one was given.
    FazerLog(QStringLiteral("ERRO: ") + texto, tratado);
    if (!tratado)
        throw EVEZuDFeException(texto);
}
