#include "core/Mensagens.h"

#include "core/ParametrosSistema.h"
#include "core/TfmMensagem.h"
#include "core/TfmMensagemSat.h"
#include "core/TfmMensagemTimer.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/CodePage.h"
#include "platform/ui/BotaoMnemonico.h"
#include "platform/ui/InterfaceOperador.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct TBotaoCaixa {
    int Resposta;
    QString Texto;
    QMessageBox::ButtonRole Papel;
};

// The buttons of the system message box for the button bits of its flags.
QList<TBotaoCaixa> BotoesCaixa(int flags)
{
    const TBotaoCaixa ok { IDOK, QStringLiteral("OK"), QMessageBox::AcceptRole };
    const TBotaoCaixa cancelar { IDCANCEL, QStringLiteral("Cancelar"), QMessageBox::RejectRole };
    const TBotaoCaixa anular { IDABORT, QStringLiteral("Anular"), QMessageBox::RejectRole };
    const TBotaoCaixa repetir { IDRETRY, QStringLiteral("Repetir"), QMessageBox::AcceptRole };
    const TBotaoCaixa ignorar { IDIGNORE, QStringLiteral("Ignorar"), QMessageBox::AcceptRole };
    const TBotaoCaixa sim { IDYES, QStringLiteral("Sim"), QMessageBox::YesRole };
    const TBotaoCaixa nao { IDNO, QString::fromUtf8("Não"), QMessageBox::NoRole };
    switch (flags & 0xF) {
    case MB_OKCANCEL:
        return { ok, cancelar };
    case MB_ABORTRETRYIGNORE:
        return { anular, repetir, ignorar };
    case MB_YESNOCANCEL:
        return { sim, nao, cancelar };
    case MB_YESNO:
        return { sim, nao };
    case MB_RETRYCANCEL:
        return { repetir, cancelar };
    default:
        return { ok };
    }
}

int IndicePadrao(int flags, qsizetype botoes)
{
    const int indice = (flags >> 8) & 0xF;
    return indice < botoes ? indice : 0;
}

QMessageBox::Icon IconeCaixa(int flags)
{
    switch (flags & 0xF0) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QStringList TextosBotoes(const QList<TBotaoCaixa>& botoes)
{
    QStringList textos;
    for (const TBotaoCaixa& b : botoes)
        textos << b.Texto;
    return textos;
}

// The box answers the underlined letter of a button at once, without Alt, as the question windows do.
class TLetrasDaCaixa final : public QObject {
public:
    explicit TLetrasDaCaixa(QWidget* caixa)
        : caixa_(caixa)
    {
    }
    bool eventFilter(QObject*, QEvent* evento) override
    {
        return evento->type() == QEvent::KeyPress && PressionaBotaoMnemonico(caixa_, *static_cast<QKeyEvent*>(evento));
    }

private:
    QWidget* caixa_;
};

// The system message box itself; its buttons underline their first letter, as Windows' do.
int MostraCaixa(const QString& titulo, const QString& texto, int flags)
{
    const QList<TBotaoCaixa> botoes = BotoesCaixa(flags);
    QMessageBox caixa(IconeCaixa(flags), titulo, texto, QMessageBox::NoButton, QApplication::activeWindow());
    caixa.setWindowFlag(Qt::WindowStaysOnTopHint);
    TLetrasDaCaixa letras(&caixa);
    caixa.installEventFilter(&letras);
    QList<QPushButton*> criados;
    for (const TBotaoCaixa& b : botoes)
        criados << caixa.addButton(QLatin1Char('&') + b.Texto, b.Papel);
    caixa.setDefaultButton(criados.at(IndicePadrao(flags, botoes.size())));
    if (botoes.size() == 1)
        caixa.setEscapeButton(criados.first());
    caixa.exec();
    const qsizetype escolhido = criados.indexOf(qobject_cast<QPushButton*>(caixa.clickedButton()));
    if (escolhido < 0)
        return botoes.size() == 1 ? botoes.first().Resposta : IDCANCEL;
    return botoes.at(escolhido).Resposta;
}

// A single-byte text of at most 255 characters, line breaks kept.
QString TextoCurto(const QString& texto)
{
    return DeWindows1252(ParaWindows1252(texto).left(255));
}

QString Resposta(const QString& texto, int resposta)
{
    return QStringLiteral("MSG:") + texto + QLatin1Char('=') + QString::number(resposta);
}

bool MensagemTecla(const QString& texto, TTeclaMensagem tecla)
{
    const bool enter = tecla == TTeclaMensagem::Enter;
    if (ParametrosSistema.GravaLog)
        GravaLog((enter ? QStringLiteral("SM13: ") : QStringLiteral("SM27: ")) + texto);
    TPedidoOperador pedido;
    pedido.Janela = enter ? QStringLiteral("MensagemEnter") : QStringLiteral("MensagemEsc");
    pedido.Titulo = QApplication::applicationDisplayName();
    pedido.Texto = RemoveBarraVertical(texto);
    pedido.Botoes = { enter ? QStringLiteral("Tecle Enter") : QStringLiteral("Tecle Esc") };
    const TRespostaOperador resposta = PerguntaOperador(pedido, [&texto, tecla](const TPedidoOperador&) {
        TfmMensagem janela(texto, tecla);
        return TRespostaOperador { janela.exec(), {} };
    });
    return enter && resposta.Resultado == mrOk;
}

int MensagemQuestao(const QString& janela, const QString& texto, int botao1, int botao2, int padrao, int opacidade)
{
    TPedidoOperador pedido;
    pedido.Janela = janela;
    pedido.Titulo = QStringLiteral("Norva");
    pedido.Texto = texto;
    for (int indice : { botao1, botao2 }) {
        if (indice != 4)
            pedido.Botoes << TfmMessageSat::CaptionBotao(indice);
    }
    const TRespostaOperador resposta = PerguntaOperador(pedido, [&](const TPedidoOperador&) {
        TfmMessageSat* fm = JanelaMensagemSat();
        fm->Prepara(texto, botao1, botao2, padrao);
        if (opacidade >= 0)
            fm->setWindowOpacity(qBound(0, opacidade, 255) / 255.0);
        return TRespostaOperador { fm->exec(), {} };
    });
    int numero = resposta.Resultado;
    if (numero != 6 && numero != 7) {
        const bool cancela = numero == mrCancel && botao2 != 4;
        numero = cancela || (padrao == 1 && botao2 != 4) || botao1 == 4 ? 7 : 6;
    }
    GravaLog(Resposta(texto, numero));
    return numero;
}

} // namespace

