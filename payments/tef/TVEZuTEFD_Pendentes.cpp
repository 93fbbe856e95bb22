// The answers that wait to be paid, printed and confirmed on the fiscal printer: confirming,
// cancelling and removing them, grouping them by payment, finishing the receipt and printing their
// receipts.

#include "payments/tef/EVEZuTEFErro.h"
#include "payments/tef/TVEZuTEFD.h"
#include "payments/tef/TVEZuTEFDClass.h"
#include "platform/os/Relogio.h"

#include <QFile>

#include <algorithm>

namespace {

const QString PerguntaImpressao = QStringLiteral("Erro na impressão.\r\nDeseja tentar novamente ?");

// The NSUs of the answers as one text for the operator.
QString ListaNsus(const QStringList& nsus)
{
    QString texto;
    // Each entry brings its own line break, so the result can be appended straight to a sentence,
    // and an empty list adds nothing.
    for (const QString& nsu : nsus)
        texto += QStringLiteral("\r\nNSU: ") + nsu;
    return texto;
}

} // namespace

// Sends the confirmation of each pending answer through the interface it belongs to. With
// apagarRespostasPendentes it also deletes the answer's files and empties the list. With false
// both are kept, so that ImprimirTransacoesPendentes can confirm first and still print. An answer
// that keeps failing does not stop the others; its NSU is reported at the end.
void TVEZuTEFD::ConfirmarTransacoesPendentes(bool apagarRespostasPendentes)
{
    GravaLog(QStringLiteral("ConfirmarTransacoesPendentes"));
    QStringList naoConfirmadas;
    int falhas = 0;
    for (int i = 0; i < pendentes_.Count();) {
        TVEZuTEFDResp& resposta = *pendentes_.Item(i);
        try {
            SelecionaInterfaceDe(resposta);
            // The flag is set right after CNF succeeds, so a retry caused by a later step, or a
            // second call of this method, does not confirm the same answer twice.
            if (!resposta.CNFEnviado) {
                atual_->CNF(resposta.Rede, resposta.NSU, resposta.Finalizacao, resposta.DocumentoVinculado);
                resposta.SetCNFEnviado(true);
            }
            if (apagarRespostasPendentes) {
                if (!resposta.ArqRespPendente.isEmpty())
                    QFile::remove(resposta.ArqRespPendente);
                if (!resposta.ArqBackup.isEmpty())
                    QFile::remove(resposta.ArqBackup);
            }
        } catch (const EVEZuTEFErro& erro) {
            GravaLog(QStringLiteral("ConfirmarTransacoesPendentes: ") + erro.Mensagem());
            // The same answer is tried again, up to the limit; its backup stays for the next start.
            if (++falhas < MaximoTentativas)
                continue;
            naoConfirmadas << resposta.NSU;
        }
        // The failure count belongs to one answer; the next one starts with the full number of
        // attempts.
        falhas = 0;
        ++i;
    }
    // Raised before the list is emptied, while the handler can still read the answers, and not at
    // all for an empty list.
    if (pendentes_.Count() > 0 && OnDepoisConfirmarTransacoes)
        OnDepoisConfirmarTransacoes(pendentes_);
    if (apagarRespostasPendentes)
        pendentes_.Clear();
    if (!naoConfirmadas.isEmpty())
        DoExibeMsg(opmOK,
            QStringLiteral("Não foi possível confirmar a transação TEF.\r\nEla será resolvida no próximo início.")
                + ListaNsus(naoConfirmadas));
}

// Each enabled interface cancels its own transactions. The list is emptied even when one of them
// throws, so answers already handed over for cancelling are not printed or confirmed later.
void TVEZuTEFD::CancelarTransacoesPendentes()
{
    try {
        ParaCadaHabilitada([](TVEZuTEFDClass& interface) { interface.CancelarTransacoesPendentesClass(); });
    } catch (...) {
        pendentes_.Clear();
        throw;
    }
    pendentes_.Clear();
}

