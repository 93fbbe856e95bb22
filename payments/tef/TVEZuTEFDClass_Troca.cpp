// The file exchange of an interface with its TEF manager, and the processing of the answers:
// printing their receipts, keeping their backups and registering their payments.

#include "payments/tef/EVEZuTEFErro.h"
#include "payments/tef/TVEZuTEFD.h"
#include "payments/tef/TVEZuTEFDClass.h"
#include "payments/tef/TVEZuTEFDRespTXT.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

// Opens a request: the caller then adds its fields to req_, sends it with FinalizarRequisicao and,
// when an answer is due, reads that with LerRespostaRequisicao.
void TVEZuTEFDClass::IniciarRequisicao(const QString& header, int id)
{
    // The flag is set while the wait loops below run, so a request started from one of their event
    // handlers is refused instead of replacing req_ and the exchange files in mid-wait.
    if (AguardandoResposta)
        throw EVEZuTEFDErro(QStringLiteral("Requisição anterior não concluida"));
    GravaLog(nome_ + QStringLiteral(" IniciarRequisicao: ") + header);
    VerificaInicializado();
    // Must come before the deletions below: the previous card's answer file may still be on disk
    // as its pending record, and ApagaArquivo(arqResp_) would remove it with the payment
    // unconfirmed.
    if (TransacaoPagamento(header) && Dono().MultiplosCartoes())
        ConfirmarTransacoesAnteriores();
    if (header != QLatin1String("ATV"))
        VerificaAtivo();
    Dono().SetEstadoReq(reqIniciando);
    req_.Clear();
    resp_->Clear();
    // Leftovers would mislead the next exchange: an old arqSTS_ would end the wait for the
    // acknowledgement at once, and an existing arqReq_ would make QFile::rename fail, since it
    // does not overwrite.
    ApagaArquivo(arqTmp_);
    ApagaArquivo(arqReq_);
    ApagaArquivo(arqResp_);
    ApagaArquivo(arqSTS_);
    // A positive id is taken as given and the count goes on from it: after 41, id 0 gives 42,
    // while id 7 gives 7 and the next automatic one is 8.
    IDSeq = id > 0 ? id : IDSeq + 1;
    req_.SetHeader(header);
    req_.SetID(IDSeq);
    if (!arqTmp_.isEmpty())
        req_.Conteudo.GravarArquivo(Local(arqTmp_));
}

void TVEZuTEFDClass::VerificarIniciouRequisicao()
{
    if (req_.Header().isEmpty())
        throw EVEZuTEFDErro(QStringLiteral("Nenhuma Requisição Iniciada"));
}

// Sends the request and waits up to EsperaSTS seconds for the manager's acknowledgement. On return
// resp_ holds that acknowledgement, not the answer, which LerRespostaRequisicao fetches.
void TVEZuTEFDClass::FinalizarRequisicao()
{
    VerificarIniciouRequisicao();
    Dono().SetEstadoReq(reqCriandoArquivo);
    // Last chance for the application to change the request, since the closing 999-999 field is
    // written right after it.
    if (Dono().OnAntesFinalizarRequisicao)
        Dono().OnAntesFinalizarRequisicao(req_);
    req_.Conteudo.GravaInformacao(999, 999, QStringLiteral("0"));
    const QString tmp = Local(arqTmp_);
    // The request is written in full under the temporary name and then renamed, so the manager
    // does not find a half-written file under the name it watches.
    req_.Conteudo.GravarArquivo(tmp, true);
    if (LogDebug)
        GravaLog(req_.Conteudo.Texto(), true);
    if (!QFile::rename(tmp, Local(arqReq_)))
        throw EVEZuTEFArquivo(QStringLiteral("Erro ao Renomear:\r\n") + arqTmp_ + QStringLiteral("para:")
            + QStringLiteral("\r\n") + arqReq_);

    Dono().SetEstadoReq(reqAguardandoResposta);
    const QDateTime limite = Agora().addSecs(EsperaSTS);
    const QString sts = Local(arqSTS_);
    AguardandoResposta = true;
    bool interromper = false;
    while (!QFileInfo::exists(sts) && Agora() < limite && !interromper) {
        EsperaProcessando(Dono().EsperaSleep());
        // The handler gets the seconds left here, unlike in LerRespostaRequisicao, where it gets
        // the seconds elapsed. In both, a final call with -1 tells it that the wait is over.
        if (Dono().OnAguardaResp)
            Dono().OnAguardaResp(arqSTS_, static_cast<int>(Agora().secsTo(limite)), interromper);
    }
    AguardandoResposta = false;
    if (Dono().OnAguardaResp)
        Dono().OnAguardaResp(arqSTS_, -1, interromper);
    // The file decides, not the reason the loop ended: an acknowledgement that arrived just as the
    // handler interrupted the wait is still used.
    if (!QFileInfo::exists(sts))
        throw EVEZuTEFDGPNaoResponde(QStringLiteral("O gerenciador padrão %1 não está ativo !").arg(nome_));

    Dono().SetEstadoReq(reqConferindoResposta);
    resp_->LeArquivo(sts);
    ApagaArquivo(arqTmp_);
    ApagaArquivo(arqSTS_);
    if (!VerificarRespostaValida()) {
        ApagaArquivo(arqResp_);
        req_.Clear();
        resp_->Clear();
        throw EVEZuTEFDSTSInvalido(QStringLiteral("Falha na comunicação com o Gereciador Padrão: ") + nome_);
    }
    Dono().SetEstadoReq(reqFinalizada);
}

