/*
 * Runs each SAT device command as one numbered session and turns its answer into state the caller
 * can read. Executa frames the call: IniciaComando refuses it when not initialised or busy, draws
 * the number and marks the wait; an event handler or the sat_ object of the chosen model answers;
 * FinalizaComando decodes the bytes into Resposta and checks the session number. Answers for a
 * sale or a cancellation then replace CFe or CFeCanc and may be saved. Choose the model first,
 * then call Inicializar, then the commands.
 */
#include "sat/TVEZuSAT.h"

#include "core/ErroIgnorado.h"
#include "platform/os/CodePage.h"
#include "platform/os/Relogio.h"
#include "platform/security/VEZuValidador.h"
#include "platform/security/ValidacaoSchema.h"
#include "sat/EVEZuSATErro.h"
#include "sat/TVEZuSATDinamico.h"
#include "sat/TVEZuSATMFe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// Compared with Resposta.codigoDeRetorno() after a command. Five of them gate the reading of
// further fields; the one for an unanswered session ends a recovery in FinalizaComando.
constexpr int kVendaEmitida = 6000;
constexpr int kCancelamentoEmitido = 7000;
constexpr int kTesteFimAFim = 9000;
constexpr int kStatusOperacional = 10000;
constexpr int kSessaoNaoRespondida = 11003;
constexpr int kLogsExtraidos = 15000;

// The application's signature is never logged in the clear.
QString MascaraSignAC(QString texto)
{
    static const QRegularExpression signAC(QStringLiteral("(<signAC>)([^<]*)(</signAC>)"));
    QRegularExpressionMatchIterator it = signAC.globalMatch(texto);
    QList<QRegularExpressionMatch> achados;
    while (it.hasNext())
        achados.prepend(it.next());
    // Last match first and with equal length, so the positions found in the unchanged text still
    // fit.
    for (const QRegularExpressionMatch& m : achados)
        texto.replace(m.capturedStart(2), m.capturedLength(2), QString(m.capturedLength(2), u'*'));
    return texto;
}

// The data as UTF-8 with a UTF-8 declaration, unless they already declare it.
QByteArray ComDeclaracaoUtf8(const QString& dados)
{
    // Looks at a declaration at the very start of the text. One naming UTF-8 leaves the text as it
    // is; one naming another encoding is cut off and replaced, since the bytes produced here are
    // UTF-8 and would contradict it; without one, the new declaration is put in front.
    static const QRegularExpression declaracao(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    const QRegularExpressionMatch m = declaracao.match(dados);
    if (m.hasMatch() && m.captured(0).contains("UTF-8", Qt::CaseInsensitive))
        return dados.toUtf8();
    QString corpo = dados;
    if (m.hasMatch())
        corpo.remove(0, m.capturedLength(0));
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + corpo.trimmed().toUtf8();
}

const char* NomeXmlSignLib(TSSLXmlSignLib valor)
{
    switch (valor) {
    case TSSLXmlSignLib::xsNone:
        return "xsNone";
    case TSSLXmlSignLib::xsXmlSec:
        return "xsXmlSec";
    case TSSLXmlSignLib::xsMsXml:
        return "xsMsXml";
    case TSSLXmlSignLib::xsMsXmlCapicom:
        return "xsMsXmlCapicom";
    case TSSLXmlSignLib::xsLibXml2:
        return "xsLibXml2";
    }
    return "?";
}

// The XML library the schema check goes through: libxml2 is the one this system is built with;
// none chosen, or one of another platform, is refused before anything is checked.
void VerificaXmlSignLib(TSSLXmlSignLib valor)
{
    if (valor == TSSLXmlSignLib::xsLibXml2)
        return;
    if (valor == TSSLXmlSignLib::xsNone)
        throw EVEZuSATErro("Config.XmlSignLib não informado");
    throw EVEZuSATErro(QStringLiteral("Config.XmlSignLib: %1 não disponível neste sistema (use xsLibXml2)")
                           .arg(QLatin1String(NomeXmlSignLib(valor))));
}

// Decodes one field of the answer, counted from 0. An answer with too few fields raises
// std::out_of_range, so callers that accept short answers check the size first.
QByteArray CampoBase64(const QStringList& campos, qsizetype indice)
{
    if (indice >= campos.size())
        throw std::out_of_range("List index out of bounds (" + std::to_string(indice) + ")");
    return QByteArray::fromBase64(campos[indice].trimmed().toLatin1());
}

} // namespace