// Deletes the files of each answer without confirming anything, for the case where confirmation
// came before printing. The list is emptied even if files remain; the operator then gets their
// NSUs.
void TVEZuTEFD::ApagarRespostasPendentes()
{
    GravaLog(QStringLiteral("ApagarRespostasPendentes"));
    QStringList mantidas;
    for (int i = 0; i < pendentes_.Count(); ++i) {
        TVEZuTEFDResp& resposta = *pendentes_.Item(i);
        SelecionaInterfaceDe(resposta);
        for (int tentativa = 1; tentativa <= MaximoTentativas; ++tentativa) {
            bool apagadas = true;
            for (const QString& arquivo : { resposta.ArqRespPendente, resposta.ArqBackup }) {
                // A file that no longer exists counts as deleted, so a further attempt deals only
                // with what the previous one left behind.
                if (!arquivo.isEmpty() && QFile::exists(arquivo) && !QFile::remove(arquivo))
                    apagadas = false;
            }
            if (apagadas)
                break;
            if (tentativa == MaximoTentativas)
                mantidas << resposta.NSU;
        }
    }
    pendentes_.Clear();
    if (!mantidas.isEmpty())
        DoExibeMsg(opmOK, QStringLiteral("Não foi possível apagar a cópia da transação TEF.") + ListaNsus(mantidas));
}

void TVEZuTEFD::AgruparRespostasPendentes(TVEZuTEFDArrayGrupoRespostasPendentes& grupo)
{
    grupo.clear();
    for (int i = 0; i < pendentes_.Count(); ++i) {
        const TVEZuTEFDResp& resposta = *pendentes_.Item(i);
        auto existente = std::find_if(grupo.begin(), grupo.end(), [&resposta](const auto& g) {
            return g.IndiceFPG_ECF == resposta.IndiceFPG_ECF() && g.OrdemPagamento == resposta.OrdemPagamento();
        });
        if (existente == grupo.end())
            grupo.push_back({ resposta.IndiceFPG_ECF(), resposta.OrdemPagamento(), resposta.ValorTotal });
        else
            existente->Total += resposta.ValorTotal;
    }
    // A stable exchange sort by payment order.
    for (size_t i = 0; i + 1 < grupo.size(); ++i) {
        // Each pass moves the highest order to the end, so the tail needs no further look. The
        // strict comparison leaves equal orders as they were found: 0, 999, 1 becomes 0, 1, 999.
        for (size_t j = 0; j + 1 < grupo.size() - i; ++j) {
            if (grupo[j].OrdemPagamento > grupo[j + 1].OrdemPagamento)
                std::swap(grupo[j], grupo[j + 1]);
        }
    }
}

