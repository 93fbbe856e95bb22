/*
 * Uploads a file by FTP, fetches a text by HTTP GET and obtains the current time from a date-time
 * service. DataHoraServidor chains the other two routines: ConsultaUrl fetches the answer,
 * LeDataHoraRegional parses it, and the local clock takes over when either fails. A failed upload
 * raises an exception, while a failed GET is reported as the text "E", which callers must test
 * for.
 */
#include "core/ServicosNuvem.h"

#include "core/ConfigNuvem.h"
#include "core/EFalhaTransferencia.h"
#include "core/Mensagens.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteFtp.h"
#include "platform/net/TTransporteHttp.h"
#include "platform/os/Relogio.h"

#include <QFileInfo>
#include <QRegularExpression>

bool EnviaArquivoFTP(
    const QString& host, const QString& user, const QString& password, const QString& remoto, const QString& local)
{
    // Settled before any connection, so a missing file is told by the result and not by the
    // exception.
    if (!QFileInfo(local).isFile())
        return false;
    TEnvioFtp envio;
    envio.Host = host;
    envio.Usuario = user;
    envio.Senha = password;
    envio.Remoto = remoto;
    envio.Local = local;
    envio.Tls.PacoteCa = ConfigFtpDanfe().PacoteCa;
    const TRespostaFtp resposta = EnviaFtp(envio);
    if (resposta.Falhou())
        throw EFalhaTransferencia(resposta.TextoErro);
    return true;
}

QString ConsultaUrl(const QString& URL, bool mostraErros)
{
    TRequisicaoHttp requisicao;
    requisicao.Metodo = "GET";
    requisicao.Url = URL;
    requisicao.Cabecalhos.push_back({ "Content-Type", "application/json" });
    requisicao.TempoLimiteLeitura = 5000;
    const TRespostaHttp resposta = ExecutaHttp(requisicao);
    QString erro;
    if (resposta.Falhou())
        erro = resposta.TextoErro;
    else if (resposta.Status < 200 || resposta.Status >= 300)
        erro = QStringLiteral("HTTP/1.1 ") + QString::number(resposta.Status) + QLatin1Char(' ') + resposta.TextoStatus;
    else
        return resposta.CorpoTexto();
    if (mostraErros)
        MensagemInfo(QStringLiteral("Erro ao comunicar com o servidor: \r\n") + erro);
    return QStringLiteral("E");
}

bool LeDataHoraRegional(const QString& texto, QDateTime& momento)
{
    // Day, month, year, then an optional time whose seconds are optional too; an hour without
    // minutes does not match. Only the shape is checked here, the ranges further down.
    static const QRegularExpression formato(QStringLiteral(
        "^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4}|\\d{2})(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
    const QRegularExpressionMatch lido = formato.match(texto);
    if (!lido.hasMatch())
        return false;
    int ano = lido.captured(3).toInt();
    if (lido.captured(3).size() == 2) {
        // Two digits: the year within fifty years of today.
        const int inicio = Hoje().year() - 50;
        // With today in 2026, `inicio` is 1976 and the base century 1900: "76" gives 1976, while
        // "75" gives 1975, below `inicio`, and so becomes 2075.
        ano += inicio - inicio % 100;
        if (ano < inicio)
            ano += 100;
    }
    const QDate data(ano, lido.captured(2).toInt(), lido.captured(1).toInt());
    // Seconds that were not written are captured as an empty text, which toInt turns into 0.
    const QTime hora = lido.captured(4).isEmpty()
        ? QTime(0, 0)
        : QTime(lido.captured(4).toInt(), lido.captured(5).toInt(), lido.captured(6).toInt());
    if (!data.isValid() || !hora.isValid())
        return false;
    // Set only on success; a rejected text leaves the caller's value untouched.
    momento = QDateTime(data, hora);
    return true;
}

QDateTime DataHoraServidor()
{
    const QString resposta = ConsultaUrl(EnderecoDataHora(), false);
    QDateTime momento;
    // Ten characters of date, a space and eight of time make 19; the pattern is anchored at the
    // end, so anything further would make it fail.
    if (resposta != QLatin1String("E") && LeDataHoraRegional(resposta.left(19), momento))
        return momento;
    return Agora();
}