TVEZuSAT::TVEZuSAT()
    : sat_(std::make_unique<TVEZuSATClass>(this))
{
    ConfigArquivos.PrefixoModelo = GetNomeModeloCFe();
}

TVEZuSAT::~TVEZuSAT()
{
    SetExtrato(nullptr);
}

// Swaps the object that talks to the device. Setting the current model again returns before the
// checks and is accepted even when initialised; a real change needs DesInicializar first, because
// the old object is destroyed here. The Integrador model also needs the Integrador component
// assigned beforehand.
void TVEZuSAT::SetModelo(TVEZuSATModelo modelo)
{
    if (modelo == modelo_)
        return;
    if (inicializado_)
        throw EVEZuSATErro("Não é possível mudar o Modelo com o SAT Inicializado");
    if (modelo == TVEZuSATModelo::mfe_Integrador_XML && !integrador_)
        throw EVEZuSATErro("Componente VEZuIntegrador não atribuido a VEZuSAT");
    sat_.reset();
    if (modelo == TVEZuSATModelo::satNenhum)
        sat_ = std::make_unique<TVEZuSATClass>(this);
    else if (modelo == TVEZuSATModelo::mfe_Integrador_XML)
        sat_ = std::make_unique<TVEZuSATMFe>(this);
    else
        sat_ = std::make_unique<TVEZuSATDinamico>(this, modelo == TVEZuSATModelo::satDinamico_stdcall);
    modelo_ = modelo;
}

void TVEZuSAT::SetNomeDLL(const QString& nome)
{
    QString valor = nome.trimmed();
    // An existing folder is completed with the default file name: "C:/SAT" becomes
    // "C:/SAT/SAT.DLL". Other text is kept trimmed, whether or not the file exists.
    if (!valor.isEmpty() && QFileInfo(valor).isDir())
        valor = QDir(valor).filePath("SAT.DLL");
    nomeDLL_ = valor;
}

QString TVEZuSAT::ModeloStr() const
{
    return sat_->GetModeloStr();
}

void TVEZuSAT::Inicializar()
{
    if (inicializado_)
        return;
    if (modelo_ == TVEZuSATModelo::satNenhum)
        throw EVEZuSATErro("Modelo de SAT não definido");
    sat_->Inicializar();
    QRandomGenerator::global()->generate();
    DoLog("VEZuSAT.Inicializado");
    // Set after the device object has started, so a failure there leaves this one uninitialised,
    // and before the version query below, which is itself a command and would be refused without
    // it.
    inicializado_ = true;
    SetAguardando(false);
    PrefixoCFe = "CFe";
    // Asks the device for its layout version when the settings give none. The 0 passed means that
    // no minimum is required.
    if (Config.infCFe_versaoDadosEnt <= 0)
        Config.infCFe_versaoDadosEnt = VerificarVersaoSAT(0);
}

void TVEZuSAT::DesInicializar()
{
    if (!inicializado_)
        return;
    sat_->DesInicializar();
    DoLog("VEZuSAT.DesInicializado");
    inicializado_ = false;
    Status.Clear();
    Resposta.Clear();
    Rede.Clear();
}

// Asks the handler at each call and keeps no copy here; without a handler the code is empty.
// signAC works the same way.
QByteArray TVEZuSAT::codigoDeAtivacao() const
{
    QByteArray chave;
    if (OnGetcodigoDeAtivacao)
        OnGetcodigoDeAtivacao(chave);
    return chave;
}

QByteArray TVEZuSAT::signAC() const
{
    QByteArray chave;
    if (OnGetsignAC)
        OnGetsignAC(chave);
    return chave;
}

// Fires the event on a real change and after storing the new value, so repeated calls with one
// state notify once.
void TVEZuSAT::SetAguardando(bool valor)
{
    if (valor == aguardando_)
        return;
    aguardando_ = valor;
    if (OnAguardandoRespostaChange)
        OnAguardandoRespostaChange();
}

