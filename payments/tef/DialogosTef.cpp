/*
 * Keeps one flag for the blocked state of the input and shows the operator's dialogs around it.
 * BloqueiaEntradaTef sets the flag together with the real block; in MensagemTef and
 * EscolhaOpcaoTef a scope object lifts the block and restores the state it found, while
 * MostraJanelaTef leaves it as it is. Questions go through PerguntaOperador, which may answer
 * without opening the window.
 */
#include "payments/tef/DialogosTef.h"

#include "core/FerramentasTela.h"
#include "core/Mensagens.h"
#include "payments/tef/TfmEscolhaOpcaoTef.h"
#include "platform/maker/NorvaFls.h"
#include "platform/ui/InterfaceOperador.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace {

bool entradaBloqueada = false;

// Releases the input while a dialog is shown and puts the block back afterwards.
class TLiberaEntrada {
public:
    TLiberaEntrada()
        : estava_(entradaBloqueada)
    {
        // `estava_` has taken the old state before this call clears the flag; read afterwards, it
        // would be false and the block would not return.
        BloqueiaEntradaTef(false);
    }
    ~TLiberaEntrada()
    {
        // Dialogs nest: MensagemTef inside EscolhaOpcaoTef finds the flag already false and leaves
        // the input free, so the choice box can be used again.
        if (estava_)
            BloqueiaEntradaTef(true);
    }
    TLiberaEntrada(const TLiberaEntrada&) = delete;
    TLiberaEntrada& operator=(const TLiberaEntrada&) = delete;

private:
    bool estava_;
};

} // namespace

void BloqueiaEntradaTef(bool bloqueia)
{
    entradaBloqueada = bloqueia;
    BloqueiaTeclado(bloqueia);
}

bool EntradaBloqueadaTef()
{
    return entradaBloqueada;
}

void TrazAplicacaoFrente()
{
    // An open modal dialog is the window that takes input, so it goes before the active one; with
    // neither, nothing is raised.
    QWidget* janela = QApplication::activeModalWidget();
    if (!janela)
        janela = QApplication::activeWindow();
    if (!janela)
        return;
    janela->raise();
    janela->activateWindow();
}

void MensagemTef(const QString& texto)
{
    TLiberaEntrada libera;
    GravaLog(texto);
    MensagemBox(texto, QStringLiteral("TEF"), MB_OK | MB_ICONWARNING);
}

int EscolhaOpcaoTef(const QString& texto, int menor, int maior)
{
    TLiberaEntrada libera;
    GravaLog(texto);
    const TPedidoOperador pedido { QStringLiteral("EscolhaOpcaoTef"), QStringLiteral("Atenção"), texto, {}, QString() };
    for (;;) {
        const TRespostaOperador resposta = PerguntaOperador(pedido, [](const TPedidoOperador& p) {
            TfmEscolhaOpcaoTef janela(p.Texto);
            const bool aceito = janela.exec() == QDialog::Accepted;
            return TRespostaOperador { aceito ? mrOk : mrCancel, janela.Opcao() };
        });
        if (resposta.Resultado != mrOk) {
            GravaLog(QStringLiteral("Opção TEF: 0"));
            return 0;
        }
        bool numero = false;
        const int opcao = resposta.Valor.trimmed().toInt(&numero);
        // The range is checked on the answer, not in the window, so it also holds for an answer
        // given without one.
        if (numero && opcao >= menor && opcao <= maior) {
            GravaLog(QStringLiteral("Opção TEF: ") + QString::number(opcao));
            return opcao;
        }
        MensagemTef(QStringLiteral("Dados incorretos!"));
    }
}

void MostraJanelaTef(
    QDialog& janela, const TPedidoOperador& pedido, const std::function<void(const TRespostaOperador&)>& roteiro)
{
    bool mostrou = false;
    const TRespostaOperador resposta = PerguntaOperador(pedido, [&](const TPedidoOperador&) {
        mostrou = true;
        janela.exec();
        return TRespostaOperador { mrOk, QString() };
    });
    // The callback's answer is a bare mrOk without a value, so it is not played; `roteiro` gets
    // the answer when the window was not opened.
    if (!mostrou)
        roteiro(resposta);
}
