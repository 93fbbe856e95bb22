/*
 * Sends commands to the Integrador through comando_ and turns the answers into text fields or
 * typed objects. Generic commands are set up in NomeComponente, NomeMetodo and Parametros and go
 * through Enviar, which raises an exception on failure. The four payment messages go through
 * Troca, which returns an answer object and leaves the error to be read from ErroResposta and
 * ErroTimeout. Both paths draw a new session number and log the command masked.
 */
#include "sat/TVEZuIntegrador.h"

#include "fiscal/model/TGerador.h"
#include "platform/os/Relogio.h"
#include "sat/TMetodo.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

QString ComDelimitador(const QString& pasta)
{
    return pasta.endsWith(u'/') ? pasta : pasta + u'/';
}

// The secrets of a command, masked for the log: the validator's access key, the SAT's activation
// codes, the signature of the CNPJs and the application's signature inside a document.
QString MascaraChaveValidador(QString texto)
{
    // Three forms are covered: a named parameter with its value, a plain signAC element, and one
    // whose brackets are escaped because the document travels as parameter text. Groups 2, 5 and 8
    // hold the secret of each form.
    static const QRegularExpression segredos(
        QStringLiteral("(<Nome>\\s*(?:chaveAcessoValidador|codigoDeAtivacao|novoCodigo|confNovoCodigo|"
                       "assinaturaCNPJs)\\s*</Nome>\\s*<Valor>)([^<]*)(</Valor>)|(<signAC>)([^<]*)(</signAC>)|"
                       "(&lt;signAC&gt;)(.*?)(&lt;/signAC&gt;)"),
        QRegularExpression::CaseInsensitiveOption);
    QList<QRegularExpressionMatch> achados;
    for (QRegularExpressionMatchIterator it = segredos.globalMatch(texto); it.hasNext();)
        achados.prepend(it.next());
    // Goes from the last match to the first and puts in as many asterisks as characters, so the
    // positions of the matches still to be masked stay right.
    for (const QRegularExpressionMatch& m : achados)
        for (int grupo : { 2, 5, 8 })
            if (m.capturedLength(grupo) > 0)
                texto.replace(m.capturedStart(grupo), m.capturedLength(grupo), QString(m.capturedLength(grupo), u'*'));
    return texto;
}

} // namespace

TVEZuIntegrador::TVEZuIntegrador()
{
    comando_.PastaInput = "C:/Integrador/Input/";
    comando_.PastaOutput = "C:/Integrador/Output/";
    // The function holds this object's address, so the object must stay where it was built while
    // comando_ can log.
    comando_.Log = [this](const QString& linha) { DoLog(linha); };
}

void TVEZuIntegrador::SetPastaInput(const QString& pasta)
{
    comando_.PastaInput = ComDelimitador(pasta);
}

void TVEZuIntegrador::SetPastaOutput(const QString& pasta)
{
    comando_.PastaOutput = ComDelimitador(pasta);
}

void TVEZuIntegrador::Clear()
{
    numeroSessao_ = 0;
    NomeMetodo.clear();
    NomeComponente.clear();
    Parametros.clear();
}

void TVEZuIntegrador::SetNomeMetodo(const QString& nome, bool Homologacao)
{
    NomeMetodo = Homologacao ? "H" + nome : nome;
}

// Draws 0 to 999998 and lets the handler replace it. A handler's zero or negative number is
// dropped and the drawn one is used.
int TVEZuIntegrador::GerarNumeroSessao()
{
    const int sorteado = int(QRandomGenerator::global()->bounded(999999));
    int numero = sorteado;
    if (OnGetNumeroSessao)
        OnGetNumeroSessao(numero);
    numeroSessao_ = numero > 0 ? numero : sorteado;
    return numeroSessao_;
}

void TVEZuIntegrador::Falha(const QString& msg)
{
    DoLog("EIntegradorException: " + msg);
    throw EIntegradorException(msg);
}

