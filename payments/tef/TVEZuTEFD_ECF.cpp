// The component's side of the fiscal printer, of the operator messages and of the input block, all
// through its events.

#include "payments/tef/TVEZuTEFD.h"

#include "payments/tef/DialogosTef.h"
#include "payments/tef/EVEZuTEFErro.h"
#include "payments/tef/TVEZuInformacao.h"
#include "payments/tef/TVEZuTEFDClass.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"

#include <QCoreApplication>
#include <QEvent>

#include <cmath>

namespace {

// One letter per printer state. LiberaImpressora and FinalizarCupom branch on these letters, and
// EstadoECF refuses any other before a caller sees it.
const QString EstadosECF = QStringLiteral("CGLNOPRV");

} // namespace

// Only the first character of the event's answer counts, in either case: "livre" becomes L and is
// accepted, while "X" is refused with the list of valid letters.
QChar TVEZuTEFD::EstadoECF()
{
    const QString retorno = InfoECFAsString(ineEstadoECF);
    const QChar estado = retorno.isEmpty() ? QLatin1Char(' ') : retorno.at(0).toUpper();
    if (!EstadosECF.contains(estado))
        throw EVEZuTEFDECF(QStringLiteral("Retorno de \"OnInfoEcf( ineEstadoECF, Retorno )\" deve ser:\r\n"
                                          "\"L\" = Livre\r\n\"V\" = Venda de Itens\r\n"
                                          "\"P\" - Pagamento (ou SubTotal efetuado)\r\n"
                                          "\"C\" ou \"R\" - CDC ou Cupom Vinculado\r\n"
                                          "\"G\" ou \"R\" - Relatório Gerencial\r\n"
                                          "\"N\" - Recebimento Não Fiscal\r\n\"O\" - Outro"));
    return estado;
}

// Repeats the question until some text arrives, so callers never get an empty answer. The loop
// otherwise ends with an exception, either because the operator declines to go on after a handler
// error or because MaximoTentativas empty answers were counted.
QString TVEZuTEFD::InfoECFAsString(TVEZuTEFDInfoECF operacao)
{
    GravaLog(QStringLiteral("InfoECF: ") + NomeInfoECF(operacao));
    QString retorno;
    // A printer that keeps answering nothing is given up after a few questions.
    for (int vazias = 0; retorno.isEmpty();) {
        try {
            OnInfoECF(operacao, retorno);
        } catch (const std::exception& erro) {
            const QString mensagem = QString::fromUtf8(erro.what());
            GravaLog(QStringLiteral("   Erro: ") + mensagem);
            if (DoExibeMsg(opmYesNo, QStringLiteral("Impressora não responde.\r\nDeseja continuar ?")) != 6)
                throw EVEZuTEFDECF(mensagem);
            // A handler error does not raise vazias: on this path the operator, not the counter,
            // decides how long the printer is asked.
            continue;
        }
        if (retorno.isEmpty() && ++vazias >= MaximoTentativas) {
            const QString mensagem = QStringLiteral("Impressora não responde.");
            GravaLog(QStringLiteral("   Erro: ") + mensagem);
            DoExibeMsg(opmOK, mensagem);
            throw EVEZuTEFDECF(mensagem);
        }
    }
    GravaLog(QStringLiteral("    Ret: ") + retorno);
    return retorno;
}

double TVEZuTEFD::InfoECFAsDouble(TVEZuTEFDInfoECF operacao, double padrao)
{
    const double valor = NumeroDigitado(InfoECFAsString(operacao), padrao);
    // SemValorPadrao coming back means the text could not be read as a number and the caller gave
    // no default of its own.
    if (valor == SemValorPadrao)
        throw EVEZuTEFDECF(QStringLiteral("Erro na conversão do Valor Retornado de: OnInfoECF( ")
            + NomeInfoECF(operacao) + QLatin1Char(')'));
    // Amounts leave here in whole cents, so comparisons with 0 are not upset by smaller fractions:
    // 12.346 becomes 1234.6, then 1235, then 12.35.
    return std::round(valor * 100.0) / 100.0;
}

