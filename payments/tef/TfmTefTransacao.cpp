// The transactions of the TEF window: sending a card, waiting for the manager, reading its answer,
// several cards of one payment, the cash remainder and the undo of every card.

#include "payments/tef/TfmTef.h"

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "payments/tef/ArquivosTef.h"
#include "payments/tef/DialogosTef.h"
#include "payments/tef/InterpretacaoTef.h"
#include "payments/tef/PendenciaTef.h"
#include "payments/tef/TTef.h"
#include "payments/tef/TfmRestaTEF.h"
#include "payments/tef/TrocaTef.h"
#include "core/RespostaTef.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "platform/ui/InterfaceOperador.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <exception>

namespace {

constexpr quint32 CorVerde = 32768;
constexpr quint32 CorVermelha = 255;

// Marks the window busy for the length of a transaction: no handler runs meanwhile.
class TOcupado {
public:
    explicit TOcupado(bool& ocupado)
        : ocupado_(ocupado)
    {
        ocupado_ = true;
    }
    ~TOcupado() { ocupado_ = false; }
    TOcupado(const TOcupado&) = delete;
    TOcupado& operator=(const TOcupado&) = delete;

private:
    bool& ocupado_;
};

// Blocks the program's input while the manager works, and releases it on every way out.
class TBloqueioTransacao {
public:
    TBloqueioTransacao() { BloqueiaEntradaTef(true); }
    ~TBloqueioTransacao() { Libera(); }
    void Libera()
    {
        if (ativo_)
            BloqueiaEntradaTef(false);
        ativo_ = false;
    }
    TBloqueioTransacao(const TBloqueioTransacao&) = delete;
    TBloqueioTransacao& operator=(const TBloqueioTransacao&) = delete;

private:
    bool ativo_ = true;
};

QString Moeda(double valor)
{
    return QStringLiteral("R$ ") + FormatFloat(QStringLiteral("#0.00"), valor);
}

QTableWidgetItem* Celula(const QString& texto)
{
    return new QTableWidgetItem(texto);
}

} // namespace

void TfmTef::IncluiLinhaCartao(double valor, const QString& status)
{
    const int linha = sgCartoes->rowCount();
    sgCartoes->insertRow(linha);
    sgCartoes->setItem(linha, 0, Celula(QStringLiteral("Cartão %1").arg(linha + 1, 2, 10, QLatin1Char('0'))));
    sgCartoes->setItem(linha, 1, Celula(Moeda(valor)));
    sgCartoes->setItem(linha, 2, Celula(status));
    sgCartoes->setVisible(true);
}

void TfmTef::EnviaCartao(const QString& tipo)
{
    if (ocupado_)
        return;
    TTef& tef = Tef();
    const double valor = StrToFloatDef(edValorCartao->text().trimmed(), 0);
    const double resto = tef.Valor - tef.ValorAprovado;
    if (valor <= 0 || valor - resto > 0.009) {
        MensagemEsc(QStringLiteral("Valor incorreto!"));
        edValorCartao->setFocus();
        return;
    }
    tef.Tipo = tipo;
    GravaLog(tipo == QLatin1String("CARTDIGI") ? QStringLiteral("TEF multiplos carteira digital...")
                                               : QStringLiteral("TEF multiplos..."));
    ViasTef.MultiploTef = true;
    enviadoDosMultiplos_ = true;
    IncluiLinhaCartao(valor, QStringLiteral("Processando"));
    // The grid's row count with its title row.
    ViasTef.IndexVia = sgCartoes->rowCount() + 1;
    repaint();
    Espera(1000);
    pgTef->setCurrentWidget(tsUmCartao);
    edValor->setText(FormatFloat(QStringLiteral("#0.00"), valor));
    edNumero->setText(QString::number(tef.Numero));
    edTipo->setText(tipo);
    btDig->setEnabled(true);
    btExec->setEnabled(true);
    btExec->setFocus();
    tmAuto->start();
}