// Rebuilds CFeCanc from the sale now in CFe, so CFe must hold the sale to be cancelled. The date
// and time copied are those of the sale, and chCanc is the model's prefix followed by the sale's
// ID.
void TVEZuSAT::CFe2CFeCanc()
{
    CFeCanc.Clear();
    CFeCanc.infCFe.versao = CFe.infCFe.versao;
    CFeCanc.infCFe.chCanc = GetNomeModeloCFe() + CFe.infCFe.ID;
    CFeCanc.infCFe.SetdEmi(CFe.ide.dEmi());
    CFeCanc.infCFe.SethEmi(CFe.ide.hEmi());
    CFeCanc.ide.CNPJ = CFe.ide.CNPJ;
    CFeCanc.ide.signAC = CFe.ide.signAC;
    CFeCanc.ide.numeroCaixa = CFe.ide.numeroCaixa;
    CFeCanc.Dest.CNPJCPF = CFe.Dest.CNPJCPF;
}

// Works out the full path and creates the folder on the way. The model prefix and issuer are
// copied into ConfigArquivos at each call, so a change in the settings counts from the next file
// on. The folder and name are joined without a separator, so CalcPath has to end its result with
// one.
QString TVEZuSAT::CalcCFeNomeArq(
    const QString& Pasta, QString NomeArquivo, const QString& Sufixo, const QString& Extensao)
{
    ConfigArquivos.PrefixoModelo = GetNomeModeloCFe();
    ConfigArquivos.emitCNPJ = Config.emit_CNPJ;
    const QString pasta = ConfigArquivos.CalcPath(Pasta, CFe.Emit.CNPJ, CFe.ide.dEmi());
    QDir().mkpath(pasta);
    if (NomeArquivo.isEmpty())
        NomeArquivo = ConfigArquivos.PrefixoArqCFe + CFe.infCFe.ID;
    return pasta + NomeArquivo + Sufixo + Extensao;
}

QString TVEZuSAT::CalcCFeCancNomeArq(
    const QString& Pasta, QString NomeArquivo, const QString& Sufixo, const QString& Extensao)
{
    ConfigArquivos.PrefixoModelo = GetNomeModeloCFe();
    ConfigArquivos.emitCNPJ = Config.emit_CNPJ;
    const QString pasta = ConfigArquivos.CalcPath(Pasta, CFeCanc.Emit.CNPJ, CFeCanc.ide.dEmi());
    QDir().mkpath(pasta);
    // Before the SAT answers, the cancellation has no ID of its own, so the file sent is named by
    // the digits of the cancelled key; the file received is named by the new ID.
    if (NomeArquivo.isEmpty())
        NomeArquivo = ConfigArquivos.PrefixoArqCFeCanc
            + (CFeCanc.infCFe.ID.isEmpty() ? VEZuValidador::Digitos(CFeCanc.infCFe.chCanc) : CFeCanc.infCFe.ID);
    return pasta + NomeArquivo + Sufixo + Extensao;
}

void TVEZuSAT::DoLog(const QString& texto)
{
    bool tratado = false;
    if (OnGravarLog)
        OnGravarLog(texto, tratado);
    if (tratado || ArqLOG.isEmpty())
        return;
    QFile arquivo(ArqLOG);
    if (arquivo.open(QIODevice::Append | QIODevice::Text))
        arquivo.write((Agora().toString("dd/MM/yy hh:mm:ss:zzz") + " - " + texto + "\n").toUtf8());
}

QString TVEZuSAT::Grava(const QString& arquivo, const QByteArray& conteudo, const char* rotulo)
{
    QFile f(arquivo);
    // A write that stores fewer bytes than given counts as a failure, just like a file that does
    // not open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        throw EVEZuSATErro("Erro ao gravar o arquivo: " + arquivo);
    DoLog(QString::fromLatin1(rotulo) + arquivo);
    return arquivo;
}

// Opens a session. Both refusals come before a field is changed, so a command rejected as busy
// does not disturb the number or answer of the one still waiting.
void TVEZuSAT::IniciaComando(const QString& textoLog)
{
    if (!inicializado_)
        throw EVEZuSATErro("VEZuSAT não foi inicializado corretamente");
    if (aguardando_)
        throw EVEZuSATErro(QStringLiteral("SAT ocupado!\r\nAguardando resposta da sessão %1").arg(numeroSessao_));
    comandoLog_ = textoLog;
    sessaoVerificar_ = 0;
    // Draws 0 to 999998. The handler receives the number by reference, and what it leaves there is
    // used as it stands.
    numeroSessao_ = int(QRandomGenerator::global()->bounded(999999));
    if (OnGetNumeroSessao)
        OnGetNumeroSessao(numeroSessao_);
    respostaComando_.clear();
    QString linha = "NumeroSessao: " + QString::number(numeroSessao_);
    if (!comandoLog_.isEmpty())
        linha += " - Comando: " + MascaraSignAC(comandoLog_);
    DoLog(linha);
    // Marked busy as the last step, so an exception from the number handler or the log handler
    // above does not leave the SAT blocked.
    SetAguardando(true);
}

