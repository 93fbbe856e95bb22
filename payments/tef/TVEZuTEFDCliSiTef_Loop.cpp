// The interactive functions of the pinpad client: the start, and the loop in which the library asks
// for what it needs (menus, fields, questions, messages) and hands over the fields of the
// transaction.

#include "payments/tef/TVEZuTEFDCliSiTef.h"

#include "payments/tef/EVEZuTEFErro.h"
#include "payments/tef/TVEZuTEFD.h"
#include "payments/tef/TVEZuTEFDRespCliSiTef.h"
#include "platform/os/CodePage.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"

#include <QFile>

#include <cmath>

namespace {

// A message of the library with its line marks as line breaks.
QString Quebras(QString texto)
{
    // Two marks count as a line break: "@" and the two characters slash and n. "A@B/nC" becomes
    // three lines, and the receipt printing in the loop relies on this when it splits the text at
    // each line break.
    return texto.replace(QLatin1Char('@'), QLatin1Char('\n')).replace(QStringLiteral("/n"), QStringLiteral("\n"));
}

// These commands must match the group of input cases in the loop. An input command handled there
// but absent here would have its answer written to the log as typed.
bool EntradaDeCampo(int comando)
{
    return comando == 30 || comando == 31 || comando == 34 || comando == 35 || comando == 41;
}

// What the log shows of an answer: what was typed at a field prompt only as its length.
QString AnswerNoLog(const QString& resposta, bool digitadaEmCampo)
{
    // "1234" is logged as "****", so the length stays visible. An empty answer stays empty, and
    // answers that did not come from a field prompt, such as a menu choice, are shown as they are.
    return digitadaEmCampo && !resposta.isEmpty() ? QString(resposta.size(), QLatin1Char('*')) : resposta;
}

} // namespace

// Sends the start to the library and then records what was asked under field 899 of the response.
// It does not run the loop: the caller goes on to ContinuarFuncaoInterativa when the status is
// 10000.
int TVEZuTEFDCliSiTef::IniciarFuncaoInterativa(
    int funcao, const QString& nomeOperacao, double valor, const QByteArray& documento, const QByteArray& restricoes)
{
    if (!API().Inicializada())
        throw EVEZuTEFDErro(QStringLiteral("CliSiTEF não inicializado"));
    QByteArray doc = documento;
    // The document comes from the argument, then from DocumentoFiscal, then from the clock: at
    // 14:05:09 it is "140509".
    if (doc.isEmpty())
        doc = DocumentoFiscal.isEmpty() ? FormatDateTime(QStringLiteral("hhnnss"), Agora()).toLatin1()
                                        : DocumentoFiscal;
    Req().SetDocumentoVinculado(QString::fromLatin1(doc));
    Req().SetValorTotal(valor);
    // The flag stays set while ContinuarFuncaoInterativa runs, so a handler called from the loop
    // cannot start a second function inside the first.
    if (AguardandoResposta)
        throw EVEZuTEFDErro(QStringLiteral("Requisição anterior não concluida"));
    QByteArray restricao = restricoes;
    // contains() is a substring test and is true for an empty name, hence the separate isEmpty
    // check. The option is added for CRT and CHQ only, and not twice when the caller already
    // passed it.
    if (!restricao.contains("{TipoTratamento=4}") && QStringLiteral("CRT,CHQ").contains(nomeOperacao)
        && !nomeOperacao.isEmpty() && TrataDescontos())
        restricao += "{TipoTratamento=4}";
    iniciouRequisicao_ = true;
    // Date and time are taken from one instant, so a start at midnight cannot pair the old date
    // with the new hour.
    const QDateTime quando = DataHoraFiscal.isValid() ? DataHoraFiscal : Agora();
    const QByteArray data = FormatDateTime(QStringLiteral("yyyymmdd"), quando).toLatin1();
    const QByteArray hora = FormatDateTime(QStringLiteral("hhnnss"), quando).toLatin1();
    const QByteArray valorTexto = FormatFloat(QStringLiteral(",0.00"), valor).toLatin1();
    documentosProcessados_.clear();
    GravaLog(QStringLiteral("*** IniciaFuncaoSiTefInterativo. Modalidade: ") + QString::number(funcao)
        + QStringLiteral(" Valor: ") + QString::fromLatin1(valorTexto) + QStringLiteral(" Documento: ")
        + QString::fromLatin1(doc) + QStringLiteral(" Data: ") + QString::fromLatin1(data) + QStringLiteral(" Hora: ")
        + QString::fromLatin1(hora) + QStringLiteral(" Operador: ") + QString::fromLatin1(Operador)
        + QStringLiteral(" Restricoes: ") + QString::fromLatin1(restricao));
    const int status = API().IniciaFuncaoSiTefInterativo(funcao, valorTexto, doc, data, hora, Operador, restricao);
    TVEZuTEFDRespCliSiTef& resposta = RespCliSiTef();
    // Clearing must come before the 899 fields are written, or they would be lost. The loop reads
    // 899/102 back at its end to know which document to finish.
    resposta.Clear();
    IDSeq += 1;
    resposta.Conteudo.GravaInformacao(899, 100, nomeOperacao);
    resposta.Conteudo.GravaInformacao(899, 101, QString::number(IDSeq));
    resposta.Conteudo.GravaInformacao(899, 102, QString::fromLatin1(doc));
    // The value is kept in cents and rounded, not truncated: 19.99 * 100 can come out just under
    // 1999 in floating point, and truncation would store 1998.
    resposta.Conteudo.GravaInformacao(899, 103, QString::number(std::llround(valor * 100.0)));
    resposta.TipoGP = gpCliSiTef;
    return status;
}