// Matches the acknowledgement or answer in resp_ to the request in req_ by header and ID, and
// requires a good trailer. An answer that is not a TVEZuTEFDRespTXT has nothing to compare and is
// accepted.
bool TVEZuTEFDClass::VerificarRespostaValida()
{
    const auto* resposta = dynamic_cast<const TVEZuTEFDRespTXT*>(resp_.get());
    if (!resposta)
        return true;
    return resposta->Header == req_.Header() && resposta->ID == req_.ID() && resposta->TrailerOk();
}

// Waits for the answer file with no time limit: only a valid answer or the handler setting
// interromper ends it. When interrupted without one, resp_ comes back cleared except for TipoGP.
void TVEZuTEFDClass::LerRespostaRequisicao()
{
    VerificarIniciouRequisicao();
    resp_->Clear();
    if (!QStringLiteral("CNF|ATV").contains(req_.Header()) && Dono().TecladoBloqueado())
        Dono().BloquearMouseTeclado(false);
    Dono().SetEstadoResp(respAguardandoResposta);
    const QString resposta = Local(arqResp_);
    bool interromper = false;
    bool lida = false;
    while (!lida && !interromper) {
        // Taken again for each round, so after a discarded file the elapsed seconds given to the
        // handler start from zero.
        const QDateTime inicio = Agora();
        AguardandoResposta = true;
        while (!QFileInfo::exists(resposta) && !interromper) {
            EsperaProcessando(Dono().EsperaSleep());
            if (Dono().OnAguardaResp)
                Dono().OnAguardaResp(arqResp_, static_cast<int>(inicio.secsTo(Agora())), interromper);
        }
        AguardandoResposta = false;
        if (Dono().OnAguardaResp)
            Dono().OnAguardaResp(arqResp_, -1, interromper);
        if (!QFileInfo::exists(resposta))
            break;
        resp_->LeArquivo(resposta);
        lida = VerificarRespostaValida();
        // An answer to another request, or an incomplete one, is logged and deleted; with the file
        // gone the outer loop can wait for the right one.
        if (!lida) {
            GravaLog(nome_ + QStringLiteral(", Arquivo inválido desprezado: ") + arqResp_ + QStringLiteral("\r\n")
                + resp_->Conteudo.Texto());
            resp_->Clear();
            ApagaArquivo(arqResp_);
        }
    }
    // Set after the last Clear, so the answer carries the interface that later filters such as
    // ConfirmarTransacoesAnteriores compare with tipo_.
    resp_->TipoGP = tipo_;
    Dono().SetEstadoResp(respNenhum);
    ApagaArquivo(arqReq_);
}

// Closes the exchange by emptying req_ and resp_. A declined payment passes true to drop the
// answer file; an approved one passes false, because the file stays as its pending record until
// the payment is confirmed.
void TVEZuTEFDClass::FinalizarResposta(bool apagarArqResp)
{
    Dono().SetEstadoResp(respConcluida);
    GravaLog(nome_ + QStringLiteral(" FinalizarResposta: ") + req_.Header());
    if (apagarArqResp)
        ApagaArquivo(arqResp_);
    req_.Clear();
    resp_->Clear();
}