// Closes the session and returns the answer as text, possibly that of a later session: when the
// number does not match, it asks the SAT for the right session, and that query comes back through
// here. errosSessao_ counts the attempts across these nested calls.
QString TVEZuSAT::FinalizaComando(const QByteArray& bruto)
{
    // Code page 65001 is UTF-8 and 0 is the system's own; other numbers are turned into a codec
    // name, so 1252 becomes "CP1252".
    if (Config.PaginaDeCodigo == 65001)
        respostaComando_ = QString::fromUtf8(bruto);
    else if (Config.PaginaDeCodigo == 0)
        respostaComando_ = QString::fromLocal8Bit(bruto);
    else
        respostaComando_ = DeCodePage(bruto, ("CP" + QByteArray::number(Config.PaginaDeCodigo)).constData());
    // Released before the session check, because the recovery below starts a new command, which
    // IniciaComando would refuse as busy.
    SetAguardando(false);
    comandoLog_.clear();
    QString linha = "NumeroSessao: " + QString::number(numeroSessao_);
    if (!respostaComando_.isEmpty())
        linha += " - Resposta:" + MascaraSignAC(respostaComando_);
    DoLog(linha);
    Resposta.SetRetornoStr(respostaComando_);

    const int sessaoResposta = Resposta.numeroSessao();
    if (sessaoResposta != numeroSessao_) {
        // A different number is expected in two cases: -1, set by ConsultarUltimaSessaoFiscal,
        // accepts whatever session comes back, and a query for a given session is answered under
        // that session's number.
        if (sessaoVerificar_ < 0 || sessaoVerificar_ == sessaoResposta) {
            if (sessaoVerificar_ > 0)
                DoLog(QStringLiteral("   Sessao [%1] recuperada com sucesso").arg(sessaoVerificar_));
        } else {
            // Keeps asking for the session first wanted, not for the query's own. If command 500
            // is answered as 300, session 500 is queried under a new number, say 812; an answer
            // marked 500 then counts as recovered, and another wrong one leads to a new query for
            // 500.
            const int sessaoPedida = sessaoVerificar_ != 0 ? sessaoVerificar_ : numeroSessao_;
            const QString erro = QStringLiteral("ERRO: Sessao retornada pelo SAT [%1], diferente da enviada [%2].")
                                     .arg(sessaoResposta)
                                     .arg(numeroSessao_);
            DoLog("   " + erro);
            if (ValidarNumeroSessaoResposta) {
                // With a limit of 2, the first and second mismatch each lead to a query and the
                // third raises the error. The count goes back to 0 first, so the next command
                // starts with all its attempts.
                if (++errosSessao_ > NumeroTentativasValidarSessao) {
                    errosSessao_ = 0;
                    throw EVEZuSATErro(erro);
                }
                DoLog(QStringLiteral("   Consultando Sessao [%1], tentativa: %2").arg(sessaoPedida).arg(errosSessao_));
                // The nested query refills Resposta and respostaComando_, so the caller's decoding
                // afterwards works on the recovered answer. With ValidarNumeroSessaoResposta off,
                // the mismatch is logged and the answer is used as it is.
                return ConsultarNumeroSessao(sessaoPedida);
            }
        }
    } else if (Resposta.codigoDeRetorno() == kSessaoNaoRespondida && sessaoVerificar_ > 0 && errosSessao_ > 0) {
        // The SAT answered the recovery query under its own number, saying it has no answer for
        // the session wanted, so asking again is pointless. A query made directly by the caller
        // has no errors counted and gets this code back as an ordinary answer.
        errosSessao_ = 0;
        throw EVEZuSATErro(QStringLiteral("ERRO: SAT nao respondeu a sessao [%1]").arg(sessaoVerificar_));
    }
    errosSessao_ = 0;
    if (OnMensagemSEFAZ && (Resposta.codigoSEFAZ() > 0 || !Resposta.mensagemSEFAZ().isEmpty()))
        OnMensagemSEFAZ(Resposta.codigoSEFAZ(), Resposta.mensagemSEFAZ());
    return respostaComando_;
}

