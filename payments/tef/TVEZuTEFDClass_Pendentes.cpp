// The answers of an interface that an interrupted run left unconfirmed (its backup copies, and the
// manager's last answer) settled at start: confirmed when the sale was finished, undone otherwise.
// A file that keeps failing is tried TVEZuTEFD::MaximoTentativas times, then kept for the next start
// and the operator is told.

#include "core/ErroIgnorado.h"
#include "payments/tef/EVEZuTEFErro.h"
#include "payments/tef/TVEZuTEFD.h"
#include "payments/tef/TVEZuTEFDClass.h"
#include "payments/tef/TVEZuTEFDRespTXT.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

// With verificarCupom the state of the ECF decides: 'V' means undoing the saved answers, 'L' means
// confirming them. Without it they are undone whatever the state.
void TVEZuTEFDClass::VerificarTransacoesPendentesClass(bool verificarCupom)
{
    // 'O' is among the states that undo, so an ECF that cannot be read leads to undoing, not to
    // confirming.
    QChar estado = QLatin1Char('O');
    if (verificarCupom) {
        try {
            estado = Dono().EstadoECF();
        } catch (const std::exception&) {
            GravaErroIgnorado(
                QStringLiteral("VerificarTransacoesPendentes: estado do ECF não lido, tomado como livre"));
            estado = QLatin1Char('O');
        }
        Dono().SetGPAtual(tipo_);
    }
    if (verificarCupom && !QStringLiteral("NOPV").contains(estado))
        ConfirmarRespostasSalvas();
    else
        CancelarTransacoesPendentesClass();
}

// Loads each backup into resp_, confirms it with CNF() and gathers the copies in the component's
// pending list just long enough to hand them to OnDepoisConfirmarTransacoes.
void TVEZuTEFDClass::ConfirmarRespostasSalvas()
{
    const QStringList arquivos = ArquivosBackup();
    TVEZuTEFDRespostasPendentes& pendentes = Dono().RespostasPendentes();
    QString nsus;
    bool algum = false;
    for (const QString& arquivo : arquivos) {
        if (!QFileInfo::exists(arquivo))
            continue;
        algum = true;
        try {
            resp_->LeArquivo(arquivo);
            // Copied before CNF(), so what is reported does not depend on what that call leaves in
            // resp_. If CNF() throws, the copy stays out of the list and of the NSU text.
            auto copia = CriarResposta(tipo_);
            copia->Assign(*resp_);
            CNF();
            copia->SetCNFEnviado(true);
            if (!copia->NSU.isEmpty())
                nsus += QStringLiteral("NSU: ") + copia->NSU + QStringLiteral("\r\n");
            pendentes.Add(std::move(copia));
        } catch (const std::exception& erro) {
            GravaLog(QStringLiteral("ConfirmarRespostasSalvas: ") + QString::fromUtf8(erro.what()));
        }
        QFile::remove(arquivo);
    }
    if (pendentes.Count() > 0 && Dono().OnDepoisConfirmarTransacoes)
        Dono().OnDepoisConfirmarTransacoes(pendentes);
    pendentes.Clear();
    if (algum)
        Dono().DoExibeMsg(opmOK,
            QStringLiteral(
                "Transação TEF efetuada.\r\nFavor reimprimir último Cupom.\r\n%1\r\n(Para Cielo utilizar os 6 "
                "últimos dígitos.)")
                .arg(nsus));
}

namespace {

// Whether the answer repeats one already handled.
bool Repete(const TVEZuTEFDResp& resposta, TVEZuTEFRespostas& tratadas, bool comparaCampos, TVEZuTEFDTipo tipo)
{
    for (int i = 0; i < tratadas.Count(); ++i) {
        const TVEZuTEFResp& outra = *tratadas.Item(i);
        // Matching by fields needs equal Rede, NSU and Finalizacao and totals less than half a
        // cent apart: 10.00 and 10.004 match, 10.00 and 10.01 do not.
        if (comparaCampos || dynamic_cast<const TVEZuTEFDRespTXT*>(&outra)) {
            if (outra.Rede == resposta.Rede && outra.NSU == resposta.NSU && outra.Finalizacao == resposta.Finalizacao
                && std::abs(outra.ValorTotal - resposta.ValorTotal) < 0.005)
                return true;
        } else if (outra.DocumentoVinculado == resposta.DocumentoVinculado) {
            // An answer that shares its document with a handled one still joins the list, so the
            // final event receives it, while returning true makes the caller delete its file
            // without a second undo.
            auto copia = TVEZuTEFDClass::CriarResposta(tipo);
            copia->Assign(resposta);
            tratadas.Add(std::move(copia));
            return true;
        }
    }
    return false;
}

} // namespace