// Drives the open receipt to the free state L: subtotal in V, payments and closing in P, closing
// in N. A printer error asks the operator whether to try again, and a new try starts by reading
// the printer's state afresh. Refusal cancels the receipt and then the pending transactions. With
// desbloquearMouseTecladoNoTermino false, the keyboard stays locked for the caller to release.
void TVEZuTEFD::FinalizarCupom(bool desbloquearMouseTecladoNoTermino)
{
    GravaLog(QStringLiteral("FinalizarCupom")
        + (desbloquearMouseTecladoNoTermino ? QStringLiteral(", DesbloquearMouseTecladoNoTermino") : QString()));
    // The receipt's closing step; false when the receipt is left open.
    auto fechamento = [this] {
        // With subtotal 50.00 and 50.00 to pay, the payments are printed and the subtotal is read
        // again: at 0 the receipt closes, above 0 it stays open. Nothing to pay with a subtotal
        // above 0 leaves it open at once.
        if (InfoECFAsDouble(ineSubTotal) > 0) {
            if (InfoECFAsDouble(ineTotalAPagar, 0) <= 0)
                return false;
            ComandarECF(opeImprimePagamentos);
            if (InfoECFAsDouble(ineSubTotal) > 0)
                return false;
        }
        ComandarECF(opeFechaCupom);
        return true;
    };
    auto pagamentos = [this] {
        if (autoEfetuarPagamento_)
            return;
        TVEZuTEFDArrayGrupoRespostasPendentes grupos;
        AgruparRespostasPendentes(grupos);
        int numero = 0;
        for (const auto& grupo : grupos) {
            // An order other than 0 marks a group whose payment was already registered. After a
            // retry such groups are passed over, so the printer does not receive the same payment
            // twice.
            if (grupo.OrdemPagamento != 0) {
                numero = grupo.OrdemPagamento;
                continue;
            }
            ++numero;
            // Runs before the answers get their number: if the printer fails here, the group keeps
            // order 0 and is paid on the next try.
            if (InfoECFAsDouble(ineSubTotal) > 0 && grupo.Total > 0)
                ECFPagamento(grupo.IndiceFPG_ECF, grupo.Total);
            for (int i = 0; i < pendentes_.Count(); ++i) {
                TVEZuTEFDResp& resposta = *pendentes_.Item(i);
                if (resposta.IndiceFPG_ECF() != grupo.IndiceFPG_ECF || resposta.OrdemPagamento() != 0)
                    continue;
                // Cheques printed in a management report get order 999. ImprimeGrupos switches to
                // that report for orders above 998, and the sort puts them after the linked
                // receipts.
                if (resposta.Header == QLatin1String("CHQ") && CHQEmGerencial) {
                    resposta.SetOrdemPagamento(999);
                    --numero;
                } else
                    resposta.SetOrdemPagamento(numero);
            }
        }
    };
    bool desistiu = false;
    BloquearMouseTeclado(true);
    for (;;) {
        try {
            // A non-fiscal receipt is walked through Venda, Pagamento and its closing.
            const bool naoFiscal = EstadoECF() == QLatin1Char('N');
            QChar estado = naoFiscal ? QLatin1Char('V') : EstadoECF();
            // Each state moves the printer on; a printer that never comes back free is given up.
            for (int passo = 0; estado != QLatin1Char('L'); ++passo) {
                // Thrown as a printer error, so it leads to the same question to the operator as a
                // failed print.
                if (passo >= 4 * MaximoTentativas)
                    throw EVEZuTEFDECF(QStringLiteral("ECF não finalizou o cupom"));
                bool aberto = false;
                try {
                    if (estado == QLatin1Char('O'))
                        throw EVEZuTEFDECF(QStringLiteral("Erro ao obter Estado do ECF"));
                    if (estado == QLatin1Char('N'))
                        aberto = !fechamento();
                    else if (estado == QLatin1Char('P')) {
                        pagamentos();
                        aberto = !fechamento();
                    } else if (estado == QLatin1Char('V'))
                        ECFSubtotaliza(pendentes_.TotalDesconto());
                    else
                        throw EVEZuTEFDErro(QStringLiteral("ECF deve estar em Venda ou Pagamento"));
                } catch (const EVEZuTEFDErro&) {
                    // For a non-fiscal receipt, failures of the subtotal and payment steps are
                    // tolerated, and only the closing in N must succeed. For a fiscal receipt any
                    // failure is passed on.
                    if (!naoFiscal || estado == QLatin1Char('N'))
                        throw;
                }
                // A receipt left open is not an error here: the loops end and nothing is
                // cancelled. LiberaImpressora notices it when it checks for L afterwards.
                if (aberto)
                    break;
                // The printer reports N throughout, so the V, P, N sequence is kept locally. Only
                // after the closing is the real state asked again.
                if (naoFiscal && estado == QLatin1Char('V'))
                    estado = QLatin1Char('P');
                else if (naoFiscal && estado == QLatin1Char('P'))
                    estado = QLatin1Char('N');
                else
                    estado = EstadoECF();
            }
            break;
        } catch (const EVEZuTEFDECF&) {
            if (DoExibeMsg(opmYesNo, PerguntaImpressao) != 6) {
                // A receipt that cannot be cancelled is only logged, because the pending
                // transactions still have to be cancelled after the loop.
                try {
                    ComandarECF(opeCancelaCupom);
                } catch (const EVEZuTEFDErro& erro) {
                    GravaLog(QStringLiteral("Cupom não cancelado: ") + erro.Mensagem());
                }
                desistiu = true;
                break;
            }
        }
    }
    if (desbloquearMouseTecladoNoTermino)
        BloquearMouseTeclado(false);
    if (desistiu)
        CancelarTransacoesPendentes();
}