// Common frame of the device commands: opens the session, runs the call and closes the session,
// even when the call throws. sessaoVerificar is 0 for an ordinary command, the number wanted for a
// session query, or -1 to accept whatever session comes back.
template <typename F> QString TVEZuSAT::Executa(const QString& textoLog, F chamada, int sessaoVerificar)
{
    IniciaComando(textoLog);
    // Set after IniciaComando, which zeroes it for each new command.
    if (sessaoVerificar != 0)
        sessaoVerificar_ = sessaoVerificar;
    QByteArray bruto;
    try {
        bruto = chamada();
    } catch (...) {
        // The session ends before the device's failure goes on to the caller.
        try {
            // Closing with no data clears the busy mark; without it, later commands would be
            // refused as waiting for this session.
            FinalizaComando(QByteArray());
        } catch (...) {
            // The device's own failure, raised below, is the one the caller is told.
            GravaErroIgnorado(QStringLiteral("SAT: sessão do comando não encerrada"));
        }
        throw;
    }
    // Outside the try block, so an error raised while reading the answer does not close the same
    // session twice.
    return FinalizaComando(bruto);
}

QString TVEZuSAT::AtivarSAT(int subComando, const QString& CNPJ, int cUF)
{
    const QString cnpj = VEZuValidador::Digitos(CNPJ);
    return Executa(QStringLiteral("AtivarSAT( %1, %2, %3 )").arg(subComando).arg(cnpj).arg(cUF),
        [&] { return sat_->AtivarSAT(subComando, cnpj, cUF); });
}

QString TVEZuSAT::AssociarAssinatura(const QString& CNPJvalue, const QString& assinaturaCNPJs)
{
    const QString cnpj = VEZuValidador::Digitos(CNPJvalue);
    // The signature goes to the log as a row of asterisks that shows its length alone.
    return Executa("AssociarAssinatura( " + cnpj + ", " + QString(assinaturaCNPJs.size(), u'*') + " )",
        [&] { return sat_->AssociarAssinatura(cnpj, assinaturaCNPJs); });
}

QString TVEZuSAT::BloquearSAT()
{
    return Executa("BloquearSAT", [&] { return sat_->BloquearSAT(); });
}

QString TVEZuSAT::DesbloquearSAT()
{
    return Executa("DesbloquearSAT", [&] { return sat_->DesbloquearSAT(); });
}

QString TVEZuSAT::AtualizarSoftwareSAT()
{
    return Executa("AtualizarSoftwareSAT", [&] { return sat_->AtualizarSoftwareSAT(); });
}

QString TVEZuSAT::ComunicarCertificadoICPBRASIL(const QString& certificado)
{
    return Executa("ComunicarCertificadoICPBRASIL( " + certificado + " )",
        [&] { return sat_->ComunicarCertificadoICPBRASIL(certificado); });
}

// With no text given, sends the settings held in Rede. A given text is loaded into Rede, which
// both checks it and replaces those settings, and is then sent trimmed but otherwise unchanged.
QString TVEZuSAT::ConfigurarInterfaceDeRede(const QString& dadosConfiguracao)
{
    QString dados = dadosConfiguracao.trimmed();
    if (dados.isEmpty())
        dados = Rede.GerarXML();
    else if (!Rede.LerXML(dados))
        throw EVEZuSATErro("Parâmetro: \"dadosConfiguracao\" inválido");
    return Executa(
        "ConfigurarInterfaceDeRede( " + dados + " )", [&] { return sat_->ConfigurarInterfaceDeRede(dados.toUtf8()); });
}

// Checks a sale against the schema file without contacting the device, so it also works before
// Inicializar. Missing settings or data raise an exception; data that fail the schema give false,
// with the reason in msgErro.
bool TVEZuSAT::ValidarDadosVenda(const QString& dadosVenda, QString& msgErro)
{
    if (Config.ArqSchema.trimmed().isEmpty())
        throw EVEZuSATErro("Config.ArqSchema não informado");
    if (dadosVenda.trimmed().isEmpty())
        throw EVEZuSATErro("Parâmetro: \"dadosVenda\" não informado");
    VerificaXmlSignLib(Config.XmlSignLib);
    DoLog("ValidarDadosVenda( " + MascaraSignAC(dadosVenda) + " )");
    msgErro.clear();
    return ValidarSchemaXml(dadosVenda, Config.ArqSchema, msgErro);
}