// Works in two passes: the first reads the backups only to set the order, the second undoes them
// one by one, with CNC() for confirmed answers other than CHQ and NCN() for the rest.
void TVEZuTEFDClass::CancelarTransacoesPendentesClass()
{
    GravaLog(nome_ + QStringLiteral(" CancelarTransacoesPendentesClass"));
    // Cancellations, administrative operations and unconfirmed answers first.
    QStringList primeiros, demais;
    for (const QString& arquivo : ArquivosBackup()) {
        bool primeiro = true;
        try {
            resp_->LeArquivo(arquivo);
            // contains() is true for an empty string, so the isEmpty test keeps a blank header
            // from passing as CNC or ADM. A confirmed CRT, an ADM and an unconfirmed CRT are
            // settled as ADM, unconfirmed CRT, confirmed CRT.
            primeiro
                = (!resp_->Header.isEmpty() && QStringLiteral("CNC,ADM").contains(resp_->Header)) || !resp_->CNFEnviado;
        } catch (const EVEZuTEFErro& erro) {
            // An answer that cannot be read goes first, with the ones to settle before the others.
            GravaLog(nome_ + QStringLiteral(" resposta pendente não lida: ") + arquivo + QStringLiteral(": ")
                + erro.Mensagem());
        }
        (primeiro ? primeiros : demais) << arquivo;
    }
    QStringList arquivos = primeiros + demais;
    // The manager's answer file goes last: if a backup of the same transaction has been undone by
    // then, Repete recognises it and the file is just deleted.
    if (!arqResp_.isEmpty() && QFileInfo::exists(Local(arqResp_)))
        arquivos << Local(arqResp_);
    resp_->Clear();

    TVEZuTEFDRespostasPendentes tratadas;
    QStringList mantidos;
    for (const QString& arquivo : arquivos) {
        for (int tentativa = 1;; ++tentativa) {
            if (!QFileInfo::exists(arquivo))
                break;
            try {
                resp_->LeArquivo(arquivo);
                if (Repete(*resp_, tratadas, tipo_ == gpVeSPague, tipo_)) {
                    QFile::remove(arquivo);
                    break;
                }
                // CNC() can replace the contents of resp_ with the answer to the cancellation
                // itself, so the event and the handled list use this copy of the original.
                auto copia = CriarResposta(tipo_);
                copia->Assign(*resp_);
                if (Dono().OnAntesCancelarTransacao) {
                    try {
                        Dono().OnAntesCancelarTransacao(*copia);
                    } catch (const std::exception&) {
                        // The transaction is cancelled all the same.
                        GravaErroIgnorado(nome_ + QStringLiteral(" OnAntesCancelarTransacao"));
                    }
                }
                bool cancelada = true;
                if (resp_->CNFEnviado && resp_->Header != QLatin1String("CHQ")) {
                    cancelada = CNC();
                    if (!cancelada) {
                        GravaLog(QStringLiteral("CNC nao efetuado"));
                        if (Dono().DoExibeMsg(opmYesNo,
                                QStringLiteral(
                                    "Não foi possível Cancelar a Transação TEF.\r\nDeseja tentar novamente ?"))
                            == 6)
                            continue;
                    }
                } else
                    NCN();
                QFile::remove(arquivo);
                if (cancelada)
                    tratadas.Add(std::move(copia));
                break;
            } catch (const std::exception& erro) {
                GravaLog(QStringLiteral("CancelarTransacoesPendentesClass: ") + QString::fromUtf8(erro.what()));
                if (tentativa >= TVEZuTEFD::MaximoTentativas) {
                    mantidos << arquivo;
                    break;
                }
            }
        }
    }
    resp_->Clear();
    if (Dono().OnDepoisCancelarTransacoes)
        Dono().OnDepoisCancelarTransacoes(tratadas);
    if (tipo_ == gpTefAuttar && tratadas.Count() > 0)
        Dono().DoExibeMsg(opmOK, QStringLiteral("Transação TEF não Efetuada Reter o Cupom Fiscal!"));
    if (!mantidos.isEmpty())
        Dono().DoExibeMsg(opmOK,
            QStringLiteral("Não foi possível desfazer %1 transação(ões) TEF pendente(s).\r\nElas serão desfeitas no "
                           "próximo início.")
                .arg(mantidos.size()));
}

// Confirms this interface's payments that earlier cards left in the pending list, passing each
// answer's own fields to CNF. They stay in the list marked as confirmed, so a second call skips
// them.
void TVEZuTEFDClass::ConfirmarTransacoesAnteriores()
{
    TVEZuTEFDRespostasPendentes& pendentes = Dono().RespostasPendentes();
    for (int i = 0; i < pendentes.Count(); ++i) {
        TVEZuTEFDResp& resposta = *pendentes.Item(i);
        if (resposta.CNFEnviado || resposta.TipoGP != tipo_ || !TransacaoPagamento(resposta.Header))
            continue;
        CNF(resposta.Rede, resposta.NSU, resposta.Finalizacao, resposta.DocumentoVinculado);
        resposta.SetCNFEnviado(true);
        // Saved again after the flag is set: at the next start CNFEnviado, read from this file,
        // decides between CNC() and NCN().
        if (!resposta.ArqBackup.isEmpty())
            resposta.Conteudo.GravarArquivo(resposta.ArqBackup, true, true);
        if (!resposta.ArqRespPendente.isEmpty())
            QFile::remove(resposta.ArqRespPendente);
    }
}
