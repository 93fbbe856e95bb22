/*
 * Plays a TEF manager that talks through files: it takes Req/IntPos.001 and answers in Resp with
 * IntPos.sts and, for transactions, IntPos.001. It has no thread; it stands in as the program's
 * clock, so each wait goes to the test clock and then gives Processa a turn. Requests are checked
 * as they are taken, and complaints are collected for the test. A transaction uses up the next
 * script in the queue, and its outputs are scheduled by the test clock.
 */
#include "tests/fakes/tef/TGerenciadorTefFalso.h"

#include "platform/os/CodePage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

namespace {

// Only these commands use up a script and a number; the others get just an acknowledgement.
const QStringList ComandosTransacao { QStringLiteral("CRT"), QStringLiteral("CARTDIGI"), QStringLiteral("DOTZ"),
    QStringLiteral("CEL"), QStringLiteral("ADM"), QStringLiteral("CHQ") };

// A byte pair that only UTF-8 text would hold (an accented letter encoded in two bytes).
bool PareceUtf8(const QByteArray& bytes)
{
    // "é" is C3 A9 in UTF-8 and matches, but the single byte E9 in Windows-1252, which is outside
    // the first range. It is a heuristic: two Windows-1252 characters with such codes side by side
    // would match too.
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        if (a >= 0xC2 && a <= 0xDF && b >= 0x80 && b <= 0xBF)
            return true;
    }
    return false;
}

// With a key of 7 characters the value starts at position 10, the position TomaRequisicao cuts at.
QString Linha(const QString& chave, const QString& valor)
{
    return chave + QStringLiteral(" = ") + valor;
}

} // namespace

// The test clock is held by reference and put back by the destructor, so it must outlive this
// object.
TGerenciadorTefFalso::TGerenciadorTefFalso(TRelogio& relogio, const QString& pasta)
    : relogio_(relogio)
    , pasta_(QDir(pasta).absolutePath() + QLatin1Char('/'))
{
    QDir().mkpath(pasta_ + QStringLiteral("Req"));
    QDir().mkpath(pasta_ + QStringLiteral("Resp"));
    DefineRelogio(this);
}

TGerenciadorTefFalso::~TGerenciadorTefFalso()
{
    DefineRelogio(&relogio_);
}

QDateTime TGerenciadorTefFalso::Agora()
{
    return relogio_.Agora();
}

void TGerenciadorTefFalso::Espera(int milissegundos)
{
    relogio_.Espera(milissegundos);
    // Runs after the wait, so that outputs falling due during it are on disk when the caller looks
    // again.
    Processa();
}

void TGerenciadorTefFalso::EsperaProcessando(int milissegundos)
{
    relogio_.EsperaProcessando(milissegundos);
    Processa();
}

void TGerenciadorTefFalso::Programa(TComportamento comportamento)
{
    TRoteiro roteiro;
    roteiro.Comportamento = comportamento;
    Programa(roteiro);
}