// Sends the command set up in the public fields and returns the raw answer, with its parts in
// Respostas(). The session parameter added here stays in Parametros, so call Clear before setting
// up the next command.
QString TVEZuIntegrador::Enviar(bool AdicionarNumeroSessao)
{
    respostas_.clear();
    GerarNumeroSessao();
    if (AdicionarNumeroSessao)
        Parametros.prepend("numeroSessao=" + QString::number(numeroSessao_));

    TGerador gerador;
    TMetodo metodo(gerador);
    TParametro parametro(gerador);
    metodo.GerarMetodo(numeroSessao_, NomeComponente, NomeMetodo);
    for (const QString& item : std::as_const(Parametros)) {
        // Splits at the first "=", so "dados=a=b" gives the name "dados" and the value "a=b". An
        // item without one is a name with an empty value.
        const qsizetype igual = item.indexOf(u'=');
        const QString nome = igual < 0 ? item : item.left(igual);
        const QString valor = igual < 0 ? QString() : item.mid(igual + 1);
        // A value that already holds a CDATA section is written as it is; escaping it would turn
        // the section's marks into plain text.
        parametro.GerarParametro(nome, valor, !valor.contains("<![CDATA["));
    }
    metodo.FinalizarMetodo();
    const QString xml = gerador.ArquivoFormatoXML;

    if (NomeMetodo.isEmpty())
        Falha("NomeMetodo não definido");
    const QString nomeComando = NomeMetodo + "-" + Agora().toString("yyyyMMddHHmmss");
    DoLog("Sessão: " + QString::number(numeroSessao_) + ", Dados: " + MascaraChaveValidador(xml));
    QString resultado = comando_.EnviaComando(numeroSessao_, nomeComando, Timeout, xml);
    DoLog("Sessão: " + QString::number(numeroSessao_) + ", Resposta: " + resultado);
    if (resultado.isEmpty())
        Falha(comando_.Erro().isEmpty() ? QStringLiteral("Sem resposta do Integrador") : comando_.Erro());
    // Drops a leading backslash and quote, which would otherwise become part of the first field.
    if (resultado.startsWith("\\\""))
        resultado.remove(0, 2);
    respostas_ = resultado.split(u'|');
    return resultado;
}

QString TVEZuIntegrador::ConsultarNumeroSessaoIntegrador(int ANumeroSessao)
{
    DoLog("ConsultarNumeroSessaoIntegrador( " + QString::number(ANumeroSessao) + " )");
    // Clear drops the settings of the previous command. Enviar is then told not to add its own
    // number, because a numeroSessao parameter, the session being asked about, is already there.
    Clear();
    NomeComponente = "ConsultaNumeroSessao";
    NomeMetodo = "numeroSessao";
    Parametros << "numeroSessao=" + QString::number(ANumeroSessao);
    return Enviar(false);
}

// Writes the new session number into the caller's request, sends it and parses the last answer
// held by comando_. It does not throw on an empty answer: the object returned then has default
// fields, so the caller has to look at the error state. Respostas() is left as it was.
template <typename R, typename Q> std::unique_ptr<R> TVEZuIntegrador::Troca(const char* operacao, Q& pedido)
{
    auto resposta = std::make_unique<R>();
    pedido.Identificador = GerarNumeroSessao();
    const QString xml = QString::fromUtf8(pedido.AsXMLString());
    DoLog(QString::fromLatin1(operacao) + "( " + MascaraChaveValidador(xml) + " )");
    comando_.EnviaComando(numeroSessao_, QString::fromLatin1(operacao), Timeout, xml);
    resposta->SetXML(comando_.Resposta());
    return resposta;
}

std::unique_ptr<TRespostaPagamento> TVEZuIntegrador::EnviarPagamento(TEnviarPagamento& Pagamento)
{
    return Troca<TRespostaPagamento>("EnviarPagamento", Pagamento);
}

std::unique_ptr<TRespostaStatusPagamento> TVEZuIntegrador::EnviarStatusPagamento(TStatusPagamento& StatusPagamento)
{
    return Troca<TRespostaStatusPagamento>("EnviarStatusPagamento", StatusPagamento);
}

std::unique_ptr<TRespostaVerificarStatusValidador> TVEZuIntegrador::VerificarStatusValidador(
    TVerificarStatusValidador& AVerificarStatusValidador)
{
    return Troca<TRespostaVerificarStatusValidador>("VerificarStatusValidador", AVerificarStatusValidador);
}

std::unique_ptr<TRetornoRespostaFiscal> TVEZuIntegrador::RespostaFiscal(TRespostaFiscal& ARespostaFiscal)
{
    return Troca<TRetornoRespostaFiscal>("RespostaFiscal", ARespostaFiscal);
}

// The handler sees each line first and can set its flag to keep the line out of the file. A file
// that does not open loses the line without raising an error.
void TVEZuIntegrador::DoLog(const QString& texto)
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