// Each round sends the previous answer, receives a command with its text, and prepares the next
// answer. The loop lasts while the status is 10000. Without imprimirComprovantes, and unless a
// wait was interrupted in a way that asks for undoing, nothing is finalized here and that is left
// to the caller.
int TVEZuTEFDCliSiTef::ContinuarFuncaoInterativa(bool imprimirComprovantes)
{
    iniciouRequisicao_ = true;
    cancelamento_ = false;
    reimpressao_ = false;
    arqBackUp_.clear();
    QString resposta;
    QString titulo;
    int continua = 0;
    bool interromper = false;
    bool desfazer = false;
    bool campo107 = false;
    bool respostaDeCampo = false;
    TVEZuTEFDRespCliSiTef& resp = RespCliSiTef();
    TVEZuTEFD& dono = Dono();
    AguardandoResposta = true;
    dono.BloquearMouseTeclado(true);
    // An error of a handler leaves the loop with the input released; the backup stays.
    struct TFimLaco {
        TVEZuTEFDCliSiTef& Interface;
        ~TFimLaco()
        {
            Interface.AguardandoResposta = false;
            if (Interface.Dono().TecladoBloqueado())
                Interface.Dono().BloquearMouseTeclado(false);
        }
    } fim { *this };

    int status = 0;
    int comando = 0, codigoCampo = 0, minimo = 0, maximo = 0;
    bool impresso = false;
    bool gerencialAberto = false;
    do {
        GravaLog(QStringLiteral("ContinuaFuncaoSiTefInterativo, Chamando: Continua = ") + QString::number(continua)
            + QStringLiteral(" Buffer = ") + AnswerNoLog(resposta, respostaDeCampo));
        // The buffer works both ways: it carries the answer in and comes back with the library's
        // text.
        QByteArray buffer = ParaBiblioteca(resposta);
        status = API().ContinuaFuncaoSiTefInterativo(comando, codigoCampo, minimo, maximo, buffer, continua);
        // The code just sent is reset, so going back one menu applies to a single call.
        // interromper lives outside the loop instead, and keeps producing -1 below until something
        // clears it.
        continua = 0;
        QByteArray bruto = buffer;
        while (!bruto.isEmpty() && bruto.back() == ' ')
            bruto.chop(1);
        // The fields are kept as 8-bit text; a library that speaks UTF-8 is converted once.
        if (UsaUTF8)
            bruto = ParaWindows1252(QString::fromUtf8(bruto));
        // From here on, bruto is what gets stored as a field, while mensagem is the same text for
        // screens, menus and the log.
        const QString mensagem = DeWindows1252(bruto);
        resposta.clear();
        respostaDeCampo = false;
        bool voltarMenu = false;
        bool digitado = true;
        GravaLog(QStringLiteral("ContinuaFuncaoSiTefInterativo, Retornos: STS = ") + QString::number(status)
            + QStringLiteral(" ProximoComando = ") + QString::number(comando) + QStringLiteral(" TipoCampo = ")
            + QString::number(codigoCampo) + QStringLiteral(" Buffer = ") + mensagem + QStringLiteral(" Tam.Min = ")
            + QString::number(minimo) + QStringLiteral(" Tam.Max = ") + QString::number(maximo));
        if (status == 10000) {
            // The key includes the equals sign, so code 14 does not match a line "146=...". The
            // first matching line wins. It is only a starting value: a question or a valid menu
            // choice replaces it, and a field handler receives it in resposta and may change it.
            if (codigoCampo > 0) {
                const QString chave = QString::number(codigoCampo) + QLatin1Char('=');
                for (const QString& linha : Respostas) {
                    if (linha.startsWith(chave)) {
                        resposta = linha.mid(chave.size());
                        break;
                    }
                }
            }
            switch (comando) {
            case 0:
                // The field is stored before the reactions below, so CopiarResposta runs with it
                // already in the response.
                resp.GravaInformacao(codigoCampo, bruto);
                if (codigoCampo == 1 || codigoCampo == 133 || codigoCampo == 952) {
                    CopiarResposta(arqBackUp_);
                } else if (codigoCampo == 15 || codigoCampo == 25 || codigoCampo == 29)
                    resp.GravaInformacao(codigoCampo, QByteArrayLiteral("True"));
                else if (codigoCampo >= 56 && codigoCampo <= 58)
                    reimpressao_ = true;
                else if (codigoCampo == 107)
                    campo107 = true;
                else if (codigoCampo == 110)
                    cancelamento_ = true;
                if (imprimirComprovantes && (codigoCampo == 121 || codigoCampo == 122)) {
                    // Code 121 gives copy 1 and 122 gives copy 2. The report is opened once for
                    // both, and only 122 closes it and sets impresso, which decides at the end
                    // whether the transaction is confirmed.
                    const int via = codigoCampo - 120;
                    if (!gerencialAberto) {
                        dono.ComandarECF(opeAbreGerencial);
                        gerencialAberto = true;
                    } else {
                        dono.ComandarECF(opePulaLinhas);
                        dono.DoExibeMsg(opmDestaqueVia, QStringLiteral("Destaque a %1ª Via").arg(1));
                    }
                    dono.ECFImprimeVia(trGerencial, via, Quebras(mensagem).split(QLatin1Char('\n')));
                    if (codigoCampo == 122) {
                        dono.ComandarECF(opeFechaGerencial);
                        gerencialAberto = false;
                        impresso = true;
                    }
                }
                break;
            case 1:
                dono.DoExibeMsg(opmExibirMsgOperador, Quebras(mensagem), codigoCampo == 5005);
                break;
            case 2:
                dono.DoExibeMsg(opmExibirMsgCliente, Quebras(mensagem), codigoCampo == 5005);
                break;
            case 3:
                dono.DoExibeMsg(opmExibirMsgOperador, Quebras(mensagem));
                dono.DoExibeMsg(opmExibirMsgCliente, Quebras(mensagem));
                // campo107 stays set once field 107 has arrived, so later messages of this command
                // also offer an interruption. Stopping here also undoes the transaction, unlike
                // command 23, which only ends the function.
                if (campo107 && dono.OnAguardaResp) {
                    dono.OnAguardaResp(QStringLiteral("52"), 0, interromper);
                    if (interromper) {
                        continua = -1;
                        desfazer = true;
                    }
                }
                break;
            case 4:
                // The title is kept across rounds, until command 14 clears it, because the menu
                // that shows it arrives as a later command.
                titulo = mensagem;
                break;
            case 11:
                dono.DoExibeMsg(opmRemoverMsgOperador, QString());
                break;
            case 12:
                dono.DoExibeMsg(opmRemoverMsgCliente, QString());
                break;
            case 13:
                dono.DoExibeMsg(opmRemoverMsgOperador, QString());
                dono.DoExibeMsg(opmRemoverMsgCliente, QString());
                break;
            case 14:
                titulo.clear();
                break;
            case 20: {
                const int escolha
                    = dono.DoExibeMsg(opmYesNo, mensagem.isEmpty() ? QStringLiteral("CONFIRMA ?") : Quebras(mensagem));
                // Only a return of 6 answers "0"; anything else counts as a refusal and answers
                // "1".
                resposta = escolha == 6 ? QStringLiteral("0") : QStringLiteral("1");
                if (codigoCampo == 5013 && resposta == QLatin1String("1"))
                    interromper = false;
                break;
            }
            case 21: {
                // With "1:Crédito;2:Débito;" the empty last part is dropped, leaving two options.
                // Item 1 then answers "2", the text before the colon and not the index.
                const QStringList opcoes = mensagem.split(QLatin1Char(';'), Qt::SkipEmptyParts);
                int item = -1;
                // The input is released only while the handler runs, then blocked again. The
                // handler must be assigned, since calling an empty std::function throws.
                dono.BloquearMouseTeclado(false);
                OnExibeMenu(titulo, opcoes, item, voltarMenu);
                dono.BloquearMouseTeclado(true);
                if (!voltarMenu) {
                    // item starts at -1, so a handler that leaves it untouched cancels the
                    // function.
                    if (item < 0 || item >= opcoes.size())
                        digitado = false;
                    else
                        resposta = opcoes.at(item).section(QLatin1Char(':'), 0, 0);
                }
                break;
            }
            case 22:
                dono.DoExibeMsg(opmOK, mensagem.isEmpty() ? QStringLiteral("PRESSIONE <ENTER>") : Quebras(mensagem));
                break;
            case 23:
                if (dono.OnAguardaResp) {
                    dono.OnAguardaResp(QStringLiteral("23"), 0, interromper);
                    if (interromper)
                        continua = -1;
                }
                break;
            case 30:
            case 31:
            case 34:
            case 35:
            case 41: {
                const TVEZuTEFDCliSiTefOperacaoCampo tipo = comando == 31 ? tcCMC7
                    : comando == 34                                       ? tcDouble
                    : comando == 35                                       ? tcBarCode
                    : comando == 41                                       ? tcStringMask
                                                                          : tcString;
                dono.BloquearMouseTeclado(false);
                OnObtemCampo(mensagem, minimo, maximo, codigoCampo, tipo, resposta, digitado, voltarMenu);
                dono.BloquearMouseTeclado(true);
                respostaDeCampo = EntradaDeCampo(comando);
                if (comando == 30)
                    resp.GravaInformacao(codigoCampo, ParaBiblioteca(resposta));
                // A typed amount is parsed and rewritten with two decimals before it goes to the
                // library as the next answer.
                if (comando == 34)
                    resposta = FormatFloat(QStringLiteral(",0.00"), NumeroDigitado(resposta, 0.0));
                break;
            }
            case 50:
                dono.DoExibeQRCode(Quebras(mensagem));
                break;
            case 51:
                dono.DoExibeQRCode(QString());
                break;
            case 52:
                if (dono.OnAguardaResp) {
                    dono.OnAguardaResp(QStringLiteral("52"), 0, interromper);
                    if (interromper) {
                        continua = -1;
                        desfazer = true;
                    }
                }
                break;
            default:
                break;
            }
        } else
            GravaLog(
                QStringLiteral("*** ContinuaFuncaoSiTefInterativo, Finalizando: STS = ") + QString::number(status));

        // Going back (1) takes precedence over cancelling or interrupting (-1). With neither,
        // continua stays 0 and the function proceeds.
        if (voltarMenu)
            continua = 1;
        else if (!digitado || interromper)
            continua = -1;
        if ((voltarMenu && status == 10000) || !digitado) {
            dono.DoExibeMsg(opmRemoverMsgOperador, QString());
            dono.DoExibeMsg(opmRemoverMsgCliente, QString());
        }
    } while (status == 10000);

    // Reached with the report open when copy 121 was printed but 122 never came; closing it here
    // keeps it from staying open on the printer.
    if (gerencialAberto)
        dono.ComandarECF(opeFechaGerencial);
    // The backup is removed only on a normal end. An exception from a handler skips this line and
    // leaves the file in place.
    if (!arqBackUp_.isEmpty() && QFile::exists(arqBackUp_))
        QFile::remove(arqBackUp_);
    arqBackUp_.clear();
    // The document of the function, as the start recorded it.
    const QString documento = resp.LeInformacao(899, 102).AsString();
    if (desfazer)
        FinalizarTransacao(false, documento, QByteArray());
    if (dono.TecladoBloqueado())
        dono.BloquearMouseTeclado(false);
    if (LogDebug)
        GravaLog(resp.Conteudo.Texto(), true);
    resp.ConteudoToProperty();
    ultimoSTS_ = status;
    // Cleared here and not left to fim, whose destructor runs only on return, so the finalization
    // below already runs with no request pending.
    AguardandoResposta = false;
    if (imprimirComprovantes && !desfazer) {
        // The test on desfazer avoids finalizing twice. Confirmation depends on impresso: if the
        // loop ended after copy 121 alone, or with no receipt, the transaction is undone.
        FinalizarTransacao(impresso, documento, QByteArray());
        if (cancelamento_)
            dono.DoExibeMsg(opmOK,
                QStringLiteral(
                    "Transação TEF efetuada.\r\nFavor reimprimir último Cupom.\r\n%1\r\n(Para Cielo utilizar "
                    "os 6 últimos dígitos.)")
                    .arg(resp.NSU));
    }
    return status;
}