void TfmTef::ExecutaTef()
{
    if (ocupado_)
        return;
    const TOcupado ocupado(ocupado_);
    TTef& tef = Tef();
    tmAuto->stop();
    lbContagem->setText(QStringLiteral("16"));
    tmContagem->start();
    const double valor = StrToFloatDef(edValor->text().trimmed(), 0);
    if (!MultiplosHabilitado()) {
        sgCartoes->setRowCount(0);
        IncluiLinhaCartao(valor, QStringLiteral("Processando"));
    }
    btExec->setEnabled(false);
    btDig->setEnabled(false);
    MostraStatus(QStringLiteral("Aguarde a Resposta..."));
    mmRead->setPlainText(QStringLiteral("Aguardando Resposta ..."));

    TBloqueioTransacao bloqueio;
    const bool maisCartoes
        = tef.ValorAprovado > 0 && ParametrosSistema.ModeloTEF.trimmed().toUpper() != QLatin1String("AUTTAR");
    const TEnvioTef envio
        = EnviaTransacaoTef(tef, valor, maisCartoes, [this](const QString& texto) { MostraStatus(texto); });
    if (envio != TEnvioTef::Aceito) {
        bloqueio.Libera();
        tmContagem->stop();
        btDig->setEnabled(true);
        btExec->setEnabled(true);
        btExec->setFocus();
        return;
    }
    tmContagem->stop();
    lbContagem->setText(QStringLiteral("TEF"));

    QString resposta;
    const bool chegou = AguardaRespostaTef(tef.Numero, tef.PathTEF, LimiteRespostaSegundos, resposta);
    bloqueio.Libera();
    if (!chegou) {
        // The manager took the request and never answered: the operator retries or gives up.
        MostraStatus(QStringLiteral("Tempo Limite Esgotado!"), CorVermelha);
        btDig->setEnabled(true);
        btExec->setEnabled(true);
        btCancelar->setEnabled(true);
        btExec->setFocus();
        return;
    }
    mmRead->appendPlainText(resposta);
    if (ParametrosSistema.GravaTransacoes)
        CopiaLogTef(tef.Numero, CaminhoPastaTef(tef.PathTEF) + QStringLiteral("Resp/"), QStringLiteral("IntPos.001"));
    ProcessaResposta(resposta, valor);
}