QString TVEZuSAT::CancelarUltimaVenda()
{
    CFe2CFeCanc();
    return CancelarUltimaVenda(CFeCanc.infCFe.chCanc, QString::fromUtf8(CFeCanc.GerarXML(true)));
}

QString TVEZuSAT::CancelarUltimaVenda(const QString& chave, const QString& dadosCancelamento)
{
    if (chave.trimmed().isEmpty())
        throw EVEZuSATErro("Parâmetro: \"chave\" não informado");
    if (dadosCancelamento.trimmed().isEmpty())
        throw EVEZuSATErro("Parâmetro: \"dadosCancelamento\" não informado");
    const QByteArray dados = ComDeclaracaoUtf8(dadosCancelamento);
    // Saved before the session opens, so the file exists even when the command is then refused as
    // not initialised or busy.
    if (ConfigArquivos.SalvarEnvio)
        Grava(CalcCFeCancNomeArq(ConfigArquivos.PastaEnvio(), QString(), "-env", ".xml"), dados,
            "  Gravando XML Cancelamento enviado: ");
    const QString r = Executa("CancelarUltimaVenda( " + chave + ", " + QString::fromUtf8(dados) + " )", [&] {
        QByteArray resposta;
        // A handler that fills the answer stands in for the device; if it leaves the answer empty,
        // the device is called. The other commands that offer such an event follow the same rule.
        if (OnCancelarUltimaVenda)
            OnCancelarUltimaVenda(dados, resposta);
        return resposta.isEmpty() ? sat_->CancelarUltimaVenda(chave.trimmed(), dados) : resposta;
    });
    DecodificaRetorno7000();
    return r;
}

// Also used by FinalizaComando for recovery. The number asked for is passed on as the session to
// accept, so an answer carrying it is not taken for a mismatch.
QString TVEZuSAT::ConsultarNumeroSessao(int cNumeroDeSessao)
{
    const QString r = Executa(
        QStringLiteral("ConsultarNumeroSessao( %1 )").arg(cNumeroDeSessao),
        [&] {
            QByteArray resposta;
            if (OnConsultarNumeroSessao)
                OnConsultarNumeroSessao(QByteArray::number(cNumeroDeSessao), resposta);
            return resposta.isEmpty() ? sat_->ConsultarNumeroSessao(cNumeroDeSessao) : resposta;
        },
        cNumeroDeSessao);
    // The session found may have been a sale or a cancellation; each decoder returns at once
    // unless the return code is its own.
    DecodificaRetorno6000();
    DecodificaRetorno7000();
    return r;
}

QString TVEZuSAT::ConsultarUltimaSessaoFiscal()
{
    const QString r = Executa(
        "ConsultarUltimaSessaoFiscal",
        [&] {
            QByteArray resposta;
            if (OnConsultarUltimaSessaoFiscal)
                OnConsultarUltimaSessaoFiscal(resposta);
            return resposta.isEmpty() ? sat_->ConsultarUltimaSessaoFiscal() : resposta;
        },
        -1);
    DecodificaRetorno6000();
    DecodificaRetorno7000();
    return r;
}

QString TVEZuSAT::ConsultarSAT()
{
    return Executa("ConsultarSAT", [&] {
        QByteArray resposta;
        if (OnConsultarSAT)
            OnConsultarSAT(resposta);
        return resposta.isEmpty() ? sat_->ConsultarSAT() : resposta;
    });
}

QString TVEZuSAT::ConsultarStatusOperacional()
{
    const QString r = Executa("ConsultarStatusOperacional", [&] {
        QByteArray resposta;
        if (OnConsultaStatusOperacional)
            OnConsultaStatusOperacional(resposta);
        return resposta.isEmpty() ? sat_->ConsultarStatusOperacional() : resposta;
    });
    // With another return code, Status and Rede keep what they held before, so the caller should
    // look at the code before using them.
    if (Resposta.codigoDeRetorno() == kStatusOperacional)
        Status.Preenche(Resposta.RetornoLst(), Rede);
    return r;
}