// Leaves the manager stopped until its program is run. The file put in the program's place is a
// script that writes a marker beside itself, as in "ClientSitef.exe.iniciado", and Processa
// watches for that marker. An old marker is removed first, or an earlier start would count as this
// one.
void TGerenciadorTefFalso::Para(const QString& programa)
{
    parado_ = true;
    marcaInicio_ = pasta_ + programa + QStringLiteral(".iniciado");
    QFile::remove(marcaInicio_);
    QFile script(pasta_ + programa);
    if (script.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        script.write("#!/bin/sh\necho iniciado > \"$0.iniciado\"\n");
        script.close();
        // Without the execute permission the file could not be started as a program.
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

void TGerenciadorTefFalso::DefineAtrasos(int acknowledgement, int resposta)
{
    // Milliseconds, each counted from the output queued before it, as Agenda does.
    atrasoSts_ = acknowledgement;
    atrasoResposta_ = resposta;
}

QStringList TGerenciadorTefFalso::Comandos() const
{
    QStringList comandos;
    for (const TRequisicao& requisicao : requisicoes_)
        comandos << requisicao.Comando;
    return comandos;
}

void TGerenciadorTefFalso::Processa()
{
    if (parado_) {
        if (!QFileInfo::exists(marcaInicio_)) {
            // Only an activation follows a start; any other request waits for a running manager.
            QFile pedido(pasta_ + QStringLiteral("Req/IntPos.001"));
            if (!pedido.open(QIODevice::ReadOnly) || !pedido.readAll().startsWith("000-000 = ATV"))
                return;
            // A program started by the terminal runs on its own time: give it a moment of the real clock.
            QElapsedTimer espera;
            espera.start();
            while (!QFileInfo::exists(marcaInicio_) && espera.elapsed() < 3000)
                QThread::msleep(5);
            if (!QFileInfo::exists(marcaInicio_))
                return;
        }
        // The activation is still in Req and is taken by the steps below.
        parado_ = false;
    }
    // Due outputs go first, and a request is taken only with the queue empty, so the answers to
    // two requests do not mix. The second pass writes at once what was scheduled without delay.
    EscreveSaidasVencidas();
    if (saidas_.isEmpty())
        TomaRequisicao();
    EscreveSaidasVencidas();
}

void TGerenciadorTefFalso::EscreveSaidasVencidas()
{
    // Each output is timed from the one before, so the first that is not due ends the loop.
    while (!saidas_.isEmpty() && saidas_.first().Quando <= relogio_.Agora()) {
        const TSaida saida = saidas_.takeFirst();
        Escreve(saida.Arquivo, saida.Texto);
    }
}

void TGerenciadorTefFalso::Agenda(int atraso, const QString& arquivo, const QString& texto)
{
    // Delays add up: from an empty queue at 10:00:00.000, delays of 100 and 500 fall at .100 and
    // .600, which keeps the acknowledgement ahead of the answer.
    const QDateTime base = saidas_.isEmpty() ? relogio_.Agora() : saidas_.last().Quando;
    saidas_.append({ base.addMSecs(atraso), arquivo, texto });
}

void TGerenciadorTefFalso::Escreve(const QString& arquivo, const QString& texto)
{
    // Written beside and renamed, so that the program never reads half a file.
    const QString destino = pasta_ + QStringLiteral("Resp/") + arquivo;
    QFile temporario(destino + QStringLiteral(".tmp"));
    if (!temporario.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    temporario.write(ParaWindows1252(texto));
    temporario.close();
    // QFile::rename does not replace an existing file, so an answer still there has to go first.
    QFile::remove(destino);
    QFile::rename(destino + QStringLiteral(".tmp"), destino);
}

void TGerenciadorTefFalso::TomaRequisicao()
{
    const QString caminho = pasta_ + QStringLiteral("Req/IntPos.001");
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        // The confirmation left alone was taken back by the program.
        ignorando_ = false;
        return;
    }
    TRequisicao requisicao;
    requisicao.Bytes = arquivo.readAll();
    arquivo.close();
    const QString texto = DeWindows1252(requisicao.Bytes);
    for (const QString& linha : texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // "003-000 = 1050" gives the key "003-000" and the value "1050". Chaves keeps order and
        // repeats for Verifica, while Campos keeps the first value of a repeated key.
        const QString chave = linha.left(7);
        requisicao.Chaves << chave;
        if (!requisicao.Campos.contains(chave))
            requisicao.Campos.insert(chave, linha.mid(10));
    }
    requisicao.Comando = requisicao.Campos.value(QStringLiteral("000-000"));
    requisicao.Documento = requisicao.Campos.value(QStringLiteral("001-000")).toInt();

    const bool confirmacao = requisicao.Comando == QLatin1String("CNF") || requisicao.Comando == QLatin1String("NCN");
    // An ignored confirmation stays in Req and is met again at the following waits; ignorando_
    // makes these meetings count once. With the counter at 1, the first CNF lowers it to 0 and is
    // left alone until a turn finds the file gone; the next CNF is taken.
    if (confirmacao && (ignorando_ || confirmacoesIgnoradas_ > 0)) {
        if (!ignorando_)
            --confirmacoesIgnoradas_;
        ignorando_ = true;
        return;
    }
    QFile::remove(caminho);
    requisicoes_.append(requisicao);
    Verifica(requisicao);
    // Called before the script and the delays are read, so what it changes still applies to this
    // request.
    if (aoReceber_)
        aoReceber_(requisicao);

    const QString sts = Linha(QStringLiteral("000-000"), requisicao.Comando) + QStringLiteral("\r\n")
        + Linha(QStringLiteral("001-000"), QString::number(requisicao.Documento)) + QStringLiteral("\r\n")
        + QStringLiteral("999-999 = 0\r\n");
    // Confirmations are noted by their 012-000 field, CNF and NCN in separate lists, and get no
    // answer file.
    if (confirmacao) {
        (requisicao.Comando == QLatin1String("CNF") ? confirmadas_ : desfeitas_)
            << requisicao.Campos.value(QStringLiteral("012-000"));
        Agenda(atrasoSts_, QStringLiteral("IntPos.sts"), sts);
        return;
    }
    if (!ComandosTransacao.contains(requisicao.Comando)) {
        Agenda(atrasoSts_, QStringLiteral("IntPos.sts"), sts);
        return;
    }

    const TRoteiro roteiro = roteiros_.isEmpty() ? TRoteiro() : roteiros_.takeFirst();
    const QString valor = requisicao.Campos.value(QStringLiteral("003-000"));
    // Number 7 becomes "000007". It is spent even when the script then sends no answer.
    const QString nsu = QString::number(proximoNsu_++).rightJustified(6, QLatin1Char('0'));
    // The cases that return send no answer file; those that break go on to the right answer below.
    switch (roteiro.Comportamento) {
    case TComportamento::ComandoErrado: {
        // A CRT is acknowledged as if it had been an ATV, and no answer follows.
        QString errado = sts;
        errado.replace(QStringLiteral("000-000 = ") + requisicao.Comando, QStringLiteral("000-000 = ATV"));
        Agenda(atrasoSts_, QStringLiteral("IntPos.sts"), errado);
        return;
    }
    case TComportamento::Silencio:
        Agenda(atrasoSts_, QStringLiteral("IntPos.sts"), sts);
        return;
    // For document 42 the first answer says 43, and the one for 42 follows 2000 ms later.
    case TComportamento::IdErrado:
        Agenda(atrasoSts_, QStringLiteral("IntPos.sts"), sts);
        Agenda(atrasoResposta_, QStringLiteral("IntPos.001"),
            TextoResposta(requisicao.Comando, requisicao.Documento + 1, valor, roteiro, nsu));
        break;
    case TComportamento::Aprova:
    case TComportamento::Recusa:
        Agenda(atrasoSts_, QStringLiteral("IntPos.sts"), sts);
        break;
    }
    ultimaResposta_ = TextoResposta(requisicao.Comando, requisicao.Documento, valor, roteiro, nsu);
    // After a wrong answer the manager writes the right one once the program has removed it.
    Agenda(roteiro.Comportamento == TComportamento::IdErrado ? 2000 : atrasoResposta_, QStringLiteral("IntPos.001"),
        ultimaResposta_);
}

// Collects every complaint instead of stopping at the first, each opening with command and
// document, as in "CRT 42: ". The request is answered all the same.
void TGerenciadorTefFalso::Verifica(const TRequisicao& requisicao)
{
    const QByteArray& bytes = requisicao.Bytes;
    const QString quem
        = requisicao.Comando + QLatin1Char(' ') + QString::number(requisicao.Documento) + QStringLiteral(": ");
    // Equal counts mean that no LF stands alone: "a\nb\r\n" has two LF but one CR LF, and is
    // reported.
    if (!bytes.endsWith("\r\n") || bytes.count('\n') != bytes.count("\r\n"))
        erros_ << quem + QStringLiteral("lines must end with CR LF");
    if (PareceUtf8(bytes))
        erros_ << quem + QStringLiteral("text is not Windows-1252");
    static const QRegularExpression formato(QStringLiteral("^\\d{3}-\\d{3} = .*$"));
    const QString texto = DeWindows1252(bytes);
    for (const QString& linha : texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (!formato.match(linha).hasMatch())
            erros_ << quem + QStringLiteral("malformed line: ") + linha;
    }
    // Order matters here, so the key list is used and not Campos.
    const QStringList& chaves = requisicao.Chaves;
    if (chaves.size() < 3 || chaves.first() != QLatin1String("000-000") || chaves.at(1) != QLatin1String("001-000"))
        erros_ << quem + QStringLiteral("000-000 and 001-000 must come first");
    if (!texto.endsWith(QStringLiteral("999-999 = 0\r\n")))
        erros_ << quem + QStringLiteral("999-999 = 0 must come last");
    // Tested as text, because toInt turns a missing or malformed number into 0.
    static const QRegularExpression numero(QStringLiteral("^\\d{1,10}$"));
    if (!numero.match(requisicao.Campos.value(QStringLiteral("001-000"))).hasMatch())
        erros_ << quem + QStringLiteral("no document number");
    QStringList exigidos;
    if (requisicao.Comando == QLatin1String("CRT") || requisicao.Comando == QLatin1String("CARTDIGI"))
        exigidos = { QStringLiteral("003-000"), QStringLiteral("004-000") };
    else if (requisicao.Comando == QLatin1String("CNF") || requisicao.Comando == QLatin1String("NCN"))
        exigidos = { QStringLiteral("010-000"), QStringLiteral("012-000"), QStringLiteral("027-000") };
    for (const QString& chave : exigidos) {
        if (!requisicao.Campos.contains(chave))
            erros_ << quem + QStringLiteral("missing ") + chave;
    }
    // Takes "1050", "10,50" and "10.50"; reports "10,5", "1.050,00" and an empty amount. A request
    // without the field is not reported here.
    static const QRegularExpression valor(QStringLiteral("^\\d+([.,]\\d{2})?$"));
    if (requisicao.Campos.contains(QStringLiteral("003-000"))
        && !valor.match(requisicao.Campos.value(QStringLiteral("003-000"))).hasMatch())
        erros_ << quem + QStringLiteral("bad amount ") + requisicao.Campos.value(QStringLiteral("003-000"));
}

// Fields are kept as ordered pairs until the end, so that the script can change them before they
// become text. Every behaviour but Recusa builds an approval, which is what IdErrado needs for
// both of its answers.
QString TGerenciadorTefFalso::TextoResposta(
    const QString& comando, int documento, const QString& valor, const TRoteiro& roteiro, const QString& nsu)
{
    const bool aprovada = roteiro.Comportamento != TComportamento::Recusa;
    QList<QPair<QString, QString>> campos { { QStringLiteral("000-000"), comando },
        { QStringLiteral("001-000"), QString::number(documento) } };
    if (!valor.isEmpty())
        campos.append({ QStringLiteral("003-000"), valor });
    campos.append({ QStringLiteral("009-000"), aprovada ? QStringLiteral("0") : QStringLiteral("5") });
    if (aprovada) {
        campos.append({ QStringLiteral("010-000"), roteiro.Rede });
        campos.append({ QStringLiteral("010-001"), roteiro.CodRede });
        campos.append({ QStringLiteral("010-004"), QStringLiteral("401178") });
        campos.append({ QStringLiteral("010-005"), QStringLiteral("1234") });
        campos.append({ QStringLiteral("011-000"), QString::number(roteiro.TipoCartao) });
        campos.append({ QStringLiteral("012-000"), nsu });
        campos.append({ QStringLiteral("013-000"), QStringLiteral("A") + nsu });
        campos.append({ QStringLiteral("027-000"), QStringLiteral("F") + nsu });
        campos.append({ QStringLiteral("028-000"), QString::number(roteiro.LinhasCupom) });
        for (int i = 1; i <= roteiro.LinhasCupom; ++i)
            campos.append({ QStringLiteral("029-%1").arg(i, 3, 10, QLatin1Char('0')),
                QStringLiteral("\"COMPROVANTE %1 LINHA %2\"").arg(nsu).arg(i) });
    }
    const QString mensagem = !roteiro.Mensagem.isEmpty() ? roteiro.Mensagem
        : aprovada                                       ? QStringLiteral("TRANSAÇÃO APROVADA")
                                                         : QStringLiteral("TRANSAÇÃO NEGADA");
    campos.append({ QStringLiteral("030-000"), mensagem });
    // The script's own fields win: a key already there has its value replaced in place, and a new
    // one is appended after 030-000.
    for (auto extra = roteiro.Campos.cbegin(); extra != roteiro.Campos.cend(); ++extra) {
        bool trocado = false;
        for (auto& campo : campos) {
            if (campo.first == extra.key()) {
                campo.second = extra.value();
                trocado = true;
            }
        }
        if (!trocado)
            campos.append({ extra.key(), extra.value() });
    }
    QString texto;
    for (const auto& campo : campos) {
        // Empty values are left out, so a script can remove a field by giving it an empty text:
        // "012-000" set to "" yields an approval without that line.
        if (!campo.second.isEmpty())
            texto += Linha(campo.first, campo.second) + QStringLiteral("\r\n");
    }
    return texto + QStringLiteral("999-999 = 0\r\n");
}