// Handles an answer that registers no payment. With receipt lines, a copy goes through the pending
// list while the report prints, and the list is emptied even when printing throws; without them,
// just the operator's text is shown.
void TVEZuTEFDClass::ProcessarResposta()
{
    VerificarIniciouRequisicao();
    GravaLog(nome_ + QStringLiteral(" ProcessarResposta: ") + req_.Header());
    Dono().SetEstadoResp(respProcessando);
    if (resp_->QtdLinhasComprovante > 0) {
        auto copia = CriarResposta(tipo_);
        copia->Assign(*resp_);
        Dono().RespostasPendentes().Add(std::move(copia));
        try {
            ImprimirRelatorio();
            if (Dono().OnDepoisConfirmarTransacoes)
                Dono().OnDepoisConfirmarTransacoes(Dono().RespostasPendentes());
        } catch (...) {
            Dono().RespostasPendentes().Clear();
            throw;
        }
        Dono().RespostasPendentes().Clear();
    } else if (!resp_->TextoEspecialOperador.isEmpty())
        Dono().DoExibeMsg(opmOK, resp_->TextoEspecialOperador);
}

// Saves the component's current answer under the first free numbered name and returns that name.
// With _001 and _002 present it takes _003; after _999 the number grows to four digits.
void TVEZuTEFDClass::CopiarResposta(QString& arquivoBackup)
{
    const QString pasta = Dono().PastaBackup();
    for (int n = 1;; ++n) {
        arquivoBackup = pasta + QStringLiteral("/VEZu_") + nome_ + QLatin1Char('_')
            + QString::number(n).rightJustified(3, QLatin1Char('0')) + QStringLiteral(".tef");
        if (!QFileInfo::exists(arquivoBackup))
            break;
    }
    TVEZuTEFDResp& atual = Dono().Resp();
    GravaLog(QStringLiteral(" CopiarResposta: ") + atual.Header + QStringLiteral(" - ") + QString::number(atual.ID)
        + QStringLiteral(" Arq: ") + arquivoBackup);
    // The copy holds a card answer: for the terminal's user only.
    atual.Conteudo.GravarArquivo(arquivoBackup, true, true);
    // The answer remembers its file, which lets ImprimirRelatorio and
    // ConfirmarTransacoesAnteriores find it again.
    atual.SetArqBackup(arquivoBackup);
}

// Reads the answer to a payment and returns whether it was approved. An approved one goes to
// RegistraPagamentoAprovado; a declined one is shown and closed, and the sale may go on with
// another form of payment.
bool TVEZuTEFDClass::ProcessarRespostaPagamento(const QString& indiceFPG_ECF, double valor)
{
    LerRespostaRequisicao();
    GravaLog(QStringLiteral(" ProcessarRespostaPagamento: ") + resp_->Header + QStringLiteral(" - ")
        + QString::number(resp_->ID) + QStringLiteral(" Indice: ") + indiceFPG_ECF + QStringLiteral(" Valor: ")
        + FormatFloat(QStringLiteral("0.00"), valor));
    TVEZuTEFDRespostasPendentes& pendentes = Dono().RespostasPendentes();
    const bool aprovada = resp_->TransacaoAprovada();
    // True when this payment would have covered the balance: with 100.00 remaining, 100.00 is the
    // last payment and 60.00 is not. Only then is the operator asked whether to go on after a
    // refusal.
    const bool ultima = !(valor < pendentes.SaldoRestante());
    if (!aprovada) {
        ProcessarResposta();
        FinalizarResposta(true);
        if (ultima && pendentes.Count() > 0
            && Dono().DoExibeMsg(
                   opmYesNo, QStringLiteral("Gostaria de continuar a transação com outra(s) forma(s) de pagamento ?"))
                != 6) {
            try {
                Dono().ComandarECF(opeCancelaCupom);
            } catch (const EVEZuTEFDErro& erro) {
                // The pending transactions are cancelled all the same.
                GravaLog(nome_ + QStringLiteral(" cupom não cancelado: ") + erro.Mensagem());
            }
            Dono().CancelarTransacoesPendentes();
        }
        return false;
    }
    RegistraPagamentoAprovado(indiceFPG_ECF, valor, true);
    return true;
}