void TfmTef::ProcessaResposta(const QString& resposta, double valorEnviado)
{
    try {
        TTef& tef = Tef();
        const TResultadoTef resultado = AvaliaRespostaTef(resposta, tef.Tipo);
        MostraStatus(resultado.Mensagem);
        GravaLog(QStringLiteral("TEF: ") + resultado.Mensagem);
        GravaLog(QStringLiteral("TEF: ") + tef.Tipo + QStringLiteral(" 009-000 = ") + resultado.Status);
        if (!resultado.Aprovada) {
            TrazAplicacaoFrente();
            MostraStatus(resultado.Mensagem, CorVermelha);
            if (enviadoDosMultiplos_) {
                if (!resultado.Mensagem.isEmpty())
                    MensagemEsc(resultado.Mensagem);
                sgCartoes->removeRow(sgCartoes->rowCount() - 1);
                repaint();
                Espera(500);
                VoltaPaginaMultiplos();
            } else {
                btCancelar->setEnabled(true);
                btCancelar->setFocus();
            }
            return;
        }

        GravaLog(QStringLiteral("Processando resposta TEF"));
        TrazAplicacaoFrente();
        MostraStatus(resultado.Mensagem, CorVerde);
        btDig->setEnabled(false);
        btExec->setEnabled(false);
        btCancelar->setEnabled(false);
        const int indice = tef.AddItem();
        TItemTEF& item = *tef.Itens.back();
        PreencheItemTef(resposta, tef.Tipo, valorEnviado, ParametrosSistema.TipoTef, item);
        item.ID = tef.Numero;
        item.Path = tef.PathTEF;
        item.Gerenciador = tef.GerTEF;
        item.Status = 1;
        item.CupomTef2V = tef.CupomTef2V;
        tef.ValorAprovado += item.Valor;
        tef.Desconto += item.Desconto;
        tef.TransacaoAprovada = true;
        const int linha = sgCartoes->rowCount() - 1;
        if (tef.Tipo == QLatin1String("DOTZ") && item.Valor != valorEnviado && linha >= 0)
            sgCartoes->setItem(linha, 1, Celula(Moeda(item.Valor)));
        if (!resultado.Erro.isEmpty()) {
            // The card is approved and stays so: only its receipt is refused. Its answer is kept
            // as for any card with a receipt, for the confirmation and the settlement.
            GravaLog(QStringLiteral("TEF: ") + resultado.Erro);
            GuardaPendenciaTef(tef.PathTEF, indice, item.Lines);
            MensagemEsc(resultado.Erro + QStringLiteral("\rO comprovante desta transação não será impresso."));
        } else if (resultado.LinhasCupom > 0) {
            GuardaPendenciaTef(tef.PathTEF, indice, item.Lines);
        } else if (!resultado.Mensagem.isEmpty()) {
            MensagemEsc(resultado.Mensagem);
        }

        if (MultiplosHabilitado()) {
            GravaLog(QStringLiteral("Multiplos TEF"));
            if (tef.Valor > tef.ValorAprovado) {
                const QString resto = FormatFloat(QStringLiteral("#0.00"), tef.Valor - tef.ValorAprovado);
                edValorCartao->setText(resto);
                edValorRestante->setText(resto);
                btDinheiro->setVisible(true);
                if (tef.Valor - tef.ValorAprovado >= 0.01) {
                    if (linha >= 0)
                        sgCartoes->setItem(linha, 2, Celula(item.Mensagem));
                    repaint();
                    Espera(1500);
                    VoltaPaginaMultiplos();
                    return;
                }
            }
        }
        Finaliza();
    } catch (const std::exception& erro) {
        GravaLog(QString::fromStdString(erro.what()));
        MensagemEsc(QString::fromStdString(erro.what()));
    }
}

void TfmTef::VoltaPaginaMultiplos()
{
    MostraStatus(QString());
    pgTef->setCurrentWidget(tsVariosCartoes);
    btDig->setEnabled(true);
    btExec->setEnabled(true);
    edValorCartao->setFocus();
}

void TfmTef::Finaliza()
{
    GravaLog(QStringLiteral("ApFinaliza TEF"));
    repaint();
    Espera(200);
    done(mrYes);
}

void TfmTef::btCancelarTudoClick()
{
    if (ocupado_)
        return;
    TTef& tef = Tef();
    if (tef.Itens.empty()) {
        done(mrNo);
        return;
    }
    if (MensagemBox(QStringLiteral("Todos os cartões aprovados serão cancelados! Continuar?"), QStringLiteral("TEF"),
            MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
        != IDYES)
        return;
    for (size_t i = 0; i < tef.Itens.size(); ++i) {
        const TItemTEF& item = *tef.Itens[i];
        EnviaConfirmacaoTef(item.ID, QStringLiteral("N"), item.Path, true, item.Texto());
        SessaoVenda.ColorTef = CorVermelha;
        if (static_cast<int>(i) < sgCartoes->rowCount())
            sgCartoes->setItem(static_cast<int>(i), 2, Celula(QStringLiteral("Cancelada")));
    }
    done(mrNo);
}

void TfmTef::btDinheiroClick()
{
    if (ocupado_)
        return;
    TTef& tef = Tef();
    const double resto = tef.Valor - tef.ValorAprovado;
    if (!TfmRestaTEF::Confirma(resto))
        return;
    tef.Dinheiro = resto;
    tef.Forma = SessaoVenda.sDn;
    done(mrYes);
}