QString RemoveBarraVertical(const QString& texto)
{
    QString limpo = texto;
    return limpo.remove(QLatin1Char('|'));
}

void MensagemInfo(const QString& texto)
{
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("MensagemInfo");
    pedido.Titulo = QStringLiteral("Norva");
    pedido.Texto = texto;
    pedido.Botoes = { QStringLiteral("OK") };
    PerguntaOperador(pedido, [](const TPedidoOperador& p) {
        return TRespostaOperador { MostraCaixa(p.Titulo, p.Texto, MB_OK | MB_ICONINFORMATION), {} };
    });
    GravaLog(QStringLiteral("MSG: ") + texto);
}

bool MensagemEnter(const QString& texto)
{
    return MensagemTecla(texto, TTeclaMensagem::Enter);
}

bool MensagemEsc(const QString& texto)
{
    return MensagemTecla(texto, TTeclaMensagem::Esc);
}

int MensagemBox(const QString& pergunta, const QString& titulo, int flags)
{
    const QList<TBotaoCaixa> botoes = BotoesCaixa(flags);
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("MensagemBox");
    pedido.Titulo = TextoCurto(titulo);
    pedido.Texto = TextoCurto(pergunta);
    pedido.Botoes = TextosBotoes(botoes);
    const TRespostaOperador resposta = PerguntaOperador(pedido, [flags](const TPedidoOperador& p) {
        return TRespostaOperador { MostraCaixa(p.Titulo, p.Texto, flags), {} };
    });
    int numero = botoes.at(IndicePadrao(flags, botoes.size())).Resposta;
    for (const TBotaoCaixa& b : botoes) {
        if (b.Resposta == resposta.Resultado)
            numero = b.Resposta;
    }
    GravaLog(Resposta(pedido.Texto, numero));
    return numero;
}

int MensagemSat(const QString& texto, int botao1, int botao2, int padrao, int, int)
{
    return MensagemQuestao(QStringLiteral("MensagemSat"), texto, botao1, botao2, padrao, -1);
}

int MensagemSatAlpha(const QString& texto, int botao1, int botao2, int padrao, int opacidade, int, int)
{
    return MensagemQuestao(QStringLiteral("MensagemSatAlpha"), texto, botao1, botao2, padrao, opacidade);
}

void MensagemTimer(const QString& texto, int intervalo)
{
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("MensagemTimer");
    pedido.Titulo = QString::fromUtf8("Atenção");
    pedido.Texto = texto;
    pedido.Botoes = { QStringLiteral("Ok") };
    PerguntaOperador(pedido, [&texto, intervalo](const TPedidoOperador&) {
        TfmMessageTimer* fm = JanelaMensagemTimer();
        fm->Prepara(texto, intervalo);
        return TRespostaOperador { fm->exec(), {} };
    });
}