// Closes whatever the printer has open, choosing the command by its state. A sales receipt is
// finished only with finalizaCupom; otherwise states N, P and V fall through to the check for L
// and throw.
void TVEZuTEFD::LiberaImpressora(bool finalizaCupom)
{
    const QChar estado = EstadoECF();
    if (estado == QLatin1Char('C'))
        ComandarECF(opeFechaVinculado);
    else if (estado == QLatin1Char('G') || estado == QLatin1Char('R'))
        ComandarECF(opeFechaGerencial);
    else if (finalizaCupom && QStringLiteral("NPV").contains(estado))
        FinalizarCupom(false);
    if (EstadoECF() != QLatin1Char('L'))
        throw EVEZuTEFDECF(QStringLiteral("ECF não está LIVRE"));
}

// Prints the receipts group by group, opening one linked receipt or management report per group at
// its first answer that has an image. Printer errors pass to the caller, possibly with a report
// still open.
bool TVEZuTEFD::ImprimeGrupos(const TVEZuTEFDArrayGrupoRespostasPendentes& grupos)
{
    // The answers in the order they print.
    std::vector<std::pair<const TVEZuTEFDGrupoRespostasPendentes*, TVEZuTEFDResp*>> ordem;
    // Flattening the groups first gives each answer a position, which the loop needs to recognise
    // the very last copy. The pointers hold because neither the groups nor the pending list
    // changes during printing.
    for (const auto& grupo : grupos) {
        for (int i = 0; i < pendentes_.Count(); ++i) {
            if (pendentes_.Item(i)->OrdemPagamento() == grupo.OrdemPagamento
                && pendentes_.Item(i)->IndiceFPG_ECF() == grupo.IndiceFPG_ECF)
                ordem.emplace_back(&grupo, pendentes_.Item(i));
        }
    }
    bool gerencial = false;
    QString autenticacao;
    const TVEZuTEFDGrupoRespostasPendentes* grupoAberto = nullptr;
    for (size_t n = 0; n < ordem.size(); ++n) {
        const auto& [grupo, resposta] = ordem[n];
        // The old group is closed before gerencial is updated below, so the closing command
        // matches the way that group was opened.
        if (grupoAberto && grupoAberto != grupo) {
            ComandarECF(gerencial ? opeFechaGerencial : opeFechaVinculado);
            grupoAberto = nullptr;
        }
        // Never reset: the groups arrive sorted by order, so after the first one above 998 all the
        // rest are too.
        if (grupo->OrdemPagamento > 998)
            gerencial = true;
        // The note for the previous cheque is shown before the next answer prints; the last one is
        // shown after the loop.
        if (!autenticacao.isEmpty()) {
            DoExibeMsg(opmOK, autenticacao);
            autenticacao.clear();
        }
        SelecionaInterfaceDe(*resposta);
        const QDateTime marca = Agora();
        int vias = atual_->NumVias();
        // The images limit the copies: with NumVias 2 and no second image one copy prints, and
        // with no first image none does.
        if (resposta->ImagemComprovante2aVia.isEmpty())
            vias = 1;
        if (resposta->ImagemComprovante1aVia.isEmpty())
            vias = 0;
        bool mensagens = false;
        // With nothing to print, both texts are joined in one dialog for the operator to
        // acknowledge, and no report is opened for this answer.
        if (vias == 0) {
            QString texto = resposta->TextoEspecialOperador;
            if (!resposta->TextoEspecialCliente.isEmpty())
                texto = texto.isEmpty() ? resposta->TextoEspecialCliente
                                        : texto + QStringLiteral("\r\n\r\n") + resposta->TextoEspecialCliente;
            if (!texto.isEmpty())
                DoExibeMsg(opmOK, texto);
        } else {
            if (!resposta->TextoEspecialOperador.isEmpty()) {
                DoExibeMsg(opmExibirMsgOperador, resposta->TextoEspecialOperador);
                mensagens = true;
            }
            if (!resposta->TextoEspecialCliente.isEmpty()) {
                DoExibeMsg(opmExibirMsgCliente, resposta->TextoEspecialCliente);
                mensagens = true;
            }
            if (!grupoAberto) {
                if (gerencial)
                    ComandarECF(opeAbreGerencial);
                else
                    ECFAbreVinculado(resposta->DocumentoVinculado, grupo->IndiceFPG_ECF, grupo->Total);
                grupoAberto = grupo;
            }
            for (int via = 1; via <= vias; ++via) {
                ECFImprimeVia(gerencial ? trGerencial : trVinculado, via,
                    via == 1 ? resposta->ImagemComprovante1aVia : resposta->ImagemComprovante2aVia);
                // The paper feed and the request to tear off come between copies. After the last
                // copy of the last answer they are left out, as closing the report follows.
                if (!(n + 1 == ordem.size() && via == vias)) {
                    ComandarECF(opePulaLinhas);
                    DoExibeMsg(opmDestaqueVia, QStringLiteral("Destaque a %1ª Via").arg(via));
                }
            }
        }
        // Measured from before the messages were shown, so printing time counts towards the
        // minimum display time.
        if (mensagens) {
            AguardarTempoMinimoDeExibicao(marca);
            DoExibeMsg(opmRemoverMsgOperador, QString());
            DoExibeMsg(opmRemoverMsgCliente, QString());
        }
        if (ExibirMsgAutenticacao && !resposta->Autenticacao.isEmpty())
            autenticacao = QStringLiteral("Favor anotar no verso do Cheque:\r\n") + resposta->Autenticacao;
    }
    if (grupoAberto)
        ComandarECF(gerencial ? opeFechaGerencial : opeFechaVinculado);
    if (!autenticacao.isEmpty())
        DoExibeMsg(opmOK, autenticacao);
    return true;
}