// Makes an approved payment durable before touching the ECF: backup first, then the pending list,
// then the payment on the coupon. If the ECF fails and the operator gives up, the coupon and the
// pending transactions are cancelled.
void TVEZuTEFDClass::RegistraPagamentoAprovado(const QString& indiceFPG_ECF, double valor, bool finalizaResposta)
{
    TVEZuTEFDRespostasPendentes& pendentes = Dono().RespostasPendentes();
    resp_->SetIndiceFPG_ECF(indiceFPG_ECF);
    QString backup;
    CopiarResposta(backup);
    // These fields are set on resp_ before the Assign, because the pending copy is what later
    // steps read.
    resp_->ArqRespPendente = Local(arqResp_);
    resp_->ViaClienteReduzida = Dono().ImprimirViaClienteReduzida;
    auto copia = CriarResposta(tipo_);
    copia->Assign(*resp_);
    // The list takes the copy over; this pointer only borrows it and must not be used once the
    // list is cleared.
    TVEZuTEFDResp* pendente = static_cast<TVEZuTEFDResp*>(pendentes.Add(std::move(copia)));
    bool registrado = true;
    // With AutoEfetuarPagamento off, registrado stays true and the ECF is left alone: neither the
    // coupon nor SaldoAPagar changes here.
    if (Dono().AutoEfetuarPagamento()) {
        registrado = false;
        Dono().BloquearMouseTeclado(true);
        for (;;) {
            try {
                Dono().ECFPagamento(indiceFPG_ECF, valor);
                pendentes.SaldoAPagar = ArredondaTef(pendentes.SaldoAPagar - valor);
                // The payment's position is the size of the list, as its copy is already in it:
                // the second card gets 2. A CHQ printed in a management report gets 999 instead.
                pendente->SetOrdemPagamento(
                    pendente->Header == QLatin1String("CHQ") && Dono().CHQEmGerencial ? 999 : pendentes.Count());
                registrado = true;
                break;
            } catch (const EVEZuTEFDECF&) {
                if (Dono().DoExibeMsg(opmYesNo, QStringLiteral("Erro na impressão.\r\nDeseja tentar novamente ?"))
                    != 6) {
                    try {
                        Dono().ComandarECF(opeCancelaCupom);
                    } catch (const EVEZuTEFDErro& erro) {
                        GravaLog(nome_ + QStringLiteral(" cupom não cancelado: ") + erro.Mensagem());
                    }
                    break;
                }
            }
        }
        Dono().BloquearMouseTeclado(false);
        if (!registrado)
            Dono().CancelarTransacoesPendentes();
    }
    if (registrado) {
        if (finalizaResposta)
            FinalizarResposta(false);
        // Once nothing remains to be paid, the coupon is closed before the pending receipts are
        // printed.
        if (Dono().AutoFinalizarCupom() && pendentes.SaldoRestante() <= 0) {
            Dono().FinalizarCupom(false);
            Dono().ImprimirTransacoesPendentes();
        }
    }
}

// Prints the receipts of resp_ in a management report, then confirms or undoes the answer. It
// returns at once when there are no receipt lines, with no backup and no confirmation.
void TVEZuTEFDClass::ImprimirRelatorio()
{
    TVEZuTEFDResp& resposta = *resp_;
    if (resposta.QtdLinhasComprovante <= 0)
        return;
    if (SalvarArquivoBackup) {
        QString backup;
        CopiarResposta(backup);
    }
    Dono().BloquearMouseTeclado(true);
    bool impresso = false;
    for (;;) {
        try {
            // Whatever document is open must be ended first, and how depends on its state. This
            // also serves the retry, which starts here again and closes a report left open by the
            // failed attempt.
            const QChar estado = Dono().EstadoECF();
            if (estado == QLatin1Char('C'))
                Dono().ComandarECF(opeFechaVinculado);
            else if (estado == QLatin1Char('G') || estado == QLatin1Char('R'))
                Dono().ComandarECF(opeFechaGerencial);
            else if (QStringLiteral("NPV").contains(estado))
                Dono().ComandarECF(opeCancelaCupom);
            if (Dono().EstadoECF() != QLatin1Char('L'))
                throw EVEZuTEFDECF(QStringLiteral("ECF não está LIVRE"));
            QDateTime marca;
            if (!resposta.TextoEspecialOperador.isEmpty()) {
                Dono().DoExibeMsg(opmExibirMsgOperador, resposta.TextoEspecialOperador);
                marca = Agora();
            }
            if (!resposta.TextoEspecialCliente.isEmpty()) {
                Dono().DoExibeMsg(opmExibirMsgCliente, resposta.TextoEspecialCliente);
                marca = Agora();
            }
            bool aberto = false;
            for (int via = 1; via <= NumVias(); ++via) {
                const QStringList& imagem
                    = via == 1 ? resposta.ImagemComprovante1aVia : resposta.ImagemComprovante2aVia;
                if (imagem.isEmpty())
                    continue;
                // The report opens at the first copy that has text, so none is opened for two
                // empty images. A later copy in the same report is preceded by a line feed and the
                // notice to tear off the previous one.
                if (!aberto) {
                    Dono().ComandarECF(opeAbreGerencial);
                    aberto = true;
                } else if (via > 1) {
                    Dono().ComandarECF(opePulaLinhas);
                    Dono().DoExibeMsg(opmDestaqueVia, QStringLiteral("Destaque a %1ª Via").arg(via));
                }
                Dono().ECFImprimeVia(trGerencial, via, imagem);
            }
            if (aberto)
                Dono().ComandarECF(opeFechaGerencial);
            // Messages stay up for just over four seconds from the last one shown, printing time
            // included: if printing took three seconds, about one more is waited.
            if (marca.isValid()) {
                while (marca.msecsTo(Agora()) <= 4000)
                    EsperaProcessando(Dono().EsperaSleep());
                Dono().DoExibeMsg(opmRemoverMsgOperador, QString());
                Dono().DoExibeMsg(opmRemoverMsgCliente, QString());
            }
            impresso = true;
            break;
        } catch (const EVEZuTEFDECF&) {
            if (Dono().DoExibeMsg(opmYesNo, QStringLiteral("Erro na impressão.\r\nDeseja tentar novamente ?")) != 6)
                break;
        }
    }
    // The backup of the component's current answer: confirmed when printed, undone when not.
    const QString backup = Dono().Resp().ArqBackup;
    if (!backup.isEmpty() && QFileInfo::exists(backup)) {
        if (Dono().Resp().Confirmar) {
            try {
                if (impresso)
                    CNF();
                else
                    NCN();
            } catch (const EVEZuTEFDErro& erro) {
                // The answer stays pending for the settlement at the next start.
                GravaLog(nome_ + QStringLiteral(" resposta não confirmada nem desfeita: ") + erro.Mensagem());
            }
        }
        QFile::remove(backup);
    }
    Dono().BloquearMouseTeclado(false);
    // Thrown after the keyboard is released, so the caller can clear its pending list and pass the
    // failure on.
    if (!impresso)
        throw EVEZuTEFDECF(QStringLiteral("Impressão de Relatório Falhou"));
}