QString TVEZuSAT::EnviarDadosVenda()
{
    return EnviarDadosVenda(QString::fromUtf8(CFe.GerarXML(true)));
}

QString TVEZuSAT::EnviarDadosVenda(const QString& dadosVenda)
{
    const QString texto = dadosVenda.trimmed();
    if (texto.isEmpty())
        throw EVEZuSATErro("Parâmetro: \"dadosVenda\" não informado");
    const QByteArray dados = ComDeclaracaoUtf8(texto);
    QDateTime inicio;
    const QString r = Executa("EnviarDadosVenda( " + QString::fromUtf8(dados) + " )", [&] {
        // Runs inside the session because the file name uses its number, which Executa has just
        // drawn: session 123 ends the name in "000123". A failed save thus stops the command
        // before the sale reaches the device.
        if (ConfigArquivos.SalvarEnvio) {
            const QString nome = ConfigArquivos.PrefixoArqCFe + Agora().toString("yyyyMMddHHmmss") + "-"
                + QStringLiteral("%1").arg(numeroSessao_, 6, 10, QChar(u'0'));
            Grava(CalcCFeNomeArq(ConfigArquivos.PastaEnvio(), nome, "-env", ".xml"), dados,
                "  Gravando XML Venda enviado: ");
        }
        DoLog("  Inicio do Envio");
        // Taken after the file is saved, so the time logged covers the exchange, including a
        // handler that answers, but not that write.
        inicio = Agora();
        QByteArray resposta;
        if (OnEnviarDadosVenda)
            OnEnviarDadosVenda(dados, resposta);
        return resposta.isEmpty() ? sat_->EnviarDadosVenda(dados) : resposta;
    });
    DoLog("  Tempo de Processamento: " + QString::number(inicio.msecsTo(Agora()) / 1000.0, 'f', 3) + " segundos");
    DecodificaRetorno6000();
    return r;
}

// Sends the text as given, without adding a declaration, and has no event to stand in for the
// device. On success the test document replaces the content of CFe.
QString TVEZuSAT::TesteFimAFim(const QString& dadosVenda)
{
    const QByteArray dados = dadosVenda.toUtf8();
    const QString r = Executa("TesteFimAFim(" + dadosVenda + " )", [&] {
        if (ConfigArquivos.SalvarEnvio) {
            const QString nome = ConfigArquivos.PrefixoArqCFe + Agora().toString("yyyyMMddHHmmss") + "-"
                + QStringLiteral("%1").arg(numeroSessao_, 6, 10, QChar(u'0'));
            Grava(CalcCFeNomeArq(ConfigArquivos.PastaEnvio(), nome, "-teste-env", ".xml"), dados,
                "  Gravando XML TesteFimAFim enviado: ");
        }
        return sat_->TesteFimAFim(dados);
    });
    if (Resposta.codigoDeRetorno() == kTesteFimAFim) {
        CFe.SetXMLString(CampoBase64(Resposta.RetornoLst(), 5));
        if (ConfigArquivos.SalvarCFe)
            Grava(CalcCFeNomeArq(ConfigArquivos.PastaCFeVenda(), QString(), "-teste", ".xml"), CFe.XMLOriginal(),
                "  Gravando XML TesteFimAFim recebido: ");
    }
    return r;
}

QString TVEZuSAT::TrocarCodigoDeAtivacao(
    const QByteArray& codigoDeAtivacaoOuEmergencia, int opcao, const QByteArray& novoCodigo)
{
    return Executa(QStringLiteral("TrocarCodigoDeAtivacao(%1, %2, %3 )")
                       .arg(QString(codigoDeAtivacaoOuEmergencia.size(), u'*'))
                       .arg(opcao)
                       .arg(QString(novoCodigo.size(), u'*')),
        [&] { return sat_->TrocarCodigoDeAtivacao(codigoDeAtivacaoOuEmergencia, opcao, novoCodigo); });
}