int TVEZuTEFD::ComandarECF(TVEZuTEFDOperacaoECF operacao)
{
    GravaLog(QStringLiteral(" ComandarECF: Oper: ") + NomeOperacaoECF(operacao));
    // The -1 stands until the handler writes something, which tells an operation it ignored (below
    // 0) from one that failed (0). Only a positive result reaches the caller. The other printer
    // events below use the same convention.
    int retorno = -1;
    OnComandaECF(operacao, &atual_->Resp(), retorno);
    if (retorno == 0)
        throw EVEZuTEFDECF(
            QStringLiteral("Erro ao executar Operação: [") + NomeOperacaoECF(operacao) + QLatin1Char(']'));
    if (retorno < 0)
        throw EVEZuTEFDECF(QStringLiteral("Operação [") + NomeOperacaoECF(operacao)
            + QStringLiteral("] não tratada em \"OnComandaECF\""));
    return retorno;
}

// Without OnComandaECFSubtotaliza the plain subtotal command is sent and descAcres reaches only
// the log. With it, the handler gets the amount and opeImprimePagamentos follows. FinalizarCupom
// passes TotalDesconto, so discounts of 5.00 arrive as -5.00.
void TVEZuTEFD::ECFSubtotaliza(double descAcres)
{
    GravaLog(QStringLiteral("ECFSubtotaliza: DescAcres: ") + FormatFloat(QStringLiteral("0.00"), descAcres));
    if (!OnComandaECFSubtotaliza) {
        ComandarECF(opeSubTotalizaCupom);
        return;
    }
    int retorno = -1;
    OnComandaECFSubtotaliza(descAcres, retorno);
    if (retorno < 0)
        throw EVEZuTEFDECF(QStringLiteral("\"OnComandaECFSubtotaliza\" não tratada"));
    if (retorno == 0)
        throw EVEZuTEFDECF(QStringLiteral("Erro ao executar \"OnComandaECFSubtotaliza\""));
    ComandarECF(opeImprimePagamentos);
}

void TVEZuTEFD::ECFPagamento(const QString& indice, double valor)
{
    GravaLog(QStringLiteral("ECFPagamento: Indice: ") + indice + QStringLiteral(" Valor: ")
        + FormatFloat(QStringLiteral("0.00"), valor));
    int retorno = -1;
    // With no handler set, retorno keeps its -1 and the next check throws, so a payment is never
    // skipped in silence.
    if (OnComandaECFPagamento)
        OnComandaECFPagamento(indice, valor, retorno);
    if (retorno < 0)
        throw EVEZuTEFDECF(QStringLiteral("\"OnComandaECFPagamento\" não tratada"));
    if (retorno == 0)
        throw EVEZuTEFDECF(QStringLiteral("Erro ao executar \"OnComandaECFPagamento\""));
}

void TVEZuTEFD::ECFAbreVinculado(const QString& coo, const QString& indice, double valor)
{
    GravaLog(QStringLiteral("ECFAbreVinculado: COO: ") + coo + QStringLiteral(" Indice: ") + indice
        + QStringLiteral(" Valor: ") + FormatFloat(QStringLiteral("0.00"), valor));
    int retorno = -1;
    OnComandaECFAbreVinculado(coo, indice, valor, retorno);
    if (retorno < 0)
        throw EVEZuTEFDECF(QStringLiteral("\"OnComandaECFAbreVinculado\" não tratado"));
    if (retorno == 0)
        throw EVEZuTEFDECF(QStringLiteral("Erro ao executar \"OnComandaECFAbreVinculado\""));
}

void TVEZuTEFD::ECFImprimeVia(TVEZuTEFDTipoRelatorio tipo, int via, const QStringList& imagem)
{
    GravaLog(QStringLiteral("ECFImprimeVia: ") + QString::number(via));
    int retorno = -1;
    OnComandaECFImprimeVia(tipo, via, imagem, retorno);
    if (retorno < 0)
        throw EVEZuTEFDECF(QStringLiteral("\"OnComandaECFImprimeVia\" não tratado"));
    if (retorno == 0)
        throw EVEZuTEFDECF(QStringLiteral("Erro ao executar \"OnComandaECFImprimeVia\""));
}