// Checks a payment before it is sent, and refreshes SaldoAPagar from the ECF's totals, on which
// the balance tests here and later depend.
void TVEZuTEFDClass::VerificarValorTransacao(double valor)
{
    if (ArredondaTef(valor) <= 0)
        throw EVEZuTEFDErro(QStringLiteral("Valor inválido"));
    if (!QStringLiteral("NPV").contains(Dono().EstadoECF()))
        throw EVEZuTEFDErro(QStringLiteral("ECF deve estar em Estado de \"Venda\", \"Pagamento\" ou \"Não Fiscal\""));
    TVEZuTEFDRespostasPendentes& pendentes = Dono().RespostasPendentes();
    pendentes.SaldoAPagar
        = ArredondaTef(Dono().InfoECFAsDouble(ineSubTotal) - Dono().InfoECFAsDouble(ineTotalAPagar, 0));
    const double restante = pendentes.SaldoRestante();
    const double troco = Dono().TrocoMaximo;
    if (troco <= 0) {
        // Without change allowed, the amount may not exceed the balance. With it, the excess may
        // reach TrocoMaximo plus a cent of tolerance: for a balance of 50.00 and a maximum of
        // 20.00, 70.00 passes and 70.02 is refused.
        if (ArredondaTef(valor) > restante)
            throw EVEZuTEFDErro(QStringLiteral("Operação TEF deve ser limitada ao Saldo restante a Pagar"));
    } else if (valor - restante > troco + 0.01)
        throw EVEZuTEFDErro(
            QStringLiteral("Operação TEF permite Troco Máximo de R$ ") + FormatFloat(QStringLiteral("0.00"), troco));
    const int maximo = Dono().NumeroMaximoCartoes();
    if (Dono().MultiplosCartoes() && maximo > 0) {
        const QString limite = QStringLiteral("Multiplos Cartões Limitado a %1 operações.").arg(maximo);
        if (pendentes.Count() >= maximo)
            throw EVEZuTEFDErro(limite);
        // The last card allowed must settle the balance: with a maximum of 3 and two pending, the
        // third must equal what remains, within half a cent. CliSiTef is exempt from this test.
        if (tipo_ != gpCliSiTef && pendentes.Count() == maximo - 1 && std::abs(valor - restante) > 0.005)
            throw EVEZuTEFDErro(
                limite + QStringLiteral("\r\n") + QStringLiteral("Esta Operação TEF deve ser igual ao Saldo a Pagar"));
    }
}