// Refreshes Status from the device and returns its layout version. The text "0,08" is read as
// 0.08; asking for 0.09 then raises an error, while 0 or less for VersaoLayout skips the
// comparison. Unreadable text becomes -1 and fails together with zero and negative versions.
double TVEZuSAT::VerificarVersaoSAT(double VersaoLayout)
{
    ConsultarStatusOperacional();
    if (Resposta.codigoDeRetorno() != kStatusOperacional)
        throw EVEZuSATErro("VerificarVersaoSAT: Erro ao ConsultarStatusOperacional");
    bool ok = false;
    double versao = Status.VER_LAYOUT.trimmed().replace(u',', u'.').toDouble(&ok);
    if (!ok)
        versao = -1;
    if (versao <= 0)
        throw EVEZuSATErro("VerificarVersaoSAT: Falha ao ler versão do SAT");
    if (VersaoLayout > 0 && VersaoLayout > versao)
        throw EVEZuSATErro(
            QStringLiteral("VerificarVersaoSAT: SAT não suporta a versão [%1]").arg(VersaoLayout, 0, 'f', 6));
    return versao;
}

QString TVEZuSAT::ExtrairLogs(QByteArray& log)
{
    const QString r = Executa("ExtrairLogs", [&] {
        QByteArray resposta;
        if (OnExtrairLogs)
            OnExtrairLogs(resposta);
        return resposta.isEmpty() ? sat_->ExtrairLogs() : resposta;
    });
    // log is assigned when the code reports success and a sixth field exists. The size test lets a
    // short answer through with log untouched, where CampoBase64 would throw.
    if (Resposta.codigoDeRetorno() == kLogsExtraidos && Resposta.RetornoLst().size() > 5)
        log = CampoBase64(Resposta.RetornoLst(), 5);
    return r;
}

QString TVEZuSAT::ExtrairLogs(QStringList& linhas)
{
    QByteArray log;
    const QString r = ExtrairLogs(log);
    // Repeats the test of the overload above, so linhas stays untouched when no log came. Both
    // line endings are accepted, and a final one adds an empty last line: "a\r\nb\n" gives "a",
    // "b" and "".
    if (Resposta.codigoDeRetorno() == kLogsExtraidos && Resposta.RetornoLst().size() > 5)
        linhas = QString::fromUtf8(log).split(QRegularExpression(QStringLiteral("\\r?\\n")));
    return r;
}

QString TVEZuSAT::ExtrairLogs(const QString& NomeArquivo)
{
    if (NomeArquivo.trimmed().isEmpty())
        throw EVEZuSATErro("Nome para Arquivo de Log não especificado");
    QByteArray log;
    const QString r = ExtrairLogs(log);
    // The file is created or overwritten when the answer carried a log; otherwise an existing one
    // is left alone.
    if (Resposta.codigoDeRetorno() == kLogsExtraidos && Resposta.RetornoLst().size() > 5)
        Grava(NomeArquivo, log, "  Gravando Log do SAT: ");
    return r;
}

// Takes the sale's XML from the seventh field when the answer reports an issued sale. A different
// code leaves CFe as it was.
void TVEZuSAT::DecodificaRetorno6000()
{
    if (Resposta.codigoDeRetorno() != kVendaEmitida)
        return;
    QByteArray xml = CampoBase64(Resposta.RetornoLst(), 6);
    // Text without a complete declaration gets one before it is parsed and saved.
    const qsizetype abre = xml.indexOf("<?");
    if (abre < 0 || xml.indexOf("?>", abre) < 0)
        xml.prepend("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // Loaded before the save, because the file's name and folder are worked out from the CFe's ID,
    // issuer and date.
    CFe.SetXMLString(xml);
    if (ConfigArquivos.SalvarCFe)
        Grava(CalcCFeNomeArq(ConfigArquivos.PastaCFeVenda(), QString(), QString(), ".xml"), xml,
            "  Gravando XML Venda recebido: ");
}

void TVEZuSAT::DecodificaRetorno7000()
{
    if (Resposta.codigoDeRetorno() != kCancelamentoEmitido)
        return;
    const QByteArray xml = CampoBase64(Resposta.RetornoLst(), 6);
    // Loaded first here too: the ID it brings names the file, in place of the cancelled key used
    // for the one sent.
    CFeCanc.SetXMLString(xml);
    if (ConfigArquivos.SalvarCFeCanc)
        Grava(CalcCFeCancNomeArq(ConfigArquivos.PastaCFeCancelamento(), QString(), QString(), ".xml"), xml,
            "  Gravando XML Cancelamento recebido: ");
}