// Shows a message through OnExibeMsg and returns the handler's result, or 0 when there is no
// handler. Callers of opmYesNo take 6 as consent and anything else as refusal.
int TVEZuTEFD::DoExibeMsg(TVEZuTEFDOperacaoMensagem operacao, const QString& mensagem, bool manterTempoMinimo)
{
    GravaLog(QStringLiteral(" DoExibeMsg: Oper: ") + NomeOperacaoMensagem(operacao) + QStringLiteral(" Mensagem: ")
        + mensagem);
    // The customer's message has its own time mark, and every other operation shares the
    // operator's. A valid mark means the previous message must stay up for its minimum time before
    // this one replaces it.
    QDateTime& marca = operacao == opmExibirMsgCliente ? marcaCliente_ : marcaOperador_;
    if (marca.isValid())
        AguardarTempoMinimoDeExibicao(marca);
    const bool dialogo = operacao == opmOK || operacao == opmYesNo;
    if (dialogo || operacao == opmDestaqueVia)
        RestaurarFocoAplicacao();
    // A dialog needs the operator's input, so a lock in force is lifted around it and put back
    // afterwards. The decision is kept in a local because BloquearMouseTeclado overwrites
    // tecladoBloqueado_.
    const bool liberou = dialogo && tecladoBloqueado_;
    if (liberou)
        BloquearMouseTeclado(false);
    int resultado = 0;
    if (OnExibeMsg)
        OnExibeMsg(operacao, mensagem, resultado);
    if (liberou)
        BloquearMouseTeclado(true);
    // An invalid mark lets the next message appear at once.
    marca = manterTempoMinimo ? Agora() : QDateTime();
    return resultado;
}

void TVEZuTEFD::DoExibeQRCode(const QString& dados)
{
    if (OnExibeQRCode)
        OnExibeQRCode(dados);
    else
        DoExibeMsg(opmExibirMsgCliente, QStringLiteral("QRCODE=") + dados);
}

void TVEZuTEFD::AguardarTempoMinimoDeExibicao(const QDateTime& marca)
{
    for (;;) {
        // Counted in whole seconds from the mark, so time already spent elsewhere, such as on
        // printing, shortens the wait or removes it.
        const int passados = static_cast<int>(marca.secsTo(Agora()));
        if (passados >= EsperaMinimaMensagemFinal)
            break;
        GravaLog(QStringLiteral(" AguardarTempoMinimoDeExibicao: ") + QString::number(passados)
            + QStringLiteral(" segundos"));
        bool interromper = false;
        if (OnAguardaResp)
            OnAguardaResp(QStringLiteral("TempoMinimoMensagemFinal"), passados, interromper);
        EsperaProcessando(esperaSleep_);
    }
}

void TVEZuTEFD::BloquearMouseTeclado(bool bloqueia)
{
    // Recorded even when the handler does the locking itself, since DoExibeMsg relies on this flag
    // to know whether there is a lock to lift.
    tecladoBloqueado_ = bloqueia;
    GravaLog(QStringLiteral("BloquearMouseTeclado: ") + (bloqueia ? QStringLiteral("SIM") : QStringLiteral("NAO")));
    bool tratado = false;
    if (OnBloqueiaMouseTeclado)
        OnBloqueiaMouseTeclado(bloqueia, tratado);
    // Keys pressed during the lock are dropped before input is released, so they cannot answer the
    // next dialog.
    if (!bloqueia)
        LimparTeclado();
    if (!tratado)
        BloqueiaEntradaTef(bloqueia);
}

void TVEZuTEFD::LimparTeclado()
{
    bool tratado = false;
    if (OnLimpaTeclado)
        OnLimpaTeclado(tratado);
    if (tratado)
        return;
    // A null receiver makes Qt remove the queued events of this type for all objects of the
    // calling thread, not just for one window.
    QCoreApplication::removePostedEvents(nullptr, QEvent::KeyPress);
    QCoreApplication::removePostedEvents(nullptr, QEvent::KeyRelease);
}

void TVEZuTEFD::RestaurarFocoAplicacao()
{
    bool tratado = false;
    if (OnRestauraFocoAplicacao)
        OnRestauraFocoAplicacao(tratado);
    if (!tratado)
        TrazAplicacaoFrente();
}