// The second chance after a failed print: every answer goes into a single management report,
// whatever its group. LiberaImpressora first closes a report the failure left open, but does not
// finish a sales receipt.
void TVEZuTEFD::ImprimeEmUmGerencial()
{
    LiberaImpressora(false);
    ComandarECF(opeAbreGerencial);
    for (int i = 0; i < pendentes_.Count(); ++i) {
        TVEZuTEFDResp& resposta = *pendentes_.Item(i);
        SelecionaInterfaceDe(resposta);
        for (int via = 1; via <= atual_->NumVias(); ++via) {
            const QStringList& imagem = via == 1 ? resposta.ImagemComprovante1aVia : resposta.ImagemComprovante2aVia;
            if (!imagem.isEmpty())
                ECFImprimeVia(trGerencial, via, imagem);
        }
    }
    ComandarECF(opeFechaGerencial);
}

// Frees the printer, prints the receipts and settles the transactions by the outcome. A failed
// print is offered once more as a single report; if that fails too, or is refused, the
// transactions are cancelled unless they were confirmed beforehand.
void TVEZuTEFD::ImprimirTransacoesPendentes()
{
    if (pendentes_.Count() == 0)
        return;
    GravaLog(QStringLiteral("ImprimirTransacoesPendentes"));
    LiberaImpressora(true);
    if (ConfirmarAntesDosComprovantes)
        ConfirmarTransacoesPendentes(false);
    // Grouped only after LiberaImpressora, because finishing the receipt there is what gives the
    // answers their payment order.
    TVEZuTEFDArrayGrupoRespostasPendentes grupos;
    AgruparRespostasPendentes(grupos);
    BloquearMouseTeclado(true);
    bool impresso = false;
    try {
        impresso = ImprimeGrupos(grupos);
    } catch (const EVEZuTEFDECF&) {
        if (DoExibeMsg(opmYesNo, PerguntaImpressao) == 6) {
            try {
                ImprimeEmUmGerencial();
                impresso = true;
            } catch (const EVEZuTEFDECF&) {
                // Not printed either way: the pending transactions are cancelled below.
                impresso = false;
            }
        }
    }
    // Already confirmed transactions are no longer undone by a failed print, so just their files
    // are removed.
    if (ConfirmarAntesDosComprovantes)
        ApagarRespostasPendentes();
    else if (impresso)
        ConfirmarTransacoesPendentes(true);
    else {
        try {
            ComandarECF(opeCancelaCupom);
        } catch (const EVEZuTEFDErro& erro) {
            // The pending transactions are cancelled all the same.
            GravaLog(QStringLiteral("Cupom não cancelado: ") + erro.Mensagem());
        }
        CancelarTransacoesPendentes();
    }
    BloquearMouseTeclado(false);
    pendentes_.Clear();
}
