/*
 * Sends a command to the integrator by dropping an XML file in an input folder, then polls an
 * output folder until a reply with the same session number turns up. EnviaComando drives the
 * exchange: it clears the previous result, writes the command, rewrites it while nobody collects
 * it, and extracts the returned text and any error. Failing to create or rename the file, or
 * getting no reply in time, ends in a logged exception.
 */
#include "sat/TComandoIntegrador.h"

#include "platform/os/Relogio.h"
#include "platform/security/VEZuValidador.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Lower limit in seconds: a timeout of 10 still waits 25.
constexpr int kEsperaMinima = 25;
constexpr int kReenvioSegundos = 5;
// Counts the retries after the first attempt, so a file is opened up to six times.
constexpr int kTentativasLeitura = 5;

bool EscreveArquivo(const QString& nome, const QString& texto)
{
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = texto.toUtf8();
    // Compares bytes, not characters, because an accented letter takes more than one byte in
    // UTF-8.
    return arquivo.write(bytes) == bytes.size();
}

} // namespace

// Never returns to the caller, so code after a call to it can rely on the condition it checked.
void TComandoIntegrador::Falha(const QString& msg)
{
    Registra("EComandoIntegradorException: " + msg);
    throw EComandoIntegradorException(msg);
}

QString TComandoIntegrador::EscreveComando(const QString& base, const QString& comando)
{
    const QString tmp = base + ".tmp";
    const QString xml = base + ".xml";
    Registra("Criando arquivo: " + tmp);
    EscreveArquivo(tmp, comando);
    if (!QFile::exists(tmp))
        Falha("Erro ao criar o arquivo: " + tmp);
    if (!PastaBackup.isEmpty()) {
        const QString pasta = QDir(PastaBackup).filePath(Agora().toString("yyyyMMdd"));
        QDir().mkpath(pasta);
        EscreveArquivo(QDir(pasta).filePath(QFileInfo(xml).fileName()), comando);
    }
    // The text is written under .tmp and renamed once complete, so a reader looking for .xml does
    // not pick up a half-written command.
    Registra("Renomeando arquivo: " + tmp + " para: " + xml);
    // QFile::rename does not overwrite, so a leftover file of the same name has to go first.
    QFile::remove(xml);
    if (!QFile::rename(tmp, xml))
        Falha("Erro ao renomear o arquivo: " + tmp + " para: " + xml);
    return xml;
}

QString TComandoIntegrador::ProcuraResposta(int numeroSessao)
{
    Registra(
        Agora().toString("dd/MM/yyyy hh:mm:ss") + " - AguardaArqResposta, sessao: " + QString::number(numeroSessao));
    const QDir saida(PastaOutput);
    const QStringList arquivos = saida.entryList({ "*.xml" }, QDir::Files, QDir::Name);
    // The list is taken before this pause, which gives files just being written time to be
    // finished. Later arrivals are seen on the next poll.
    Relogio().Espera(50);
    for (const QString& nome : arquivos) {
        const QString caminho = saida.filePath(nome);
        QString texto;
        for (int tentativa = 0; tentativa <= kTentativasLeitura; ++tentativa) {
            QFile arquivo(caminho);
            if (arquivo.open(QIODevice::ReadOnly)) {
                texto = QString::fromUtf8(arquivo.readAll());
                break;
            }
            if (tentativa < kTentativasLeitura)
                Relogio().Espera(500);
        }
        const QString identificador = TextoElementoIntegrador(texto, "Identificador");
        // Valor is read inside Identificador, so a Valor elsewhere in the reply cannot be taken
        // for the session number.
        const QString digitos = VEZuValidador::Digitos(TextoElementoIntegrador(identificador, "Valor"));
        if ((digitos.isEmpty() ? 0 : digitos.toInt()) == numeroSessao) {
            // Only the matching reply is consumed; those of other sessions stay in the folder.
            QFile::remove(caminho);
            return texto.trimmed();
        }
    }
    return QString();
}

QString TComandoIntegrador::EnviaComando(
    int numeroSessao, const QString& Nome, int TimeOutComando, const QString& Comando)
{
    erro_.clear();
    erroTimeout_ = false;
    resposta_.clear();
    cabecalho_.Clear();

    const QString base = QDir(PastaInput).filePath(Nome.toLower() + "-" + QString::number(numeroSessao));
    QString atual = EscreveComando(base, Comando);

    int espera = TimeOutComando > 0 ? TimeOutComando : Timeout;
    if (espera <= kEsperaMinima)
        espera = kEsperaMinima;
    const QDateTime inicio = Agora();
    const QDateTime limite = inicio.addSecs(espera);
    QDateTime reenvio = inicio.addSecs(kReenvioSegundos);

    QString resposta = ProcuraResposta(numeroSessao);
    QDateTime agora = Agora();
    while (resposta.isEmpty() && agora < limite) {
        Relogio().Espera(100);
        resposta = ProcuraResposta(numeroSessao);
        agora = Agora();
        // Sent at 10:00:00, an uncollected command is replaced just after 10:00:05 under a name
        // ending in, say, -100006. If the file is gone it has been collected, and the loop simply
        // keeps waiting.
        if (agora > reenvio) {
            reenvio = reenvio.addSecs(kReenvioSegundos);
            if (QFile::exists(atual)) {
                Registra("Apagando arquivo não processado: " + atual);
                QFile::remove(atual);
                atual = EscreveComando(base + "-" + agora.toString("HHmmss"), Comando);
            }
        }
    }
    // Runs before the timeout test, so an abandoned command is not left to be executed later.
    if (QFile::exists(atual)) {
        Registra("Apagando arquivo: " + atual);
        QFile::remove(atual);
    }
    if (resposta.isEmpty()) {
        // Must be set before Falha, which throws.
        erroTimeout_ = true;
        Falha("Sem Resposta do Integrador");
    }
    if (!PastaBackup.isEmpty()) {
        const QString pasta = QDir(PastaBackup).filePath(Agora().toString("yyyyMMdd"));
        QDir().mkpath(pasta);
        EscreveArquivo(QDir(pasta).filePath(Nome + "-resposta-" + QString::number(numeroSessao) + ".xml"), resposta);
    }
    Registra("RespostaIntegrador: " + resposta);
    resposta_ = resposta;
    cabecalho_.LerResposta(resposta);
    if (cabecalho_.Codigo == "EE")
        return resposta;
    QString texto = TextoElementoIntegrador(resposta, "retorno");
    if (texto.isEmpty())
        texto = TextoElementoIntegrador(resposta, "Resposta");
    static const QRegularExpression erro("<Erro(?:\\s[^>]*)?>.*?</Erro\\s*>",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = erro.match(resposta);
    if (m.hasMatch())
        erro_ = m.captured(0);
    // With neither a result nor an error element, the caller gets the whole reply. With an error
    // alone it gets empty text, and erro_ holds the element.
    if (texto.isEmpty() && !m.hasMatch())
        return resposta;
    return texto;
}
